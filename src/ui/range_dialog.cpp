/*
 * Puts a framed input field over the screen, runs a range reader in it and restores what was
 * underneath. Both public functions give run_dialog a lambda that calls their reader with the
 * table; run_dialog supplies the field width and passes the reader's result on. The reader types
 * into whichever window is selected, so the field's window is set just before the call.
 */
#include "ui/range_dialog.h"

#include <cstdint>

#include "texts/commands_texts.h"
#include "ui/field_display.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int LEFT = 11, TOP = 13, RIGHT = 70, BOTTOM = 15;
constexpr int LABEL_COLUMN = 12, FIELD_ROW = 14;
constexpr int FIELD_FIRST = 23, FIELD_WIDTH = 45;

template <typename Read>
int run_dialog(UiContext& ui, std::string_view label, Read read) {
    // Two bytes for each screen cell: 60 columns by 3 rows make 360.
    uint8_t area[(RIGHT - LEFT + 1) * (BOTTOM - TOP + 1) * 2];
    BottomLineBuffer bottom;
    ui.con.save_rect(LEFT, TOP, RIGHT, BOTTOM, area);
    save_bottom_line(ui, bottom);

    show_bottom_text(ui, text::ESC_CANCEL);
    // show_bottom_text leaves the window on row 25, while the box needs screen coordinates.
    full_screen_window(ui);
    draw_box(ui, LEFT, TOP, RIGHT, BOTTOM, false, 0);
    ui.con.gotoxy(LEFT + 1, FIELD_ROW);
    put_blanks(ui, RIGHT - LEFT - 1);
    // The label has columns 12 to 21; the bracket drawn next takes column 22.
    put_at(ui, LABEL_COLUMN, FIELD_ROW, label);
    put_at(ui, FIELD_FIRST - 1, FIELD_ROW, "[");
    put_at(ui, FIELD_FIRST + FIELD_WIDTH, FIELD_ROW, "]");
    blank_field(ui, FIELD_ROW, FIELD_FIRST, FIELD_WIDTH);
    // One column more than the view, so the closing bracket is never overwritten.
    ui.con.window(FIELD_FIRST, FIELD_ROW, FIELD_FIRST + FIELD_WIDTH, FIELD_ROW);
    const int result = read(FIELD_WIDTH);

    full_screen_window(ui);
    ui.con.restore_rect(LEFT, TOP, RIGHT, BOTTOM, area);
    restore_bottom_line(ui, bottom);
    return result;
}

}  // namespace

int read_code_range_dialog(UiContext& ui, std::string_view label, CodeRangeTable& table) {
    return run_dialog(ui, label, [&](int width) { return read_code_ranges(ui, width, table); });
}

int read_station_range_dialog(UiContext& ui, std::string_view label, const StationIndex& stations,
                              StationRangeTable& table) {
    return run_dialog(ui, label, [&](int width) { return read_station_ranges(ui, stations, width, table); });
}

}  // namespace velda
