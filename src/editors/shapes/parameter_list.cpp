/*
 * Draws and edits a scrolling window of labelled rows, each holding one value in a record.
 * run_parameter_list is the loop: it highlights the current row, lets edit_row read a key and
 * perhaps store a value, then moves, opens help, restores a default or leaves. Rows are drawn and
 * edited in coordinates of the list window, so that window has to be selected again after a
 * message or help. The caller's records are changed in place. The cursor pairs a record index
 * counted from 0 with a window line counted from 1, and their difference tells which records are
 * in view.
 */
#include "editors/shapes/parameter_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Keys handed to the field editors as ones that may end a field; 0 closes the list. Enter is not
// in it, yet edit_row gets it back all the same.
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};

constexpr int LIST_TOP = 7;
constexpr int LIST_WIDTH = 67;
constexpr int MAX_DIGIT_STRING = 31;

void select_list_window(UiContext& ui, const ParameterList& list) {
    const int left = list.style.left;
    ui.con.window(left, LIST_TOP, left + LIST_WIDTH - 1, LIST_TOP + list.lines - 1);
}

// Inserting or deleting a window line moves the divider with the labels and
// leaves the line scrolled in without it.
void draw_list_divider(UiContext& ui, const ParameterList& list) {
    // The column is given for the whole screen and turned into a window column here: 56 with left
    // 7 becomes 50.
    set_colour(ui, COLOUR_WORK);
    draw_vline(ui, list.divider_column - list.style.left + 1, 1, list.lines, box::LIGHT_V);
}

void draw_page(UiContext& ui, const ParameterList& list, const ParameterCursor& c) {
    set_colour(ui, COLOUR_WORK);
    const int first = c.row - c.line + 1;
    for (int line = 1; line <= list.lines && first + line - 1 < list.count; ++line)
        draw_parameter_row(ui, list, first + line - 1, line, PARAMETER_VALUE_COLUMN, 0);
}

int digit_string_length(const ParameterRecord& r) {
    // Counting stops at width even if no terminator has come, and a null text counts as empty.
    int n = 0;
    while (r.text && n < r.width && r.text[n] != 0) ++n;
    return n;
}

// Stores up to `width` digits and zero-fills the rest of the row's buffer, so
// a text typed back as it was compares equal byte for byte.
void store_digit_string(ParameterRecord& r, const char* text) {
    if (!r.text) return;
    const size_t n = text ? std::min(std::strlen(text), static_cast<size_t>(r.width)) : 0;
    // The whole buffer is cleared before the copy, so `text` must not point into r.text. A text
    // longer than width is cut, and the last byte stays 0 as the terminator.
    std::memset(r.text, 0, static_cast<size_t>(r.width) + 1);
    if (n > 0) std::memcpy(r.text, text, n);
    if (r.text_class == CLASS_LETTERS || r.text_class == CLASS_ALNUM)
        for (size_t i = 0; i < n; ++i) r.text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(r.text[i])));
}

// "[text   ]": the text and blanks up to the width.
void show_edit_field_text(UiContext& ui, const std::string& text, int width) {
    ui.con.put_char('[');
    ui.con.put_text(text);
    put_blanks(ui, width - static_cast<int>(text.size()));
    ui.con.put_char(']');
}

// Edits the current row; returns the key that ended the field. `stored` tells
// whether Enter's value passed the list's checks and went into the record.
int edit_row(UiContext& ui, const ParameterList& list, const ParameterCursor& c, bool& stored) {
    ParameterRecord& r = list.records[c.row];
    stored = false;
    if (r.kind == PARAMETER_DIGIT_STRING) {
        char buffer[MAX_DIGIT_STRING + 1] = {};
        // The clamp keeps the copy and its terminator inside the buffer.
        const int width = std::clamp(static_cast<int>(r.width), 0, MAX_DIGIT_STRING);
        if (r.text) std::memcpy(buffer, r.text, static_cast<size_t>(std::min(digit_string_length(r), width)));
        const int k = edit_text(ui, c.line, PARAMETER_VALUE_COLUMN, buffer, width, r.text_class, ALLOWED);
        if (k == key::ENTER) {
            store_digit_string(r, buffer);
            stored = true;
        }
        return k;
    }
    int16_t value = r.value;
    const int k = edit_field(ui, c.line, PARAMETER_VALUE_COLUMN, value, r.kind, r.minimum, r.maximum, r.width,
                             r.choice_texts, ALLOWED, list.stations);
    // Without Enter the typed value is dropped with the local copy, and the record keeps its old
    // one.
    if (k != key::ENTER) return k;
    if (r.kind == FIELD_STATION) {
        // Only -2 is refused. Any other result, -1 for an empty field included, is stored without
        // being compared with minimum and maximum here.
        if (value == -2) {
            error_out_of_range(ui);
            select_list_window(ui, list);
            return k;
        }
        r.value = value;
        stored = true;
        return k;
    }
    // An empty number arrives as -1. In a row from 0 to 99, `none` stores -1 at once, `zero`
    // stores 0, and `checked` keeps -1, which the range test below refuses.
    if (value == -1 && r.kind == FIELD_NUMBER) {
        if (list.style.empty_number == EmptyNumber::none) {
            r.value = value;
            stored = true;
            return k;
        }
        if (list.style.empty_number == EmptyNumber::zero) value = 0;
    }
    if (value < r.minimum || value > r.maximum) {
        if (list.style.range_error)
            show_error(ui, list.style.range_error, 3, 2000, 1);
        else
            error_out_of_range(ui);
        // Enter goes back with `stored` still false, which is how run_parameter_list knows to edit
        // the row again instead of moving on.
        select_list_window(ui, list);
        return k;
    }
    r.value = value;
    stored = true;
    return k;
}

