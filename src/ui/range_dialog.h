#pragma once
// The small dialog in which a range list is typed: rows 13-15, columns 11-70
// and the bottom line are saved; a box there with the label at column 12 of
// row 14 and a field of 45 blanks between "[" and "]"; the key line
// "  ESC: Cancel ". Everything is restored afterwards, whatever the answer;
// the caller selects its own window again.
//
//   read_code_range_dialog(ui, label, table)                      -> 1 with the table, -1 on ESC
//   read_station_range_dialog(ui, label, stations, table)         -> 1 with the table, -1 on ESC
//
// The lists and their checks are those of ui/range_list.h.
#include <string_view>

#include "ui/context.h"
#include "ui/range_list.h"

namespace velda {

int read_code_range_dialog(UiContext& ui, std::string_view label, CodeRangeTable& table);
int read_station_range_dialog(UiContext& ui, std::string_view label, const StationIndex& stations,
                              StationRangeTable& table);

}  // namespace velda
