/*
 * Recognises where a terminal's escape sequence ends and maps the finished sequence to a PC scan
 * code. Letter endings name the key directly, while a sequence ending in ~ names it by its first
 * number.
 */
#include "platform/escape_keys.h"

#include "platform/keyboard.h"

namespace velda {

bool ends_escape_sequence(char introducer, char b) {
    if (introducer == 'O') return true;  // ESC O and one byte
    // The introducer must not be passed as b: '[' is 0x5B and would itself count as an ending.
    return b >= 0x40 && b <= 0x7E;
}

int scan_of_escape_sequence(std::string_view seq) {
    if (seq.size() < 2 || (seq[0] != '[' && seq[0] != 'O')) return 0;
    const char final_byte = seq.back();
    // Arrows, Home and End with or without modifiers ("[A", "OA", "[1;5A");
    // ESC O P..S are F1..F4; ESC [ Z is Shift-Tab.
    switch (final_byte) {
    case 'A': return scan::UP;
    case 'B': return scan::DOWN;
    case 'C': return scan::RIGHT;
    case 'D': return scan::LEFT;
    case 'H': return scan::HOME;
    case 'F': return scan::END;
    case 'P': return scan::F1;
    case 'Q': return scan::F2;
    case 'R': return scan::F3;
    case 'S': return scan::F4;
    case 'Z': return scan::SHIFT_TAB;
    default: break;
    }
    if (final_byte != '~' || seq[0] != '[') return 0;
    int n = 0;
    // Stops at the first non-digit, so a modifier is ignored: "[3;5~" gives 3, Delete.
    for (size_t i = 1; i + 1 < seq.size() && seq[i] >= '0' && seq[i] <= '9'; ++i) {
        n = n * 10 + (seq[i] - '0');
        // Leaving above 99 also keeps a long digit run from overflowing n.
        if (n > 99) return 0;
    }
    switch (n) {
    case 1: case 7: return scan::HOME;
    case 2: return scan::INS;
    case 3: return scan::DEL;
    case 4: case 8: return scan::END;
    case 5: return scan::PGUP;
    case 6: return scan::PGDN;
    // The numbering skips 16, hence two ranges: 15 gives F1 + 4 = F5, and 17 gives F6.
    case 11: case 12: case 13: case 14: case 15: return scan::F1 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return scan::F6 + (n - 17);
    case 23: return scan::F11;
    case 24: return scan::F12;
    default: return 0;
    }
}

}  // namespace velda
