/*
 * Edits the speed dial zones as a grid with a row per zone and columns for a bin range, a toll
 * check and a station range. The screen loop draws the current cell, lets the user edit a copy of
 * its value and, on Enter, asks speed_zone_refusal whether the zone table would still be
 * consistent before storing it. Station cells hold ports but show station numbers, so drawing them
 * needs the station index and may clear a port that has lost its number. Whether anything changed
 * is decided once, on the way out, against a copy taken at the start.
 */
#include "editors/tables/speed_zone.h"

#include <cstdio>

#include "database/init_database.h"
#include "editors/shapes/grid_cells.h"
#include "texts/shell_texts.h"
#include "texts/system_texts.h"
#include "texts/tables_speed_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

// The values index both ZONE_COLUMNS and the fields of a stored zone, so the three orders must
// agree.
enum ZoneColumn { START_BIN, END_BIN, TOLL_CHECK, START_STATION, END_STATION };

constexpr GridColumn ZONE_COLUMNS[SPEED_ZONE_FIELDS] = {
    {.heading = text::ZONE_START_BIN_HEADING, .kind = FIELD_NUMBER, .min_value = 400, .max_value = 999, .width = 3},
    {.heading = text::ZONE_END_BIN_HEADING, .kind = FIELD_NUMBER, .min_value = 400, .max_value = 999, .width = 3},
    {.heading = text::ZONE_TOLL_HEADING, .kind = FIELD_CHOICE, .min_value = 0, .max_value = 1, .width = 3,
     .choices = text::NO_YES},
    {.heading = text::ZONE_START_STATION_HEADING, .kind = FIELD_STATION, .min_value = 0, .max_value = 191,
     .width = 4},
    {.heading = text::ZONE_END_STATION_HEADING, .kind = FIELD_STATION, .min_value = 0, .max_value = 191,
     .width = 4},
};

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN,
                           key::F1, key::F2,   key::F3,   key::F4,    key::F10,  0};

constexpr int BOX_LEFT = 14, NUMBER_LINE = 19, BOX_RIGHT = 69, BOX_TOP = 7, BOX_BOTTOM = 21;
// Rows 11 to 20 lie between the heading line and the bottom border, which gives room for ten
// zones.
constexpr int HEADING_ROW = 8, HEADING_LINE_ROW = 10, FIRST_ROW = 11;
constexpr int FIRST_VALUE_X = 21, VALUE_STEP = 10, ROOM = VALUE_STEP - 1;
constexpr int HELP_TOPIC_BASE = 179;
constexpr int FIRST_MESSAGE_MS = 2000, MESSAGE_MS = 3000;

// A cell can be empty in two ways: Enter stores NONE_VALUE, while draw_station_cell writes
// NONE_BYTE. Tests for an empty cell have to accept both.
bool empty_value(int v) { return v == NONE_VALUE || v == NONE_BYTE; }
// Column 3 starts at 21 + 3 * 10 = 51. ROOM is one less than the step, which keeps a blank column
// between neighbours.
int value_x(int column) { return FIRST_VALUE_X + column * VALUE_STEP; }
int16_t& cell(SpeedZones& zones, int zone, int column) {
    return zones[static_cast<size_t>(zone)][static_cast<size_t>(column)];
}

// A station cell: the port's station number, blank for none; a port whose
// number is gone is none from now on.
void draw_station_cell(UiContext& ui, const StationIndex& stations, int16_t& port, int line, int x, bool current) {
    // port is a reference into the zone table, so this changes the stored zone while it is being
    // drawn. That is why the drawing functions take the zones as non-const.
    if (!empty_value(port) && number_of_port(stations, port) < 0) port = NONE_BYTE;
    set_colour(ui, current ? COLOUR_EDIT : COLOUR_WORK);
    ui.con.gotoxy(x, line);
    put_blanks(ui, 4);
    if (!empty_value(port)) put_at(ui, x, line, number_text_of_port(stations, port));
    ui.con.gotoxy(x, line);
}

void draw_zone_cell(UiContext& ui, const StationIndex& stations, SpeedZones& zones, int zone, int column,
                    bool current) {
    const GridColumn& col = ZONE_COLUMNS[column];
    const int line = FIRST_ROW + zone, x = value_x(column);
    int16_t& v = cell(zones, zone, column);
    // Ports need the index to become station numbers; for the other kinds both empty markers are
    // turned into NONE_VALUE first, so draw_grid_cell meets only one.
    if (col.kind == FIELD_STATION)
        draw_station_cell(ui, stations, v, line, x, current);
    else
        draw_grid_cell(ui, col, empty_value(v) ? NONE_VALUE : v, line, x, ROOM, current);
}

