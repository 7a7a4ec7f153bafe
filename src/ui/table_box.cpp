/*
 * Draws a table's frame in layers, each over the one before: outer box, heading line, column
 * lines, headings, title. Lines are drawn first and the junction characters put over their ends
 * and crossings, so changing the order would leave gaps in the joins.
 */
#include "ui/table_box.h"

#include <string>

#include "ui/box_chars.h"
#include "ui/screen.h"

namespace velda {

namespace {

void put_char_at(UiContext& ui, int x, int y, uint8_t ch) {
    ui.con.gotoxy(x, y);
    ui.con.put_char(ch);
}

}  // namespace

void draw_table_box(UiContext& ui, const TableBox& b) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    draw_box_plain(ui, b.left, b.top, b.right, b.bottom, true);
    const int line = table_heading_line(b);
    draw_hline(ui, b.left + 1, line, b.right - 1, box::LIGHT_H);
    put_char_at(ui, b.left, line, box::DOUBLE_V_LIGHT_RIGHT);
    put_char_at(ui, b.right, line, box::DOUBLE_V_LIGHT_LEFT);
    for (int x : b.separators) {
        draw_vline(ui, x, b.top + 1, b.bottom - 1, box::LIGHT_V);
        put_char_at(ui, x, b.top, box::DOUBLE_H_DOWN_LIGHT);
        put_char_at(ui, x, line, box::LIGHT_CROSS);
        put_char_at(ui, x, b.bottom, box::DOUBLE_H_UP_LIGHT);
    }
    for (int x : b.double_separators) {
        draw_vline(ui, x, b.top + 1, b.bottom - 1, box::DOUBLE_V);
        put_char_at(ui, x, b.top, box::DOUBLE_H_DOWN);
        put_char_at(ui, x, line, box::LIGHT_H_CROSS_DOUBLE);
        put_char_at(ui, x, b.bottom, box::DOUBLE_H_UP);
    }
    // Dividers begin below the heading line, so they get a downward tee there and no mark on the
    // top edge.
    for (int x : b.dividers) {
        draw_vline(ui, x, line + 1, b.bottom - 1, box::LIGHT_V);
        put_char_at(ui, x, line, box::LIGHT_H_DOWN);
        put_char_at(ui, x, b.bottom, box::DOUBLE_H_UP_LIGHT);
    }
    for (const TableHeading& h : b.headings) put_at(ui, h.column, table_heading_row(b) + h.row, h.text);
    if (b.title) {
        const std::string title = std::string("[ ") + b.title + " ]";
        set_colour(ui, COLOUR_SCREEN_TITLE);
        // With left 10, right 40 and title "CO", the text is 6 long and starts at (51 - 6) / 2 =
        // 22. Drawn late, it covers any column mark beneath it.
        put_at(ui, (b.left + b.right + 1 - static_cast<int>(title.size())) / 2, b.top, title);
        set_colour(ui, COLOUR_WORK);
    }
}

}  // namespace velda
