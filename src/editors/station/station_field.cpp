/*
 * Handles the bracketed station number field and the keys that step between stations or leave. A
 * StationCursor pairs a place in the index of numbered stations with its port, and port -1 means
 * no station. Cursors are made through station_at, which keeps the two halves in agreement.
 * station_key only decides what a key means; the caller carries it out.
 */
#include "editors/station/station_field.h"

#include <algorithm>
#include <string>

#include "database/records/run_lines.h"
#include "editors/station/station_attribute_table.h"
#include "texts/station_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int NUMBER_WIDTH = 4;

// Not by its number: two ports may share one.
StationCursor cursor_of_port(const StationIndex& ix, int port) {
    // A negative port skips the search and gives the empty cursor, as does a port that has no
    // number.
    for (int p = 0; port >= 0 && p < count_numbered_stations(ix); ++p)
        if (port_at_position(ix, p) == port) return station_at(ix, p);
    return StationCursor{0, -1};
}

}  // namespace

StationCursor station_at(const StationIndex& ix, int position) {
    const int port = port_at_position(ix, position);
    if (position < 0 || position >= count_numbered_stations(ix) || port < 0) return StationCursor{0, -1};
    return StationCursor{position, port};
}

StationCursor first_station(const StationIndex& ix) { return station_at(ix, 0); }

StationCursor resumed_station(const StationIndex& ix, const StationCursor& was) {
    // The old position may no longer fit if numbers were changed meanwhile, so it is looked up
    // again from the port's present number.
    const int position = position_of_number(ix, number_of_port(ix, was.port));
    return position >= 0 ? station_at(ix, position) : first_station(ix);
}

void draw_station_field(UiContext& ui, int column, int row, const StationIndex& ix, int port) {
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(column, row);
    if (port < 0) {
        ui.con.put_text("[    ]   ");
        return;
    }
    ui.con.put_text("[" + number_text_of_port(ix, port) + "]   ");
}

int edit_station_number(UiContext& ui, int column, int row, const StationIndex& ix, int port, KeyList allowed,
                        StationCursor& picked, StationEmpty empty) {
    const int number = number_of_port(ix, port);
    const std::string shown = number < 0 ? "" : std::to_string(number);
    set_colour(ui, COLOUR_WORK);
    ui.con.gotoxy(column, row);
    ui.con.put_text("[    ]   ");
    show_edit_buffer(ui, row, column + 1, shown, NUMBER_WIDTH);
    // The input cursor goes behind the last digit: for a field at column 27 and a number of three
    // digits, 27 + 1 + 3 = 31.
    ui.con.gotoxy(column + 1 + static_cast<int>(shown.size()), row);
    // Holds a port despite what the user types: it starts as the present one, and after Enter it
    // is looked up as a port.
    int16_t typed = static_cast<int16_t>(port);
    const int k = edit_station(ui, ix, {.row = row, .column = column + 1, .width = NUMBER_WIDTH, .empty = empty},
                               typed, allowed);
    if (k != key::ENTER) {
        // Any other key drops what was typed by drawing the old number again, and picked is left
        // untouched.
        draw_station_field(ui, column, row, ix, port);
        return k;
    }
    picked = cursor_of_port(ix, typed);
    return k;
}

bool next_station(const StationIndex& ix, int station_count, StationCursor& cursor, int step) {
    // The smaller count wins: with 50 numbered stations and a station count of 48, position 47 is
    // the last one. A refused step leaves the cursor as it was and does not wrap round.
    const int limit = std::min(count_numbered_stations(ix), station_count);
    const int to = cursor.position + step;
    if (cursor.port < 0 || to < 0 || to >= limit) return false;
    cursor = station_at(ix, to);
    return true;
}

bool dss_map_unassigned(const CustomerDatabase& db, int port) {
    if (port < 0 || port >= STATION_PORTS) return false;
    const auto& a = db.stations.station_attributes1[static_cast<size_t>(port)];
    const int associated = a[SA_DSS_ASS_STATION];
    // Any association that is not a valid port counts as missing.
    return is_dss_map_type(a[SA_STATION_ID]) && (associated < 0 || associated >= STATION_PORTS);
}

StationKey station_key(EditorContext& ctx, const StationIndex& ix, const StationCursor& at, int k,
                       DssCheck check) {
    const bool moving = k == key::F5 || k == key::F6;
    if (!moving && k != key::F10 && k != key::PGUP && k != key::PGDN) return {};
    // The exit test comes first, so the user sees the missing-station error only once leaving is
    // confirmed.
    if (!moving && screen_exit_test(ctx.ui, k) != 1) return {.action = StationKey::stay};
    // With DssCheck::moves the leaving keys pass even if the association is missing; DssCheck::all
    // stops them too.
    if ((check == DssCheck::all || (check == DssCheck::moves && moving)) &&
        dss_map_unassigned(ctx.db, at.port)) {
        show_error(ctx.ui, text::ASS_STATION_MUST, 3, 2000, 1);
        full_screen_window(ctx.ui);
        return {.action = StationKey::stay};
    }
    if (!moving) return {.action = StationKey::leave, .result = leave_with(k)};
    StationCursor to = at;
    // F5 steps forward and F6 back. At either end there is a beep and the station stays.
    if (!next_station(ix, station_count(ctx.config), to, k == key::F5 ? 1 : -1)) {
        beep_error(ctx.ui);
        return {.action = StationKey::stay};
    }
    return {.action = StationKey::move, .to = to};
}

}  // namespace velda
