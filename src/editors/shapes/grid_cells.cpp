/*
 * Draws, edits and steps between the cells of a grid without state of its own: the caller keeps
 * the values, the position and the window. Choice texts pass through FittedChoices for both
 * drawing and editing, so they are cut alike in either. grid_step only changes the position;
 * drawing the old and the new cell is left to the caller.
 */
#include "editors/shapes/grid_cells.h"

#include <algorithm>
#include <array>
#include <string>

#include "texts/co_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int MAX_CHOICES = 16;
constexpr int PROMPT_COLUMN = 45, PROMPT_ROW = 4, PROMPT_WIDTH = 15;

// A column's choice texts cut to what fits between its lines: the brackets
// take two of the room.
struct FittedChoices {
    std::array<std::string, MAX_CHOICES> texts;
    // These point into texts, so the object must stay in place while they are used; a copy would
    // still point at the old strings. The extra last entry stays null.
    std::array<const char*, MAX_CHOICES + 1> pointers{};
    FittedChoices(const GridColumn& col, int room) {
        const size_t fit = static_cast<size_t>(std::max(room - 2, 0));
        // Texts are indexed by the value itself, from 0: max_value 3 gives four texts even if
        // min_value is 1.
        const int count = std::min(static_cast<int>(col.max_value) + 1, MAX_CHOICES);
        for (int i = 0; col.choices && i < count; ++i) {
            texts[i] = std::string(col.choices[i] ? col.choices[i] : "").substr(0, fit);
            pointers[i] = texts[i].c_str();
        }
    }
};

}  // namespace

void draw_grid_cell(UiContext& ui, const GridColumn& col, int16_t value, int line, int x, int room, bool current) {
    const int offset = current ? 1 : 0;
    switch (col.kind) {
    case FIELD_CHOICE: {
        const FittedChoices fitted(col, room);
        const int width = std::min(static_cast<int>(col.width), room - 2);
        // A value outside the texts (a foreign file, 255 for none) shows no text.
        const int index = in_column_range(col, value) ? value : -1;
        show_choice(ui, line, x, index, width, fitted.pointers.data(), offset, current ? 1 : 0);
        ui.con.gotoxy(x, line);
        break;
    }
    case FIELD_DIGIT:
        set_colour(ui, COLOUR_WORK + offset);
        // The opening mark goes one column before x, so the digit itself lands on x, where the
        // cursor then returns.
        ui.con.gotoxy(x - 1, line);
        show_digit(ui, value, current ? 1 : 0);
        ui.con.gotoxy(x, line);
        break;
    default: {
        set_colour(ui, COLOUR_WORK + offset);
        // The room starts at x - 1 but the number at x, so room 7 leaves it 6 columns.
        show_number_at(ui, value, x, line, std::min(static_cast<int>(col.width), room - 1));
        break;
    }
    }
}

int edit_grid_cell(UiContext& ui, const GridColumn& col, int16_t& value, int line, int x, int room,
                   KeyList allowed) {
    const FittedChoices fitted(col, room);
    const int width = col.kind == FIELD_CHOICE ? std::min(static_cast<int>(col.width), room - 2) : col.width;
    return edit_field(ui, line, x, value, col.kind, col.min_value, col.max_value, width, fitted.pointers.data(),
                      allowed);
}

void show_range_prompt(UiContext& ui, const GridColumn& col) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(PROMPT_COLUMN, PROMPT_ROW);
    // Cleared before the kind is tested, so moving to a choice column also removes the range shown
    // for the previous one.
    put_blanks(ui, PROMPT_WIDTH);
    if (col.kind != FIELD_DIGIT && col.kind != FIELD_NUMBER) return;
    ui.con.gotoxy(PROMPT_COLUMN, PROMPT_ROW);
    ui.con.put_textf(text::RANGE_PROMPT_FORMAT, text::RANGE_WORD, col.min_value, col.max_value);
}

bool grid_step(int key, GridPosition& p, int rows, int columns) {
    const GridPosition before = p;
    switch (key) {
    case key::RIGHT:
    case key::ENTER:
        // With 5 columns, Right from row 3, column 4 goes to row 4, column 0; on the last row it
        // stays there and the result is false.
        if (p.column < columns - 1)
            ++p.column;
        else if (p.row < rows - 1)
            p = {p.row + 1, 0};
        break;
    case key::LEFT:
        if (p.column > 0)
            --p.column;
        else if (p.row > 0)
            p = {p.row - 1, columns - 1};
        break;
    case key::UP:
        if (p.row > 0) --p.row;
        break;
    case key::DOWN:
        if (p.row < rows - 1) ++p.row;
        break;
    default: break;
    }
    return p.row != before.row || p.column != before.column;
}

}  // namespace velda
