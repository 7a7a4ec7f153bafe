#include <cctype>
#include <cstring>
#include <string>

#include "link/modem_dialing.h"
#include "link/modem_screens.h"
#include "link/modem_setup.h"
#include "texts/modem_texts.h"
#include "ui/char_class.h"
#include "ui/file_messages.h"
#include "ui/keys.h"
#include "ui/line_editor.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int LABEL_X = 5;
constexpr int VALUE_X = 40;
constexpr int ROWS[SETUP_COMMANDS] = {7, 10, 13, 16, 19};
constexpr int PROMPT_Y = 22;
constexpr int KEYS_Y = 24;
// Every printable character besides letters and digits may be part of a command.
constexpr char COMMAND_CHARACTERS[] = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

void draw_value(UiContext& ui, const ModemSetup& setup, int i) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    std::string v = setup_display_text(setup, i);
    v.resize(SETUP_COMMAND_MAX, ' ');
    put_at(ui, VALUE_X, ROWS[i], v);
}

void draw_setup_screen(UiContext& ui, const ModemSetup& setup) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    draw_box_plain(ui, 1, 1, 80, 25, true);
    draw_screen_title(ui, text::MODEM_SETUP_TITLE);
    set_colour(ui, COLOUR_WORK);
    for (int i = 0; i < SETUP_COMMANDS; ++i) {
        put_at(ui, LABEL_X, ROWS[i], text::MODEM_SETUP_LABELS[i]);
        draw_value(ui, setup, i);
    }
    set_colour(ui, COLOUR_BOTTOM);
    const int keys_len = static_cast<int>(std::strlen(text::MODEM_SETUP_KEYS));
    put_at(ui, (80 - keys_len) / 2 + 1, KEYS_Y, text::MODEM_SETUP_KEYS);
    set_colour(ui, COLOUR_WORK);
    put_at(ui, LABEL_X, PROMPT_Y, text::MODEM_SETUP_PROMPT);
}

void place_prompt_cursor(UiContext& ui) {
    full_screen_window(ui);
    ui.con.gotoxy(LABEL_X + static_cast<int>(std::strlen(text::MODEM_SETUP_PROMPT)), PROMPT_Y);
    ui.con.set_cursor_shape(CursorShape::normal);
}

void read_setup_file(LinkContext& ctx) {
    ModemSetup& setup = ctx.state.modem.setup;
    const int r = read_modem_setup(modem_file_path(ctx, text::MODEM_SETUP_FILE), setup);
    if (r == MODEM_FILE_NOT_REGULAR)
        show_not_regular_file(ctx.ui, text::MODEM_SETUP_FILE);
    else if (r < 0)
        show_error(ctx.ui, text::MODEM_SETUP_DAMAGED, 3, 2000, 1);
}

void edit_command(LinkContext& ctx, int i) {
    UiContext& ui = ctx.ui;
    ModemSetup& setup = ctx.state.modem.setup;
    char buffer[SETUP_COMMAND_MAX + 1]{};
    std::string current = setup_display_text(setup, i);
    while (!current.empty() && current.back() == ' ' && i == SETUP_C) current.pop_back();
    std::memcpy(buffer, current.data(), std::min<size_t>(current.size(), SETUP_COMMAND_MAX));
    full_screen_window(ui);
    ui.con.window(VALUE_X, ROWS[i], VALUE_X + SETUP_COMMAND_MAX - 1, ROWS[i]);
    const int k = edit_line(ui, buffer, SETUP_COMMAND_MAX, SETUP_COMMAND_MAX, COMMAND_CHARACTERS, nullptr,
                            CLASS_ALNUM, 1);
    full_screen_window(ui);
    if (k == key::ENTER && setup_store_text(setup, i, buffer) == 0)
        show_error(ui, text::MODEM_SUFFIX_INVALID, 3, 2000, 1);
    draw_value(ui, setup, i);
}

void show_init_failure(UiContext& ui) {
    constexpr int L = 22, T = 10, R = 58, B = 14;
    uint8_t saved[(R - L + 1) * (B - T + 1) * 2];
    ui.con.save_rect(L, T, R, B, saved);
    full_screen_window(ui);
    set_colour(ui, COLOUR_SUBTITLE);
    for (int y = T; y <= B; ++y) draw_hline(ui, L, y, R, ' ');
    draw_box_plain(ui, L, T, R, B, false);
    put_at(ui, L + 3, T + 1, text::MODEM_INIT_FAILED);
    put_at(ui, L + 3, T + 3, text::MODEM_INIT_RETRY);
    beep_error(ui);
    ui.pause(2000);
    ui.con.restore_rect(L, T, R, B, saved);
}

// F3. MODEM_SCREEN_CONNECTED or _EXIT from the directory, or -1 to stay.
int initialise_and_open_directory(LinkContext& ctx) {
    ModemState& modem = ctx.state.modem;
    make_working_commands(modem.setup, modem.commands);
    apply_line_settings(ctx);
    ModemLine m = modem_line(ctx);
    if (modem_hang_up(m, setup_init_command(modem.setup, modem.commands)) != 1) {
        show_init_failure(ctx.ui);
        return -1;
    }
    const int r = dialing_directory_screen(ctx);
    return r == MODEM_SCREEN_LEFT ? -1 : r;
}

}  // namespace

std::string modem_file_path(const LinkContext& ctx, const char* name) {
    const std::string& folder = ctx.state.modem.folder;
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

int modem_setup_screen(LinkContext& ctx) {
    UiContext& ui = ctx.ui;
    ModemSetup& setup = ctx.state.modem.setup;
    read_setup_file(ctx);
    draw_setup_screen(ui, setup);
    for (;;) {
        place_prompt_cursor(ui);
        const int c = ui.keys.read_byte();
        if (c != 0) {
            const int letter = std::toupper(c);
            if (letter >= 'A' && letter <= 'E')
                edit_command(ctx, letter - 'A');
            else
                beep_error(ui);
            continue;
        }
        switch (read_extended_key(ui)) {
        case key::F1:
            read_setup_file(ctx);
            draw_setup_screen(ui, setup);
            break;
        case key::F2:
            if (write_modem_setup(modem_file_path(ctx, text::MODEM_SETUP_FILE), setup) != 1)
                show_error(ui, text::MODEM_SETUP_SAVE_FAILED, 3, 3000, 1);
            break;
        case key::F3: {
            const int r = initialise_and_open_directory(ctx);
            if (r >= 0) return r;
            read_setup_file(ctx);
            draw_setup_screen(ui, setup);
            break;
        }
        case key::F5: return MODEM_SCREEN_LEFT;
        case key::F10:
            if (!ctx.state.modem.confirm_exit || ctx.state.modem.confirm_exit()) return MODEM_SCREEN_EXIT;
            draw_setup_screen(ui, setup);
            break;
        default: beep_error(ui); break;
        }
    }
}

}  // namespace velda
