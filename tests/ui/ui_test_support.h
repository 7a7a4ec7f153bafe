#pragma once
// A form-area window on a test rig, the scripted keys typed as one string
// ("\x00H" style extended keys via ext()), and the sounds played.
#include <algorithm>
#include <string>

#include "support/test_support.h"

namespace velda::test {

// Form area (3, 6)-(78, 22): window row r, column c is screen (c + 2, r + 5).
struct FormRig : Rig {
    FormRig() { con.window(3, 6, 78, 22); }
    std::string at(int row, int column, int width) const {
        return con.row_text(row + 5, column + 2, column + 1 + width);
    }
    uint8_t attr_at(int row, int column) const { return con.cell(column + 2, row + 5).attr; }
    int beeps() const {
        const auto& p = speaker.played();
        return static_cast<int>(std::count(p.begin(), p.end(), Sound::pattern_a));
    }
};

}  // namespace velda::test
