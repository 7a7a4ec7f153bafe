/*
 * Runs the full-screen questions of the sign-on: the nation, the kind of connection, and whether
 * to make the configuration from the KSU. Each draws its fixed part, then loops: show the current
 * choice, read a byte, act on it, until a key returns a result code. A zero byte means an extended
 * key, whose code has to be fetched with read_extended_key before the next read. nation_screen
 * also does the work behind its answer, calling make_configuration_from_ksu and staying open if
 * that fails.
 */
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "shell/commands.h"
#include "shell/signon.h"
#include "texts/signon_texts.h"
#include "ui/keys.h"

namespace velda {

namespace {

constexpr int NATION_COUNT = 20;

void draw_nation_screen(UiContext& ui) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    for (int i = 0; i < 5; ++i) put_at(ui, 10, 3 + i, text::NATION_LINES[i]);
    draw_box_plain(ui, 4, 10, 77, 22, true);
    put_at(ui, 64, 23, text::ALT_X_TO_EXIT);
}

// Names stand four to a row, 18 columns apart: n = 6 gives column 6 + 2 * 18 = 42 and row 12 + 1 =
// 13.
void draw_nation_name(UiContext& ui, int n, bool highlighted) {
    set_colour(ui, highlighted ? COLOUR_EDIT : COLOUR_WORK);
    put_at(ui, 6 + (n % 4) * 18, 12 + n / 4, text::NATION_NAMES[n]);
}

// A move off the grid returns n unchanged, which the caller takes as no move. LEFT and RIGHT run
// on across rows, so RIGHT from 3 goes to 4, while UP from 2 and DOWN from 17 stay.
int moved_nation(int n, int code) {
    switch (code) {
    case key::LEFT: return n > 0 ? n - 1 : n;
    case key::RIGHT: return n < NATION_COUNT - 1 ? n + 1 : n;
    case key::UP: return n >= 4 ? n - 4 : n;
    case key::DOWN: return n < 16 ? n + 4 : n;
    default: return n;
    }
}

void draw_choice_screen(UiContext& ui) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    for (int i = 0; i < 7; ++i) put_at(ui, 12, 4 + i, text::CHOICE_LINES[i]);
    put_at(ui, 12, 11, text::CHOICE_COPY_LINE);
    draw_box_plain(ui, 33, 16, 47, 18, false);
    set_colour(ui, COLOUR_BOTTOM);
    ui.con.gotoxy(1, 25);
    for (int x = 1; x < 80; ++x) ui.con.put_char(' ');
    put_at(ui, 3, 25, text::CHOICE_HELP_LINE);
}

void draw_choice(UiContext& ui, int choice) {
    set_colour(ui, COLOUR_EDIT);
    // Blanks all 13 columns inside the box first, or a longer choice would show around a shorter
    // one. A text of 6 characters then starts at 34 + 7 / 2 = 37.
    put_at(ui, 34, 17, "             ");
    const std::string_view t = text::CONNECTION_CHOICES[choice];
    put_at(ui, 34 + static_cast<int>(13 - t.size()) / 2, 17, t);
    ui.con.gotoxy(34, 17);
}

}  // namespace

int nation_screen(App& app, NationScreenUse use) {
    UiContext& ui = app.ui;
    // Copied before the loop, since each try writes to app.config; leaving puts this copy back
    // even after several failed tries.
    const SystemConfig before = app.config;
    draw_nation_screen(ui);
    for (int n = 0; n < NATION_COUNT; ++n) draw_nation_name(ui, n, false);
    int nation = 0;
    for (;;) {
        draw_nation_name(ui, nation, true);
        ui.con.set_cursor_shape(CursorShape::hidden);
        const int c = ui.keys.read_byte();
        int code = c == 0 ? read_extended_key(ui) : c;
        // Plain bytes are turned into key codes so that the tests below deal with one set of
        // values. ESC at sign-on matches none of them and moves nothing.
        if (c == KEY_ENTER_BYTE) code = key::ENTER;
        if (c == KEY_ESC_BYTE) code = key::ESC;
        if (code == key::ALT_X || (code == key::ESC && use == NationScreenUse::load_config)) {
            app.config = before;
            return NATION_LEFT;
        }
        if (code == key::ENTER) {
            // Must be stored before the call, which builds the file header from app.config.
            app.config.nation_code = nation;
            const int made = make_configuration_from_ksu(app);
            if (made == 1) {
                show_status_text(ui, text::CONFIG_LOAD_COMPLETE, 3, 0, 3000, 0);
                return NATION_LOADED;
            }
            if (made != MAKE_CONFIG_NOT_TRIED) show_error(ui, text::SYSTEM_ID_MISMATCH, 3, 3000, 0);
            // The messages left the bottom line selected and written on: the
            // nation screen goes on with its own window and an empty row 25.
            full_screen_window(ui);
            set_colour(ui, COLOUR_WORK);
            put_at(ui, 1, 25, std::string(79, ' '));
            continue;
        }
        const int next = moved_nation(nation, code);
        if (next != nation) {
            draw_nation_name(ui, nation, false);
            nation = next;
        }
    }
}

int run_configuration_load(App& app, NationScreenUse use) { return nation_screen(app, use); }

int connection_choice_screen(App& app) {
    UiContext& ui = app.ui;
    draw_choice_screen(ui);
    int choice = CHOICE_DIRECT;
    for (;;) {
        draw_choice(ui, choice);
        const int c = ui.keys.read_byte();
        if (c == ' ') {
            // Steps 0, 1, 2 and back to 0, so the CHOICE_ values must stay 0 to 2 in the order of
            // CONNECTION_CHOICES.
            choice = (choice + 1) % 3;
            continue;
        }
        if (c == KEY_ENTER_BYTE) return choice;
        if (c == 0) {
            const int code = read_extended_key(ui);
            if (code == key::F10) return CHOICE_EXIT;
            if (code == key::F9) {
                com_port_screen(app);
                // The other screen has drawn over this one; the choice made so far is kept.
                draw_choice_screen(ui);
                continue;
            }
        }
        beep_error(ui);
    }
}

int ask_make_from_ksu(App& app) {
    UiContext& ui = app.ui;
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    // Only the box area, columns 10 to 70, is blanked; there is no clear_window here, so the rows
    // above keep what they showed.
    for (int y = 19; y <= 23; ++y) put_at(ui, 10, y, std::string(61, ' '));
    draw_box_plain(ui, 10, 19, 70, 23, true);
    put_at(ui, 13, 20, text::MAKE_FROM_KSU_QUESTION);
    // Starts on Yes, so Enter alone accepts. The value is also the result returned.
    int yes = 1;
    for (;;) {
        set_colour(ui, yes ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui, 30, 22, text::ANSWER_YES);
        set_colour(ui, yes ? COLOUR_WORK : COLOUR_EDIT);
        put_at(ui, 46, 22, text::ANSWER_NO);
        const int c = ui.keys.read_byte();
        if (c == 'y' || c == 'Y') return 1;
        if (c == 'n' || c == 'N') return 0;
        if (c == KEY_ENTER_BYTE) return yes;
        if (c == ' ') {
            yes = !yes;
            continue;
        }
        if (c == 0) {
            const int code = read_extended_key(ui);
            if (code == key::LEFT || code == key::RIGHT) {
                yes = !yes;
                continue;
            }
        }
        beep_error(ui);
    }
}

}  // namespace velda