// The hook may change other records, so the whole page is drawn again and not just the stored row.
// Without a hook the loop's own drawing of the current row is enough.
void after_store(UiContext& ui, const ParameterList& list, const ParameterCursor& c) {
    if (!list.on_store) return;
    list.on_store(list.store_data, c.row);
    draw_page(ui, list, c);
}

}  // namespace

void draw_parameter_screen(UiContext& ui, const char* title, const char* subtitle) {
    show_bottom_text(ui, text::PARAMETER_KEYS);
    draw_screen_frame(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(PARAMETER_DIVIDER_COLUMN, 5);
    ui.con.put_char(box::LIGHT_H_DOWN);
    // The line fills rows 6 to 22, between its junctions with the frame on rows 5 and 23. These
    // are screen coordinates; the list window is selected later, by run_parameter_list.
    draw_vline(ui, PARAMETER_DIVIDER_COLUMN, 6, 22, box::LIGHT_V);
    ui.con.gotoxy(PARAMETER_DIVIDER_COLUMN, 23);
    ui.con.put_char(box::DOUBLE_H_UP_LIGHT);
    draw_screen_title(ui, title);
    draw_screen_subtitle(ui, subtitle);
}

void draw_parameter_row(UiContext& ui, const ParameterList& list, int row, int line, int value_column,
                        int colour_offset) {
    const ParameterRecord& r = list.records[row];
    set_colour(ui, COLOUR_WORK);
    // With value column 55 this blanks columns 54 to 66, so that nothing of a longer value or
    // another kind remains. The window's last column, 67, is not written.
    ui.con.gotoxy(value_column - 1, line);
    put_blanks(ui, 68 - value_column);
    set_colour(ui, COLOUR_WORK + colour_offset);
    ui.con.gotoxy(1, line);
    ui.con.put_text(list.labels[row]);
    ui.con.gotoxy(value_column - 1, line);
    switch (r.kind) {
        case FIELD_CHOICE: {
            // A value outside the texts (a foreign file) shows no text rather than a stray one.
            const int index = r.value >= r.minimum && r.value <= r.maximum ? r.value : -1;
            show_choice(ui, line, value_column, index, r.width, r.choice_texts, colour_offset, 1);
            break;
        }
        case FIELD_DIGIT:
            show_digit(ui, r.value, 1);
            ui.con.gotoxy(value_column, line);
            break;
        case FIELD_STATION: {
            const std::string number = list.stations ? number_text_of_port(*list.stations, r.value) : "";
            show_edit_field_text(ui, number, r.width);
            ui.con.gotoxy(value_column + static_cast<int>(number.size()), line);
            break;
        }
        case PARAMETER_DIGIT_STRING: {
            const int n = digit_string_length(r);
            show_edit_field_text(ui, std::string(r.text ? r.text : "", static_cast<size_t>(n)), r.width);
            ui.con.gotoxy(value_column + n, line);
            break;
        }
        default: {
            show_long_value(ui, r.value, r.width, 1);
            // -1 stands for an empty number and counts no digits, so the cursor waits on the
            // field's first column. The value 125 in a field of width 3 puts it at 55 + 3 = 58.
            const int digits = r.value == -1 ? 0 : static_cast<int>(std::to_string(r.value).size());
            ui.con.gotoxy(value_column + std::min(digits, static_cast<int>(r.width)), line);
            break;
        }
    }
}

void parameter_help(UiContext& ui, const ParameterList& list, int row) {
    ui.show_help(list.fixed_topic ? list.topic_base : list.topic_base + row);
}

ScreenResult run_parameter_list(UiContext& ui, const ParameterList& list, ParameterCursor& c,
                                int resume_flag) {
    if (list.count <= 0) return ScreenResult::unavailable;
    select_list_window(ui, list);
    if (resume_flag == 0) c = ParameterCursor{};
    c.row = std::clamp(c.row, 0, list.count - 1);
    c.line = std::clamp(c.line, 1, std::min(list.lines, c.row + 1));
    draw_page(ui, list, c);
    for (;;) {
        ParameterRecord& r = list.records[c.row];
        draw_parameter_row(ui, list, c.row, c.line, PARAMETER_VALUE_COLUMN, 1);
        bool stored = false;
        const int k = edit_row(ui, list, c, stored);
        if (k == key::ENTER && !stored) continue;
        // The hook is told c.row, so it has to run before the move below changes it.
        if (stored) after_store(ui, list, c);
        if (is_move_key(k) == 1) {
            // Left and Up move up; Right, Down and Enter down; Home and End stay.
            draw_parameter_row(ui, list, c.row, c.line, PARAMETER_VALUE_COLUMN, 0);
            const int top = c.row - c.line;
            (void)scroll_list_move(ui, k, c.row, c.line, list.count, list.lines);  // -2: Home/End
            if (list.divider_column > 0 && c.row - c.line != top) draw_list_divider(ui, list);
            continue;
        }
        const int exit = screen_exit_test(ui, k);
        if (exit == 1) return leave_with(k);
        if (k == key::F1) {
            parameter_help(ui, list, c.row);
            select_list_window(ui, list);
        } else if (k == key::F2 && list.style.no_defaults) {
            beep_error(ui);
        } else if (k == key::F2) {
            // A default is stored without a range check, and the cursor stays on the row.
            if (r.kind == PARAMETER_DIGIT_STRING)
                store_digit_string(r, r.default_text);
            else
                r.value = r.default_value;
            after_store(ui, list, c);
        } else if (list.style.beep_other_keys && exit != -2) {  // a refused PgUp/PgDn has beeped
            beep_error(ui);
        }
    }
}

}  // namespace velda
