/*
 * Draws a group of on/off cells and runs the key loop that walks and toggles them. Colours come
 * from the flags array at each drawing, so a toggle shows when the loop comes round and draws the
 * current cell again. The caller owns the flags and the cell index, and finds the index where the
 * user left it.
 */
#include "editors/shapes/flag_grid.h"

#include <cstdio>

#include "platform/keyboard.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int CELL_STEP = 3;
constexpr int BLINK = 128;

}  // namespace

void draw_flag_cell(UiContext& ui, const FlagGrid& grid, const uint8_t* flags, int cell, bool current) {
    if (cell < 0 || cell >= grid.cells) return;
    char number[12];
    std::snprintf(number, sizeof number, "%02d", cell + 1);
    const int colour = flags[cell] ? COLOUR_EDIT : COLOUR_WORK;
    set_colour(ui, current ? colour + BLINK : colour);
    // With 10 cells per row, cell 12 shows "13" at first_column + 6, first_row + 1.
    put_at(ui, grid.first_column + (cell % grid.per_row) * CELL_STEP, grid.first_row + cell / grid.per_row,
           number);
}

void draw_flag_grid(UiContext& ui, const FlagGrid& grid, const uint8_t* flags, int current) {
    set_colour(ui, COLOUR_WORK);
    put_at(ui, grid.label_column, grid.label_row, grid.label);
    for (int k = 0; k < grid.cells; ++k) draw_flag_cell(ui, grid, flags, k, k == current);
}

int run_flag_grid(UiContext& ui, const FlagGrid& grid, uint8_t* flags, int& cell, KeyList allowed,
                  const FlagToggle& toggle) {
    if (cell < 0 || cell >= grid.cells) cell = 0;
    for (;;) {
        draw_flag_cell(ui, grid, flags, cell, true);
        ui.con.gotoxy(grid.first_column + (cell % grid.per_row) * CELL_STEP,
                      grid.first_row + cell / grid.per_row);
        const int c = ui.keys.read_byte();
        if (c == ' ') {
            // With a toggle function the flags are left to it; the next pass draws whatever they
            // hold then.
            if (toggle)
                toggle(cell);
            else
                flags[cell] = flags[cell] ? 0 : 1;
            continue;
        }
        // A zero byte announces an extended key; a plain byte other than Enter or Tab becomes 0
        // and ends in the beep.
        const int k = c == 0                ? read_extended_key(ui)
                      : c == KEY_ENTER_BYTE ? key::ENTER
                      : c == KEY_TAB_BYTE   ? key::TAB
                                            : 0;
        // Tested before `allowed`, so these keys never return to the caller, even when listed
        // there.
        if (k == key::LEFT || k == key::RIGHT || k == key::UP || k == key::DOWN || k == key::ENTER ||
            k == key::HOME || k == key::END) {
            draw_flag_cell(ui, grid, flags, cell, false);
            (void)move_in_rows(k, cell, grid.cells, grid.cells, grid.per_row);
            continue;
        }
        if (k == key::TAB || (c == 0 && key_in_list(k, allowed) == 1)) {
            draw_flag_cell(ui, grid, flags, cell, false);
            return k;
        }
        beep_error(ui);
    }
}

}  // namespace velda
