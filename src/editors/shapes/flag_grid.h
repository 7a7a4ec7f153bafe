#pragma once
// The flag grid: a group of numbered cells, each on or off, laid out in rows,
// walked with the arrow keys and toggled with Space. Paging zones, CO line
// group access, tenant groups and access areas are all grids of this shape.
//
//   FlagGrid                               one group, as constant data: its label and where
//                                          it stands, the cells, cells per row, the first cell
//   draw_flag_grid(ui, grid, flags, current)
//                                          the label and every cell; current -1 for none
//   draw_flag_cell(ui, grid, flags, cell, current)
//   run_flag_grid(ui, grid, flags, cell, allowed, toggle)
//                                          edits until a key it does not handle: returns Tab or
//                                          an extended key of `allowed`; other keys beep
//
// Cell k (from 0) stands at column first_column + (k mod per_row) * 3 and row
// first_row + k div per_row and shows k + 1 as two digits; on cells are in the
// selection colour, off cells in the work colour, the current cell blinks.
// Space toggles the current cell (through `toggle` when given, which may refuse
// or change more), Left/Right/Enter move one cell, Up/Down one row (Down past
// the end stops on the last cell), Home/End to the first/last cell.
// Coordinates are absolute: the caller keeps the full-screen window.
#include <cstdint>
#include <functional>

#include "ui/context.h"
#include "ui/keys.h"

namespace velda {

struct FlagGrid {
    const char* label;
    int label_column;
    int label_row;
    int cells;
    int per_row;
    int first_column;
    int first_row;
    int help_topic = 0;
};

using FlagToggle = std::function<void(int cell)>;

void draw_flag_cell(UiContext& ui, const FlagGrid& grid, const uint8_t* flags, int cell, bool current);
void draw_flag_grid(UiContext& ui, const FlagGrid& grid, const uint8_t* flags, int current);
int run_flag_grid(UiContext& ui, const FlagGrid& grid, uint8_t* flags, int& cell, KeyList allowed,
                  const FlagToggle& toggle = nullptr);

}  // namespace velda
