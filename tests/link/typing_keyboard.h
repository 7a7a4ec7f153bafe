#pragma once
// A keyboard on which ESC and then an answer are typed, one key per look,
// once a transfer has come far enough; it keeps every bottom line it saw
// while the transfer ran.
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace velda::test {

class TypingKeyboard final : public Keyboard {
public:
    std::function<bool()> ready;
    std::string keys;  // typed one at a time when ready
    std::function<std::string()> bottom_line;
    std::vector<std::string> lines;

    // The text (without its trailing blanks) was on a bottom line seen.
    bool saw(std::string text) const {
        text.erase(text.find_last_not_of(' ') + 1);
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

protected:
    bool fill(int) override {
        if (bottom_line) {
            std::string row = bottom_line();
            row.erase(row.find_last_not_of(' ') + 1);
            if (lines.empty() || lines.back() != row) lines.push_back(row);
        }
        if (keys.empty() || !ready || !ready()) return false;
        type_key(static_cast<uint8_t>(keys.front()));
        keys.erase(0, 1);
        return true;
    }
    int exhausted() override { return KEY_ESC_BYTE; }
};

}  // namespace velda::test
