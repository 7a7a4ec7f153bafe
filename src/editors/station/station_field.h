#pragma once
// The station-number field, station navigation and the DSS map check that the
// per-station screens share. Stations are walked in the order of their numbers
// (the station-number index), never in port order.
//
//   first_station(ix)                      the lowest station number; port -1 when none has one
//   station_at(ix, position)               the cursor at an index position
//   resumed_station(ix, was)               the same port at its position in the index as it
//                                          stands now; the first station when it lost its number
//   draw_station_field(ui, column, row, ix, port)
//                                          "[%s]   " at (column, row); "[    ]" for no station
//   edit_station_number(ui, column, row, ix, port, allowed, picked, empty)
//                                          edits the field as "[%-4s]" (4 digits) through
//                                          edit_station; returns the ending key; Enter only for
//                                          a number that a station has (picked = its cursor), or
//                                          for an empty field when `empty` is StationEmpty::allowed
//                                          (picked.port = -1); else " Out of Range... " and the
//                                          field is edited again
//   next_station(ix, count, cursor, step)  cursor to the next (+1) or previous (-1) numbered
//                                          station below `count` index positions; false at an end
//   dss_map_unassigned(db, port)           a DSS map (type 1-6) without its associated station
//   station_key(ctx, ix, cursor, key, check)
//                                          F5/F6 (move) and F10/PgUp/PgDn (leave) with the
//                                          beeps and the DSS map check before the keys that
//                                          `check` names take effect (moves, or all four)
//
// Who uses what:
//   | screen                         | field | navigation | DSS check |
//   | station attributes 1           |  yes  |    yes     |    yes    |
//   | station attributes 2, 3        |  yes  |    yes     |    no     |
//   | button assignment              |  yes  |    yes     |    no     |
//   | station speed view             |  yes  |    yes     | F5/F6 only|
//
// The screens outside this menu that take a station (external contacts, ring
// assignment, the hunt and executive/secretary screens) use none of this: they
// type it with edit_station (ui/station_entry.h), the entry this field is
// built on, in their own layouts.
//
// The field's coordinates are absolute: callers keep the full-screen window.
#include "database/customer_database.h"
#include "editors/editor_context.h"
#include "editors/station/station_state.h"
#include "ui/keys.h"
#include "ui/station_entry.h"
#include "ui/station_index.h"

namespace velda {

StationCursor first_station(const StationIndex& ix);
StationCursor station_at(const StationIndex& ix, int position);
StationCursor resumed_station(const StationIndex& ix, const StationCursor& was);
void draw_station_field(UiContext& ui, int column, int row, const StationIndex& ix, int port);
int edit_station_number(UiContext& ui, int column, int row, const StationIndex& ix, int port, KeyList allowed,
                        StationCursor& picked, StationEmpty empty = StationEmpty::refused);
[[nodiscard]] bool next_station(const StationIndex& ix, int station_count, StationCursor& cursor, int step);
bool dss_map_unassigned(const CustomerDatabase& db, int port);

enum class DssCheck { off, moves, all };

// What a station key asks of the screen: not one of these keys; taken or
// refused, the screen stays; to the station `to`; leave with `result`. The
// screen records the station's changes before it moves or leaves.
struct StationKey {
    enum Action { not_mine, stay, move, leave } action = not_mine;
    StationCursor to{};
    ScreenResult result = ScreenResult::menu;
};
[[nodiscard]] StationKey station_key(EditorContext& ctx, const StationIndex& ix, const StationCursor& at,
                                     int key, DssCheck check);

}  // namespace velda