void draw_zone(UiContext& ui, const StationIndex& stations, SpeedZones& zones, int zone) {
    char number[16];
    std::snprintf(number, sizeof number, " %02d ", zone + 1);
    set_colour(ui, COLOUR_WORK);
    put_at(ui, BOX_LEFT + 1, FIRST_ROW + zone, number);
    for (int c = 0; c < SPEED_ZONE_FIELDS; ++c) draw_zone_cell(ui, stations, zones, zone, c, false);
}

void draw_screen(UiContext& ui, const StationIndex& stations, SpeedZones& zones) {
    draw_editor_frame(ui, text::PARAMETER_KEYS, text::SPEED_ZONE_MENU_NAME, text::SYSTEM_SPEED_TITLE);
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    draw_box(ui, BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, true, 0);
    draw_vline(ui, NUMBER_LINE, BOX_TOP + 1, BOX_BOTTOM - 1, box::DOUBLE_V);
    draw_hline(ui, BOX_LEFT + 1, HEADING_LINE_ROW, BOX_RIGHT - 1, box::LIGHT_H);
    // Put on after the box and lines, because these characters replace the plain ones where the
    // lines cross or meet the border.
    const struct {
        int x, y;
        uint8_t ch;
    } joints[] = {{NUMBER_LINE, BOX_TOP, box::DOUBLE_H_DOWN},
                  {NUMBER_LINE, BOX_BOTTOM, box::DOUBLE_H_UP},
                  {NUMBER_LINE, HEADING_LINE_ROW, box::LIGHT_H_CROSS_DOUBLE},
                  {BOX_LEFT, HEADING_LINE_ROW, box::DOUBLE_V_LIGHT_RIGHT},
                  {BOX_RIGHT, HEADING_LINE_ROW, box::DOUBLE_V_LIGHT_LEFT}};
    for (const auto& j : joints) {
        ui.con.gotoxy(j.x, j.y);
        ui.con.put_char(j.ch);
    }
    for (int h = 0; h < 2; ++h) {
        put_at(ui, BOX_LEFT + 1, HEADING_ROW + h, text::ZONE_NUMBER_HEADING[h]);
        for (int c = 0; c < SPEED_ZONE_FIELDS; ++c)
            put_at(ui, value_x(c) - 1, HEADING_ROW + h, ZONE_COLUMNS[c].heading[h]);
    }
    for (int z = 0; z < SPEED_ZONES; ++z) draw_zone(ui, stations, zones, z);
}

// Both ends count as inside. A range with an empty end contains nothing, so a half-filled zone
// cannot enclose a value.
bool inside(int value, int start, int end) {
    return !empty_value(start) && !empty_value(end) && value >= start && value <= end;
}

}  // namespace

// Checks one new value against its column, its own zone and the other zones, and returns the
// message or null when it fits. The zones stay untouched, so the caller stores the value itself.
// The first failing check decides the message.
const char* speed_zone_refusal(const SpeedZones& zones, int zone, int column, int16_t value) {
    // Emptying a cell passes before the other checks, so a zone can be taken apart in whatever
    // order.
    if (empty_value(value)) return nullptr;
    const GridColumn& col = ZONE_COLUMNS[column];
    if (!in_column_range(col, value)) return text::OUT_OF_RANGE;
    // A copy of the zone with the new value in it, so the checks below see the zone as it would
    // become.
    auto row = zones[static_cast<size_t>(zone)];
    row[static_cast<size_t>(column)] = value;
    // An order can be judged only when both ends are filled. Equal ends pass, so a zone may be a
    // single bin; stations are compared by port, not by the number shown.
    const bool bins = !empty_value(row[START_BIN]) && !empty_value(row[END_BIN]);
    const bool ports = !empty_value(row[START_STATION]) && !empty_value(row[END_STATION]);
    if ((bins && row[END_BIN] < row[START_BIN]) || (ports && row[END_STATION] < row[START_STATION]))
        return text::INVALID_RANGE;
    // Two tests are needed. With another zone at 450-460, a start of 455 lies inside it. A range
    // of 440-500 has neither end inside, but the other zone's start 450 lies in the new range, so
    // it is refused too.
    if (column == START_BIN || column == END_BIN) {
        for (int z = 0; z < SPEED_ZONES; ++z) {
            // Without this the zone would be compared with its own stored range, and a bin could
            // not be moved within it.
            if (z == zone) continue;
            const auto& other = zones[static_cast<size_t>(z)];
            // The value inside another zone, or this zone's range around one.
            if (inside(value, other[START_BIN], other[END_BIN]) ||
                (bins && inside(other[START_BIN], row[START_BIN], row[END_BIN])))
                return text::OVERLAY_SPEED_ZONE;
        }
    }
    // Once a zone has a start bin, its end station is accepted only after its start station.
    if (column == END_STATION && !empty_value(row[START_BIN]) && empty_value(row[START_STATION]))
        return text::STATION_NOT_ASSIGNED;
    return nullptr;
}

