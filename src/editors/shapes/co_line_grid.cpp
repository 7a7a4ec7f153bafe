/*
 * Edits a table of values with one row for each CO line and one column for each entry of the
 * caller's descriptor. The loop highlights a cell, lets a copy of its value be edited, stores it
 * on Enter if it is in range, and then moves, pages or leaves by the key. The state holds the CO
 * line, its window line and the column; the page's first CO line is worked out from the first two,
 * so these must change together. Values go straight into the caller's rows, and a copy made on
 * entry shows at the end which CO lines changed.
 */
#include "editors/shapes/co_line_grid.h"

#include <cstdio>

#include "texts/co_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN,
                           key::F1, key::F2,   key::F3,   key::F4,    key::F10,  0};

// Headings take rows 7 and 8. The twelve rows of a page run from 10 to 21, just inside the box's
// bottom at 22.
constexpr int BOX_TOP = 6, HEADING_ROW = 7, HEADING_LINE_ROW = 9, FIRST_ROW = 10, BOX_BOTTOM = 22;
constexpr int PAGE = CO_GRID_LINES;
constexpr int LAST_PAGE_FROM = CO_LINES - PAGE;  // 84: the page shown from "85"

// One run of the grid: the descriptor with what follows from it.
struct Grid {
    // A reference, so the descriptor must outlive the Grid.
    const CoLineGrid& g;
    int columns;
    int count;  // co_line_count, within 1..96

    int width() const { return g.window_right - g.window_left + 1; }
    int value_x(int n) const { return g.first_value_column + n * g.column_width; }
    // Window column of the line before value column n (n = columns: the box's right edge).
    int line_x(int n) const { return g.first_value_column - 2 + n * g.column_width; }
    // The cells between two column lines: with the first value column at 8 and a width of 10, the
    // lines at 6 and 16 leave 7 to 15, nine cells.
    int room() const { return g.column_width - 1; }
    const GridColumn& column(int n) const { return g.columns[static_cast<size_t>(n)]; }
};

void select_grid_window(UiContext& ui, const Grid& grid) {
    ui.con.window(grid.g.window_left, FIRST_ROW, grid.g.window_right, FIRST_ROW + PAGE - 1);
}

// Screen column of a window column.
int screen_x(const Grid& grid, int x) { return grid.g.window_left - 1 + x; }

// Works in screen columns, while the descriptor's positions count within the window, hence the
// conversions with screen_x. The line after the CO number is double and has its own joints; the
// others are light.
void draw_box_and_headings(UiContext& ui, const Grid& grid) {
    const int left = grid.g.window_left - 1, right = grid.g.window_right + 1;
    draw_box(ui, left, BOX_TOP, right, BOX_BOTTOM, true, 0);
    ui.con.gotoxy(left, HEADING_LINE_ROW);
    ui.con.put_char(box::DOUBLE_V_LIGHT_RIGHT);
    draw_hline(ui, left + 1, HEADING_LINE_ROW, right - 1, box::LIGHT_H);
    ui.con.gotoxy(right, HEADING_LINE_ROW);
    ui.con.put_char(box::DOUBLE_V_LIGHT_LEFT);
    for (int n = 0; n < grid.columns; ++n) {
        const int x = screen_x(grid, grid.line_x(n));
        const bool first = n == 0;
        draw_vline(ui, x, BOX_TOP + 1, BOX_BOTTOM - 1, first ? box::DOUBLE_V : box::LIGHT_V);
        // The joints go on last, over the horizontal lines and the vertical line that crosses the
        // heading row. Each joint belongs to the row of the same index below.
        const uint8_t joints[3] = {first ? box::DOUBLE_H_DOWN : box::DOUBLE_H_DOWN_LIGHT,
                                   first ? box::LIGHT_H_CROSS_DOUBLE : box::LIGHT_CROSS,
                                   first ? box::DOUBLE_H_UP : box::DOUBLE_H_UP_LIGHT};
        const int rows[3] = {BOX_TOP, HEADING_LINE_ROW, BOX_BOTTOM};
        for (int j = 0; j < 3; ++j) {
            ui.con.gotoxy(x, rows[j]);
            ui.con.put_char(joints[j]);
        }
    }
    for (int h = 0; h < 2; ++h) {
        put_at(ui, screen_x(grid, 1), HEADING_ROW + h, text::CO_NUMBER_HEADING[h]);
        for (int n = 0; n < grid.columns; ++n)
            put_at(ui, screen_x(grid, grid.value_x(n) - 1), HEADING_ROW + h, grid.column(n).heading[h]);
    }
}

