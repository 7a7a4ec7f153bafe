/*
 * Takes a snapshot of the station tables, changes the database directly, lets
 * record_station_changes compare the two, and checks what was reported. No screen or key is
 * involved. A report has two levels, modified flags for kinds of data and markers for single
 * stations, and a change can raise a flag without marking a station.
 */
#include "editors/station/station_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "station_test_rig.h"

namespace velda {
namespace {

using test::StationRig;

// Which flags and which stations' markers one change to the tables gives.
TEST(StationChanges, EveryStationAChangeReachedIsMarked) {
    // Ports and table indexes count from 0 and groups from 1, so tenant_groups[0] is group 1.
    // Group 5, at index 4, has no stations in this setup.
    const struct {
        const char* name;
        std::function<void(CustomerDatabase&)> change;
        std::set<int> flags;
        std::set<int> attr_ports, button_ports;
    } cases[] = {
        {"an attribute",
         [](CustomerDatabase& db) { db.stations.station_attributes1[4][SA_DND] = 0; },
         {MOD_STATION_ATTR1},
         {4},
         {}},
        {"a paging zone",
         [](CustomerDatabase& db) { db.stations.paging_zones[7][3] = 1; },
         {MOD_STATION_ATTR2},
         {7},
         {}},
        {"a button",
         [](CustomerDatabase& db) { db.buttons.buttons[9][0].value = 5; },
         {MOD_BUTTONS},
         {},
         {9}},
        {"an ISDN byte: over the monitor link, no station record",
         [](CustomerDatabase& db) { db.monitor.isdn_options[2][1] = 1; },
         {MOD_STATION_ATTR3},
         {},
         {}},
        // Ports 0-2 are the only stations left in tenant group 1 (see below).
        {"a tenant group's sub attendant: every station of the group sends it",
         [](CustomerDatabase& db) { db.stations.tenant_groups[0].subattendant = 8; },
         {MOD_STATION_ATTR3},
         {0, 1, 2},
         {}},
        {"a group's access area record alone",
         [](CustomerDatabase& db) { db.stations.tenant_groups[4].access_area = 3; },
         {MOD_STATION_ATTR3},
         {},
         {}},
        {"changed and changed back",
         [](CustomerDatabase& db) {
             // The two writes cancel out, so a comparison by content finds nothing to report.
             db.stations.station_attributes1[4][SA_DND] = 0;
             db.stations.station_attributes1[4][SA_DND] = 1;
         },
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StationRig rig;
        // Must come before the snapshot, or these moves would be reported as changes themselves.
        for (size_t p = 3; p < STATION_PORTS; ++p) rig.db.stations.tenant_group[p] = 2;
        const StationSnapshot before = take_station_snapshot(rig.db);
        c.change(rig.db);
        EditorContext ctx = rig.context();
        record_station_changes(ctx, before);
        std::set<int> flags, attrs, buttons;
        // Flags count from 1 up to and including the last. Collecting them all makes an unexpected
        // extra flag fail as well as a missing one.
        for (int f = 1; f <= MODIFIED_FLAG_COUNT; ++f)
            if (rig.changes.modified(f)) flags.insert(f);
        for (int p = 0; p < STATION_PORTS; ++p) {
            if (rig.attrs_marked(p)) attrs.insert(p);
            if (rig.buttons_marked(p)) buttons.insert(p);
        }
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(attrs, c.attr_ports);
        EXPECT_EQ(buttons, c.button_ports);
        // Must read 1 if nothing differs from the snapshot, and 0 as soon as a flag is raised.
        EXPECT_EQ(rig.changes.database_saved, c.flags.empty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace velda
