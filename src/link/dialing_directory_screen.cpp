/*
 * Shows the dialing directory as a scrolling list and acts on its keys: moving, revising, erasing,
 * printing, saving and dialling. One loop reads a key at a time; a handler returns -1 to stay on
 * the screen, or a screen result that ends it. The directory, the selected entry and the top line
 * live in the modem state, so they outlast the screen object. Edits change that state at once and
 * reach the file only when the user leaves and agrees to save.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/safe_file.h"
#include "link/modem_setup.h"
#include "link/dialing_directory.h"
#include "link/dialing_directory_form.h"
#include "link/modem_dialing.h"
#include "link/modem_screens.h"
#include "platform/printer.h"
#include "texts/modem_texts.h"
#include "ui/char_class.h"
#include "ui/file_messages.h"
#include "ui/keys.h"
#include "ui/line_editor.h"
#include "ui/list_move.h"
#include "ui/screen.h"
#include "ui/table_box.h"

namespace velda {

namespace {

constexpr int PAGE = 15;
constexpr int LIST_X = 3;  // the list's window, one entry a line
constexpr int LIST_Y = 4;
constexpr int LIST_WIDTH = 76;
constexpr int HEADER_Y = table_heading_row(TableBox{.left = 1, .top = 1, .right = 80, .bottom = 20});
constexpr int KEYS_Y = 21;
// Shared by the heading and the entries, which keeps the columns aligned. With texts that fit
// their columns a line is 75 characters, one short of LIST_WIDTH.
constexpr char ENTRY_FORMAT[] = " %2s  %-10s  %-32s  %-4s  %-4s  %-4s  %-2s %-2s ";

// Holds only references, and is built afresh for each visit. Methods that draw in the list's
// window or a prompt's window go back to the full-screen window before they finish, except the
// helpers whose callers do it.
class DirectoryScreen {
public:
    explicit DirectoryScreen(LinkContext& ctx) : ctx_(ctx), ui_(ctx.ui), m_(ctx.state.modem) {}

    int run() {
        if (!m_.directory_read) {
            // Set before the read, so a missing or damaged file is tried and reported once, and
            // later visits keep the directory in memory.
            m_.directory_read = true;
            const int r = read_dialing_directory(modem_file_path(ctx_, text::DIAL_FILE), m_.directory);
            if (r == MODEM_FILE_NOT_REGULAR)
                show_not_regular_file(ui_, text::DIAL_FILE);
            else if (r < 0)
                show_error(ui_, text::DIAL_DAMAGED, 3, 2000, 1);
        }
        ctx_.state.carrier_lost = 0;
        draw();
        for (;;) {
            const int r = key();
            // Results that leave the screen must therefore not be negative.
            if (r >= 0) return r;
        }
    }

private:
    DialEntry& selected() { return m_.directory.entry[m_.selected]; }

    // Takes an entry number from outside the visible page too: the clamp bounds it and
    // keep_in_view moves the top line to suit.
    void select(int n) {
        m_.selected = std::clamp(n, 0, DIAL_ENTRIES - 1);
        keep_in_view(m_.selected, m_.top, PAGE, DIAL_ENTRIES);
        draw_list();
    }

    // Up and Down scroll the list's window by a line; the paging keys draw a new page.
    void move(int k) {
        int line = m_.selected - m_.top + 1;
        if (scroll_list_move(ui_, k, m_.selected, line, DIAL_ENTRIES, PAGE) == 1) {
            m_.top = m_.selected - line + 1;
            return;
        }
        static_cast<void>(page_list_move(k, m_.selected, line, DIAL_ENTRIES, PAGE));
        m_.top = m_.selected - line + 1;
        draw_list();
    }

    void select_list_window() { ui_.con.window(LIST_X, LIST_Y, LIST_X + LIST_WIDTH - 1, LIST_Y + PAGE - 1); }

    // Positions are relative to the list's window, which the caller must have selected.
    void draw_entry(int i) {
        // After a move the old entry may have left the page; it is then skipped.
        if (i < m_.top || i >= m_.top + PAGE) return;
        set_colour(ui_, i == m_.selected ? COLOUR_EDIT : COLOUR_WORK);
        ui_.con.gotoxy(1, i - m_.top + 1);
        ui_.con.put_text(entry_line(i, m_.directory.entry[i]));
    }

    static std::string entry_line(int i, const DialEntry& e) {
        char line[128];
        const std::string no = std::to_string(i);
        // The name alone decides: an entry without one shows only its number in the list.
        if (e.empty())
            std::snprintf(line, sizeof line, ENTRY_FORMAT, no.c_str(), "", "", "", "", "", "", "");
        else
            std::snprintf(line, sizeof line, ENTRY_FORMAT, no.c_str(), e.name, e.number,
                          text::DIAL_TYPE_TEXTS[e.type & 1], text::DIAL_BAUD_TEXTS[e.baud & 1],
                          text::DIAL_PARITY_TEXTS[e.parity <= 2 ? e.parity : 0],
                          two_chars(e.data_bits).c_str(), two_chars(e.stop_bits).c_str());
        return line;
    }

    void draw_list() {
        select_list_window();
        // There is no check against DIAL_ENTRIES here, so the top must stay within 0 to 90 - 15 =
        // 75.
        for (int i = m_.top; i < m_.top + PAGE; ++i) draw_entry(i);
        full_screen_window(ui_);
        ui_.con.set_cursor_shape(CursorShape::hidden);
    }

    // Rebuilds the whole screen, for the first showing and after a form, dialog or other screen
    // has covered it.
    void draw() {
        full_screen_window(ui_);
        set_colour(ui_, COLOUR_WORK);
        ui_.con.clear_window();
        draw_table_box(ui_, TableBox{.left = 1, .top = 1, .right = 80, .bottom = 20, .title = text::DIAL_TITLE});
        char header[128];
        const char* const* w = text::DIAL_COLUMN_WORDS;
        std::snprintf(header, sizeof header, ENTRY_FORMAT, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        put_at(ui_, LIST_X, HEADER_Y, header);
        set_colour(ui_, COLOUR_BOTTOM);
        const char* keys[4] = {text::DIAL_KEYS_1, text::DIAL_KEYS_2, text::DIAL_KEYS_3, text::DIAL_KEYS_4};
        for (int i = 0; i < 4; ++i) {
            std::string line = std::string(" ") + keys[i];
            // Padding gives each of the four key lines, 21 to 24, its colour over the full 80
            // columns.
            line.resize(80, ' ');
            put_at(ui_, 1, KEYS_Y + i, line);
        }
        show_bottom_text(ui_, "");
        draw_list();
    }

    // Shows a prompt on the bottom line and leaves the console in a one-line
    // window after it, for an editor.
    void bottom_prompt(const char* prompt, int width) {
        // The caller must restore the full-screen window once its editor is done.
        show_bottom_text(ui_, "");
        full_screen_window(ui_);
        set_colour(ui_, COLOUR_BOTTOM);
        put_at(ui_, 3, 25, prompt);
        const int x = 3 + static_cast<int>(std::strlen(prompt));
        ui_.con.window(x, 25, x + width - 1, 25);
    }

    // Returns -1 to stay on the screen, else the result the screen ends with.
    int key() {
        const int c = ui_.keys.read_byte();
        // A zero byte announces an extended key, whose code is read separately.
        if (c == 0) {
            switch (const int k = read_extended_key(ui_)) {
                case key::UP:
                case key::DOWN:
                case key::PGUP:
                case key::PGDN:
                case key::HOME:
                case key::END: {
                    select_list_window();
                    const int old = m_.selected;
                    move(k);
                    // Selected again because move() may have ended in draw_list(), which restores
                    // the full-screen window. Both rows are then redrawn, so the old one loses the
                    // highlight and the new one gets it.
                    select_list_window();
                    draw_entry(old);
                    draw_entry(m_.selected);
                    full_screen_window(ui_);
                    break;
                }
                case key::F9:
                    offer_modem_hang_up(ctx_);
                    draw();
                    break;
                case key::F10:
                    // Without a confirm_exit handler F10 leaves at once; with one, a refusal
                    // brings the screen back.
                    if (!m_.confirm_exit || m_.confirm_exit()) return MODEM_SCREEN_EXIT;
                    draw();
                    break;
                default: beep_error(ui_); break;
            }
            return -1;
        }
        // Enter dials with the line settings now in force, while D first applies the entry's own.
        if (c == KEY_ENTER_BYTE) return dial_selected(false);
        if (c == KEY_ESC_BYTE) return escape();
        switch (std::toupper(c)) {
            case 'R': revise(); break;
            case 'G': go_to(); break;
            case 'E': erase(); break;
            case 'L': print(); break;
            case 'D': return dial_selected(true);
            case 'M': return manual_dial();
            case 'S': {
                const int r = modem_setup_screen(ctx_);
                // A plain return from the setup comes back to the list; any other result ends this
                // screen as well and is passed up.
                if (r != MODEM_SCREEN_LEFT) return r;
                draw();
                break;
            }
            default: beep_error(ui_); break;
        }
        return -1;
    }

    int dial(const std::string& number, char type) {
        const int connected = dial_number(ctx_, number, type);
        if (connected) return MODEM_SCREEN_CONNECTED;
        draw();
        return -1;
    }

    int dial_selected(bool with_entry_settings) {
        const DialEntry& e = selected();
        // The number is tested and not the name, as only the number is needed to dial.
        if (e.number[0] == 0) {
            show_error(ui_, text::DIAL_NO_NUMBER, 3, 2000, 1);
            return -1;
        }
        if (with_entry_settings) {
            // The settings go into the configuration before they are applied, and are not put back
            // here after the call.
            ctx_.config.line_settings = e.line_settings();
            apply_line_settings(ctx_);
        }
        return dial(e.number, e.type_letter());
    }

    int manual_dial() {
        constexpr int L = 14, T = 9, R = 66, B = 13;
        full_screen_window(ui_);
        set_colour(ui_, COLOUR_SUBTITLE);
        for (int y = T; y <= B; ++y) draw_hline(ui_, L, y, R, ' ');
        draw_box_plain(ui_, L, T, R, B, true);
        // Centres the title between the box's edges: a 21-character title starts at (14 + 66 + 1 -
        // 21) / 2 = 30 and ends at 50.
        put_at(ui_, (L + R + 1 - static_cast<int>(std::strlen(text::DIAL_MANUAL_TITLE))) / 2, T + 1,
               text::DIAL_MANUAL_TITLE);
        put_at(ui_, L + 2, T + 3, text::DIAL_MANUAL_NUMBER);
        const int x = L + 3 + static_cast<int>(std::strlen(text::DIAL_MANUAL_NUMBER));
        ui_.con.window(x, T + 3, x + DIAL_NUMBER_MAX - 1, T + 3);
        char number[DIAL_NUMBER_MAX + 1]{};
        const int k = edit_line(ui_, number, DIAL_NUMBER_MAX, DIAL_NUMBER_MAX, DIAL_NUMBER_CHARACTERS,
                                nullptr, CLASS_ALNUM, 1);
        full_screen_window(ui_);
        // Leaving with another key than Enter, or with no number, dials nothing.
        if (k != key::ENTER || number[0] == 0) {
            draw();
            return -1;
        }
        // A typed number has no entry to take a type from, so it goes out with 'T', the letter of
        // type 0.
        return dial(number, 'T');
    }

    // Cancel stays on the screen, N leaves without writing, and Y leaves only if the file was
    // written.
    int escape() {
        BottomLineBuffer saved;
        save_bottom_line(ui_, saved);
        const Answer a = ask_yes_no(ui_, text::DIAL_SAVE_QUESTION);
        restore_bottom_line(ui_, saved);
        if (a == Answer::cancel) return -1;
        if (a == Answer::yes &&
            write_dialing_directory(modem_file_path(ctx_, text::DIAL_FILE), m_.directory) != 1) {
            show_error(ui_, text::DIAL_SAVE_FAILED, 3, 3000, 1);
            return -1;  // nothing lost: the user may try again or leave with N
        }
        return MODEM_SCREEN_LEFT;
    }

    void go_to() {
        bottom_prompt(text::DIAL_GOTO, 2);
        char buffer[3]{};
        const int k = edit_line(ui_, buffer, 2, 2, nullptr, nullptr, CLASS_DIGITS, 5);
        full_screen_window(ui_);
        show_bottom_text(ui_, "");
        if (k != key::ENTER || buffer[0] == 0) return;
        // Two digits at most give 0 to 99, so only the upper end needs a check: 90 to 99 are
        // refused.
        const int n = std::atoi(buffer);
        if (n >= DIAL_ENTRIES) {
            error_out_of_range(ui_);
            return;
        }
        select(n);
    }

    void erase() {
        BottomLineBuffer saved;
        save_bottom_line(ui_, saved);
        // The entry in question is the highlighted one.
        const Answer a = ask_yes_no(ui_, text::DIAL_ERASE);
        restore_bottom_line(ui_, saved);
        if (a != Answer::yes) return;
        // The slot is blanked in place and the entries after it keep their numbers. The file still
        // holds the old entry until the directory is saved.
        selected() = DialEntry{};
        draw_list();
    }

    void print() {
        const int choice = ask_print_destination(ui_);
        show_bottom_text(ui_, "");
        if (choice < 0) return;
        const std::string listing = dialing_directory_listing(m_.directory);
        if (choice == 0) {
            if (replace_file(modem_file_path(ctx_, text::DIAL_PRINT_FILE), listing))
                show_status_text(ui_, text::DIAL_PRINTED_DISK, 3, 1, 2000, 0);
            else
                show_error(ui_, text::DIAL_PRINT_FILE_FAILED, 3, 3000, 1);
        } else {
            Printer printer(ctx_.settings.printer_destination);
            // The report's printer channel and its ready test: one path to the printer.
            const bool ready = (printer.status() & PRINTER_FAULT_BITS) == 0;
            // The steps stop at the first failure, and success is reported only after finish() too
            // has succeeded.
            if (ready && printer.write(listing) && printer.finish())
                show_status_text(ui_, text::DIAL_PRINTED, 3, 1, 2000, 0);
            else
                show_error(ui_, text::DIAL_PRINT_FAILED, 3, 3000, 1);
        }
        show_bottom_text(ui_, "");
    }

    void revise() {
        // The form gets a copy, and the directory takes it only on acceptance. The redraw follows
        // either way, as the form lies over the list.
        DialEntry e = selected();
        if (revise_dial_entry(ui_, e) == 1) selected() = e;
        draw();
    }

    LinkContext& ctx_;
    UiContext& ui_;
    ModemState& m_;
};

}  // namespace

int dialing_directory_screen(LinkContext& ctx) { return DirectoryScreen(ctx).run(); }

}  // namespace velda