ScreenResult speed_zone_screen(EditorContext& ctx) {
    UiContext& ui = ctx.ui;
    SpeedZoneState& s = ctx.state.tables.speed_zone;
    SpeedZones& zones = ctx.db.speed_dial.speed_zones;
    const StationIndex& stations = current_station_index(ctx);
    // A kept position is used again only when the screen is resumed; otherwise the cursor starts
    // from the initial state.
    if (!s.drawn || ctx.resume_flag != 1) s = SpeedZoneState{};
    s.drawn = true;

    // Taken before draw_screen, because drawing may already clear ports without a number, and that
    // has to count as a change too.
    const SpeedZones before = zones;
    draw_screen(ui, stations, zones);
    ScreenResult result = ScreenResult::menu;
    for (;;) {
        GridPosition& p = s.position;
        const GridColumn& col = ZONE_COLUMNS[p.column];
        const int line = FIRST_ROW + p.row, x = value_x(p.column);
        show_range_prompt(ui, col);
        draw_zone_cell(ui, stations, zones, p.row, p.column, true);
        // Editing works on this copy, so a refused value, or one left by an arrow key, never
        // reaches the table.
        int16_t value = cell(zones, p.row, p.column);
        if (empty_value(value)) value = NONE_VALUE;
        const int k = col.kind == FIELD_STATION
                          ? edit_field(ui, line, x, value, FIELD_STATION, col.min_value, col.max_value, col.width,
                                       nullptr, ALLOWED, &stations)
                          : edit_grid_cell(ui, col, value, line, x, ROOM, ALLOWED);
        if (k == key::ENTER) {
            // A number no station has is outside the column's range.
            const int16_t checked = value == -2 ? static_cast<int16_t>(col.max_value + 1) : value;
            // For a station nobody has, checked is 191 + 1 = 192, which the range check refuses,
            // so the marker -2 is not stored.
            const char* refusal = speed_zone_refusal(zones, p.row, p.column, checked);
            if (refusal) {
                // The message is told apart by its address, so speed_zone_refusal must return the
                // text constant itself. Out of range stays for 2 seconds, the other refusals for
                // 3.
                const bool first = refusal == text::OUT_OF_RANGE;
                show_error(ui, refusal, 3, first ? FIRST_MESSAGE_MS : MESSAGE_MS, 1);
                full_screen_window(ui);
                continue;
            }
            cell(zones, p.row, p.column) = value;
        }
        switch (k) {
        case key::ENTER:
        case key::RIGHT:
        case key::LEFT:
        case key::UP:
        case key::DOWN:
            // Enter shares this path with the arrows; its value is stored by now, so the redraw
            // shows it. After an arrow the redraw brings the old value back.
            draw_zone_cell(ui, stations, zones, p.row, p.column, false);
            static_cast<void>(grid_step(k, p, SPEED_ZONES, SPEED_ZONE_FIELDS));
            continue;
        case key::F1:
            ui.show_help(HELP_TOPIC_BASE + p.column);
            draw_screen(ui, stations, zones);
            continue;
        case key::F2: {
            SpeedDialTables defaults;
            // Builds the defaults of this zone in a temporary table and takes only the current
            // cell from it; the rest of the zone keeps its values.
            default_speed_zone(defaults, p.row);
            cell(zones, p.row, p.column) = cell(defaults.speed_zones, p.row, p.column);
            continue;
        }
        default: break;
        }
        const int exit = screen_exit_test(ui, k);  // beeps PgUp/PgDn outside a walk
        if (exit == 1) {
            draw_zone_cell(ui, stations, zones, p.row, p.column, false);
            result = leave_with(k);
            break;
        }
        if (exit == -3) beep_error(ui);
    }
    // The loop ends only through its break, so this comparison is made however the screen is left.
    // A value changed and set back does not mark the zones.
    if (zones != before) ctx.changes.mark(MOD_SPEED_ZONES);
    return result;
}

}  // namespace velda
