#pragma once
// The CO line grid: one row per CO line, one column per attribute, twelve CO
// lines visible at a time. CO LINE ATTRIBUTES 1-3 and AC15 ATTRIBUTES are its
// instances; a new one is a CoLineGrid (columns with their headings, kinds and
// ranges; geometry; help topics; flag), its state member and one call.
//
//   GridColumn (grid_cells.h)   one column; heading, kind, range, width, choice texts
//   CoLineGrid                  the screen: menu name (row 3), title (row 4), columns, column
//                               width, first value column, window, help topics, modified flag
//   CoLineGridState             cursor (co_line_grid_state.h), kept for the run
//   co_line_grid(ctx, state, grid, rows, defaults)
//                               runs the grid over 96 rows of up to MAX_GRID_COLUMNS values
//   run_co_line_grid(ctx, state, grid, table, defaults)
//                               the same over a table of the database, rows of any column count
//
// Layout: the frame with the grid's menu name and title, key line
// "  F1:Help  F2:Def  F3:Copy "; a double-line box just outside the window
// from row 6 to 22; headings on rows 7 and 8 ("Line" over " No.", each
// column's two lines 5 right of its start), a single line on row 9; the CO
// lines on rows 10-21 inside the window, " 01 " then value n at window column
// first_value_column + n * column_width. A double line parts the CO numbers
// from the values, single lines the value columns; a cell has the column
// width less one between its lines, and a longer choice text is cut to it.
//
// Keys: Enter stores a value within the column's range (else " Out of Range... ")
// and moves as Right; Right/Left run through the columns and on to the next /
// previous CO line; Up/Down; the window scrolls by a line at its edges. Moves
// stop at CO line 0 and at co_line_count - 1. PgUp: 12 CO lines back while
// there are 12 before; PgDn: 12 on, from 72 on to 84 (the page from "85"),
// while that CO line exists; both put the cursor on the page's first row. In
// an ALL walk PgUp/PgDn and, always, F10 leave. F2: the column's default; F3
// (not on CO line 0): the whole CO line above; F1: topic topic_base + column.
// Any other key beeps. The grid pages itself (screen_pages_itself) while it runs.
//
// Leaving compares the first co_line_count rows with the rows on entry: each
// row that differs sets its co_line_changed marker and the grid's flag (and
// clears database_saved). A value changed and changed back marks nothing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "database/tables/co_line_tables.h"
#include "editors/editor_context.h"
#include "editors/shapes/co_line_grid_state.h"
#include "editors/shapes/grid_cells.h"

namespace velda {

inline constexpr int MAX_GRID_COLUMNS = 9;
inline constexpr int CO_GRID_LINES = 12;

struct CoLineGrid {
    const char* menu_name;  // the frame's title on row 3
    const char* title;      // the subtitle on row 4
    std::span<const GridColumn> columns;
    int column_width;
    int first_value_column = 7;
    int window_left;   // screen columns of the CO lines' window
    int window_right;
    int topic_base;    // F1 on column n: topic_base + n
    int modified_flag;
};

using CoGridRow = std::array<int16_t, MAX_GRID_COLUMNS>;
using CoGridRows = std::array<CoGridRow, CO_LINES>;

ScreenResult co_line_grid(EditorContext& ctx, CoLineGridState& state, const CoLineGrid& grid, CoGridRows& rows,
                          std::span<const int16_t> defaults);

template <size_t N>
ScreenResult run_co_line_grid(EditorContext& ctx, CoLineGridState& state, const CoLineGrid& grid,
                              std::array<std::array<int16_t, N>, CO_LINES>& table,
                              const std::array<int16_t, N>& defaults) {
    static_assert(N <= MAX_GRID_COLUMNS);
    CoGridRows rows{};
    for (size_t co = 0; co < CO_LINES; ++co) std::copy(table[co].begin(), table[co].end(), rows[co].begin());
    const ScreenResult result = co_line_grid(ctx, state, grid, rows, defaults);
    for (size_t co = 0; co < CO_LINES; ++co) std::copy_n(rows[co].begin(), N, table[co].begin());
    return result;
}

}  // namespace velda
