// WORLD TIME: 20 bins of nation code, area code and time offset, and each
// bin's twelve monthly temperatures on a screen of their own.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/system/system_screens.h"
#include "texts/system_screens_texts.h"
#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui/table_box.h"

namespace velda {

namespace {

// Keys that may end a field besides typing; the 0 closes the list. Both screens share it, but the
// temperature screen has no case for LEFT and RIGHT, so there they end in the beep.
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};
// Bins in view at once, equal to the height of the window in select_window (rows 10 to 21). With
// 20 bins the first line can thus show bin 8 at the latest.
constexpr int LINES = 12;
constexpr int LAST_ENTRY = WORLD_TIME_CITIES - 1;
constexpr int HELP_TOPIC = 105;

struct WorldColumn {
    int x;       // window column
    int width;
    int32_t maximum;
};
// In the order value_of expects: nation, area, offset. x counts from 1 inside the window, which
// starts at screen column 12, so the nation field at 7 stands in screen column 18.
constexpr WorldColumn COLUMNS[] = {{7, 3, 999}, {17, 4, 9999}, {27, 4, 23}};
constexpr int TEMP_MIN = -99, TEMP_MAX = 127;

void draw_frame(UiContext& ui) {
    draw_editor_frame(ui, text::DEFAULT_KEYS, text::SYSTEM_PARAMETERS_TITLE, text::WORLD_TIME_SUBTITLE);
}

// Returns a reference so that the same lookup serves reading, storing and comparing. Any column
// other than 0 or 1 yields the offset.
int32_t& value_of(WorldTimeEntry& e, int column) {
    return column == 0 ? e.nation_number : column == 1 ? e.area_number : e.time_offset;
}

bool empty_value(int32_t v) { return v == WORLD_TIME_EMPTY || v < 0; }

// One visit to the grid. It works on the remembered state by reference, so bin, column and scroll
// position outlive the object, and edits go straight into ctx.db.
class WorldTimeRun {
public:
    WorldTimeRun(EditorContext& ctx, WorldTimeState& st) : ctx_(ctx), ui_(ctx.ui), st_(st) {}

    ScreenResult run() {
        // Position is kept only if the screen has run before and the shell asks to resume;
        // otherwise it starts at bin 0, nation, top 0. The reset also clears drawn, hence the
        // assignment after it.
        if (!st_.drawn || ctx_.resume_flag == 0) st_ = WorldTimeState{};
        st_.drawn = true;
        draw();
        WorldTime before = ctx_.db.world_time;
        ScreenResult result = ScreenResult::menu;
        for (;;) {
            select_window();
            draw_entry(st_.entry);
            int32_t& v = value_of(entry(st_.entry), st_.column);
            const WorldColumn& c = COLUMNS[st_.column];
            // Editing works on a copy. The stored value changes only when act handles ENTER or F2,
            // so leaving a field with an arrow key drops what was typed.
            int32_t typed = v;
            int k;
            if (st_.column < 2) {
                k = edit_long(ui_, line_of(st_.entry), c.x, typed, c.width, ALLOWED);
            } else {
                int16_t offset = static_cast<int16_t>(v);
                k = edit_field(ui_, line_of(st_.entry), c.x, offset, FIELD_NUMBER, 0, 23, c.width, nullptr, ALLOWED);
                typed = offset;
            }
            select_window();
            if (screen_exit_test(ui_, k) == 1) {
                result = leave_with(k);
                break;
            }
            act(k, typed);
        }
        // The temperatures are compared by their own screen.
        bool changed = false;
        // Comparing with the copy taken on entry, instead of noting each edit, means a value
        // changed and then changed back marks nothing.
        for (int e = 0; e < WORLD_TIME_CITIES; ++e)
            for (int c = 0; c < 3; ++c)
                changed |= value_of(entry(e), c) != value_of(before.entries[static_cast<size_t>(e)], c);
        if (changed) ctx_.changes.mark(MOD_WORLD_TIME);
        return result;
    }

private:
    WorldTimeEntry& entry(int e) { return ctx_.db.world_time.entries[static_cast<size_t>(e)]; }
    int line_of(int e) const { return e - st_.top + 1; }
    void select_window() { ui_.con.window(12, 10, 45, 21); }

