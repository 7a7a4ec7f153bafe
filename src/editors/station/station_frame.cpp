/*
 * Draws the fixed parts of the per-station screens and moves the cursor through their two-panel
 * lists. The drawing functions keep no state. `move_in_panels` draws nothing: it changes the
 * caller's item and top, and its result tells whether the whole view needs redrawing.
 */
#include "editors/station/station_frame.h"

#include <algorithm>

#include "texts/station_texts.h"
#include "ui/box_chars.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int BOX_TOP = 7, BOX_BOTTOM = 22, HEADING_LINE = 9;

void put_char_at(UiContext& ui, int x, int y, uint8_t ch) {
    ui.con.gotoxy(x, y);
    ui.con.put_char(ch);
}

}  // namespace

void draw_station_screen(UiContext& ui, const char* menu_name, const char* title, const char* keys,
                         int label_column) {
    draw_editor_frame(ui, keys, menu_name, title);
    set_colour(ui, COLOUR_WORK);
    put_at(ui, label_column, 6, text::STATION_NUMBER_LABEL);
}

void draw_panel_box(UiContext& ui, int left, int middle, int right) {
    set_colour(ui, COLOUR_WORK);
    draw_box_plain(ui, left, BOX_TOP, right, BOX_BOTTOM, false);
    draw_hline(ui, left + 1, HEADING_LINE, right - 1, box::LIGHT_H);
    // Joints follow the lines they join, as they overwrite characters of them.
    put_char_at(ui, left, HEADING_LINE, box::LIGHT_V_RIGHT);
    put_char_at(ui, right, HEADING_LINE, box::LIGHT_V_LEFT);
    draw_vline(ui, middle, BOX_TOP + 1, BOX_BOTTOM - 1, box::LIGHT_V);
    put_char_at(ui, middle, BOX_TOP, box::LIGHT_H_DOWN);
    put_char_at(ui, middle, HEADING_LINE, box::LIGHT_CROSS);
    put_char_at(ui, middle, BOX_BOTTOM, box::LIGHT_H_UP);
}

bool move_in_panels(int k, int& item, int& top, int count) {
    const int was = top;
    switch (k) {
        case key::UP:
            if (item == 0) return false;
            if (item == top) --top;
            --item;
            break;
        case key::DOWN:
        case key::ENTER:
            if (item == count - 1) return false;
            ++item;
            // From item 23 with top 0, item 24 no longer fits, so top becomes 1.
            if (item >= top + PANEL_ITEMS) ++top;
            break;
        case key::LEFT:
            if (item < PANEL_ROWS) {
                top = 0;
            } else {
                item -= PANEL_ROWS;
                // Item 30 with top 20 goes to item 18, above the view, so top becomes 8.
                if (item < top) top = std::max(0, top - PANEL_ROWS);
            }
            break;
        case key::RIGHT:
            if (item - top < PANEL_ROWS) item += PANEL_ROWS;
            break;
        default: return false;
    }
    // Keeps the last view full: 40 items allow a top of at most 16, and a short list stays at 0.
    top = std::clamp(top, 0, std::max(0, count - PANEL_ITEMS));
    return top != was;
}

}  // namespace velda
