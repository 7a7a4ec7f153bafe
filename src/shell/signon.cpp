#include "shell/signon.h"

#include <cstring>

#include "database/configuration_file.h"
#include "database/customer_file.h"
#include "database/customer_files_lookup.h"
#include "shell/customer_file_messages.h"
#include "shell/manager_password.h"
#include "shell/shell_services.h"
#include "texts/file_texts.h"
#include "texts/signon_texts.h"
#include "ui/char_class.h"
#include "ui/keys.h"
#include "ui/line_editor.h"

#include <sodium.h>

namespace velda {

namespace {

constexpr int PASSWORD_X = 38, PASSWORD_Y = 19, PASSWORD_RIGHT = 58;
constexpr int NAME_X = 38, NAME_Y = 21, NAME_RIGHT = 46;
const int ALT_X_ONLY[] = {key::ALT_X, 0};
// Every printable character besides letters and digits. A help file prepared
// before the first PASSWORD change may hold any printable text; letters and
// digits alone could lock its manager out. A customer name takes them too, so
// that a name no file may carry is refused with a message, not a bare beep.
constexpr char PRINTABLE_PUNCTUATION[] = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// Ends the program as the sign-on's Alt-X does: a modem line is hung up first.
int end_program(App& app) {
    ShellServices& s = services(app);
    if (app.link.modem_connected == 1) s.hang_up_modem(app);
    app.shell.quit_requested = true;
    app.shell.exit_status = 0;
    return SIGNON_EXIT;
}

void blank_field(UiContext& ui, int x, int y, int right) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_EDIT);
    ui.con.gotoxy(x, y);
    for (int i = x; i <= right; ++i) ui.con.put_char(' ');
}

// A password typed is left on the sign-on as one "*" per character.
void show_password_stars(UiContext& ui, size_t length) {
    blank_field(ui, PASSWORD_X, PASSWORD_Y, PASSWORD_RIGHT);
    ui.con.gotoxy(PASSWORD_X, PASSWORD_Y);
    for (size_t i = 0; i < length; ++i) ui.con.put_char('*');
}

// The key answering a question on the bottom line (an extended key's scan
// code is read with it and counts as "other").
int read_answer_key(UiContext& ui) {
    int k = ui.keys.read_byte();
    if (k == 0) {
        ui.keys.read_byte();
        k = 0;
    }
    return k;
}

// Asks on the bottom line and puts back what the line showed: the answer key.
int ask_on_bottom_line(UiContext& ui, const char* question) {
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    show_warning(ui, question, 3, 0, 1, 0);
    const int answer = read_answer_key(ui);
    restore_bottom_line(ui, saved);
    return answer;
}

}  // namespace

void draw_welcome_screen(UiContext& ui) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    draw_box_plain(ui, 1, 1, 80, 25, true);
    for (int i = 0; i < 11; ++i) put_at(ui, 12, 4 + i, text::WELCOME_LINES[i]);
    put_at(ui, 64, 23, text::ALT_X_TO_EXIT);
    put_at(ui, 16, PASSWORD_Y, text::PASSWORD_PROMPT);
    put_at(ui, 16, NAME_Y, text::CUSTOMER_PROMPT);
    blank_field(ui, PASSWORD_X, PASSWORD_Y, PASSWORD_RIGHT);
    blank_field(ui, NAME_X, NAME_Y, NAME_RIGHT);
}

int ask_manager_password(App& app) {
    UiContext& ui = app.ui;
    app.config.is_manager = 0;
    char typed[LINE_MAX_LENGTH + 1];
    for (;;) {
        std::memset(typed, 0, sizeof typed);
        blank_field(ui, PASSWORD_X, PASSWORD_Y, PASSWORD_RIGHT);
        ui.con.window(PASSWORD_X, PASSWORD_Y, PASSWORD_RIGHT, PASSWORD_Y);
        const int k = edit_password_line(ui, typed, PASSWORD_RIGHT - PASSWORD_X + 1, PASSWORD_MAX_LENGTH,
                                         PRINTABLE_PUNCTUATION, ALT_X_ONLY, CLASS_ALNUM, 1);
        full_screen_window(ui);
        if (k == key::ALT_X) {
            sodium_memzero(typed, sizeof typed);
            return end_program(app);
        }
        if (k != key::ENTER) continue;
        const size_t length = std::strlen(typed);
        if (length == 0) break;
        if (manager_password_matches(typed, app.manager_password_field, app.manager_password_from_file,
                                     app.settings.default_manager_password)) {
            app.config.is_manager = 1;
            show_password_stars(ui, length);
            break;
        }
        const int answer = ask_on_bottom_line(ui, text::RETRY_PASSWORD);
        if (answer == 'y' || answer == 'Y') continue;
        show_password_stars(ui, length);
        break;
    }
    sodium_memzero(typed, sizeof typed);
    return 0;
}

