/*
 * Asks for a new manager password on its own screen and stores it, hashed, in the help file. The
 * typed text goes through make_password_field into a field buffer, which write_password_field puts
 * on disk; both buffers are wiped afterwards.
 */
#include <cstring>

#include "shell/commands.h"
#include "shell/handlers.h"
#include "shell/manager_password.h"
#include "texts/commands_texts.h"
#include "texts/shell_texts.h"
#include "ui/char_class.h"
#include "ui/keys.h"
#include "ui/line_editor.h"

#include <sodium.h>

namespace velda {

int change_manager_password(App& app) {
    UiContext& ui = app.ui;
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    draw_box_plain(ui, 1, 1, 80, 25, true);
    draw_box_plain(ui, 15, 11, 65, 13, false);
    put_at(ui, 17, 12, text::NEW_PASSWORD_PROMPT);
    put_at(ui, 5, 24, text::ESC_CANCEL);

    char typed[LINE_MAX_LENGTH + 1]{};
    int k = 0;
    for (;;) {
        full_screen_window(ui);
        set_colour(ui, COLOUR_EDIT);
        ui.con.gotoxy(42, 12);
        // Blanks columns 42 to 63, while the edit window starts at 43, leaving one blank column
        // before the text.
        for (int x = 42; x <= 63; ++x) ui.con.put_char(' ');
        ui.con.window(43, 12, 63, 12);
        std::memset(typed, 0, sizeof typed);
        // Masked, unlike the line editor the screen once used: nobody standing
        // behind the manager should read the new password.
        k = edit_password_line(ui, typed, 20, PASSWORD_MAX_LENGTH, nullptr, nullptr, CLASS_ALNUM, 1);
        // An empty Enter or another ending key starts over with a cleared buffer.
        if (k == key::ESC || (k == key::ENTER && typed[0] != '\0')) break;
    }
    full_screen_window(ui);
    if (k != key::ESC) {
        uint8_t field[PASSWORD_FIELD_SIZE];
        const bool made = make_password_field(typed, field);
        // The short circuit keeps a field whose hashing failed from being written.
        if (!made || write_password_field(text::HELP_FILE_NAME, field) != 0)
            show_error(ui, text::PASSWORD_NOT_WRITTEN, 3, 3000, 1);
        sodium_memzero(field, sizeof field);
    }
    sodium_memzero(typed, sizeof typed);
    // Also the answer after ESC or a failed write.
    return 1;
}

int password_handler(App& app) { return change_manager_password(app); }

}  // namespace velda
