#pragma once
// Range lists: many stations or many dial codes typed on one line, such as
// "100-107, 110". Single entries and ranges "a-b" are separated by commas;
// blanks are skipped; at most 40 entries.
//
//   read_station_ranges(ui, stations, view_width, table)  -> 1 with the table filled, -1 on ESC
//       each number is a station number turned into its port; a range's last port must
//       not be below its first
//   read_code_ranges(ui, view_width, table)               -> 1 with the table filled, -1 on ESC
//       codes of at most 4 dial digits; both ends of a range have the same length, differ
//       only in a trailing run of digits, and the last is not below the first; a range
//       whose ends are equal is a range of that one code
//   parse_station_ranges(text, stations, table), parse_code_ranges(text, table)
//       -> 1 when the text is a valid list (table filled), 0 otherwise (table cleared)
//
// The readers edit the line in the caller's one-line window; an invalid line
// shows " check syntax or station range. " and is edited again as typed.
#include <array>
#include <cstdint>

#include "database/code_slot.h"
#include "ui/context.h"
#include "ui/station_index.h"

namespace velda {

inline constexpr int RANGE_PAIRS = 40;
inline constexpr int16_t NO_PORT = 255;

// last = NO_PORT: a single station. The table ends at the first pair with first = NO_PORT.
struct StationRange {
    int16_t first = NO_PORT;
    int16_t last = NO_PORT;
    bool operator==(const StationRange&) const = default;
};
using StationRangeTable = std::array<StationRange, RANGE_PAIRS>;

inline constexpr CodeSlot EMPTY_CODE = {SLOT_NO_CODE, 0, 0, 0, 0};

// An empty last code (first byte 255): a single code. The table ends at the first
// pair with an empty first code.
struct CodeRange {
    CodeSlot first = EMPTY_CODE;
    CodeSlot last = EMPTY_CODE;
    bool operator==(const CodeRange&) const = default;
};
using CodeRangeTable = std::array<CodeRange, RANGE_PAIRS>;

int parse_station_ranges(const char* text, const StationIndex& stations, StationRangeTable& table);
int parse_code_ranges(const char* text, CodeRangeTable& table);
int read_station_ranges(UiContext& ui, const StationIndex& stations, int view_width, StationRangeTable& table);
int read_code_ranges(UiContext& ui, int view_width, CodeRangeTable& table);

}  // namespace velda