int ask_customer_name(App& app, bool& customer_exists) {
    UiContext& ui = app.ui;
    char name[LINE_MAX_LENGTH + 1];
    for (;;) {
        std::memset(name, 0, sizeof name);
        blank_field(ui, NAME_X, NAME_Y, NAME_RIGHT);
        ui.con.window(NAME_X, NAME_Y, NAME_RIGHT, NAME_Y);
        const int k = edit_line(ui, name, NAME_RIGHT - NAME_X + 1, CUSTOMER_NAME_MAX, PRINTABLE_PUNCTUATION,
                                ALT_X_ONLY, CLASS_ALNUM, 1);
        full_screen_window(ui);
        if (k == key::ALT_X) return end_program(app);
        if (k != key::ENTER || name[0] == '\0') continue;
        if (!valid_customer_name(name)) {
            show_error(ui, text::BAD_CUSTOMER_NAME, 3, 3000, 1);
            continue;
        }
        customer_exists = !find_file_ignoring_case(".", std::string(name) + CUSTOMER_FILE_EXTENSION).empty();
        if (!customer_exists) {
            const int answer = ask_on_bottom_line(ui, text::NO_CUSTOMER_FILE);
            if (answer == 'n' || answer == 'N') continue;
        }
        app.customer_name = name;
        return 0;
    }
}

std::string configuration_file_path(const App& app) {
    return customer_file_path(".", app.customer_name, CONFIG_FILE_EXTENSION);
}

int sign_on(App& app) {
    UiContext& ui = app.ui;
    ShellServices& s = services(app);
    draw_welcome_screen(ui);
    if (ask_manager_password(app) == SIGNON_EXIT) return SIGNON_EXIT;
    bool customer_exists = false;
    if (ask_customer_name(app, customer_exists) == SIGNON_EXIT) return SIGNON_EXIT;

    const std::string cfg = find_file_ignoring_case(".", app.customer_name + CONFIG_FILE_EXTENSION);
    if (!cfg.empty()) {
        read_configuration_file(app, cfg);
        s.modem_hang_up_sequence(app);
    } else {
        bool have_configuration = false;
        while (!have_configuration) {
            const int choice = connection_choice_screen(app);
            if (choice == CHOICE_EXIT) return end_program(app);
            if (choice == CHOICE_MODEM) {
                s.modem_hang_up_sequence(app);
                const int dialed = s.dial_ksu(app);
                if (app.shell.quit_requested) return SIGNON_EXIT;  // F10 on the modem screens
                if (dialed != 1) {
                    if (dialed == -1) show_error(ui, text::MODEM_NOT_AVAILABLE, 3, 3000, 1);
                    continue;
                }
            }
            if (choice == CHOICE_COPY) {
                const std::string target = configuration_file_path(app);
                const std::string from = first_configuration_file(".", target);
                if (!from.empty()) {
                    const int copied = copy_file(from, target);
                    if (copied == CONFIG_FILE_OK) {
                        // Read at once: the copy's nation and defaults hold for this run too.
                        read_configuration_file(app, target);
                        have_configuration = true;
                        continue;
                    }
                    if (copied == CONFIG_FILE_NOT_REGULAR)
                        show_not_regular_file(ui, from);
                    else
                        show_error(ui, text::COPY_FAILED, 3, 3000, 1);
                }
                if (ask_make_from_ksu(app) != 1) return end_program(app);
            }
            if (nation_screen(app, NationScreenUse::sign_on) != NATION_LOADED) return end_program(app);
            have_configuration = true;
        }
    }

    s.apply_ksu_defaults(app);
    const int asked = app.shell.init_asks_confirmation;
    app.shell.init_asks_confirmation = 0;
    s.init_database(app);
    app.shell.init_asks_confirmation = asked;

    if (customer_exists) {
        const std::string cst = find_file_ignoring_case(".", app.customer_name + CUSTOMER_FILE_EXTENSION);
        if (!cst.empty()) {
            show_status_text(ui, text::PLEASE_WAIT, 3, 0, 0, 0);
            show_customer_file_result(ui, s.read_customer_file(app, cst), app.customer_name, false);
            // What was read is what is on disk: nothing to save yet.
            app.changes.clear_modified_flags();
        }
    }
    // The first screen starts on a clean screen, not over the sign-on's frame.
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    return SIGNON_DONE;
}

}  // namespace velda
