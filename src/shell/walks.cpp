/*
 * Chains editor screens so that the user can page from one to the next, and guards the manager's
 * menu items. A Walk runs the screen at its position, and the result decides whether it moves,
 * leaves or shows the same screen again. The position and last direction live in app.shell, so a
 * walk entered with resume_flag set goes on where it stood; with the flag at 0 it starts from item
 * 1.
 */
#include "shell/walks.h"

#include "shell/menu.h"
#include "texts/shell_texts.h"
#include "ui/screen_result.h"

namespace velda {

namespace {

constexpr int PREVIOUS = code_of(ScreenResult::previous);
constexpr int NEXT = code_of(ScreenResult::next);

int item_count(int menu) { return menu_layout(menu).item_count; }

// A walk position and the rules for moving it: the whole-database walk spans
// menus SYSTEM..LCR, a per-menu walk one menu's items 1..count-1.
struct Walk {
    App& app;
    // References into the caller's state: moving the walk changes the stored position directly.
    int& menu;
    int& item;
    int& last_move;
    bool whole;

    bool at_start() const { return whole ? (menu == MENU_SYSTEM && item <= 1) : item <= 1; }
    bool at_end() const {
        return whole ? (menu == MENU_LCR && item >= item_count(menu) - 1) : item >= item_count(menu) - 1;
    }

    void refuse(const char* message) {
        show_error(app.ui, message, 3, 1000, 1);
        // The position has not moved, so the same screen runs again with this flag set; run()
        // clears it once that screen returns.
        app.shell.resume_flag = 1;
    }

    // Moves one screen; false when the walk is at that end (the user was told).
    bool move(int direction) {
        if (direction == PREVIOUS) {
            if (at_start()) {
                refuse(text::NO_MORE_PREVIOUS);
                return false;
            }
            // The whole walk crosses into the menu before when it stands on item 1 or in a menu
            // without items. It lands on the last item there, 5 for a count of 6, or on 0 if that
            // menu is empty.
            if (!whole || (item_count(menu) > 0 && item > 1)) {
                --item;
            } else {
                --menu;
                item = item_count(menu) > 0 ? item_count(menu) - 1 : 0;
            }
        } else {
            if (at_end()) {
                refuse(text::NO_MORE_NEXT);
                return false;
            }
            if (!whole || item < item_count(menu) - 1) {
                ++item;
            } else {
                ++menu;
                item = item_count(menu) > 0 ? 1 : 0;
            }
        }
        return true;
    }

    int run() {
        app.ui.all_walk_active = 1;
        // Ends met while skipping unavailable screens since the last screen
        // that showed; two means no screen of this walk is available at all.
        int blocked_ends = 0;
        for (;;) {
            app.ui.con.set_cursor_shape(CursorShape::normal);
            const ScreenResult result = leave_with(run_menu_action(app, menu, item));
            app.shell.resume_flag = 0;
            if (result == ScreenResult::previous || result == ScreenResult::next) {
                blocked_ends = 0;
                move(code_of(result));
                last_move = code_of(result);
            } else if (result == ScreenResult::escape || result == ScreenResult::menu) {
                app.ui.all_walk_active = 0;
                last_move = 0;
                return code_of(result);
            } else if (result == ScreenResult::unavailable) {
                // An unavailable screen is skipped in the direction the user was going, or
                // forwards when there is none yet.
                const int direction = last_move == PREVIOUS ? PREVIOUS : NEXT;
                if (!move(direction)) {
                    // Turn back towards the nearest available screen.
                    last_move = direction == NEXT ? PREVIOUS : NEXT;
                    // Example with items 1 and 2 both unavailable: 1 moves to 2, the end turns the
                    // walk back (1), 2 moves to 1, and the start is the second blocked end (2).
                    // Without this count the walk would turn round for ever.
                    if (++blocked_ends >= 2) {
                        app.shell.resume_flag = 0;
                        app.ui.all_walk_active = 0;
                        last_move = 0;
                        return code_of(ScreenResult::unavailable);
                    }
                }
            } else {
                // Any other result runs the same screen again.
                blocked_ends = 0;
            }
        }
    }
};

}  // namespace

int dispatch_menu_item(App& app, int menu, int item) {
    // Only item 0 of these menus is guarded. start_session takes the -1 as no screen shown and
    // draws the frame itself.
    if ((menu == MENU_FILE || menu == MENU_LOAD || menu == MENU_CONFIG) && item == 0 && !app.config.is_manager) {
        show_error(app.ui, text::NOT_MANAGER, 3, 3500, 1);
        return -1;
    }
    return run_menu_action(app, menu, item);
}

int run_whole_database_walk(App& app) {
    ShellState& s = app.shell;
    if (s.resume_flag == 0) {
        s.all_menu = MENU_SYSTEM;
        s.all_item = 1;
    }
    return Walk{app, s.all_menu, s.all_item, s.all_last_move, true}.run();
}

int run_menu_walk(App& app, int menu) {
    if (menu == MENU_LCR && app.config.nation_code != 17) return code_of(ScreenResult::unavailable);
    ShellState& s = app.shell;
    // One stored position serves every per-menu walk, so a fresh walk must reset it.
    if (s.resume_flag == 0) s.menu_all_pos = 1;
    int walk_menu = menu;
    return Walk{app, walk_menu, s.menu_all_pos, s.menu_all_last_move, false}.run();
}

Handler run_menu_walk_handler(int menu) {
    static constexpr Handler WALKS[] = {
        [](App& a) { return run_menu_walk(a, MENU_SYSTEM); }, [](App& a) { return run_menu_walk(a, MENU_CO); },
        [](App& a) { return run_menu_walk(a, MENU_STATION); }, [](App& a) { return run_menu_walk(a, MENU_TABLES); },
        [](App& a) { return run_menu_walk(a, MENU_FLEX); },    [](App& a) { return run_menu_walk(a, MENU_LCR); },
    };
    // The table is indexed from MENU_SYSTEM, so its entries must follow the menu numbers without a
    // gap; a menu outside the range gets nullptr.
    if (menu < MENU_SYSTEM || menu > MENU_LCR) return nullptr;
    return WALKS[menu - MENU_SYSTEM];
}

}  // namespace velda
