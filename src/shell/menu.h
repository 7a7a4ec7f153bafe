#pragma once
// The menu bar: eleven titles on row 1, a pull-down under the highlighted one,
// and the action table binding every item to its handler.
#include "shell/app.h"

namespace velda {

enum Menu : int {
    MENU_FILE = 0, MENU_ALL, MENU_SYSTEM, MENU_CO, MENU_STATION, MENU_TABLES,
    MENU_FLEX, MENU_LCR, MENU_LOAD, MENU_CONFIG, MENU_REPORT,
};
inline constexpr int MENU_COUNT = 11;

struct MenuLayout {
    int title_column;
    int item_count;
    int box_left, box_top, box_right, box_bottom;  // all 0 without a pull-down
    int item_column;
};

const MenuLayout& menu_layout(int menu);
const char* menu_item_text(int menu, int item);

// The program's action table; tests build their own.
MenuActions default_menu_actions();
// The handler Enter runs for (menu, item); menus without items use item 0.
// Runs it, or answers -1 for an empty entry.
int run_menu_action(App& app, int menu, int item);

void highlight_menu_title(UiContext& ui, int menu);
void draw_pulldown_box(UiContext& ui, int menu);
void draw_pulldown_items(UiContext& ui, int menu, int current_item);

// Arrow keys on the menu bar; true when the key was one of them.
bool move_menu_highlight(ShellState& shell, uint8_t scan_code);

}  // namespace velda
