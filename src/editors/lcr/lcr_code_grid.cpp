/*
 * Draws a set of short codes as numbered entries in a ruled box and lets the user edit them in
 * place until a key leaves the screen. Each cell points at the caller's own text buffer, so an
 * accepted code is in the database at once, while the modified flags wait until exit. The small
 * helpers turn an entry index into screen positions, and both drawing and the edit field rely on
 * them. The caller's state carries the current entry and whether the frame was drawn from one run
 * to the next.
 */
#include "editors/lcr/lcr_code_grid.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "texts/lcr_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui/table_box.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::F1, key::F2, key::F10, key::PGUP, key::PGDN, 0};
constexpr int MAX_CODE_WIDTH = 31;
constexpr int MAX_GRID_COLUMNS = 8;

int box_right(const CodeGridLayout& l) { return l.left + l.step * l.columns; }
// Three rows (border, headings, line) precede the entries: top 7 with 12 rows puts entries on 10
// to 21 and the bottom border on 22.
int box_bottom(const CodeGridLayout& l) { return l.top + 3 + l.rows; }

// Double lines between the columns, and in each column a single line between
// an entry's number and its code, from the heading line down.
void draw_grid_box(UiContext& ui, const CodeGridLayout& l) {
    std::array<int, MAX_GRID_COLUMNS> between{}, dividers{};
    const int columns = std::min(l.columns, MAX_GRID_COLUMNS);
    for (int i = 0; i < columns; ++i) {
        if (i > 0) between[static_cast<size_t>(i - 1)] = l.left + i * l.step;
        dividers[static_cast<size_t>(i)] = l.left + i * l.step + l.separator_offset;
    }
    const size_t n = static_cast<size_t>(columns);
    draw_table_box(ui, {.left = l.left,
                        .top = l.top,
                        .right = box_right(l),
                        .bottom = box_bottom(l),
                        .dividers = std::span<const int>(dividers.data(), n),
                        .double_separators = std::span<const int>(between.data(), n > 0 ? n - 1 : 0)});
    for (int i = 0; i < l.columns; ++i) put_at(ui, l.left + i * l.step + l.heading_offset, l.top + 1, l.headings[i]);
    if (l.captions && l.columns_per_caption > 0) {
        for (int g = 0; g * l.columns_per_caption < l.columns; ++g) {
            const int span = l.step * l.columns_per_caption;
            const int len = static_cast<int>(std::strlen(l.captions[g]));
            // With left 4 and four columns of step 9, a 7-character caption over the second group
            // starts at 4 + 36 + 14 + 1 = 55.
            put_at(ui, l.left + g * span + (span - len) / 2 + 1, l.top - 1, l.captions[g]);
        }
    }
}

// Entries run down a column first: with left 5, step 14, separator offset 6 and 12 rows, entry 13
// has its code at column 26, in the second row.
int code_column(const CodeGridLayout& l, int entry) {
    return l.left + (entry / l.rows) * l.step + l.separator_offset + 1;
}
int entry_row(const CodeGridLayout& l, int entry) { return l.top + 3 + entry % l.rows; }

int text_length(const char* text, int width) {
    int n = 0;
    while (n < width && text[n] != 0) ++n;
    return n;
}

void draw_entry(UiContext& ui, const CodeGrid& grid, const CodeGridCell& cell, int entry, bool current) {
    const CodeGridLayout& l = grid.layout;
    const int y = entry_row(l, entry);
    set_colour(ui, current ? COLOUR_EDIT : COLOUR_WORK);
    char number[16];
    // Numbering restarts with each table: at 40 entries per table, entry 40 shows 1.
    std::snprintf(number, sizeof number, "%*d", l.number_digits, entry % grid.entries_per_table + 1);
    put_at(ui, l.left + (entry / l.rows) * l.step + l.number_offset, y, number);
    const int n = text_length(cell.text, l.code_width);
    put_at(ui, code_column(l, entry), y, std::string(cell.text, static_cast<size_t>(n)));
    // Blanks wipe the tail of a longer code shown here before.
    put_blanks(ui, l.code_width - n);
    ui.con.gotoxy(code_column(l, entry), y);
}