// Window line `line` showing CO line `co`: its number, the column lines and
// its values; blank past the configured CO lines.
void draw_row(UiContext& ui, const Grid& grid, const CoGridRows& rows, int co, int line) {
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(1, line);
    put_blanks(ui, grid.width());
    for (int n = 0; n < grid.columns; ++n) {
        ui.con.gotoxy(grid.line_x(n), line);
        ui.con.put_char(n == 0 ? box::DOUBLE_V : box::LIGHT_V);
    }
    // The column lines are already drawn here, so they run on through blank rows; returning now
    // also keeps CO lines past the end from being looked up in rows.
    if (co >= grid.count) return;
    char number[16];
    std::snprintf(number, sizeof number, " %02d ", co + 1);
    ui.con.gotoxy(1, line);
    ui.con.put_text(number);
    for (int n = 0; n < grid.columns; ++n)
        draw_grid_cell(ui, grid.column(n), rows[static_cast<size_t>(co)][static_cast<size_t>(n)], line,
                       grid.value_x(n), grid.room(), false);
}

void draw_page(UiContext& ui, const Grid& grid, const CoGridRows& rows, int top) {
    for (int line = 1; line <= PAGE; ++line) draw_row(ui, grid, rows, top + line - 1, line);
}

void draw_screen(UiContext& ui, const Grid& grid, const CoGridRows& rows, const CoLineGridState& s) {
    draw_editor_frame(ui, text::CO_LINE_GRID_KEYS, grid.g.menu_name, grid.g.title);
    draw_box_and_headings(ui, grid);
    select_grid_window(ui, grid);
    draw_page(ui, grid, rows, s.co - s.line + 1);
}

// Puts the cursor's CO line on the page, scrolling by one line at the
// window's edges and redrawing the page after a longer jump.
void follow_cursor(UiContext& ui, const Grid& grid, const CoGridRows& rows, CoLineGridState& s, int top) {
    int new_top = top;
    if (s.co < top) new_top = s.co;
    if (s.co > top + PAGE - 1) new_top = s.co - PAGE + 1;
    s.line = s.co - new_top + 1;
    if (new_top == top) return;
    if (new_top == top - 1) {
        ui.con.gotoxy(1, 1);
        ui.con.insert_line();
        draw_row(ui, grid, rows, new_top, 1);
    } else if (new_top == top + 1) {
        ui.con.gotoxy(1, 1);
        ui.con.delete_line();
        draw_row(ui, grid, rows, new_top + PAGE - 1, PAGE);
    } else {
        draw_page(ui, grid, rows, new_top);
    }
}

// PgUp / PgDn outside a walk: a page back or on, the cursor to its first row.
void turn_page(UiContext& ui, const Grid& grid, const CoGridRows& rows, CoLineGridState& s, int k) {
    int co = s.co;
    if (k == key::PGUP) {
        if (co < PAGE) return;
        co -= PAGE;
    } else {
        // From 71 the page goes to 83; from 72 on it goes to 84, so that twelve rows are still
        // left to show.
        co = co >= LAST_PAGE_FROM - PAGE ? LAST_PAGE_FROM : co + PAGE;
        // Never onto a CO line the system does not have: a value typed there
        // would be neither marked nor written.
        if (co >= grid.count || co == s.co) return;
    }
    s.co = co;
    s.line = 1;
    draw_page(ui, grid, rows, co);
}

void record_changes(EditorContext& ctx, const Grid& grid, const CoGridRows& rows, const CoGridRows& before) {
    for (int co = 0; co < grid.count; ++co) {
        const auto& now = rows[static_cast<size_t>(co)];
        const auto& was = before[static_cast<size_t>(co)];
        // Compares the columns in use with the values on entry, so a value changed and put back
        // marks nothing.
        if (std::equal(now.begin(), now.begin() + grid.columns, was.begin())) continue;
        ctx.changes.co_line_changed[static_cast<size_t>(co)] = 1;
        ctx.changes.mark(grid.g.modified_flag);
    }
}

}  // namespace

