// " STATION ATTRIBUTES-2 " and " STATION ATTRIBUTES-3 ": two flag grids each;
// screen 3 adds the tenant group's sub attendant and the ISDN options, and the
// rules that keep one tenant group per station and one set of access areas per
// tenant group.
#include <array>

#include "editors/shapes/flag_grid.h"
#include "editors/station/station_field.h"
#include "editors/station/station_frame.h"
#include "editors/station/station_screens.h"
#include "editors/station/station_session.h"
#include "texts/report_texts.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"
#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Screen positions, absolute like the shared station field's; `full_screen_window` is called
// before drawing so that they hold.
constexpr int LABEL_COLUMN = 30, FIELD_COLUMN = 47, FIELD_ROW = 6;
constexpr int SUBATTENDANT_COLUMN = 46, SUBATTENDANT_ROW = 9;
constexpr int ISDN_COLUMN = 68, ISDN_FIRST_ROW = 18;  // the choice's "(" stands at 67
constexpr int HELP_SUBATTENDANT = 172, HELP_ISDN = 173;
constexpr int ICM_GROUP_MS = 3000;

using FlagsOf = uint8_t* (*)(StationTables&, size_t port);

// What differs between the two screens. `grids[i]` and `flags[i]` belong together: the function
// returns the bytes of one port that grid i draws and toggles, so swapping one array's entries
// without the other's would edit the wrong table.
struct FlagScreen {
    const char* title;
    std::array<FlagGrid, 2> grids;
    std::array<FlagsOf, 2> flags;
    StationCopy copy;
    bool tenant_rules;  // screen 3: sub attendant, ISDN options, one tenant group
};

// clang-format off
constexpr FlagScreen SCREEN_2 = {
    .title = text::STATION_ATTRIBUTES_2_TITLE,
    .grids = {{
        {.label = text::PAGING_ZONE_LABEL, .label_column = 8, .label_row = 7, .cells = PAGING_ZONES,
         .per_row = 10, .first_column = 10, .first_row = 9, .help_topic = 168},
        {.label = text::CO_LINE_GROUP_ACCESS_LABEL, .label_column = 8, .label_row = 13, .cells = CO_GROUPS,
         .per_row = 8, .first_column = 10, .first_row = 15, .help_topic = 169},
    }},
    .flags = {[](StationTables& t, size_t p) { return t.paging_zones[p].data(); },
              [](StationTables& t, size_t p) { return t.co_group_access[p].data(); }},
    .copy = StationCopy::attributes2,
    .tenant_rules = false,
};
constexpr FlagScreen SCREEN_3 = {
    .title = text::STATION_ATTRIBUTES_3_TITLE,
    .grids = {{
        {.label = text::TENANT_GROUP_ACCESS_LABEL, .label_column = 5, .label_row = 7, .cells = TENANT_GROUPS,
         .per_row = 10, .first_column = 10, .first_row = 9, .help_topic = 170},
        {.label = text::ACCESS_AREA_LABEL, .label_column = 5, .label_row = 14, .cells = ACCESS_AREAS,
         .per_row = 10, .first_column = 10, .first_row = 16, .help_topic = 171},
    }},
    .flags = {[](StationTables& t, size_t p) { return t.tenant_flags[p].data(); },
              [](StationTables& t, size_t p) { return t.access_area_flags[p].data(); }},
    .copy = StationCopy::attributes3,
    .tenant_rules = true,
};
// clang-format on

constexpr int GRID_KEYS[] = {key::F1, key::F3, key::F5, key::F6, key::F10, key::PGUP, key::PGDN, 0};
constexpr int ISDN_KEYS[] = {key::UP, key::DOWN, key::F1,   key::F3,   key::F5,
                             key::F6, key::F10,  key::PGUP, key::PGDN, 0};

// The first two values also index `FlagScreen::grids` and `flags`. The station field has no name
// here because its number depends on the screen: 2 on screen 2, where it takes the value of
// `SUBATTENDANT`, and 4 on screen 3.
enum Focus : int { GRID_1 = 0, GRID_2 = 1, SUBATTENDANT = 2, ISDN = 3 };

// One run of either screen. `run_station_screen` fills the members by position (context, state,
// screen, index, session), so their order must stay; `isdn_row` comes last and keeps its default.
struct FlagsScreen {
    EditorContext& ctx;
    StationFlagsState& s;
    const FlagScreen& screen;
    const StationIndex& ix;
    StationSession session;
    // Row 0 or 1 of the ISDN table. It is not part of the saved state, so a resumed screen starts
    // at row 0.
    int isdn_row = 0;

