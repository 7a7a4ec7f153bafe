/*
 * Edits the tie routing groups directly in the customer database, where -1 marks an empty slot.
 * TieRoutingRun::run restores or resets the cursor, lets edit handle keys until one leaves the
 * screen, then tidies the current group and marks the table if anything differs from the copy
 * taken at the start. Emptied slots may leave gaps while a group is being edited; compact closes
 * them when the cursor changes group or the screen is left. Cursor moves go through go_to, which
 * keeps the highlight and the tidying in step with the state.
 */
#include "editors/tables/tie_routing.h"

#include <algorithm>
#include <cstdio>

#include "texts/tables_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::HOME, key::END,
                           key::PGUP, key::PGDN, key::F1,   key::F2,    key::F10,  0};
constexpr int GROUPS_PER_PANEL = 15;
constexpr int FIRST_ROW = 8;
constexpr int HEADING_ROW = 7;
constexpr int TITLE_COLUMN = 33;
constexpr int PANEL_STEP = 36;  // from the left panel's columns to the right one's
constexpr int GROUP_COLUMN = 7;
constexpr int SLOT_COLUMN = 11;
constexpr int SLOT_STEP = 5;
constexpr int SLOT_WIDTH = 2;
constexpr int LAST_SLOT = TIE_ROUTE_LINES - 1;
constexpr int LAST_GROUP = TIE_ROUTES - 1;

using Group = std::array<int16_t, TIE_ROUTE_LINES>;

// Group indices start at 0. Index 17 is the third row of the right panel: row 8 + 2 = 10, shifted
// by 36 columns, so its slot 2 stands at column 11 + 10 + 36 = 57.
int row_of(int group) { return FIRST_ROW + group % GROUPS_PER_PANEL; }
int panel_offset(int group) { return group / GROUPS_PER_PANEL * PANEL_STEP; }
int slot_column(int group, int slot) { return SLOT_COLUMN + SLOT_STEP * slot + panel_offset(group); }

// Holds references only, so every stored value is in the database at once and there is no
// cancelling; the change mark is set at the end of run.
class TieRoutingRun {
public:
    TieRoutingRun(EditorContext& ctx, TieRoutingState& state)
        : ctx_(ctx), ui_(ctx.ui), st_(state), routes_(ctx.db.dialing.tie_routes) {}

    ScreenResult run() {
        // The cursor is kept only when the screen was drawn before and resume_flag is set;
        // otherwise it starts at the first slot of the first group.
        if (!st_.drawn || ctx_.resume_flag == 0) st_ = TieRoutingState{};
        st_.drawn = true;
        st_.group = std::clamp(st_.group, 0, LAST_GROUP);
        st_.slot = std::clamp(st_.slot, 0, LAST_SLOT);
        // This is a full copy, not a reference; with a reference the comparison below could never
        // find a difference.
        const auto before = routes_;
        const ScreenResult r = edit();
        // Must come before the comparison, so that closing a gap counts as a change too. A value
        // changed and then put back leaves the table unmarked.
        compact(st_.group);
        if (routes_ != before) ctx_.changes.mark(MOD_TIE_ROUTING);
        return r;
    }

private:
    Group& group(int g) { return routes_[static_cast<size_t>(g)]; }
    int16_t& slot(int g, int s) { return group(g)[static_cast<size_t>(s)]; }

    // Values may shift to other slots, so the whole group is redrawn, without a highlight.
    void compact(int g) {
        compact_tie_group(group(g));
        draw_group(g);
    }

    void draw_slot(int g, int s, bool current) {
        const int x = slot_column(g, s), y = row_of(g);
        set_colour(ui_, current ? COLOUR_EDIT : COLOUR_WORK);
        show_number_at(ui_, slot(g, s), x, y, SLOT_WIDTH);
    }

    void draw_group(int g) {
        set_colour(ui_, COLOUR_WORK);
        char number[16];
        std::snprintf(number, sizeof number, "%02d", g + 1);
        put_at(ui_, GROUP_COLUMN + panel_offset(g), row_of(g), number);
        for (int s = 0; s < TIE_ROUTE_LINES; ++s) draw_slot(g, s, false);
    }

    void draw() {
        show_bottom_text(ui_, text::TIE_ROUTING_KEYS);
        draw_screen_frame(ui_);
        draw_screen_title(ui_, text::TABLES_MENU_NAME);
        set_colour(ui_, COLOUR_SCREEN_TITLE);
        put_at(ui_, TITLE_COLUMN, 3, text::TIE_ROUTING_TITLE);
        draw_screen_subtitle(ui_, text::TIE_ROUTING_TITLE);
        set_colour(ui_, COLOUR_WORK);
        for (int panel = 0; panel < 2; ++panel) {
            put_at(ui_, GROUP_COLUMN - 2 + panel * PANEL_STEP, HEADING_ROW, text::TIE_GROUP_HEADING);
            put_at(ui_, SLOT_COLUMN + panel * PANEL_STEP, HEADING_ROW, text::TIE_LINES_HEADING);
        }
        for (int g = 0; g < TIE_ROUTES; ++g) draw_group(g);
    }

