#pragma once
// The frame the per-station screens share.
//
//   draw_station_screen(ui, menu_name, title, keys, label_column)
//        frame, menu name (row 3), title (row 4), key line (row 25) and
//        "STATION NUMBER : " at (label_column, 6)
//   draw_panel_box(ui, left, middle, right)
//        the box of rows 7-22 with a line under the headings of row 8 and a line
//        at column `middle` between the two panels
//   move_in_panels(key, item, top, count)
//        two panels of 12 rows over `count` items from `top`: Up/Down (and Enter) one
//        item, scrolling by one at the edges; Left 12 back (the view to top 0 from the
//        first 12); Right 12 on from the left panel. True when the view scrolled.
#include "ui/context.h"

namespace velda {

void draw_station_screen(UiContext& ui, const char* menu_name, const char* title, const char* keys,
                         int label_column);
void draw_panel_box(UiContext& ui, int left, int middle, int right);

inline constexpr int PANEL_ROWS = 12, PANEL_ITEMS = 24, PANEL_FIRST_ROW = 10;
bool move_in_panels(int key, int& item, int& top, int count);

}  // namespace velda
