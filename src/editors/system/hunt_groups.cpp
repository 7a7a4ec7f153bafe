// HUNT GROUP: the grid of groups, and the dual-member rule shared by the
// member lists.
#include "editors/system/hunt_groups.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/numbering/numbering_lookups.h"
#include "texts/hunt_texts.h"
#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/field_edit.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Runs the grid in which hunt groups get their type, and answers whether a station may be entered
// in a member list. hunt_group_screen draws the grid once and then loops: it edits the current
// group's type in a local copy, and Enter hands that copy to open_group, which stores it and opens
// the sub-screen that goes with it. The member list and is_dual_member read the same database
// record, so the type has to be stored before a sub-screen starts. The grid counts groups from 0,
// while the sub-screens and lookups take group numbers from 1.
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::HOME, key::END,
                           key::PGUP, key::PGDN, key::F1,   key::F2,    key::F10,  0};
constexpr int GROUPS_PER_COLUMN = 10;
constexpr int BLOCK = 17;  // columns of one block of ten groups
// The window reaches the box's inner edge: the third block's type, with its
// brackets, ends on column 64, and one column less would wrap it onto the
// first block of the next line.
constexpr int WINDOW_LEFT = 14, WINDOW_TOP = 10, WINDOW_RIGHT = 64, WINDOW_BOTTOM = 21;
constexpr int CODE_AT = 3, TYPE_AT = 8;  // within a block (window columns from its first)
constexpr int HELP_TOPIC = 76;

HuntGroup& group_at(EditorContext& ctx, int g) { return ctx.db.hunt_groups.groups[static_cast<size_t>(g)]; }

// Groups are shown up to the first one without an access code.
int shown_groups(const EditorContext& ctx) {
    // A gap hides what follows it: with codes for groups 1, 2 and 4 the count is 2, and group 4
    // cannot be reached in the grid.
    int n = 0;
    while (n < HUNT_GROUP_COUNT && !slot_is_empty(ctx.db.numbering.station_group_codes[static_cast<size_t>(n)])) ++n;
    return n;
}

// Groups run down one block and then on to the next, counted from column 1 of the window. Index 23
// (group 24) is in block 2: column 1 + 17 * 2 = 35, and line_of gives 3 + 1 = 4.
int block_column(int g) { return 1 + BLOCK * (g / GROUPS_PER_COLUMN); }
int line_of(int g) { return g % GROUPS_PER_COLUMN + 1; }

const char* type_name(int type) {
    // A stored type outside 0..HUNT_LAST_TYPE falls back to entry 0, which keeps the table index
    // in range.
    return type >= 0 && type <= HUNT_LAST_TYPE ? text::HUNT_TYPE_NAMES[type] : text::HUNT_TYPE_NAMES[0];
}

void select_grid(UiContext& ui) { ui.con.window(WINDOW_LEFT, WINDOW_TOP, WINDOW_RIGHT, WINDOW_BOTTOM); }

void draw_group(EditorContext& ctx, int g, bool current) {
    UiContext& ui = ctx.ui;
    char line[32];
    std::snprintf(line, sizeof line, "%2d %-4s ", g + 1, std::string(group_code_text(ctx.db.numbering, g + 1)).c_str());
    set_colour(ui, current ? COLOUR_EDIT : COLOUR_WORK);
    ui.con.gotoxy(block_column(g), line_of(g));
    ui.con.put_text(line);
    set_colour(ui, COLOUR_WORK);
    // Starts one column before the edit field, so that the blanks around the name overwrite what
    // stood on either side of it.
    ui.con.gotoxy(block_column(g) + TYPE_AT - 1, line_of(g));
    ui.con.put_text(std::string(" ") + type_name(group_at(ctx, g).hunt_type) + " ");
}

void draw_grid(EditorContext& ctx, int shown) {
    UiContext& ui = ctx.ui;
    draw_editor_frame(ui, text::HUNT_GRID_KEYS, text::SYSTEM_PARAMETERS_TITLE, text::HUNT_SUBTITLE);
    set_colour(ui, COLOUR_WORK);
    draw_box_plain(ui, WINDOW_LEFT - 2, 7, WINDOW_RIGHT + 1, 22, true);
    draw_hline(ui, WINDOW_LEFT - 1, 9, WINDOW_RIGHT, box::LIGHT_H);
    for (int b = 0; b < 3; ++b) {
        const int x = WINDOW_LEFT + BLOCK * b;
        put_at(ui, x, 8, text::HUNT_HEAD_NO);
        put_at(ui, x + CODE_AT, 8, text::HUNT_HEAD_CODE);
        put_at(ui, x + TYPE_AT, 8, text::HUNT_HEAD_TYPE);
        if (b > 0) draw_vline(ui, x - 1, 8, 21, box::LIGHT_V);
    }
    // The frame and headings use screen coordinates, draw_group uses the window's, so the window
    // is selected between the two.
    select_grid(ui);
    for (int g = 0; g < shown; ++g) draw_group(ctx, g, false);
}

