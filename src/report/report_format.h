#pragma once
// How the report writes values and lays out its tables.
//
//   format(fmt, ...)                 printf into a string
//   pad(text, width)                 left-aligned, cut to the width
//   value_text(column, value)        a value in its column's own terms: a choice as
//                                    its text, a station as its number; -1 blank, 255
//                                    blank for choices, digits and stations only
//   station_text(ix, port)           the port's station number; "" for none (-1,
//                                    255); NONE for a port that has no number
//   number_list(flags, count)        the numbers (from 1) of the set flags, runs
//                                    as ranges: "1-3 7 9-10"
//   wrap(text, width)                the text in lines of at most width, broken at blanks
//   print_grid(out, grid, rows, f)   a titled table: headings between rules, one
//                                    line per row, a closing rule and a form feed;
//                                    a new page with the headings every page_rows rows
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_output.h"
#include "ui/station_index.h"

namespace velda {

enum class ValueKind { number, digit, choice, station, text };

// One column of a printed table: two heading lines, a width, and how its
// values are written.
struct ReportColumn {
    const char* head1 = "";
    const char* head2 = "";
    int width = 6;
    ValueKind kind = ValueKind::number;
    const char* const* choices = nullptr;
    int choice_count = 0;
};

struct ReportGrid {
    const char* title = "";
    std::span<const ReportColumn> columns;
    // 0: one page for all rows.
    int page_rows = 0;
};

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string pad(std::string_view text, int width);
std::string station_text(const StationIndex& ix, int port);
std::string value_text(const StationIndex& ix, const ReportColumn& column, int value);
std::string number_list(std::span<const uint8_t> flags);
std::vector<std::string> wrap(std::string_view text, int width);
int grid_width(const ReportGrid& grid);

// cells(row) gives one text per column; returns false when printing stopped.
bool print_grid(ReportOutput& out, const ReportGrid& grid, int rows,
                const std::function<std::vector<std::string>(int)>& cells);
// A section's frame without columns: title, rule, heading line, rule.
bool print_heading(ReportOutput& out, const char* title, std::string_view heading, int width);
// The end of a section: a rule and a form feed.
void print_section_end(ReportOutput& out, int width);

}  // namespace velda