    void draw() {
        draw_frame(ui_);
        static constexpr int SINGLES[] = {26, 36}, DOUBLES[] = {16};
        static constexpr TableHeading HEADINGS[] = {
            {12, 0, text::WORLD_HEAD_BIN},    {12, 1, text::WORLD_HEAD_NO},
            {17, 0, text::WORLD_HEAD_NATION}, {17, 1, text::WORLD_HEAD_CODE},
            {27, 0, text::WORLD_HEAD_AREA},   {27, 1, text::WORLD_HEAD_CODE},
            {37, 0, text::WORLD_HEAD_TIME},   {37, 1, text::WORLD_HEAD_OFFSET},
        };
        draw_table_box(ui_, {.left = 11, .top = 6, .right = 46, .bottom = 22, .separators = SINGLES,
                             .double_separators = DOUBLES, .heading_rows = 2, .headings = HEADINGS});
        draw_page();
    }

    void draw_page() {
        select_window();
        for (int e = st_.top; e < st_.top + LINES && e < WORLD_TIME_CITIES; ++e) draw_entry(e);
    }

    void draw_entry(int e) {
        char line[16];
        std::snprintf(line, sizeof line, " %02d ", e);
        set_colour(ui_, COLOUR_WORK);
        put_at(ui_, 1, line_of(e), line);
        for (int c = 0; c < 3; ++c) {
            const int32_t v = value_of(entry(e), c);
            std::string s = empty_value(v) ? "" : std::to_string(v);
            // Padding to the full width wipes what a longer value left behind: 7 after 123 is
            // written as "7" and two blanks.
            s.resize(static_cast<size_t>(COLUMNS[c].width), ' ');
            set_colour(ui_, e == st_.entry && c == st_.column ? COLOUR_EDIT : COLOUR_WORK);
            put_at(ui_, COLUMNS[c].x, line_of(e), s);
        }
    }

    // The state is updated before drawing because draw_entry takes the highlight from it;
    // redrawing the old bin then removes its highlight, and run draws the new one.
    void go(int e, int column) {
        const int was = st_.entry;
        st_.entry = std::clamp(e, 0, LAST_ENTRY);
        st_.column = column;
        if (st_.entry < st_.top || st_.entry >= st_.top + LINES) {
            // Scrolls just far enough: moving down to bin 12 with top 0 gives 12 - 12 + 1 = 1, so
            // bin 12 lands on the last line. Moving above the view makes that bin the first line.
            st_.top = std::clamp(st_.entry < st_.top ? st_.entry : st_.entry - LINES + 1, 0,
                                 WORLD_TIME_CITIES - LINES);
            draw_page();
        } else {
            draw_entry(was);
        }
    }

    // Going right from the offset opens the bin's temperatures, then moves to the next bin's
    // nation; at bin 19 it stays on that bin. The key that closed the temperatures is dropped, so
    // F10 there leads back to the grid.
    void next_entry() {
        WorkAreaBuffer saved;
        save_work_area(ui_, saved);
        (void)temperature_screen(ctx_, st_.entry);
        restore_work_area(ui_, saved);
        show_bottom_text(ui_, text::DEFAULT_KEYS);
        select_window();
        go(std::min(st_.entry + 1, LAST_ENTRY), 0);
    }

