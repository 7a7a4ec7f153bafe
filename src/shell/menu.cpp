/*
 * Holds the geometry, texts and default handlers of the menus, paints them and moves the
 * highlight. The tables are indexed by the Menu values and must agree on item counts and order. An
 * arrow key changes only the shell state; the draw functions take menu and item as arguments, and
 * run_menu_action looks the same pair up in the App's action table.
 */
#include "shell/menu.h"

#include <array>

#include "platform/keyboard.h"
#include "shell/editor_handlers.h"
#include "shell/handlers.h"
#include "shell/walks.h"
#include "texts/shell_texts.h"

namespace velda {

namespace {

// One row per Menu value, in enum order. The bottom is item_count + 3: FILE's 4 items fill rows 3
// to 6 inside a box from row 2 to row 7.
constexpr MenuLayout LAYOUTS[MENU_COUNT] = {
    {2, 4, 1, 2, 14, 7, 2},       {8, 0, 0, 0, 0, 0, 0},        {13, 13, 12, 2, 35, 16, 13},
    {21, 5, 20, 2, 43, 8, 21},    {25, 5, 24, 2, 47, 8, 25},    {34, 13, 33, 2, 53, 16, 34},
    {42, 5, 41, 2, 61, 8, 42},    {51, 13, 50, 2, 73, 16, 51},  {56, 2, 55, 2, 67, 5, 56},
    {62, 5, 61, 2, 77, 8, 62},    {70, 0, 0, 0, 0, 0, 0},
};

// A null entry must go with an item_count of 0, as the drawing code tests only the count before it
// reads the texts.
constexpr const char* const* ITEM_TEXTS[MENU_COUNT] = {
    text::FILE_ITEMS,  nullptr,           text::SYSTEM_ITEMS, text::CO_ITEMS,
    text::STATION_ITEMS, text::TABLES_ITEMS, text::FLEX_ITEMS, text::LCR_ITEMS,
    text::LOAD_ITEMS,  text::CONFIG_ITEMS, nullptr};

}  // namespace

// Entries left unassigned stay empty, and run_menu_action answers -1 for them.
MenuActions default_menu_actions() {
    MenuActions t{};
    t[MENU_FILE][0] = write_file_handler;
    t[MENU_FILE][1] = read_file_handler;
    t[MENU_FILE][2] = dos_shell_handler;
    t[MENU_FILE][3] = quit_handler;
    t[MENU_ALL][0] = run_whole_database_walk;
    for (int m = MENU_SYSTEM; m <= MENU_LCR; ++m) t[m][0] = run_menu_walk_handler(m);
    // Item 0 of these menus is the walk bound above, so the single editors start at 1.
    for (int m = MENU_SYSTEM; m <= MENU_LCR; ++m)
        for (int i = 1; i < LAYOUTS[m].item_count; ++i) t[m][i] = editor_handler(m, i);
    t[MENU_LOAD][0] = to_ksu_handler;
    t[MENU_LOAD][1] = from_ksu_handler;
    t[MENU_CONFIG][0] = password_handler;
    t[MENU_CONFIG][1] = comm_port_handler;
    t[MENU_CONFIG][2] = init_database_handler;
    t[MENU_CONFIG][3] = load_config_handler;
    t[MENU_CONFIG][4] = modem_dialing_handler;
    t[MENU_REPORT][0] = report_handler;
    return t;
}

namespace {

void put_abs(Console& con, int x, int y, const char* s, uint8_t attr) {
    for (; *s; ++s) con.set_cell(x++, y, Cell{static_cast<uint8_t>(*s), attr});
}

}  // namespace

const MenuLayout& menu_layout(int menu) { return LAYOUTS[menu]; }

// The range and null tests come before the lookup, so a bad pair or a menu without items gives an
// empty string.
const char* menu_item_text(int menu, int item) {
    if (menu < 0 || menu >= MENU_COUNT || !ITEM_TEXTS[menu] || item < 0 || item >= LAYOUTS[menu].item_count)
        return "";
    return ITEM_TEXTS[menu][item];
}

int run_menu_action(App& app, int menu, int item) {
    if (menu < 0 || menu >= MENU_SLOTS || item < 0 || item >= ITEM_SLOTS) return -1;
    const Handler h = app.actions[menu][item];
    return h ? h(app) : -1;
}

// The menu is not range-checked here or in the two draw functions below; it must be 0 to
// MENU_COUNT - 1.
void highlight_menu_title(UiContext& ui, int menu) {
    put_abs(ui.con, LAYOUTS[menu].title_column, 1, text::MENU_TITLES[menu], colour_attr(COLOUR_MENU_TITLE));
}

void draw_pulldown_box(UiContext& ui, int menu) {
    const MenuLayout& l = LAYOUTS[menu];
    if (l.item_count == 0) return;
    full_screen_window(ui);
    set_colour(ui, COLOUR_PULLDOWN);
    draw_box_plain(ui, l.box_left, l.box_top, l.box_right, l.box_bottom, false);
}

void draw_pulldown_items(UiContext& ui, int menu, int current_item) {
    const MenuLayout& l = LAYOUTS[menu];
    if (l.item_count == 0) return;
    for (int i = 0; i < l.item_count; ++i)
        put_abs(ui.con, l.item_column, 3 + i, ITEM_TEXTS[menu][i], colour_attr(COLOUR_PULLDOWN));
    // The current item is painted over its normal copy, so a redraw also clears the old highlight.
    // An index outside the menu, such as -1, highlights nothing.
    if (current_item >= 0 && current_item < l.item_count)
        put_abs(ui.con, l.item_column, 3 + current_item, ITEM_TEXTS[menu][current_item],
                colour_attr(COLOUR_PULLDOWN_ITEM));
}

bool move_menu_highlight(ShellState& shell, uint8_t scan_code) {
    const int count = LAYOUTS[shell.current_menu].item_count;
    switch (scan_code) {
    case scan::UP:
        // Wraps at the top: in FILE, item 0 goes to item 3. Without items nothing moves, yet the
        // key still counts as handled.
        if (count > 0) shell.current_item = shell.current_item == 0 ? count - 1 : shell.current_item - 1;
        return true;
    case scan::DOWN:
        if (count > 0) shell.current_item = shell.current_item >= count - 1 ? 0 : shell.current_item + 1;
        return true;
    case scan::LEFT:
        shell.current_menu = shell.current_menu == 0 ? MENU_COUNT - 1 : shell.current_menu - 1;
        // The next menu may be shorter: item 12 of SYSTEM does not exist in LOAD, which has 2.
        shell.current_item = 0;
        return true;
    case scan::RIGHT:
        shell.current_menu = shell.current_menu == MENU_COUNT - 1 ? 0 : shell.current_menu + 1;
        shell.current_item = 0;
        return true;
    default: return false;
    }
}

}  // namespace velda
