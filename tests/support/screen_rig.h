#pragma once
// What every editor-screen test needs: a whole program context, the screen's
// own state, key strings as the terminal sends them, and what the screen said
// and sounded while it ran.
//
//   ScreenRig rig; rig.run(screen, keys)   types the keys, runs the screen, returns its result code
//   rig.beeps()                            error beeps (pattern A) so far
//   rig.saw(text)                          a bottom-line text shown during a pause
//   rig.help_topics                        topics F1 opened, in order
//   key_text::DOWN, key_text::ext(scan)    key strings; repeat(s, n)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editors/editor_context.h"
#include "platform/keyboard.h"
#include "support/test_support.h"

namespace velda::test {

namespace key_text {
inline std::string ext(uint8_t scan_code) { return std::string(1, '\0') + static_cast<char>(scan_code); }
inline const std::string UP = ext(scan::UP), DOWN = ext(scan::DOWN), LEFT = ext(scan::LEFT),
                         RIGHT = ext(scan::RIGHT), HOME = ext(scan::HOME), END = ext(scan::END),
                         PGUP = ext(scan::PGUP), PGDN = ext(scan::PGDN), INS = ext(scan::INS),
                         DEL = ext(scan::DEL), F1 = ext(scan::F1), F2 = ext(scan::F2), F3 = ext(scan::F3),
                         F4 = ext(scan::F4), F5 = ext(scan::F5), F6 = ext(scan::F6), F10 = ext(scan::F10);
inline const std::string ENTER = "\r", ESC = "\x1b", TAB = "\t", BACKSPACE = "\b";
}  // namespace key_text

inline std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

inline std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct ScreenRig : Rig {
    EditorState state;
    int resume = 0;
    std::vector<std::string> bottom_during_pauses;
    std::vector<int> help_topics;

    ScreenRig() {
        ui.help_viewer = record_help;
        changes.database_saved = 1;
        clock.on_sleep = [this](uint64_t) { bottom_during_pauses.push_back(con.row_text(25)); };
        current() = this;
    }
    ~ScreenRig() {
        if (current() == this) current() = nullptr;
    }
    ScreenRig(const ScreenRig&) = delete;
    ScreenRig& operator=(const ScreenRig&) = delete;

    EditorContext context() { return EditorContext{ui, db, changes, config, resume, state}; }

    // Types the keys, runs the screen; every key must have been read.
    int run(EditorScreen screen, const std::string& k) {
        this->keys.type(k);
        EditorContext ctx = context();
        const int result = code_of(screen(ctx));
        EXPECT_EQ(this->keys.pending(), 0u) << "the screen left before all keys were read";
        return result;
    }

    int beeps() const {
        int n = 0;
        for (Sound s : speaker.played()) n += s == Sound::pattern_a;
        return n;
    }
    bool saw(const std::string& message) const {
        for (const auto& b : bottom_during_pauses)
            if (b.find(message) != std::string::npos) return true;
        return false;
    }

private:
    static ScreenRig*& current() {
        static ScreenRig* rig = nullptr;
        return rig;
    }
    // The viewer leaves its own window selected, as the real one does.
    static void record_help(UiContext& ui, int topic) {
        if (current()) current()->help_topics.push_back(topic);
        ui.con.window(1, 1, 80, 25);
    }
};

}  // namespace velda::test
