#include "editors/shapes/parameter_list.h"

#include <algorithm>
#include <string>

#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};

constexpr int LIST_LEFT = 7;

constexpr int LIST_TOP = 7;

void select_list_window(UiContext& ui, const ParameterList& list) {
    ui.con.window(LIST_LEFT, LIST_TOP, 73, LIST_TOP + list.lines - 1);
}

// Inserting or deleting a window line moves the divider with the labels and
// leaves the line scrolled in without it.
void draw_list_divider(UiContext& ui, const ParameterList& list) {
    set_colour(ui, COLOUR_WORK);
    draw_vline(ui, list.divider_column - LIST_LEFT + 1, 1, list.lines, box::LIGHT_V);
}

void draw_page(UiContext& ui, const ParameterList& list, const ParameterCursor& c) {
    set_colour(ui, COLOUR_WORK);
    const int first = c.row - c.line + 1;
    for (int line = 1; line <= list.lines && first + line - 1 < list.count; ++line)
        draw_parameter_row(ui, list, first + line - 1, line, PARAMETER_VALUE_COLUMN, 0);
}

}  // namespace

void draw_parameter_screen(UiContext& ui, const char* title, const char* subtitle) {
    show_bottom_text(ui, text::PARAMETER_KEYS);
    draw_screen_frame(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(PARAMETER_DIVIDER_COLUMN, 5);
    ui.con.put_char(box::LIGHT_H_DOWN);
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
        default: {
            show_long_value(ui, r.value, r.width, 1);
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
        int16_t value = r.value;
        int k = edit_field(ui, c.line, PARAMETER_VALUE_COLUMN, value, r.kind, r.minimum, r.maximum, r.width,
                           r.choice_texts, ALLOWED);
        if (k == key::ENTER) {
            if (value < r.minimum || value > r.maximum) {
                error_out_of_range(ui);
                select_list_window(ui, list);
                continue;
            }
            r.value = value;
        }
        if (is_move_key(k) == 1) {
            // Left and Up move up; Right, Down and Enter down; Home and End stay.
            draw_parameter_row(ui, list, c.row, c.line, PARAMETER_VALUE_COLUMN, 0);
            const int top = c.row - c.line;
            scroll_list_move(ui, k, c.row, c.line, list.count, list.lines);
            if (list.divider_column > 0 && c.row - c.line != top) draw_list_divider(ui, list);
            continue;
        }
        if (screen_exit_test(ui, k) == 1) return leave_with(k);
        if (k == key::F1) {
            parameter_help(ui, list, c.row);
            select_list_window(ui, list);
        } else if (k == key::F2) {
            r.value = r.default_value;
        }
    }
}

}  // namespace velda
