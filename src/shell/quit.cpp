#include "shell/commands.h"
#include "shell/handlers.h"
#include "shell/menu.h"
#include "shell/shell_services.h"
#include "texts/commands_texts.h"

namespace velda {

namespace {
// A safety net for a hang-up that cannot clear the connection.
constexpr int HANG_UP_TRIES = 5;
}  // namespace

int quit_program(App& app) {
    UiContext& ui = app.ui;
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    if (app.changes.any_modified() && app.config.is_manager == 1 && app.changes.database_saved == 0) {
        const Answer a = ask_yes_no(ui, text::SAVE_QUESTION);
        if (a == Answer::cancel) {
            restore_bottom_line(ui, saved);
            return 1;
        }
        if (a == Answer::yes) {
            // WRITE FILE through the action table, so a test can stand in for it.
            run_menu_action(app, MENU_FILE, 0);
            // A save that did not happen (refused overwrite, failed write) must
            // not end the program with the edits lost.
            if (app.changes.database_saved == 0) {
                restore_bottom_line(ui, saved);
                return 1;
            }
        }
    }
    ShellServices& s = services(app);
    for (int i = 0; i < HANG_UP_TRIES && app.link.modem_connected == 1; ++i) s.hang_up_modem(app);
    app.shell.quit_requested = true;
    app.shell.exit_status = 0;
    return 1;
}

int quit_handler(App& app) { return quit_program(app); }

}  // namespace velda