    UiContext& ui() { return ctx.ui; }
    StationTables& tables() { return ctx.db.stations; }
    // Needs a station: with port -1 the cast gives a huge index. `draw_station_data` and `step`
    // test the port before anything calls this.
    size_t port() const { return static_cast<size_t>(s.station.port); }
    int field_focus() const { return screen.tenant_rules ? 4 : 2; }
    uint8_t* flags(int grid) { return screen.flags[static_cast<size_t>(grid)](tables(), port()); }

    // `tenant_group` counts from 1, the records from 0: group 3 is record 2. A value outside
    // 1..TENANT_GROUPS gives null. The pointer leads into the database, so a write through it
    // changes the group for all its stations.
    TenantGroupRecord* tenant_record() {
        const int g = tables().tenant_group[port()];
        return g >= 1 && g <= TENANT_GROUPS ? &tables().tenant_groups[static_cast<size_t>(g - 1)] : nullptr;
    }
    // Looks at the flags, not at `tenant_group`; the one-group rule and the check in
    // `tenant_missing` both rest on this answer.
    bool has_tenant_flag() {
        for (int g = 0; g < TENANT_GROUPS; ++g)
            if (tables().tenant_flags[port()][static_cast<size_t>(g)]) return true;
        return false;
    }

    // The sub attendant is stored with the group, not the station, so the field must be redrawn
    // whenever the station's group changes. Without a group it shows as empty.
    void draw_subattendant() {
        const TenantGroupRecord* r = tenant_record();
        draw_station_field(ui(), SUBATTENDANT_COLUMN, SUBATTENDANT_ROW, ix, r ? r->subattendant : -1);
    }
    void draw_isdn_row(int row, bool current) {
        // A stored byte other than 0 or 1 is handed on as -1 instead of as a choice number.
        const int v = ctx.db.monitor.isdn_options[port()][static_cast<size_t>(row)];
        const bool shown = v == 0 || v == 1;
        show_choice(ui(), ISDN_FIRST_ROW + row, ISDN_COLUMN, shown ? v : -1, 3, text::CHOICE_NO_YES,
                    current ? 1 : 0, current ? 1 : 0);
    }

    void draw_isdn_table() {
        set_colour(ui(), COLOUR_WORK);
        draw_box_plain(ui(), 45, 15, 73, 20, false);
        draw_hline(ui(), 46, 17, 72, box::LIGHT_H);
        draw_vline(ui(), 66, 16, 19, box::LIGHT_V);
        const struct {
            int x, y;
            uint8_t ch;
        } joints[] = {{45, 17, box::LIGHT_V_RIGHT},
                      {73, 17, box::LIGHT_V_LEFT},
                      {66, 15, box::LIGHT_H_DOWN},
                      {66, 17, box::LIGHT_CROSS},
                      {66, 20, box::LIGHT_H_UP}};
        // The joints go on after the lines because they replace line characters: the lines cross
        // at (66, 17), where the cross has to stand last.
        for (const auto& j : joints) {
            ui().con.gotoxy(j.x, j.y);
            ui().con.put_char(j.ch);
        }
        put_at(ui(), 46, 16, text::ISDN_FEATURE_HEADING);
        put_at(ui(), 67, 16, text::ISDN_YES_NO_HEADING);
        put_at(ui(), 46, 18, text::ISDN_SUB_ADDRESSING);
        put_at(ui(), 46, 19, text::ISDN_LONG_SHORT_CONF);
    }

    void draw_station_data() {
        draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
        // Without a station the field is drawn empty and nothing more, since the calls below index
        // the tables by port.
        if (s.station.port < 0) return;
        for (int g = 0; g < 2; ++g) draw_flag_grid(ui(), screen.grids[static_cast<size_t>(g)], flags(g), -1);
        if (!screen.tenant_rules) return;
        draw_subattendant();
        for (int r = 0; r < 2; ++r) draw_isdn_row(r, false);
    }

    void draw_all() {
        full_screen_window(ui());
        draw_station_screen(ui(), text::STATION_MENU_NAME, screen.title, text::STATION_ATTRIBUTES_23_KEYS,
                            LABEL_COLUMN);
        if (screen.tenant_rules) {
            set_colour(ui(), COLOUR_WORK);
            put_at(ui(), 45, 7, text::SUB_ATTENDANT_LABEL);
            put_at(ui(), 45, 14, text::ISDN_ATTRIBUTES_LABEL);
            draw_isdn_table();
        }
        draw_station_data();
    }

