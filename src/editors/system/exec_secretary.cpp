// EXECUTIVE/SECRETARY: 24 pairs of stations, refused on leaving while a pair
// is incomplete or inconsistent.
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
#include "ui/station_entry.h"

namespace velda {

namespace {

// A key listed here that neither screen_exit_test nor the switch in executive_secretary_screen
// deals with ends in the switch's default and beeps.
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};
// The pairs stand in two blocks of twelve side by side, so this is both the line count of a block
// and the distance TAB jumps.
constexpr int HALF = 12;
constexpr int HELP_TOPIC = 75;

ExecSecretaryPair& pair_at(CustomerDatabase& db, int p) { return db.exec_secretary.pairs[static_cast<size_t>(p)]; }
// Returns a reference into the database, so an assignment through it changes the stored pair at
// once. Side 0 is the executive, any other value the secretary.
int16_t& side_of(ExecSecretaryPair& p, int side) { return side == 0 ? p.executive : p.secretary; }

int line_of(int pair) { return pair % HALF + 4; }
// Gives the column of the opening bracket: pair 0 has its fields at 14 and 24, pair 12 at 44 and
// 54.
int column_of(int pair, int side) { return (pair < HALF ? 14 : 44) + 10 * side; }

void select_window(UiContext& ui) { ui.con.window(10, 7, 70, 22); }

// Drawing can also write: a port that no longer has a number is emptied in the database before it
// is shown, so the screen and the stored pair agree.
void draw_field(EditorContext& ctx, int pair, int side, bool current) {
    int16_t& port = side_of(pair_at(ctx.db, pair), side);
    // A port whose station lost its number is no station any more.
    if (port >= 0 && number_of_port(ctx.state.stations, port) < 0) port = NONE_VALUE;
    std::string number = number_text_of_port(ctx.state.stations, port);
    // The fixed width of four keeps the closing bracket in place and overwrites the digits of a
    // longer number shown before.
    number.resize(4, ' ');
    set_colour(ctx.ui, current ? COLOUR_EDIT : COLOUR_WORK);
    put_at(ctx.ui, column_of(pair, side), line_of(pair), "[" + number + "]");
}

void draw_screen(EditorContext& ctx) {
    UiContext& ui = ctx.ui;
    draw_editor_frame(ui, text::EXEC_KEYS, text::SYSTEM_PARAMETERS_TITLE, text::EXEC_SUBTITLE);
    set_colour(ui, COLOUR_WORK);
    for (int x : {10, 40, 70}) draw_vline(ui, x, 7, 22, box::DOUBLE_V);
    for (int x : {20, 30, 50, 60}) draw_vline(ui, x, 7, 22, box::LIGHT_V);
    draw_hline(ui, 11, 9, 69, box::LIGHT_H);
    for (int half = 0; half < 2; ++half) {
        put_at(ui, 11 + 30 * half, 8, text::EXEC_HEAD_PAIR);
        put_at(ui, 21 + 30 * half, 8, text::EXEC_HEAD_EXECUTIVE);
        put_at(ui, 31 + 30 * half, 8, text::EXEC_HEAD_SECRETARY);
    }
    // The rules and headings above are placed before this window is selected. The labels and
    // fields below need it, since line_of and column_of give positions inside it.
    select_window(ui);
    for (int p = 0; p < EXEC_SECRETARY_PAIRS; ++p) {
        char label[16];
        std::snprintf(label, sizeof label, text::EXEC_PAIR_FORMAT, p + 1);
        set_colour(ui, COLOUR_WORK);
        put_at(ui, p < HALF ? 3 : 33, line_of(p), label);
        draw_field(ctx, p, 0, false);
        draw_field(ctx, p, 1, false);
    }
}

// Pair is the number as shown on the screen, from 1. Passing 0 leaves the message without a
// number.
void report(UiContext& ui, const char* message, int pair, int duration) {
    show_error(ui, std::string(message) + (pair > 0 ? std::to_string(pair) : ""), 3, duration, 1);
}

}  // namespace

