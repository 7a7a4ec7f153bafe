/*
 * Draws field values on the console, either at a given place or at the current cursor. Functions
 * that take a row and column move the cursor themselves; the others continue where the last output
 * ended and keep the current colour. Fixed-width areas are blanked or padded, so that a shorter
 * value leaves nothing of a longer one behind.
 */
#include "ui/field_display.h"

#include <string>

#include "ui/screen.h"

namespace velda {

namespace {

// "[" digits blanks "]", the digits left out for an empty value.
void show_bracketed(UiContext& ui, const std::string& digits, int width, int brackets) {
    ui.con.put_char(brackets ? '[' : ' ');
    ui.con.put_text(digits);
    // With width 5, the value 42 gets three blanks before the closing bracket. A value longer than
    // the width gives a negative count, which prints no blanks, and the bracket moves right.
    put_blanks(ui, width - static_cast<int>(digits.size()));
    ui.con.put_char(brackets ? ']' : ' ');
}

}  // namespace

void put_blanks(UiContext& ui, int n) {
    for (int i = 0; i < n; ++i) ui.con.put_char(' ');
}

void blank_field(UiContext& ui, int row, int column, int width) {
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(column, row);
    put_blanks(ui, width);
}

void show_edit_buffer(UiContext& ui, int row, int column, std::string_view text, int width) {
    set_colour(ui, COLOUR_EDIT);
    ui.con.gotoxy(column, row);
    put_blanks(ui, width);
    // Blanking moved the cursor to the end of the field, so it must go back before the text is
    // written. It then rests just after the text, where typing continues.
    ui.con.gotoxy(column, row);
    ui.con.put_text(text);
}

void show_long_value(UiContext& ui, int32_t value, int width, int brackets) {
    const bool empty = value == -1 || value == 0x0000FFFF;
    show_bracketed(ui, empty ? std::string() : std::to_string(value), width, brackets);
}

void show_short_value(UiContext& ui, uint16_t value, int width, int brackets) {
    show_bracketed(ui, value == 0xFFFF ? std::string() : std::to_string(value), width, brackets);
}

void show_digit(UiContext& ui, int value, int brackets) {
    ui.con.put_char(brackets ? '<' : ' ');
    if (value == 255 || value == -1)
        ui.con.put_char(' ');
    else
        ui.con.put_text(std::to_string(value));
    ui.con.put_char(brackets ? '>' : ' ');
}

void show_choice(UiContext& ui, int row, int column, int index, int width, const char* const* texts,
                 int colour_offset, int brackets) {
    // The blanks cover the text width plus both brackets and are drawn in the work colour, so an
    // offset colour reaches no further than the closing bracket.
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(column - 1, row);
    put_blanks(ui, width + 2);
    set_colour(ui, COLOUR_WORK + colour_offset);
    ui.con.gotoxy(column - 1, row);
    ui.con.put_char(brackets ? '(' : ' ');
    // A null table, a negative index or a null entry leaves the brackets empty. The table carries
    // no length, so the caller must keep the index within it.
    if (texts && index >= 0 && texts[index]) ui.con.put_text(texts[index]);
    ui.con.put_char(brackets ? ')' : ' ');
}

void show_number_at(UiContext& ui, int value, int column, int row, int width) {
    ui.con.gotoxy(column, row);
    put_blanks(ui, width);
    ui.con.gotoxy(column, row);
    if (value != -1) ui.con.put_text(std::to_string(value));
}

}  // namespace velda