    // Keeps at most one tenant flag per station, and `tenant_group` in step with it. To go from
    // group 2 to group 5 the user clears 2 first; setting 5 while 2 is on is refused and changes
    // nothing.
    void toggle_tenant(int g) {
        uint8_t& flag = tables().tenant_flags[port()][static_cast<size_t>(g)];
        if (flag) {
            flag = 0;
            tables().tenant_group[port()] = NONE_BYTE;
        } else if (has_tenant_flag()) {
            error_already_full(ui());
            full_screen_window(ui());
            return;
        } else {
            flag = 1;
            // Cells count from 0 and groups from 1, so cell 4 stores group 5.
            tables().tenant_group[port()] = static_cast<uint8_t>(g + 1);
        }
        draw_subattendant();
    }

    // The station's access areas are its whole tenant group's.
    void toggle_area(int a) {
        uint8_t& flag = tables().access_area_flags[port()][static_cast<size_t>(a)];
        flag = flag ? 0 : 1;
        // Fetched after the station's own flag has changed: a station without a group keeps that
        // change for itself and shares it with nobody.
        TenantGroupRecord* r = tenant_record();
        if (!r) return;
        // The group's record holds one area number, counted from 1: turning on cell 3 stores 4,
        // turning a cell off stores `NONE_BYTE`.
        r->access_area = flag ? static_cast<uint8_t>(a + 1) : NONE_BYTE;
        const uint8_t group = tables().tenant_group[port()];
        // Copies the station's whole row of flags, not just the toggled one, to each port of the
        // group. Other stations change here too, which is why the session's snapshot is taken from
        // the whole database.
        for (size_t p = 0; p < STATION_PORTS; ++p)
            if (tables().tenant_group[p] == group)
                tables().access_area_flags[p] = tables().access_area_flags[port()];
    }

    // Screen 3 keeps the focus in the tenant grid while the station has no tenant group.
    bool tenant_missing() {
        // Applies only at the tenant grid, so the other fields and screen 2 are never held back.
        // Tab and the keys of `common_key` come through here; F1 does not, so help stays
        // available.
        if (!screen.tenant_rules || s.focus != GRID_1 || has_tenant_flag()) return false;
        show_error(ui(), text::NOT_ASSIGNED_ICM_GROUP, 3, ICM_GROUP_MS, 1);
        full_screen_window(ui());
        return true;
    }

    // Called once the session already stands on the new station. Only the station's data is
    // redrawn; labels and boxes are the same for each station.
    void shown_station() {
        focus_to(GRID_1);
        draw_station_data();
    }

    // The cell is reset with the focus because its number means something only within one grid,
    // and the grids may differ in size.
    void focus_to(int focus) {
        s.focus = focus;
        s.cell = 0;
        isdn_row = 0;
    }

    // F3, F5, F6, F10, PgUp, PgDn at every focus; true when the screen leaves.
    bool common_key(int k, ScreenResult& result) {
        const bool mine =
            k == key::F3 || k == key::F5 || k == key::F6 || k == key::F10 || k == key::PGUP || k == key::PGDN;
        // A key refused for want of a tenant group is used up here: the message has been shown,
        // the session never sees the key and the screen stays.
        if (!mine || tenant_missing()) return false;
        const StationKey::Action a = session.handle(k, screen.copy, DssCheck::off, result);
        if (a == StationKey::move) shown_station();
        return a == StationKey::leave;
    }

    // Returns 0 for a key dealt with here, otherwise the key for `common_key`. The other `_key`
    // methods follow the same convention.
    int grid_key() {
        const int g = s.focus;
        const FlagGrid& grid = screen.grids[static_cast<size_t>(g)];
        // Stays default-constructed on screen 2, whose flags have no rules between them. On screen
        // 3 the callbacks change the flags together with the group data.
        FlagToggle toggle;
        if (screen.tenant_rules)
            toggle = g == GRID_1 ? FlagToggle([this](int c) { toggle_tenant(c); })
                                 : FlagToggle([this](int c) { toggle_area(c); });
        const int k = run_flag_grid(ui(), grid, flags(g), s.cell, GRID_KEYS, toggle);
        if (k == key::TAB) {
            // From the second grid this gives focus 2: the station field on screen 2, the sub
            // attendant on screen 3.
            if (!tenant_missing()) focus_to(g + 1);
            return 0;
        }
        if (k == key::F1) {
            ui().show_help(grid.help_topic);
            draw_all();
            return 0;
        }
        return k;
    }