    // Moves the cursor; `compact_left` and `compact_entered` say which group is tidied.
    void go_to(int g, int s, bool compact_left, bool compact_entered) {
        // Works on the old position, so it has to run before the state is updated; the tests below
        // also compare with the group being left. Up and Tab tidy the group they leave, while Down
        // and next_slot tidy the one they enter. A move within a group never tidies, so a slot
        // just emptied stays where it is.
        draw_slot(st_.group, st_.slot, false);
        if (compact_left && g != st_.group) compact(st_.group);
        if (compact_entered && g != st_.group) compact(g);
        st_.group = g;
        st_.slot = s;
    }

    // Enter: a filled value must be a CO line and new in its group.
    bool store(int16_t value) {
        // An empty slot skips both checks, since a group may hold several of them.
        if (value != -1) {
            if (value < 0 || value > ctx_.config.co_line_count) {
                error_out_of_range(ui_);
                return false;
            }
            // The slot under the cursor is left out, so confirming an unchanged value is not taken
            // for a duplicate. The same line may still appear in another group.
            for (int s = 0; s < TIE_ROUTE_LINES; ++s)
                if (s != st_.slot && slot(st_.group, s) == value) {
                    error_duplicate_co_line(ui_);
                    return false;
                }
        }
        slot(st_.group, st_.slot) = value;
        return true;
    }

    // From the last slot the cursor goes to the first slot of the next group; at the last slot of
    // the last group it stays.
    void next_slot() {
        if (st_.slot < LAST_SLOT)
            go_to(st_.group, st_.slot + 1, false, false);
        else if (st_.group < LAST_GROUP)
            go_to(st_.group + 1, 0, false, true);
    }

    ScreenResult edit() {
        draw();
        for (;;) {
            full_screen_window(ui_);
            draw_slot(st_.group, st_.slot, true);
            // The number is edited in a local copy. Only Enter passes it to store, so leaving the
            // slot with an arrow drops what was typed, and a refused value gives way to the stored
            // one on the next round.
            int16_t value = slot(st_.group, st_.slot);
            const int k =
                edit_number(ui_, row_of(st_.group), slot_column(st_.group, st_.slot), value, SLOT_WIDTH, ALLOWED);
            full_screen_window(ui_);
            switch (k) {
            case key::ENTER:
                if (store(value)) next_slot();
                break;
            case key::LEFT:
                if (st_.slot > 0) go_to(st_.group, st_.slot - 1, false, false);
                break;
            case key::RIGHT: next_slot(); break;
            case key::UP:
                if (st_.group > 0) go_to(st_.group - 1, st_.slot, true, false);
                break;
            case key::DOWN:
                if (st_.group < LAST_GROUP) go_to(st_.group + 1, 0, false, true);
                break;
            // Switches to the same row of the other panel, first slot: index 3 goes to 18, and 18
            // goes to 33 % 30 = 3.
            case key::TAB: go_to((st_.group + GROUPS_PER_PANEL) % TIE_ROUTES, 0, true, false); break;
            // Empties the slot at once, without Enter, and keeps the cursor there for a new value.
            case key::F2: slot(st_.group, st_.slot) = -1; break;
            case key::F1:
                ui_.show_help(207);
                draw();
                break;
            default:
                // Any other key leaves only if the exit test agrees; if not, the loop edits the
                // same slot again.
                if (screen_exit_test(ui_, k) == 1) {
                    draw_slot(st_.group, st_.slot, false);
                    return leave_with(k);
                }
            }
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    TieRoutingState& st_;
    std::array<Group, TIE_ROUTES>& routes_;
};

}  // namespace

// Keeps the order of the filled slots: {-1, 4, -1, 9, -1, 2} becomes {4, 9, 2, -1, -1, -1}. A
// group without gaps comes out unchanged, so tidying it does not count as an edit. Only -1 is
// empty; 0 is kept as a value.
void compact_tie_group(Group& group) {
    Group packed;
    packed.fill(-1);
    size_t n = 0;
    for (int16_t v : group)
        if (v != -1) packed[n++] = v;
    group = packed;
}

ScreenResult tie_routing_screen(EditorContext& ctx) { return TieRoutingRun(ctx, ctx.state.tables.tie_routing).run(); }

}  // namespace velda
