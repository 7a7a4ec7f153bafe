#pragma once
// Cursor movement over lists and grids of slots. `used` slots are filled; the
// cursor never goes past the first free one. All return 1, or -2 for a key
// they do not handle.
//
//   move_in_rows(key, position, capacity, used, step)     row-major grid, step slots per row:
//                                                         Left/Right one slot, Up/Down one row
//   move_in_columns(key, position, capacity, used, step)  column-major grid, step slots per column:
//                                                         Up/Down one slot, Left/Right one column
//   scroll_list_move(ui, key, index, line, count, rows)   a list of `count` entries in a window of
//                                                         `rows` lines, scrolled by inserting or
//                                                         deleting the window's first line
//   page_list_move(key, index, line, count, rows)         the same list by pages: PgUp/PgDn a page
//                                                         back/on, Home the first page, End the
//                                                         last, the cursor kept on its line; the
//                                                         caller draws the new page
//   keep_in_view(index, top, visible, count)              moves a view of `visible` entries from
//                                                         `top` as little as it takes to show
//                                                         `index`, never past the last entry
// Enter moves as Right (rows) or Down (columns); Home goes to 0, End to the
// first free slot (the last slot when all are used).
#include "ui/context.h"

namespace velda {

[[nodiscard]] int move_in_rows(int key, int& position, int capacity, int used, int step);
[[nodiscard]] int move_in_columns(int key, int& position, int capacity, int used, int step);
[[nodiscard]] int scroll_list_move(UiContext& ui, int key, int& index, int& line, int count, int rows);
[[nodiscard]] int page_list_move(int key, int& index, int& line, int count, int rows);
void keep_in_view(int index, int& top, int visible, int count);

}  // namespace velda
