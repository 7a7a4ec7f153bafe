#include "shell/main_loop.h"

#include "shell/menu.h"
#include "shell/walks.h"

namespace velda {

namespace {

bool is_editor_menu(int menu) { return menu >= MENU_ALL && menu <= MENU_LCR; }

void clear_rows_1_to_24(App& app) {
    set_colour(app.ui, COLOUR_WORK);
    clear_work_area(app.ui);
    full_screen_window(app.ui);
}

struct LoopState {
    int drawn_menu = -1;
    int drawn_item = -1;
    bool redraw = true;
};

void handle_escape(App& app, LoopState& loop) {
    ShellState& s = app.shell;
    if (!is_editor_menu(s.current_menu)) app.ui.pause(200);
    restore_work_area(app.ui, s.saved_work_area);
    draw_status_line(app.ui);
    restore_bottom_line(app.ui, s.saved_bottom_line);
    s.resume_flag = 1;
    dispatch_menu_item(app, s.last_editor_menu, s.last_editor_item);
    remember_screen(app, true, true);
    clear_rows_1_to_24(app);
    loop.redraw = true;
}

void handle_enter(App& app, LoopState& loop) {
    ShellState& s = app.shell;
    s.resume_flag = 0;
    const int menu = s.current_menu;
    const bool editor = is_editor_menu(menu);
    if (editor) {
        s.last_editor_menu = menu;
        s.last_editor_item = s.current_item;
    }
    const int result = dispatch_menu_item(app, menu, s.current_item);
    if (s.quit_requested) return;
    // Nothing was drawn: the picture behind the menu bar stays, without the
    // pull-down that was open over it.
    if (result == -1) {
        restore_work_area(app.ui, s.saved_work_area);
        restore_bottom_line(app.ui, s.saved_bottom_line);
    }
    remember_screen(app, editor, editor);
    clear_rows_1_to_24(app);
    // A command returns to the last editor screen on the next pass, except a
    // report that was stopped (a key, Ctrl-Break, the printer): the menu bar
    // stays, with the stopping key, if any, left for it.
    const bool stopped_report = menu == MENU_REPORT && app.report.stopped();
    if (!editor && !stopped_report) app.ui.keys.push_back(0x1B);
    loop.redraw = true;
    draw_status_line(app.ui);
}

}  // namespace

void remember_screen(App& app, bool save_bottom, bool save_work) {
    ShellState& s = app.shell;
    if (save_bottom) save_bottom_line(app.ui, s.saved_bottom_line);
    draw_help_line(app.ui);
    if (save_work) save_work_area(app.ui, s.saved_work_area);
}

void menu_key(App& app, int scan_code) {
    if (move_menu_highlight(app.shell, static_cast<uint8_t>(scan_code))) return;
    switch (scan_code) {
    case 0x3B:  // F1
        app.ui.show_help(0);
        full_screen_window(app.ui);
        return;
    case 0x43:  // F9
        if (app.offer_hang_up) app.offer_hang_up(app);
        return;
    case 0x2D:  // Alt-X
        run_menu_action(app, MENU_FILE, 3);
        return;
    default: return;
    }
}

void menu_bar_key(App& app, int key) {
    if (key == 0) menu_key(app, app.ui.keys.read_byte());
}

void run_main_loop(App& app) {
    ShellState& s = app.shell;
    LoopState loop;
    while (!s.quit_requested) {
        app.ui.con.set_cursor_shape(CursorShape::hidden);
        if (loop.redraw || s.current_menu != loop.drawn_menu) {
            restore_work_area(app.ui, s.saved_work_area);
            highlight_menu_title(app.ui, s.current_menu);
            draw_pulldown_box(app.ui, s.current_menu);
            draw_pulldown_items(app.ui, s.current_menu, s.current_item);
            draw_status_line(app.ui);
            loop.drawn_menu = s.current_menu;
            loop.drawn_item = s.current_item;
            loop.redraw = false;
        } else if (s.current_item != loop.drawn_item) {
            draw_pulldown_items(app.ui, s.current_menu, s.current_item);
            loop.drawn_item = s.current_item;
        }
        const int key = app.ui.keys.read_byte();
        if (key == 0x1B) {
            handle_escape(app, loop);
        } else if (key == 0x0D) {
            handle_enter(app, loop);
        } else if (key == 0) {
            menu_bar_key(app, key);
        }
    }
}

}  // namespace velda