ScreenResult co_line_grid(EditorContext& ctx, CoLineGridState& s, const CoLineGrid& descriptor, CoGridRows& rows,
                          std::span<const int16_t> defaults) {
    // The smallest of the three limits, so each column shown has a descriptor entry, a default and
    // a place in the row.
    const int columns = std::min({static_cast<int>(descriptor.columns.size()), static_cast<int>(defaults.size()),
                                  MAX_GRID_COLUMNS});
    if (columns <= 0) return ScreenResult::unavailable;
    // At least one CO line is assumed, so the cursor has a row to stand on even when the
    // configuration says 0.
    const Grid grid{descriptor, columns, std::clamp(ctx.config.co_line_count, 1, CO_LINES)};
    UiContext& ui = ctx.ui;

    // A screen resumed before it was ever shown is drawn as a fresh one.
    const bool resume = s.drawn && ctx.resume_flag == 1;
    if (!resume) s = CoLineGridState{};
    s.co = std::clamp(s.co, 0, grid.count - 1);
    s.column = std::clamp(s.column, 0, columns - 1);
    s.line = std::clamp(s.line, 1, std::min(PAGE, s.co + 1));
    if (resume) {
        select_grid_window(ui, grid);
        draw_page(ui, grid, rows, s.co - s.line + 1);
    } else {
        draw_screen(ui, grid, rows, s);
        s.drawn = true;
    }

    const CoGridRows before = rows;
    // Set for the length of the loop and cleared behind it; the break on an exit key is the loop's
    // one way out.
    ui.screen_pages_itself = 1;
    ScreenResult result = ScreenResult::menu;
    for (;;) {
        const GridColumn& col = grid.column(s.column);
        auto& row = rows[static_cast<size_t>(s.co)];
        int16_t& cell = row[static_cast<size_t>(s.column)];
        show_range_prompt(ui, col);
        select_grid_window(ui, grid);
        draw_grid_cell(ui, col, cell, s.line, grid.value_x(s.column), grid.room(), true);
        // Editing a copy leaves the cell alone until Enter brings a value in range. Leaving the
        // field with another key drops what was typed.
        int16_t value = cell;
        const int k = edit_grid_cell(ui, col, value, s.line, grid.value_x(s.column), grid.room(), ALLOWED);
        if (k == key::ENTER) {
            if (!in_column_range(col, value)) {
                error_out_of_range(ui);
                // The refused value is dropped: the next pass shows and edits the cell's old
                // value.
                continue;
            }
            cell = value;
        }
        // Taken before the cursor moves, as follow_cursor needs the top of the page now on the
        // screen.
        const int top = s.co - s.line + 1;
        switch (k) {
        case key::ENTER:
        case key::RIGHT:
        case key::LEFT:
        case key::UP:
        case key::DOWN: {
            // Drawn after the value is stored, so the row shows it, and without the highlight
            // before the cursor goes elsewhere.
            draw_row(ui, grid, rows, s.co, s.line);
            GridPosition p{s.co, s.column};
            if (grid_step(k, p, grid.count, columns)) {
                s.co = p.row;
                s.column = p.column;
                follow_cursor(ui, grid, rows, s, top);
            }
            continue;
        }
        case key::F1:
            // Help topics run by column: the third column shows topic_base + 2.
            ui.show_help(descriptor.topic_base + s.column);
            draw_screen(ui, grid, rows, s);
            continue;
        case key::F2:
            if (s.column < static_cast<int>(defaults.size())) cell = defaults[static_cast<size_t>(s.column)];
            continue;
        case key::F3:
            if (s.co > 0) {
                // Copies the whole row of the CO line above, not just the cell, so the whole row
                // is drawn again. The first CO line has none above and stays as it is.
                row = rows[static_cast<size_t>(s.co - 1)];
                draw_row(ui, grid, rows, s.co, s.line);
            }
            continue;
        default: break;
        }
        const int exit = screen_exit_test(ui, k);
        if (exit == 1) {
            result = leave_with(k);
            break;
        }
        if (exit == -3 && (k == key::PGUP || k == key::PGDN)) {
            // Takes off the highlight first, as turn_page returns without drawing when there is no
            // page to go to.
            draw_row(ui, grid, rows, s.co, s.line);
            turn_page(ui, grid, rows, s, k);
        } else if (exit == -3) {
            beep_error(ui);
        }
    }
    ui.screen_pages_itself = 0;
    record_changes(ctx, grid, rows, before);
    return result;
}

}  // namespace velda