// Enter on a group: a new type empties the members and loads its defaults.
void open_group(EditorContext& ctx, int g, int16_t type) {
    HuntGroup& group = group_at(ctx, g);
    if (type == 0) return;
    if (type != group.hunt_type) {
        // load_hunt_defaults goes by the type in the group, so the type is stored first. Enter on
        // an unchanged type skips this block and keeps members and attributes.
        group.hunt_type = type;
        for (auto& m : group.members) m = HuntMember{NONE_VALUE, 0};
        load_hunt_defaults(group);
        ctx.changes.mark(MOD_HUNT_GROUPS);
    }
    WorkAreaBuffer saved;
    save_work_area(ctx.ui, saved);
    // A pick-up group has no attribute rows, so its member list opens directly. The two screens
    // take group and type in opposite order; both are ints, so a mix-up would still compile.
    if (type == HUNT_PICKUP)
        (void)hunt_member_screen(ctx, type, g + 1);
    else
        (void)hunt_attribute_screen(ctx, g + 1, type);
    restore_work_area(ctx.ui, saved);
    show_bottom_text(ctx.ui, text::HUNT_GRID_KEYS);
}

}  // namespace

void draw_hunt_header(EditorContext& ctx, int group, int type) {
    UiContext& ui = ctx.ui;
    // The full-screen window stays selected on return, so a caller that draws in its own window
    // must select it afterwards.
    full_screen_window(ui);
    char line[96];
    std::snprintf(line, sizeof line, text::HUNT_HEADER_FORMAT, group,
                  std::string(group_code_text(ctx.db.numbering, group)).c_str(), text::HUNT_TYPE_WORD,
                  type_name(type));
    set_colour(ui, COLOUR_SUBTITLE);
    put_at(ui, 5, 6, text::HUNT_SUBTITLE);
    set_colour(ui, COLOUR_WORK);
    ui.con.put_text(line);
}

int is_dual_member(const CustomerDatabase& db, const StationIndex& ix, int number, int member, int group) {
    if (number < 0 || number == NO_STATION_NUMBER) return 0;
    const int port = port_of_number(ix, number);
    if (port < 0) return 0;
    for (int g = 0; g < HUNT_GROUP_COUNT; ++g) {
        const HuntGroup& hg = db.hunt_groups.groups[static_cast<size_t>(g)];
        for (int m = 0; m < HUNT_MEMBER_COUNT; ++m) {
            // The first place that holds the port, in group and member order, settles the answer.
            if (hg.members[static_cast<size_t>(m)].port != port) continue;
            const int edited_type = db.hunt_groups.groups[static_cast<size_t>(group - 1)].hunt_type;
            if (edited_type == HUNT_PICKUP || hg.hunt_type == HUNT_PICKUP) return 0;
            // member counts from 0, group from 1. Entering a station again at its own place is
            // allowed: found at g = 4, m = 2, it gives 0 for group 5, member 2, but 1 for group 5,
            // member 3.
            return g + 1 == group && m == member ? 0 : 1;
        }
    }
    return 0;
}

ScreenResult hunt_group_screen(EditorContext& ctx) {
    HuntGridState& st = ctx.state.system.hunt;
    UiContext& ui = ctx.ui;
    const int shown = shown_groups(ctx);
    if (!st.drawn || ctx.resume_flag == 0) st = HuntGridState{};
    st.drawn = true;
    // Fewer groups may have a code than at the last visit. With none shown, max turns the upper
    // limit -1 into 0, as clamp needs an upper limit that is not below the lower one.
    st.group = std::clamp(st.group, 0, std::max(shown - 1, 0));
    const HuntGroups before = ctx.db.hunt_groups;
    draw_grid(ctx, shown);
    ScreenResult result = ScreenResult::menu;
    for (;;) {
        select_grid(ui);
        int k;
        int16_t type = 0;
        if (shown == 0) {
            k = read_command_key(ui, ALLOWED);
        } else {
            draw_group(ctx, st.group, true);
            // Read afresh on each pass, so a choice not confirmed with Enter is dropped when
            // another key ends the edit.
            type = group_at(ctx, st.group).hunt_type;
            k = edit_choice(ui, line_of(st.group), block_column(st.group) + TYPE_AT, type, 1, HUNT_LAST_TYPE,
                            8, text::HUNT_TYPE_NAMES, ALLOWED);
            draw_group(ctx, st.group, false);
        }
        if (screen_exit_test(ui, k) == 1) {
            result = leave_with(k);
            break;
        }
        if (shown == 0) {
            if (k == key::F1) ui.show_help(HELP_TOPIC);
            continue;
        }
        if (k == key::ENTER) {
            open_group(ctx, st.group, type);
        } else if (k == key::F1) {
            ui.show_help(HELP_TOPIC);
        } else if (k == key::F2) {
            // Clears the group without marking a change; the comparison after the loop finds it.
            HuntGroup& g = group_at(ctx, st.group);
            g.hunt_type = 0;
            for (auto& m : g.members) m = HuntMember{NONE_VALUE, 0};
            g.attributes.fill(NONE_VALUE);
        } else {
            (void)move_in_columns(k, st.group, shown, shown, GROUPS_PER_COLUMN);
        }
    }
    if (ctx.db.hunt_groups != before) ctx.changes.mark(MOD_HUNT_GROUPS);
    return result;
}

}  // namespace velda
