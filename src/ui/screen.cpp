/*
 * Draws the fixed parts of the screen and shows messages and questions on the bottom line. Drawing
 * through the console uses its current window and colour, so coordinates count from the window's
 * corner; the menu bar, status line and help line are written straight to screen cells and leave
 * both alone. The message functions select row 25 as the window and do not select the former one
 * again, even where they restore the row's contents, so callers must do that themselves.
 */
#include "ui/screen.h"

#include <algorithm>
#include <string>

#include "texts/shell_texts.h"
#include "ui/box_chars.h"

namespace velda {

namespace {

// Both sets keep one order: top left, top right, bottom left, bottom right, horizontal, vertical.
// draw_box_plain picks the pieces by index.
constexpr uint8_t SINGLE[6] = {box::LIGHT_DOWN_RIGHT, box::LIGHT_DOWN_LEFT, box::LIGHT_UP_RIGHT,
                               box::LIGHT_UP_LEFT,    box::LIGHT_H,         box::LIGHT_V};
constexpr uint8_t DOUBLE[6] = {box::DOUBLE_DOWN_RIGHT, box::DOUBLE_DOWN_LEFT, box::DOUBLE_UP_RIGHT,
                               box::DOUBLE_UP_LEFT,    box::DOUBLE_H,         box::DOUBLE_V};

// Writes at absolute screen coordinates without touching the window or cursor.
void put_abs(Console& con, int x, int y, std::string_view text, uint8_t attr) {
    for (char c : text) con.set_cell(x++, y, Cell{static_cast<uint8_t>(c), attr});
}

// Sound patterns take their time, as the speaker's tones did.
void play(UiContext& ui, Sound s) {
    ui.speaker.play(s);
    // This wait comes on top of a message's own duration: show_error with 3000 ms takes 3500.
    ui.pause(s == Sound::pattern_a ? 500 : 450);
}

void blanks(Console& con, int n) {
    for (int i = 0; i < n; ++i) con.put_char(' ');
}

void bottom_message(UiContext& ui, std::string_view label, std::string_view text, int column) {
    select_bottom_line(ui);
    set_colour(ui, COLOUR_BOTTOM);
    blanks(ui.con, 79);
    ui.con.gotoxy(column, 1);
    set_colour(ui, COLOUR_LABEL + 128);
    ui.con.put_text(label);
    set_colour(ui, COLOUR_BOTTOM);
    // Cut at the line's end: the console would wrap the rest onto the line's
    // own start (a device path can make a message that long).
    const int room = ui.con.win_right() - ui.con.win_left() + 1 - (column - 1) - static_cast<int>(label.size());
    // max keeps a negative room from becoming a huge size_t, which would switch the cut off. With
    // column 3 and a label of 8 characters, 80 - 2 - 8 leaves 70.
    ui.con.put_text(text.substr(0, static_cast<size_t>(std::max(room, 0))));
}

}  // namespace

uint8_t colour_attr(int index) {
    // 130 gives entry 2 with the top attribute bit set. The recursion also sends the remainder
    // through the range check, so 150 becomes the work colour with that bit.
    if (index >= 128) return static_cast<uint8_t>(colour_attr(index - 128) | 0x80);
    if (index < 0 || index > 11) index = COLOUR_WORK;
    return COLOUR_TABLE[index];
}

void set_colour(UiContext& ui, int index) { ui.con.text_attribute(colour_attr(index)); }

void full_screen_window(UiContext& ui) { ui.con.window(1, 1, 80, 25); }

void select_bottom_line(UiContext& ui) {
    ui.con.window(1, 25, 80, 25);
    ui.con.gotoxy(1, 1);
}

void clear_work_area(UiContext& ui) {
    ui.con.window(1, 1, 80, 24);
    ui.con.clear_window();
}

// The area lies inside the box of draw_screen_frame, below its line on row 5. Afterwards
// coordinates count from column 3, row 6.
void clear_form_area(UiContext& ui) {
    ui.con.window(3, 6, 78, 22);
    ui.con.clear_window();
}

void save_bottom_line(UiContext& ui, uint8_t* buffer) { ui.con.save_rect(1, 25, 80, 25, buffer); }
void restore_bottom_line(UiContext& ui, const uint8_t* buffer) { ui.con.restore_rect(1, 25, 80, 25, buffer); }
void save_work_area(UiContext& ui, uint8_t* buffer) { ui.con.save_rect(1, 1, 80, 24, buffer); }
void restore_work_area(UiContext& ui, const uint8_t* buffer) { ui.con.restore_rect(1, 1, 80, 24, buffer); }

void draw_menu_bar(UiContext& ui) {
    std::string bar = " ";
    for (const char* title : text::MENU_TITLES) bar += title;
    bar += ' ';
    put_abs(ui.con, 1, 1, bar, colour_attr(COLOUR_MENU_BAR));
}

void draw_status_line(UiContext& ui) {
    const uint8_t attr = colour_attr(COLOUR_STATUS);
    // Both status pointers may be null: a missing or empty version shows the default text, and a
    // missing modem flag counts as off line.
    const std::string* version = ui.status.ksu_version_text;
    std::string line = text::STATUS_KSU_VER;
    line += (version && !version->empty()) ? *version : std::string(text::STATUS_DEFAULT_VERSION);
    line += '>';
    put_abs(ui.con, 5, 24, line, attr);
    const bool on_line = ui.status.modem_connected && *ui.status.modem_connected;
    put_abs(ui.con, 65, 24, on_line ? text::STATUS_ON_LINE : text::STATUS_OFF_LINE, attr);
}

void draw_help_line(UiContext& ui) {
    std::string line = text::HELP_LINE;
    line.resize(79, ' ');
    put_abs(ui.con, 1, 25, line, colour_attr(COLOUR_BOTTOM));
}

void draw_screen_frame(UiContext& ui) {
    set_colour(ui, COLOUR_WORK);
    // Has to come before the drawing: it wipes rows 1 and 24, where the bar and the status line
    // go, and selects the window that the box coordinates need.
    clear_work_area(ui);
    draw_menu_bar(ui);
    draw_status_line(ui);
    draw_box(ui, 2, 3, 79, 23, true, 0);
    // The two end pieces replace cells of the box's double sides at columns 2 and 79, so the box
    // must be there first.
    ui.con.gotoxy(2, 5);
    ui.con.put_char(box::DOUBLE_V_LIGHT_RIGHT);
    draw_hline(ui, 3, 5, 78, box::LIGHT_H);
    ui.con.gotoxy(79, 5);
    ui.con.put_char(box::DOUBLE_V_LIGHT_LEFT);
}

void draw_screen_title(UiContext& ui, std::string_view title) {
    set_colour(ui, COLOUR_SCREEN_TITLE);
    // Centres the title itself, then steps back 2 for the opening bracket. Ten characters give 35
    // - 2 = 33, so the title fills columns 35 to 44. Row 3 is the frame's top edge, which must be
    // drawn before.
    ui.con.gotoxy(static_cast<int>((80 - title.size()) / 2) - 2, 3);
    ui.con.put_text("[ ");
    ui.con.put_text(title);
    ui.con.put_text(" ]");
}

void draw_screen_subtitle(UiContext& ui, std::string_view subtitle) {
    set_colour(ui, COLOUR_SUBTITLE);
    ui.con.gotoxy(9, 4);
    ui.con.put_text(subtitle);
}

void show_bottom_text(UiContext& ui, std::string_view line) {
    select_bottom_line(ui);
    set_colour(ui, COLOUR_BOTTOM);
    blanks(ui.con, 80);
    ui.con.gotoxy(1, 1);
    ui.con.put_text(line);
}

void draw_editor_frame(UiContext& ui, std::string_view key_line, std::string_view menu_name,
                       std::string_view title) {
    // Done first because it leaves the window on row 25; draw_screen_frame then selects rows 1 to
    // 24, in which the title and subtitle are placed.
    show_bottom_text(ui, key_line);
    draw_screen_frame(ui);
    draw_screen_title(ui, menu_name);
    draw_screen_subtitle(ui, title);
}

void put_at(UiContext& ui, int x, int y, std::string_view s) {
    ui.con.gotoxy(x, y);
    ui.con.put_text(s);
}

void draw_box(UiContext& ui, int left, int top, int right, int bottom, bool double_line, int colour_offset) {
    set_colour(ui, COLOUR_WORK + colour_offset);
    draw_box_plain(ui, left, top, right, bottom, double_line);
}

void draw_box_plain(UiContext& ui, int left, int top, int right, int bottom, bool double_line) {
    const uint8_t* c = double_line ? DOUBLE : SINGLE;
    auto at = [&](int x, int y, uint8_t ch) {
        ui.con.gotoxy(x, y);
        ui.con.put_char(ch);
    };
    at(left, top, c[0]);
    at(right, top, c[1]);
    at(left, bottom, c[2]);
    at(right, bottom, c[3]);
    // The lines stop one cell short of the corners, so a box two rows high gets no vertical
    // pieces.
    draw_hline(ui, left + 1, top, right - 1, c[4]);
    draw_hline(ui, left + 1, bottom, right - 1, c[4]);
    draw_vline(ui, left, top + 1, bottom - 1, c[5]);
    draw_vline(ui, right, top + 1, bottom - 1, c[5]);
}

void draw_hline(UiContext& ui, int x1, int y, int x2, uint8_t ch) {
    for (int x = x1; x <= x2; ++x) {
        ui.con.gotoxy(x, y);
        ui.con.put_char(ch);
    }
}

void draw_vline(UiContext& ui, int x, int y1, int y2, uint8_t ch) {
    for (int y = y1; y <= y2; ++y) {
        ui.con.gotoxy(x, y);
        ui.con.put_char(ch);
    }
}

void draw_hlines(UiContext& ui, int x1, int y, int x2, int count, int step, uint8_t ch) {
    for (int i = 0; i < count; ++i) draw_hline(ui, x1, y + i * step, x2, ch);
}

void draw_vlines(UiContext& ui, int x, int y1, int y2, int count, int step, uint8_t ch) {
    for (int i = 0; i < count; ++i) draw_vline(ui, x + i * step, y1, y2, ch);
}

void draw_dotted_hline(UiContext& ui, int x1, int y, int x2, int step, uint8_t ch) {
    // With a step of 0 the loop would never reach x2.
    if (step <= 0) step = 1;
    for (int x = x1; x <= x2; x += step) {
        ui.con.gotoxy(x, y);
        ui.con.put_char(ch);
    }
}

void show_error(UiContext& ui, std::string_view message, int column, int duration_ms, int keep) {
    BottomLineBuffer saved;
    // Only keep 1 puts the old row back; with another value the message stays there.
    if (keep == 1) save_bottom_line(ui, saved);
    bottom_message(ui, text::LABEL_ERROR, message, column);
    play(ui, Sound::pattern_a);
    ui.pause(static_cast<uint64_t>(duration_ms));
    if (keep == 1) restore_bottom_line(ui, saved);
}

void show_warning(UiContext& ui, std::string_view message, int column, int duration_ms, int sound, int keep) {
    BottomLineBuffer saved;
    if (keep == 1) save_bottom_line(ui, saved);
    bottom_message(ui, text::LABEL_WARNING, message, column);
    if (sound == 1) play(ui, Sound::pattern_a);
    ui.pause(static_cast<uint64_t>(duration_ms));
    if (keep == 1) restore_bottom_line(ui, saved);
}

void show_notice(UiContext& ui, std::string_view message, int column, int duration_ms) {
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    bottom_message(ui, text::LABEL_WARNING, message, column);
    play(ui, Sound::pattern_b);
    ui.pause(static_cast<uint64_t>(duration_ms));
    restore_bottom_line(ui, saved);
}

void show_status_text(UiContext& ui, std::string_view message, int column, int selector, int duration_ms,
                      int chime) {
    select_bottom_line(ui);
    set_colour(ui, COLOUR_BOTTOM);
    ui.con.gotoxy(column, 1);
    if (column <= 78) blanks(ui.con, 78 - column + 1);
    set_colour(ui, selector < 128 ? COLOUR_LABEL + selector : (COLOUR_LABEL + selector - 128) + 128);
    // The field is already blank here, so a chime leaves it empty for 450 ms before the message
    // appears. Nothing puts the old text back.
    if (chime == 1) play(ui, Sound::pattern_b);
    ui.con.gotoxy(column, 1);
    ui.con.put_text(message);
    ui.pause(static_cast<uint64_t>(duration_ms));
}

// Leaves window, cursor and colour alone, so the line editor can call it in the middle of a field.
void beep_error(UiContext& ui) { play(ui, Sound::pattern_a); }

void error_already_full(UiContext& ui) { show_error(ui, text::ALREADY_FULL, 3, 2000, 1); }
void error_invalid_input(UiContext& ui) { show_error(ui, text::INVALID_INPUT, 3, 3000, 1); }
void error_co_not_assigned(UiContext& ui) { show_error(ui, text::CO_NOT_ASSIGNED, 3, 3000, 1); }
void error_out_of_range(UiContext& ui) { show_error(ui, text::OUT_OF_RANGE, 3, 2000, 1); }
void error_out_of_max_count(UiContext& ui) { show_error(ui, text::OUT_OF_MAX_COUNT, 3, 2000, 1); }
void error_duplicate_device(UiContext& ui) { show_error(ui, text::DUPLICATE_DEVICE, 3, 2000, 1); }
void error_duplicate_co_line(UiContext& ui) { show_error(ui, text::DUPLICATE_CO_LINE, 3, 2000, 1); }

Answer read_yes_no(UiContext& ui) {
    for (;;) {
        const int k = ui.keys.read_byte();
        if (k == 0) {
            // A 0 announces a two-byte key. Its second byte must be read away, or it could be
            // taken for an answer.
            ui.keys.read_byte();
            continue;
        }
        if (k == 'y' || k == 'Y') return Answer::yes;
        if (k == 'n' || k == 'N') return Answer::no;
        if (k == KEY_ESC_BYTE) return Answer::cancel;
    }
}

Answer ask_yes_no(UiContext& ui, std::string_view question, int column) {
    // Duration 0 and keep 0 leave the question on the row while the answer is read and after it;
    // clearing it is up to the caller.
    show_warning(ui, question, column, 0, 1, 0);
    return read_yes_no(ui);
}

}  // namespace velda