// Clears width + 1 bytes before copying, so the code stays terminated and no old characters remain
// behind it. The source must therefore not be the cell's own buffer. A null text empties the
// entry; a longer one is cut to width.
void store_text(const CodeGridCell& cell, int width, const char* text) {
    const size_t n = text ? std::min(std::strlen(text), static_cast<size_t>(width)) : 0;
    std::memset(cell.text, 0, static_cast<size_t>(width) + 1);
    if (n > 0) std::memcpy(cell.text, text, n);
}

}  // namespace

ScreenResult run_code_grid(EditorContext& ctx, CodeGridState& state, const CodeGrid& grid,
                           std::span<const CodeGridCell> cells, std::span<const int> flags) {
    UiContext& ui = ctx.ui;
    const CodeGridLayout& l = grid.layout;
    const int count = std::min(static_cast<int>(cells.size()), l.columns * l.rows);
    const int width = std::clamp(l.code_width, 0, MAX_CODE_WIDTH);
    // An empty grid would give the clamp below an upper bound of -1, and entries_per_table is a
    // divisor in draw_entry.
    if (count <= 0 || grid.entries_per_table <= 0) return ScreenResult::unavailable;

    const bool resume = state.drawn && ctx.resume_flag == 1;
    if (!resume) {
        draw_editor_frame(ui, text::CODE_GRID_KEYS, grid.menu_name, grid.title);
        draw_grid_box(ui, l);
        state.drawn = true;
    }
    if (!resume || !grid.resume_keeps_entry) state.entry = 0;
    state.entry = std::clamp(state.entry, 0, count - 1);
    full_screen_window(ui);
    for (int e = 0; e < count; ++e) draw_entry(ui, grid, cells[static_cast<size_t>(e)], e, false);

    // Snapshot for the comparison on exit: a code changed and then put back leaves its flag
    // unmarked.
    std::vector<std::string> before;
    for (int e = 0; e < count; ++e) before.emplace_back(cells[static_cast<size_t>(e)].text, static_cast<size_t>(width) + 1);

    ScreenResult result = ScreenResult::menu;
    for (;;) {
        int& e = state.entry;
        const CodeGridCell& cell = cells[static_cast<size_t>(e)];
        draw_entry(ui, grid, cell, e, true);
        // Typing goes into a copy, so leaving the entry with Up, Down or Tab discards it; only
        // Enter stores.
        char buffer[MAX_CODE_WIDTH + 1] = {};
        std::memcpy(buffer, cell.text, static_cast<size_t>(text_length(cell.text, width)));
        const int k = edit_text(ui, entry_row(l, e), code_column(l, e), buffer, width, grid.char_class, ALLOWED);
        if (k == key::ENTER) store_text(cell, width, buffer);
        if (k == key::ENTER || k == key::DOWN || k == key::UP || k == key::TAB) {
            draw_entry(ui, grid, cell, e, false);
            if (k == key::UP) {
                if (e > 0) --e;
            } else if (k == key::TAB) {
                // With 5 columns of 12, entry 13 goes to 25 and entry 50 wraps to 2. If the next
                // column is too short for this row, the first column is used.
                const int next = ((e / l.rows + 1) % l.columns) * l.rows + e % l.rows;
                e = next < count ? next : e % l.rows;
            } else {
                e = (e + 1) % count;
            }
        } else if (k == key::F1) {
            ui.show_help(grid.topic);
            full_screen_window(ui);
        } else if (k == key::F2) {
            // The entry stays current, and the next pass redraws it and reloads the edit buffer
            // from the default.
            store_text(cell, width, cell.default_text);
        } else {
            const int exit = screen_exit_test(ui, k);
            if (exit == 1) {
                result = leave_with(k);
                break;
            }
            if (exit == -3) beep_error(ui);  // ESC and the rest; a refused PgUp/PgDn has beeped
        }
    }

    for (int e = 0; e < count; ++e) {
        const CodeGridCell& cell = cells[static_cast<size_t>(e)];
        const size_t t = static_cast<size_t>(cell.table);
        if (t < flags.size() && before[static_cast<size_t>(e)] != std::string(cell.text, static_cast<size_t>(width) + 1))
            ctx.changes.mark(flags[t]);
    }
    return result;
}

}  // namespace velda