    int subattendant_key() {
        // May be null, when the field is edited as empty and Enter stores nothing but still moves
        // on.
        TenantGroupRecord* r = tenant_record();
        StationCursor picked;
        const int k =
            edit_station_number(ui(), SUBATTENDANT_COLUMN, SUBATTENDANT_ROW, ix, r ? r->subattendant : -1,
                                STATION_FIELD_KEYS, picked, StationEmpty::allowed);
        // Enter on an empty field gives port -1, which clears the group's sub attendant.
        if (k == key::ENTER && r) r->subattendant = static_cast<int16_t>(picked.port);
        // Redrawn from the record, so text typed but not confirmed with Enter disappears.
        draw_subattendant();
        if (k == key::ENTER || k == key::RIGHT || k == key::DOWN || k == key::TAB) {
            focus_to(ISDN);
            return 0;
        }
        if (k == key::F1) {
            ui().show_help(HELP_SUBATTENDANT);
            full_screen_window(ui());
            return 0;
        }
        return k;
    }

    int isdn_key() {
        uint8_t& stored = ctx.db.monitor.isdn_options[port()][static_cast<size_t>(isdn_row)];
        draw_isdn_row(isdn_row, true);
        // The edit works on a copy; only Enter writes it back, and other keys drop the change.
        int16_t v = stored;
        const int k = edit_choice(ui(), ISDN_FIRST_ROW + isdn_row, ISDN_COLUMN, v, 0, 1, 3,
                                  text::CHOICE_NO_YES, ISDN_KEYS);
        // Reached when the stored byte was neither 0 nor 1 and no choice was made: Enter is
        // refused and the same row is edited again.
        if (k == key::ENTER && v != 0 && v != 1) {
            error_out_of_range(ui());
            full_screen_window(ui());
            return 0;
        }
        if (k == key::ENTER) stored = static_cast<uint8_t>(v);
        draw_isdn_row(isdn_row, false);
        if (k == key::ENTER || k == key::UP || k == key::DOWN) {
            // With two rows, Up and Down both lead to the other one: 1 - 0 = 1 and 1 - 1 = 0.
            // Enter moves the same way, so it never leaves the table.
            isdn_row = 1 - isdn_row;
            return 0;
        }
        if (k == key::TAB) {
            focus_to(field_focus());
            return 0;
        }
        if (k == key::F1) {
            ui().show_help(HELP_ISDN);
            full_screen_window(ui());
            return 0;
        }
        return k;
    }

    int station_field_key() {
        const StationSession::FieldKey f = session.station_field(FIELD_COLUMN, FIELD_ROW, STATION_FIELD_KEYS);
        // A picked station needs its data drawn; going back to the grids keeps the station, so
        // only the focus changes.
        if (f.what == StationSession::FieldKey::picked) shown_station();
        if (f.what == StationSession::FieldKey::back) focus_to(GRID_1);
        return f.what == StationSession::FieldKey::other ? f.key : 0;
    }

    bool step(ScreenResult& result) {
        // While no station has a number, the station field is the one place that works without a
        // port, so the focus is forced there on each pass. It is also tested first below, because
        // its number on screen 2 equals `SUBATTENDANT`.
        if (s.station.port < 0) s.focus = field_focus();
        int k;
        if (s.focus == field_focus())
            k = station_field_key();
        else if (s.focus <= GRID_2)
            k = grid_key();
        else if (s.focus == SUBATTENDANT)
            k = subattendant_key();
        else
            k = isdn_key();
        // 0 means the key is used up; true ends the loop in `run_station_screen`, with `result`
        // set by the session.
        return k != 0 && common_key(k, result);
    }
};

ScreenResult run_flags_screen(EditorContext& ctx, StationFlagsState& s, const FlagScreen& screen) {
    return run_station_screen<FlagsScreen>(ctx, s, screen);
}

}  // namespace

ScreenResult station_attributes2_screen(EditorContext& ctx) {
    return run_flags_screen(ctx, ctx.state.station.attributes2, SCREEN_2);
}

ScreenResult station_attributes3_screen(EditorContext& ctx) {
    return run_flags_screen(ctx, ctx.state.station.attributes3, SCREEN_3);
}

}  // namespace velda
