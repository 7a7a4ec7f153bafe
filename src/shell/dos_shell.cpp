#include <cstdlib>

#include "platform/printer.h"
#include "shell/commands.h"
#include "shell/handlers.h"
#include "shell/shell_services.h"
#include "texts/commands_texts.h"

namespace velda {

std::vector<std::string> shell_command_words(const std::string& setting, const char* shell_env) {
    if (!setting.empty()) {
        std::vector<std::string> words = Printer::split_words(setting);
        if (!words.empty()) return words;
    }
    if (shell_env && *shell_env) return {shell_env};
    return {"/bin/sh"};
}

int dos_shell(App& app) {
    UiContext& ui = app.ui;
    ui.con.text_attribute(app.shell.startup_text_attribute);
    full_screen_window(ui);
    ui.con.clear_window();
    ui.con.put_text(text::DOS_SHELL_BANNER);
    ui.con.put_char('\n');

    ShellServices& s = services(app);
    s.release_terminal();
    const int status = s.run_program(shell_command_words(app.settings.shell_command, std::getenv("SHELL")));
    s.retake_terminal();
    if (status < 0) show_error(ui, text::DOS_SHELL_FAILED, 3, 3000, 1);
    return 1;
}

int dos_shell_handler(App& app) { return dos_shell(app); }

}  // namespace velda