// Returns 0 when the pairs may stay as they are, or 1 after showing the first fault found. It runs
// three passes, so a half-filled pair 20 is reported before a pair 1 that names the same station
// twice. A negative port counts as empty, and a pair with both sides empty is allowed.
int check_pairs(EditorContext& ctx) {
    const auto& pairs = ctx.db.exec_secretary.pairs;
    for (int p = 0; p < EXEC_SECRETARY_PAIRS; ++p)
        if ((pairs[static_cast<size_t>(p)].executive < 0) != (pairs[static_cast<size_t>(p)].secretary < 0)) {
            report(ctx.ui, text::EXEC_NOT_COMPLETED, p + 1, 2500);
            return 1;
        }
    for (int p = 0; p < EXEC_SECRETARY_PAIRS; ++p) {
        const auto& a = pairs[static_cast<size_t>(p)];
        if (a.executive >= 0 && a.executive == a.secretary) {
            report(ctx.ui, text::EXEC_SAME_STATION, p + 1, 3000);
            return 1;
        }
    }
    for (int p = 0; p < EXEC_SECRETARY_PAIRS; ++p)
        for (int q = p + 1; q < EXEC_SECRETARY_PAIRS; ++q) {
            const auto& a = pairs[static_cast<size_t>(p)];
            // The test for a filled executive keeps empty pairs out; without it two unused pairs
            // would count as duplicates.
            if (a.executive >= 0 && a == pairs[static_cast<size_t>(q)]) {
                report(ctx.ui, text::EXEC_SAME_PAIR, 0, 2500);
                return 1;
            }
        }
    return 0;
}

ScreenResult executive_secretary_screen(EditorContext& ctx) {
    ExecSecretaryState& st = ctx.state.system.exec_secretary;
    UiContext& ui = ctx.ui;
    const StationIndex& ix = current_station_index(ctx);
    // On a resumed call the state is kept, so the cursor returns to the pair and side it was on.
    // Otherwise it starts afresh.
    if (!st.drawn || ctx.resume_flag == 0) st = ExecSecretaryState{};
    st.drawn = true;
    // The copy must be taken before draw_screen, because draw_field may empty ports there and such
    // a change has to count as a modification too.
    const ExecSecretary before = ctx.db.exec_secretary;
    draw_screen(ctx);
    for (;;) {
        select_window(ui);
        draw_field(ctx, st.pair, st.side, true);
        int16_t& port = side_of(pair_at(ctx.db, st.pair), st.side);
        // Editing works on a copy. Only ENTER writes it back, so leaving the field with an arrow
        // key drops what was typed.
        int16_t typed = port;
        const int k = edit_station(
            ui, ix, {.row = line_of(st.pair), .column = column_of(st.pair, st.side) + 1, .digits_only = true}, typed,
            ALLOWED);
        select_window(ui);
        if (screen_exit_test(ui, k) == 1) {
            // The cursor has not moved at this point, so a refused exit puts the user back in the
            // same field.
            if (check_pairs(ctx) != 0) continue;
            if (ctx.db.exec_secretary != before) ctx.changes.mark(MOD_EXEC_SECRETARY);
            return leave_with(k);
        }
        int to_pair = st.pair, to_side = st.side;
        switch (k) {
            // ENTER stores and then moves on as RIGHT does: executive, secretary, then the
            // executive of the next pair. On the last secretary it stays.
            case key::ENTER: port = typed; [[fallthrough]];
            case key::RIGHT:
                if (st.side == 0) to_side = 1;
                else if (st.pair < EXEC_SECRETARY_PAIRS - 1) to_pair = st.pair + 1, to_side = 0;
                break;
            case key::LEFT:
                if (st.side == 1) to_side = 0;
                else if (st.pair > 0) to_pair = st.pair - 1, to_side = 1;
                break;
            // Adding the count before subtracting one keeps the remainder from going negative:
            // from pair 0 this gives 23.
            case key::UP: to_pair = (st.pair + EXEC_SECRETARY_PAIRS - 1) % EXEC_SECRETARY_PAIRS; break;
            case key::DOWN: to_pair = (st.pair + 1) % EXEC_SECRETARY_PAIRS; break;
            // Jumps to the same line of the other block, from pair 3 to 15 and from 15 back to 3.
            case key::TAB: to_pair = (st.pair + HALF) % EXEC_SECRETARY_PAIRS, to_side = 0; break;
            case key::F1: ui.show_help(HELP_TOPIC); break;
            // The cursor stays here. If the other side is still filled, check_pairs refuses the
            // exit until both are filled or both empty.
            case key::F2: port = NONE_VALUE; break;
            default: beep_error(ui); break;
        }
        // The old field is redrawn without highlight while st still names it; the new one is
        // highlighted at the top of the next round.
        draw_field(ctx, st.pair, st.side, false);
        st.pair = to_pair;
        st.side = to_side;
    }
}

}  // namespace velda
