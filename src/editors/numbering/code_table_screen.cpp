/*
 * Runs an editor for a handful of numbering-plan code tables, showing one at a time. The run
 * function owns the key loop: it switches tables, fills the current one from typed ranges or
 * empties it, while the view class only paints the slots it is given. Edits go straight into the
 * live numbering tables, so there is no commit step and no undo; copies taken on entry serve only
 * to detect a change. On leaving, the plan is rebuilt first, then the tables are compared and the
 * modification flag is set.
 */
#include "editors/numbering/code_table_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "database/numbering_plan.h"
#include "editors/numbering/numbering_screen_parts.h"
#include "platform/keyboard.h"
#include "texts/numbering_texts.h"
#include "ui/box_chars.h"
#include "ui/range_dialog.h"
#include "ui/screen.h"

namespace velda {

namespace {

// The window is 67 columns wide, and a grid needs column_step * columns + 1 of them: 16 * 4 + 1 =
// 65 for the group tables, 7 * 8 + 1 = 57 for the CO tables.
constexpr int TABLE_LEFT = 7, TABLE_TOP = 7, TABLE_RIGHT = 73, TABLE_BOTTOM = 22;
constexpr int HEADING_ROW = 6;
constexpr int LABEL_OFFSET = 2;  // from a grid column's line to its label
// Length of each comparison copy. No table may have more slots than this, or the copy made on
// entry would run past its array.
constexpr int MAX_SLOTS = CO_LINE_CODES;
constexpr int MAX_TYPES = 4;

// Division rounded up, so a partly filled last column still fits: 10 slots in 4 columns give 9 / 4
// + 1 = 3 rows.
int rows_of(const CodeTableType& type) { return (type.table.slots - 1) / type.columns + 1; }

// A view of the live slots, not a copy: writing through it changes the numbering tables. It relies
// on a table's slots lying side by side from its first plan index.
std::span<CodeSlot> slots_of(NumberingTables& t, const CodeTableType& type) {
    return {plan_slot(t, type.table.first_plan_index), static_cast<size_t>(type.table.slots)};
}

class CodeTableView {
public:
    CodeTableView(UiContext& ui, const CodeTableScreen& screen) : ui_(ui), screen_(screen) {}

    void draw_headings(int current) {
        full_screen_window(ui_);
        for (int i = 0; i < static_cast<int>(screen_.types.size()); ++i) {
            set_colour(ui_, i == current ? COLOUR_EDIT : COLOUR_WORK);
            put_at(ui_, screen_.types[i].heading_column, HEADING_ROW, screen_.types[i].heading);
        }
    }

    // Leaves the table window in force. In redraw, draw_headings goes first and switches back to
    // the full screen, so its row and column numbers hold.
    void draw_table(const CodeTableType& type, std::span<const CodeSlot> slots) {
        ui_.con.window(TABLE_LEFT, TABLE_TOP, TABLE_RIGHT, TABLE_BOTTOM);
        set_colour(ui_, COLOUR_WORK);
        ui_.con.clear_window();
        draw_lines(type);
        const int rows = rows_of(type);
        for (int c = 0; c < type.columns; ++c) {
            const int x = screen_.column_step * c + 1;
            if (type.word) put_at(ui_, x + LABEL_OFFSET, type.top - 2, type.word);
            put_at(ui_, x + screen_.code_offset - 1, type.top - 2, text::CODE_WORD);
        }
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            // Slots run down a column before moving right. With 3 rows and a step of 16, slot 4
            // falls in column 1, second row, at x = 17.
            const int x = screen_.column_step * (i / rows) + 1, y = type.top + i % rows;
            char cell[16];
            if (type.label) {
                std::snprintf(cell, sizeof cell, "%s%2d", type.label, i + 1);
                put_at(ui_, x + LABEL_OFFSET, y, cell);
            }
            const CodeSlot& slot = slots[static_cast<size_t>(i)];
            // Pads and cuts to exactly four characters, so columns stay aligned. The temporary
            // string lives until the call ends, which keeps its c_str() valid.
            std::snprintf(cell, sizeof cell, "%-4.4s", slot_is_empty(slot) ? "" : std::string(slot_text(slot)).c_str());
            put_at(ui_, x + screen_.code_offset, y, cell);
        }
    }

private:
    // The grid's box: a line before every column, one between a label and its
    // code, the heads between a top edge and a divider.
    void draw_lines(const CodeTableType& type) {
        const int rows = rows_of(type);
        const int top = type.top - 3, divider = type.top - 1, bottom = type.top + rows;
        const int right = screen_.column_step * type.columns + 1;
        draw_hline(ui_, 1, top, right, box::LIGHT_H);
        draw_hline(ui_, 1, divider, right, box::LIGHT_H);
        draw_hline(ui_, 1, bottom, right, box::LIGHT_H);
        // The line is drawn through the divider first and the junctions are put over it
        // afterwards; the other order would erase the crossings.
        const auto vertical = [&](int x) {
            draw_vline(ui_, x, top + 1, bottom - 1, box::LIGHT_V);
            const bool left = x == 1, last = x == right;
            draw_hline(ui_, x, top, x, left ? box::LIGHT_DOWN_RIGHT : last ? box::LIGHT_DOWN_LEFT : box::LIGHT_H_DOWN);
            draw_hline(ui_, x, divider, x, left ? box::LIGHT_V_RIGHT : last ? box::LIGHT_V_LEFT : box::LIGHT_CROSS);
            draw_hline(ui_, x, bottom, x, left ? box::LIGHT_UP_RIGHT : last ? box::LIGHT_UP_LEFT : box::LIGHT_H_UP);
        };
        for (int c = 0; c <= type.columns; ++c) vertical(screen_.column_step * c + 1);
        // Two columns before the code, leaving the one between for the start of the code's head:
        // with an offset of 11 the first separator is at 10, the head at 11 and the codes at 12.
        if (type.label)
            for (int c = 0; c < type.columns; ++c) vertical(screen_.column_step * c + 1 + screen_.code_offset - 2);
    }

