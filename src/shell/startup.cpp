#include "shell/startup.h"

#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/settings.h"
#include "platform/speaker.h"
#include "platform/terminal.h"
#include "database/numbering_plan.h"
#include "link/carrier_watch.h"
#include "shell/help_viewer.h"
#include "shell/main_loop.h"
#include "shell/manager_password.h"
#include "shell/modem_menu.h"
#include "shell/shell_services.h"
#include "shell/signon.h"
#include "shell/menu.h"
#include "shell/walks.h"
#include "texts/commands_texts.h"
#include "texts/shell_texts.h"

namespace velda {

namespace {
constexpr long PASSWORD_OFFSET = PASSWORD_FIELD_OFFSET;
constexpr int PASSWORD_FIELD = PASSWORD_FIELD_SIZE;

// The real terminal for DOS SHELL.
class ProgramServices final : public ShellServices {
public:
    ProgramServices(TerminalScreen& screen, Console& console) : screen_(screen), console_(console) {}
    void release_terminal() override {
        screen_.suspend();
        std::printf("%s\n", text::DOS_SHELL_BANNER);
        std::fflush(stdout);
    }
    void retake_terminal() override { screen_.resume(console_); }

private:
    TerminalScreen& screen_;
    Console& console_;
};

// All at once and before anything can end the start (a missing help file),
// and before the screen is taken, so that they stay readable after the run.
// A printer that cannot work is worth knowing before a report is asked for.
void report_settings_problems(const Settings& settings) {
    print_settings_warnings(settings);
    if (const std::string problem = printer_destination_problem(settings.printer_destination); !problem.empty())
        std::fprintf(stderr, "velda: %s\n", problem.c_str());
}
}  // namespace

bool read_help_file_password(App& app, const char* path) {
    std::FILE* f = open_help_file(path);
    if (!f) return false;
    std::memset(app.manager_password_field, 0, sizeof app.manager_password_field);
    app.manager_password_from_file = false;
    if (std::fseek(f, PASSWORD_OFFSET, SEEK_SET) == 0 &&
        std::fread(app.manager_password_field, 1, PASSWORD_FIELD, f) == PASSWORD_FIELD)
        app.manager_password_from_file = true;
    else
        std::memset(app.manager_password_field, 0, sizeof app.manager_password_field);
    std::fclose(f);
    return true;
}

void start_session(App& app) {
    ShellState& s = app.shell;
    s.init_asks_confirmation = 1;
    s.startup_text_attribute = app.ui.con.text_attribute();
    services(app).init_serial_port(app);
    app.changes.clear_modified_flags();
    if (sign_on(app) == SIGNON_EXIT) return;

    s.current_menu = s.last_editor_menu = MENU_ALL;
    s.current_item = s.last_editor_item = 0;
    // With no screen to show, the frame still gives the menu bar its background.
    if (dispatch_menu_item(app, MENU_ALL, 0) == -1) draw_screen_frame(app.ui);

    remember_screen(app, true, true);
    full_screen_window(app.ui);
    app.ui.all_walk_active = 0;
    app.ui.screen_pages_itself = 0;
    // The plan's combined code list as the sign-on and the walk left the tables.
    // The station-number index needs no build here: every screen takes it fresh
    // from the station numbers (current_station_index).
    build_numbering_plan(app.db.numbering);
}

void shutdown_screen(App& app) {
    app.ui.con.text_attribute(app.shell.startup_text_attribute);
    full_screen_window(app.ui);
    app.ui.con.clear_window();
    app.ui.con.set_cursor_shape(CursorShape::normal);
}

int run_velda() {
    Settings settings = load_settings();
    report_settings_problems(settings);
    Console console;
    CustomerDatabase db;
    ChangeTracker changes;
    SystemConfig config;

    {
        bool not_regular = false;
        std::FILE* f = open_help_file(text::HELP_FILE_NAME, &not_regular);
        if (!f) {
            std::fprintf(stderr, "\n\a %s %s\n%s \n", not_regular ? text::HELP_FILE_NOT_REGULAR : text::NO_HELP_FILE,
                         text::HELP_FILE_NAME, text::NEED_HELP_FILE);
            return 1;
        }
        std::fclose(f);
    }

    TerminalScreen screen;
    if (const TerminalStart started = screen.start(); started != TerminalStart::started) {
        std::fprintf(stderr, "%s\n", terminal_start_message(started).c_str());
        return 1;
    }
    SystemClock clock(settings.time_scale);
    TerminalKeyboard keyboard(screen, console);
    keyboard.set_overflow_beep([&screen, &settings] {
        if (settings.sound) screen.beep();
    });
    Speaker speaker(settings.sound, [&screen] { screen.beep(); });
    UiContext ui{console, keyboard, clock, speaker, {}};
    ui.help_viewer = show_help;
    App app(ui, settings, db, changes, config);
    // The modem's carrier is watched in every key wait and before every pause.
    CarrierWatch carrier_watch(app.serial, app.link);
    carrier_watch.on_lost = [&ui] { report_carrier_lost(ui); };
    install_carrier_watch(carrier_watch, ui);
    app.serial.on_wait = [&carrier_watch] { carrier_watch.poll(); };
    clock.set_before_wait([&] {
        keyboard.note_pause();
        carrier_watch.poll();
        screen.render(console);
    });
    app.offer_hang_up = offer_hang_up_handler;
    app.actions = default_menu_actions();
    ProgramServices program_services(screen, console);
    app.services = &program_services;
    read_help_file_password(app, text::HELP_FILE_NAME);

    if (!settings.error.empty()) show_error(ui, settings.error, 3, 3000, 1);
    start_session(app);
    if (!app.shell.quit_requested) run_main_loop(app);

    hang_up_modem_before_exit(app);
    shutdown_screen(app);
    screen.render(console);
    screen.shutdown();
    return app.shell.exit_status;
}

}  // namespace velda
