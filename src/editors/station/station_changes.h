#pragma once
// Finding the stations a screen changed. A snapshot of every station's data is
// taken when a station is entered; on leaving (and after a copy) each port is
// compared with it, so a change that reaches other stations than the current
// one (a button rebuild, an access area shared by a tenant group, a tenant
// group's sub-attendant) is recorded for every station it reached.
//
//   StationSnapshot                  the station tables, the buttons and the ISDN bytes
//   take_station_snapshot(db)
//   record_station_changes(ctx, before)
//       per table that differs: its modified flag (station attributes 1, 2, 3, buttons);
//       per port: station_attrs_changed when what the "," record sends of it differs,
//       station_buttons_changed when its buttons differ. The ISDN bytes travel over the
//       monitor link, so they set the attributes-3 flag only. A value changed and
//       changed back marks nothing.
#include <array>
#include <cstdint>

#include "database/customer_database.h"
#include "editors/editor_context.h"

namespace velda {

struct StationSnapshot {
    StationTables stations;
    ButtonTables buttons;
    std::array<std::array<uint8_t, 2>, STATION_PORTS> isdn_options{};
};

StationSnapshot take_station_snapshot(const CustomerDatabase& db);
void record_station_changes(EditorContext& ctx, const StationSnapshot& before);

}  // namespace velda
