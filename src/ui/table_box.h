#pragma once
// The box of a table on screen: double lines round it, the headings on its
// first row with a single line under them, single lines between its columns.
// The TABLES screens and the dialing directory draw their lists in one.
//
//   TableBox                 corners, column lines, an optional title on the top edge
//   draw_table_box(ui, box)  draws it in the work colour (full-screen window)
//   table_heading_row(box)   the row of the headings; table_first_row(box) the first entry row
//
// `separators` run the whole height (from the top edge to the bottom edge, as
// between two lists), `double_separators` too in double line (as between the
// groups of a grid); `dividers` start under the heading line (as between an
// entry's number and its text). The heading line lies under `heading_rows`
// rows of headings; `headings` are drawn on them (row 0 is the first).
#include <span>

#include "ui/context.h"

namespace velda {

struct TableHeading {
    int column;  // of the screen
    int row;     // 0 .. heading_rows - 1
    const char* text;
};

struct TableBox {
    int left, top, right, bottom;
    std::span<const int> separators = {};
    std::span<const int> dividers = {};
    const char* title = nullptr;  // shown "[ title ]", centred on the top edge
    std::span<const int> double_separators = {};
    int heading_rows = 1;
    std::span<const TableHeading> headings = {};
};

constexpr int table_heading_row(const TableBox& b) { return b.top + 1; }
constexpr int table_heading_line(const TableBox& b) { return b.top + 1 + b.heading_rows; }
constexpr int table_first_row(const TableBox& b) { return table_heading_line(b) + 1; }

void draw_table_box(UiContext& ui, const TableBox& box);

}  // namespace velda
