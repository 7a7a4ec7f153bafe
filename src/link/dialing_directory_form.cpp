/*
 * Runs the two small dialogues of the dialing directory: revising one entry and choosing a print
 * destination. An entry is copied into a form, edited field by field with a redraw after each, and
 * copied back only after a final yes. Both dialogues draw straight on the screen, and the caller
 * redraws what they covered.
 */
#include "link/dialing_directory_form.h"

#include <cstring>
#include <string>

#include "texts/modem_texts.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/line_editor.h"
#include "ui/screen.h"

namespace velda {

namespace {

// The box's edges, then the columns of the labels and of the values. Field row 0 is on screen line
// T + 2 = 7.
constexpr int L = 14, T = 5, R = 66, B = 16, LX = 17, VX = 30;
constexpr char NAME_CHARACTERS[] = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// An editing copy of an entry. The data and stop texts get a third byte because the entry's own
// two-byte fields have no terminator, and the choices are int16_t as the choice editor takes them
// by reference.
struct Form {
    char name[DIAL_NAME_MAX + 1]{};
    char number[DIAL_NUMBER_MAX + 1]{};
    char data[3]{};
    char stop[3]{};
    int16_t type = 0, baud = 0, parity = 0;
};

void text_at(UiContext& ui, int row, const char* t, int width) {
    std::string s(t);
    // Padding to the full width wipes what a longer earlier value left behind.
    s.resize(static_cast<size_t>(width), ' ');
    put_at(ui, VX, T + 2 + row, s);
}

void show_form(UiContext& ui, const Form& f) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    text_at(ui, 0, f.name, DIAL_NAME_MAX);
    text_at(ui, 1, f.number, DIAL_NUMBER_MAX);
    show_choice(ui, T + 4, VX + 1, f.type, 4, text::DIAL_TYPE_TEXTS, 0, 1);
    show_choice(ui, T + 5, VX + 1, f.baud, 4, text::DIAL_BAUD_TEXTS, 0, 1);
    show_choice(ui, T + 6, VX + 1, f.parity, 4, text::DIAL_PARITY_TEXTS, 0, 1);
    text_at(ui, 5, f.data, 2);
    text_at(ui, 6, f.stop, 2);
}

int line_field(UiContext& ui, int row, char* buffer, int width, const char* plain, int char_class) {
    full_screen_window(ui);
    ui.con.window(VX, T + 2 + row, VX + width - 1, T + 2 + row);
    const int k = edit_line(ui, buffer, width, width, plain, nullptr, char_class, 1);
    full_screen_window(ui);
    return k;
}

// Unlike line_field, the row here is a screen line, so callers pass T + 4 and not 2.
int choice_field(UiContext& ui, int row, int16_t& value, int last, const char* const* texts) {
    full_screen_window(ui);
    show_choice(ui, row, VX + 1, value, 4, texts, 1, 1);
    return edit_choice(ui, row, VX + 1, value, 0, last, 4, texts, nullptr);
}

}  // namespace

// Esc, or any answer but yes, returns before the first write to e.
int revise_dial_entry(UiContext& ui, DialEntry& e) {
    Form f;
    std::memcpy(f.name, e.name, sizeof f.name);
    std::memcpy(f.number, e.number, sizeof f.number);
    std::memcpy(f.data, e.data_bits, 2);
    std::memcpy(f.stop, e.stop_bits, 2);
    f.type = e.type;
    f.baud = e.baud;
    f.parity = e.parity;

    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    for (int y = T; y <= B; ++y) draw_hline(ui, L, y, R, ' ');
    draw_box_plain(ui, L, T, R, B, false);
    for (int i = 0; i < 7; ++i) put_at(ui, LX, T + 2 + i, text::DIAL_REVISE_LABELS[i]);
    show_form(ui, f);
    // The fields run strictly forward: whatever key but Esc ends one leads to the next, and there
    // is no way back.
    for (int field = 0; field < 7; ++field) {
        int k = 0;
        switch (field) {
        case 0: k = line_field(ui, 0, f.name, DIAL_NAME_MAX, NAME_CHARACTERS, CLASS_ALNUM); break;
        case 1: k = line_field(ui, 1, f.number, DIAL_NUMBER_MAX, DIAL_NUMBER_CHARACTERS, CLASS_ALNUM); break;
        case 2: k = choice_field(ui, T + 4, f.type, 1, text::DIAL_TYPE_TEXTS); break;
        case 3: k = choice_field(ui, T + 5, f.baud, 1, text::DIAL_BAUD_TEXTS); break;
        case 4: k = choice_field(ui, T + 6, f.parity, 2, text::DIAL_PARITY_TEXTS); break;
        case 5: k = line_field(ui, 5, f.data, 2, nullptr, CLASS_DIGITS); break;
        case 6: k = line_field(ui, 6, f.stop, 2, nullptr, CLASS_DIGITS); break;
        }
        show_form(ui, f);
        if (k == key::ESC) return 0;
    }
    // The question uses the bottom line, so its contents are saved and put back around it.
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    const Answer a = ask_yes_no(ui, text::DIAL_ACCEPT);
    restore_bottom_line(ui, saved);
    if (a != Answer::yes) return 0;
    std::memcpy(e.name, f.name, sizeof e.name);
    std::memcpy(e.number, f.number, sizeof e.number);
    std::memcpy(e.data_bits, f.data, 2);
    std::memcpy(e.stop_bits, f.stop, 2);
    e.type = static_cast<uint8_t>(f.type);
    e.baud = static_cast<uint8_t>(f.baud);
    e.parity = static_cast<uint8_t>(f.parity);
    return 1;
}

// The choice starts at 0, DISK. Only Enter confirms it; a different closing key gives -1, the same
// as Esc.
int ask_print_destination(UiContext& ui) {
    show_bottom_text(ui, "");
    full_screen_window(ui);
    set_colour(ui, COLOUR_BOTTOM);
    put_at(ui, 3, 25, text::DIAL_PRINT_TO);
    const int x = 3 + static_cast<int>(std::strlen(text::DIAL_PRINT_TO)) + 2;
    int16_t choice = 0;
    show_choice(ui, 25, x, choice, 5, text::DIAL_PRINT_CHOICES, 1, 1);
    const int k = edit_choice(ui, 25, x, choice, 0, 1, 5, text::DIAL_PRINT_CHOICES, nullptr);
    return k == key::ENTER ? choice : -1;
}

}  // namespace velda
