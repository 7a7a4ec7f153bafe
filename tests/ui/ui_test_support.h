#pragma once
// A form-area window on a test rig, the scripted keys typed as one string
// ("\x00H" style extended keys via ext()), and the sounds played.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "database/code_slot.h"
#include "ui/station_index.h"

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

// An extended key as the keyboard delivers it: 0, then the scan code.
inline std::string ext(uint8_t scan_code) { return std::string(1, '\0') + static_cast<char>(scan_code); }

// Station-number slots for 192 ports: the given texts on ports 0, 1, ...; the
// rest without a number. "" is a 0 slot, "\xff" a slot emptied with 255.
inline std::vector<CodeSlot> station_slots(std::initializer_list<const char*> numbers) {
    std::vector<CodeSlot> slots(192, CodeSlot{});
    int port = 0;
    for (const char* n : numbers) {
        if (std::string(n) == "\xff")
            slots[port] = CodeSlot{255, '1', '0', '0', 0};
        else
            set_slot_text(slots[port], n);
        ++port;
    }
    return slots;
}

// The station-number index of those slots.
inline StationIndex station_index_of(std::initializer_list<const char*> numbers) {
    StationIndex ix;
    build_station_index(ix, station_slots(numbers));
    return ix;
}

}  // namespace velda::test
