#pragma once
// The frame the per-station screens share.
//
//   draw_station_screen(ui, menu_name, title, keys, label_column)
//        frame, menu name (row 3), title (row 4), key line (row 25) and
//        "STATION NUMBER : " at (label_column, 6)
//   draw_panel_box(ui, left, middle, right)
//        the box of rows 7-22 with a line under the headings of row 8 and a line
//        at column `middle` between the two panels
#include "ui/context.h"

namespace velda {

void draw_station_screen(UiContext& ui, const char* menu_name, const char* title, const char* keys,
                         int label_column);
void draw_panel_box(UiContext& ui, int left, int middle, int right);

}  // namespace velda
