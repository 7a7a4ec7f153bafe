#pragma once
// A report run on a headless console: the printer is a file in a temporary
// folder, the messages shown on the bottom line are collected as they wait.
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "report/report_screen.h"
#include "support/test_support.h"

namespace velda::test {

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keys that arrive while the report prints: after `after` looks at the
// keyboard, `late` is typed (or, with a signal, that signal is raised).
class LateKeyboard final : public Keyboard {
public:
    LateKeyboard& type(std::string_view bytes) {
        for (char c : bytes) queue_.push_back(static_cast<uint8_t>(c));
        return *this;
    }
    int after = -1;
    std::string late;
    int signal = 0;
    int looks = 0;

protected:
    bool fill(int) override {
        if (after >= 0 && ++looks == after) {
            if (signal) std::raise(signal);
            for (char c : late) queue_.push_back(static_cast<uint8_t>(c));
        }
        return !queue_.empty();
    }
    int exhausted() override { return KEY_ESC_BYTE; }
    bool live() const override { return false; }
};

// A SystemClock in place of the FakeClock gives the printer's time limits
// real time (the fake one makes them zero).
template <class Keys = ScriptedKeyboard, class ClockType = FakeClock>
struct ReportRig : ProgramParts<Keys, ClockType> {
    TempDir dir;
    std::string destination = "file:" + dir.file("PRN.TXT");
    ReportState state;
    ReportContext ctx{this->ui, this->db, this->changes, this->config, destination, state};
    std::vector<std::string> messages;
    size_t last_sounds_ = 0;

    ReportRig() {
        // A message waits more than once (its sound, its time): one entry per
        // message shown, told apart by the sound each one starts with.
        if constexpr (std::is_same_v<ClockType, FakeClock>) {
            this->clock.on_sleep = [this](uint64_t) {
                const std::string row = this->con.row_text(25);
                const size_t sounds = this->speaker.played().size();
                if (messages.empty() || messages.back() != row || sounds != last_sounds_) messages.push_back(row);
                last_sounds_ = sounds;
            };
        }
    }
    std::string printed() const { return slurp(dir.file("PRN.TXT")); }
    int shown(const std::string& text) const {
        int n = 0;
        for (const auto& m : messages) n += m.find(text) != std::string::npos;
        return n;
    }
};

// The printed text's lines (CR LF ends a line; a form feed is a line of its own).
inline std::vector<std::string> lines_of(const std::string& printed) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < printed.size(); ++i) {
        const char c = printed[i];
        if (c == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (c == '\f') {
            if (!line.empty()) lines.push_back(line);
            lines.push_back("\f");
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace velda::test
