#pragma once
// The cells of a value grid: one row per entry (a CO line, a speed zone), one
// column per attribute, each column of a declared kind, range and width. The
// CO line grid (co_line_grid.h) is built on these; so is any grid that "works
// like" it (the speed zone grid): such a grid draws its own frame and rows,
// and takes from here the cell display, the cell editor, the range prompt and
// the movement, so it looks and moves the same.
//
//   GridColumn                                   one column: two heading lines, kind, range, width, texts
//   draw_grid_cell(ui, col, value, line, x, room, current)
//                                                a cell at window column x of a window line: a choice
//                                                "(text)" and a digit "<d>" from x - 1 when current,
//                                                between blanks otherwise; a number left-aligned in
//                                                `width` columns (-1 blank); in the edit colour when
//                                                current. Nothing is written beyond x - 1 + room.
//   edit_grid_cell(ui, col, value, line, x, room, allowed)
//                                                the column's field editor on the cell; the ending key
//   in_column_range(col, value)                  min_value <= value <= max_value
//   show_range_prompt(ui, col)                   row 4 from column 45: 15 columns cleared, then
//                                                "Range [min-max]" for a digit or number column;
//                                                leaves the full screen selected
//   grid_step(key, position, rows, columns)      Right/Enter: next column, from the last to column 0
//                                                of the next row; Left: back, from column 0 to the
//                                                last of the row before; Up/Down: the row before /
//                                                after. Stops at row 0 and rows - 1: false when it
//                                                did not move.
//
// A station column (kind 3) is the speed zone grid's own: it shows the port's
// station number and has its own empty rules, so it adds them around these.
#include <cstdint>

#include "ui/context.h"
#include "ui/keys.h"

namespace velda {

struct GridColumn {
    const char* const* heading;  // two lines
    int16_t kind;                // FIELD_CHOICE, FIELD_DIGIT or FIELD_NUMBER
    int16_t min_value;
    int16_t max_value;
    int16_t width;
    const char* const* choices = nullptr;  // kind 1: the text of each value min..max
};

struct GridPosition {
    int row = 0;
    int column = 0;
};

void draw_grid_cell(UiContext& ui, const GridColumn& col, int16_t value, int line, int x, int room, bool current);
[[nodiscard]] int edit_grid_cell(UiContext& ui, const GridColumn& col, int16_t& value, int line, int x, int room,
                                 KeyList allowed);
[[nodiscard]] constexpr bool in_column_range(const GridColumn& col, int value) {
    return value >= col.min_value && value <= col.max_value;
}
void show_range_prompt(UiContext& ui, const GridColumn& col);
[[nodiscard]] bool grid_step(int key, GridPosition& position, int rows, int columns);

}  // namespace velda