    void act(int k, int32_t typed) {
        switch (k) {
            case key::ENTER: {
                const bool empty = typed == LONG_EMPTY || typed == -1;
                // An empty nation or area is accepted and stored as WORLD_TIME_EMPTY, but the
                // offset must have a value. 24 is refused there, its maximum being 23.
                if ((empty && st_.column == 2) || (!empty && (typed < 0 || typed > COLUMNS[st_.column].maximum))) {
                    error_out_of_range(ui_);
                    return;
                }
                value_of(entry(st_.entry), st_.column) = empty ? WORLD_TIME_EMPTY : typed;
                [[fallthrough]];
            }
            case key::RIGHT:
                if (st_.column < 2) go(st_.entry, st_.column + 1);
                else next_entry();
                break;
            case key::LEFT:
                if (st_.column > 0) go(st_.entry, st_.column - 1);
                else if (st_.entry > 0) go(st_.entry - 1, 2);
                break;
            case key::UP: go(st_.entry - 1, st_.column); break;
            case key::DOWN: go(st_.entry + 1, st_.column); break;
            case key::F1: ui_.show_help(HELP_TOPIC); break;
            // Needs no drawing here: run redraws the current bin at the top of its loop.
            case key::F2: value_of(entry(st_.entry), st_.column) = st_.column == 2 ? 0 : WORLD_TIME_EMPTY; break;
            default: beep_error(ui_); break;
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    WorldTimeState& st_;
};

}  // namespace

int temperature_screen(EditorContext& ctx, int e) {
    UiContext& ui = ctx.ui;
    auto& temps = ctx.db.world_time.entries[static_cast<size_t>(std::clamp(e, 0, LAST_ENTRY))].temperature;
    const WorldTime before = ctx.db.world_time;
    draw_frame(ui);
    static constexpr int DOUBLES[] = {20};
    static constexpr TableHeading HEADINGS[] = {{12, 0, text::WORLD_HEAD_MONTH}, {21, 0, text::WORLD_HEAD_TEMP}};
    draw_table_box(ui, {.left = 11, .top = 6, .right = 36, .bottom = 22, .double_separators = DOUBLES,
                        .heading_rows = 2, .headings = HEADINGS});
    ui.con.window(12, 10, 35, 21);
    auto draw_month = [&](int m, bool current) {
        char line[16];
        std::snprintf(line, sizeof line, " %02d ", m + 1);
        set_colour(ui, COLOUR_WORK);
        put_at(ui, 1, m + 1, line);
        set_colour(ui, current ? COLOUR_EDIT : COLOUR_WORK);
        ui.con.gotoxy(11, m + 1);
        show_number_at(ui, temps[static_cast<size_t>(m)], 11, m + 1, 4);
    };
    for (int m = 0; m < WORLD_TIME_MONTHS; ++m) draw_month(m, false);
    int month = 0;
    int k;
    for (;;) {
        ui.con.window(12, 10, 35, 21);
        draw_month(month, true);
        int16_t v = temps[static_cast<size_t>(month)];
        k = edit_field(ui, month + 1, 11, v, FIELD_NUMBER, TEMP_MIN, TEMP_MAX, 4, nullptr, ALLOWED);
        ui.con.window(12, 10, 35, 21);
        // Redraws the stored number without highlight, which also removes a typed value that was
        // not confirmed by ENTER.
        draw_month(month, false);
        if (k == key::ESC) break;
        const int exit = screen_exit_test(ui, k);
        // PgUp and PgDn close this screen even when the exit test answers -2. The key goes back to
        // the caller.
        if (exit == 1 || (exit == -2 && (k == key::PGUP || k == key::PGDN))) break;
        switch (k) {
            case key::ENTER:
                if (v < TEMP_MIN || v > TEMP_MAX) {
                    error_out_of_range(ui);
                    continue;
                }
                temps[static_cast<size_t>(month)] = v;
                draw_month(month, false);  // drawn above with the value it had
                [[fallthrough]];
            case key::DOWN: month = std::min(month + 1, WORLD_TIME_MONTHS - 1); break;
            case key::UP: month = std::max(month - 1, 0); break;
            case key::F1: ui.show_help(HELP_TOPIC); break;
            case key::F2: temps[static_cast<size_t>(month)] = 0; break;
            default: beep_error(ui); break;
        }
    }
    // Compares the whole record, because the grid's own check covers its three columns and would
    // miss a changed temperature.
    if (ctx.db.world_time != before) ctx.changes.mark(MOD_WORLD_TIME);
    return k;
}

ScreenResult world_time_screen(EditorContext& ctx) { return WorldTimeRun(ctx, ctx.state.system.world_time).run(); }

}  // namespace velda