    UiContext& ui_;
    const CodeTableScreen& screen_;
};

}  // namespace

ScreenResult run_code_table_screen(EditorContext& ctx, CodeTableState& state, const CodeTableScreen& screen) {
    UiContext& ui = ctx.ui;
    NumberingTables& t = ctx.db.numbering;
    const int count = static_cast<int>(screen.types.size());
    // Later steps depend on this: a count of 0 would break the clamp and the modulo, and more than
    // MAX_TYPES would overrun the copies.
    if (count == 0 || count > MAX_TYPES) return ScreenResult::unavailable;
    const auto draw_frame = [&] { draw_numbering_frame(ui, screen.title, text::CODE_TABLE_KEYS); };
    // The table last shown is kept only on a resume after an earlier drawing; otherwise the state
    // starts again at the first table.
    if (ctx.resume_flag != 1 || !state.drawn) {
        state = CodeTableState{};
        draw_frame();
        state.drawn = true;
    }
    state.type = std::clamp(state.type, 0, count - 1);
    ui.con.set_cursor_shape(CursorShape::hidden);

    // Every table is copied, not just the one shown, because the user can switch tables and edit
    // several before leaving.
    std::array<std::array<CodeSlot, MAX_SLOTS>, MAX_TYPES> copies{};
    for (int i = 0; i < count; ++i)
        std::ranges::copy(slots_of(t, screen.types[i]), copies[static_cast<size_t>(i)].begin());

    CodeTableView view(ui, screen);
    const auto redraw = [&] {
        view.draw_headings(state.type);
        view.draw_table(screen.types[state.type], slots_of(t, screen.types[state.type]));
    };
    redraw();

    int k = 0;
    for (;;) {
        const CodeTableType& type = screen.types[state.type];
        const int c = ui.keys.read_byte();
        if (c == KEY_ENTER_BYTE) {
            CodeRangeTable ranges;
            if (read_code_range_dialog(ui, text::RANGE_LABEL, ranges) == 1) {
                const GenerateResult result = generate_codes(t, type.table, ranges);
                // Redrawing clears the table window, so it comes before the result is shown.
                redraw();
                show_generate_result(ui, result);
            }
            ui.con.set_cursor_shape(CursorShape::hidden);
            continue;
        }
        // A zero byte announces an extended key, whose code is read next.
        if (c != 0) continue;  // plain keys other than Enter do nothing here
        k = read_extended_key(ui);
        if (screen_exit_test(ui, k) == 1) break;
        switch (k) {
        case key::LEFT:
        case key::UP:
            // Adding count - 1 steps back without going negative: from table 0 of 4 it gives 3 % 4
            // = 3.
            state.type = (state.type + count - 1) % count;
            redraw();
            break;
        case key::RIGHT:
        case key::DOWN:
            state.type = (state.type + 1) % count;
            redraw();
            break;
        case key::F3:
            if (ask_one_key(ui, std::string(text::DELETE_CODES_ALL) + "(" + type.heading + ")")) {
                for (CodeSlot& slot : slots_of(t, type)) slot.fill(0);
                redraw();
            }
            break;
        case key::F1:
            ui.show_help(type.help_topic);
            redraw();
            break;
        default: break;
        }
    }

    // Done on every exit, even without edits, and ahead of the comparison, which therefore sees
    // the slots as the rebuild leaves them.
    build_numbering_plan(t);
    bool changed = false;
    // The copy is cut to the table's own slot count, since ranges of different length never
    // compare equal and an unedited table would count as changed.
    for (int i = 0; i < count; ++i)
        changed = changed || !std::ranges::equal(slots_of(t, screen.types[i]),
                                                 std::span(copies[static_cast<size_t>(i)]).first(
                                                     static_cast<size_t>(screen.types[i].table.slots)));
    if (changed) ctx.changes.mark(MOD_GROUP_CODES);
    return leave_with(k);
}

}  // namespace velda
