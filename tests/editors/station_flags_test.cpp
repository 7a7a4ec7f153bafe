/*
 * Drives the two station attribute screens that edit grids of flags, and checks drawing, cursor
 * movement, toggling and copying. A station's tenant group is held twice, as one flag out of ten
 * and as a number, and the two must agree. The access area and the sub attendant belong to the
 * tenant group, so one edit on one station can reach many others. The tests therefore check
 * stations outside the group as well.
 */
#include <gtest/gtest.h>

#include "editors/station/station_copy.h"
#include "editors/station/station_screens.h"
#include "station_test_rig.h"
#include "texts/report_texts.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::StationRig;
using test::trimmed;

// Screen attributes of a grid cell. BLINK is a single bit added to the colour of the current cell,
// so an active cell under the cursor reads 0x1F | 0x80 = 0x9F.
constexpr uint8_t ON = 0x1F, OFF = 0x30, BLINK = 0x80;

struct FlagRig : StationRig {
    auto& tables() { return db.stations; }
    // Sets the flags and the number together, so that a test never starts with the two in
    // disagreement. Groups count from 1 and flags from 0: group 3 sets flag 2. The group must be 1
    // to 10, or 255 for none.
    void put_in_group(int port, int group) {
        tables().tenant_flags[static_cast<size_t>(port)].fill(0);
        // Without this test, 255 would index flag 254 in an array of ten.
        if (group != 255)
            tables().tenant_flags[static_cast<size_t>(port)][static_cast<size_t>(group - 1)] = 1;
        tables().tenant_group[static_cast<size_t>(port)] = static_cast<uint8_t>(group);
    }
};

TEST(StationAttributes2, DrawsBothGridsWithTheirFlags) {
    FlagRig rig;
    rig.tables().co_group_access[0][47] = 0;
    uint8_t current_attr = 0;
    // The beep sleeps while the screen is still open, which is the moment to read the blinking
    // cell. After F10 the same cell is back to plain ON.
    rig.clock.on_sleep = [&](uint64_t) { current_attr = rig.attr(10, 9); };
    EXPECT_EQ(rig.run(station_attributes2_screen, "x" + F10), key::F10);  // x beeps
    EXPECT_EQ(current_attr, ON | BLINK);                                  // zone 1 on, and current
    EXPECT_EQ(trimmed(rig.row(25)), trimmed(text::STATION_ATTRIBUTES_23_KEYS));
    EXPECT_EQ(rig.row(4, 9, 30), " STATION ATTRIBUTES-2 ");
    EXPECT_EQ(rig.row(6, 30, 53), "STATION NUMBER : [100]  ");
    EXPECT_EQ(rig.row(7, 8, 22), "[ Paging Zone ]");
    EXPECT_EQ(rig.row(13, 8, 31), "[ CO Line Group Access ]");
    EXPECT_EQ(rig.row(9, 10, 38), "01 02 03 04 05 06 07 08 09 10");
    EXPECT_EQ(rig.row(10, 10, 38), "11 12 13 14 15 16 17 18 19 20");
    EXPECT_EQ(rig.row(20, 10, 32), "41 42 43 44 45 46 47 48");
    EXPECT_EQ(rig.attr(10, 9), ON);
    EXPECT_EQ(rig.attr(13, 9), OFF);
    EXPECT_EQ(rig.attr(10, 15), ON);
    // attr takes the column first, unlike row. Group 48 is the eighth cell of its row, at column
    // 10 + 7 * 3 = 31.
    EXPECT_EQ(rig.attr(31, 20), OFF);  // group 48 off
}

TEST(StationAttributes2, GridMovementStopsAtTheEdges) {
    // Focus 0 is the paging grid with ten cells a row, and focus 1 the CO line grid with eight.
    // From cell 1, Down goes to 11, and the next step to 21 is cut to 19. Tab starts the next grid
    // on its first cell again.
    const struct {
        const char* name;
        std::string keys;
        int focus, cell;
    } cases[] = {
        {"Down past the end of the 48-cell grid stops on 48", TAB + repeat(DOWN, 7), 1, 47},
        {"Down from the last full row of 20 stops on 20", RIGHT + repeat(DOWN, 3), 0, 19},
        {"Right and Enter stop on the last cell", repeat(RIGHT, 15) + repeat(ENTER, 10), 0, 19},
        {"Up from the first row stays", RIGHT + RIGHT + UP, 0, 2},
        {"Left from the first cell stays", LEFT, 0, 0},
        {"End and Home", TAB + END + LEFT + HOME + RIGHT, 1, 1},
        {"Tab from group 2 to the station field and back", TAB + RIGHT + TAB + TAB, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlagRig rig;
        EXPECT_EQ(rig.run(station_attributes2_screen, c.keys + F10), key::F10);
        EXPECT_EQ(rig.state.station.attributes2.focus, c.focus);
        EXPECT_EQ(rig.state.station.attributes2.cell, c.cell);
        // Running into an edge is not an error, so it makes no sound.
        EXPECT_EQ(rig.beeps(), 0);
    }
}

TEST(StationAttributes2, SpaceTogglesAndTheStationIsRecorded) {
    FlagRig rig;
    // Right and Space switch zone 2 on, then Tab and Space switch CO line group 1 off, as it
    // starts on. F5 goes on to the next station with the cursor back on the first cell.
    EXPECT_EQ(rig.run(station_attributes2_screen, RIGHT + " " + TAB + " " + F5 + F10), key::F10);
    EXPECT_EQ(rig.tables().paging_zones[0][1], 1);
    EXPECT_EQ(rig.tables().co_group_access[0][0], 0);
    EXPECT_TRUE(rig.changes.modified(MOD_STATION_ATTR2));
    EXPECT_TRUE(rig.attrs_marked(0));
    EXPECT_EQ(rig.marked_attr_ports(), 1);
    EXPECT_EQ(rig.state.station.attributes2.station.port, 1);
    EXPECT_EQ(rig.state.station.attributes2.cell, 0);
}

TEST(StationAttributes2, CopyGivesTheTargetsTheSourcesFlags) {
    FlagRig rig;
    rig.tables().paging_zones[0][7] = 1;
    rig.tables().co_group_access[0][3] = 0;
    // The range includes the source, station 100, yet only ports 1 and 2 are marked, because the
    // source's flags do not change during the run.
    EXPECT_EQ(rig.run(station_attributes2_screen, F3 + "100-102" + ENTER + F10), key::F10);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(rig.tables().paging_zones[static_cast<size_t>(p)], rig.tables().paging_zones[0]);
        EXPECT_EQ(rig.tables().co_group_access[static_cast<size_t>(p)], rig.tables().co_group_access[0]);
    }
    EXPECT_EQ(rig.marked_attr_ports(), 2);
}

// The rig's station starts in group 1, so switching on group 2 would give it two groups. The
// refusal must leave both the flag and the number as they were.
TEST(StationAttributes3, ASecondTenantGroupIsRefused) {
    FlagRig rig;
    EXPECT_EQ(rig.run(station_attributes3_screen, RIGHT + " " + F10), key::F10);
    EXPECT_TRUE(rig.saw(text::ALREADY_FULL));
    EXPECT_EQ(rig.tables().tenant_flags[0][1], 0);
    EXPECT_EQ(rig.tables().tenant_group[0], 1);
}

TEST(StationAttributes3, SwitchingTheTenantGroupNeedsTheOldOneOffAndANewOneBeforeLeaving) {
    FlagRig rig;
    // Off: F5, F10 and Tab are refused in the grid; then group 2 on and F10 leaves.
    EXPECT_EQ(rig.run(station_attributes3_screen, " " + F5 + F10 + TAB + RIGHT + " " + F10), key::F10);
    int refusals = 0;
    // Counts pauses, not keys, so the check asks for at least three: one each for F5, F10 and Tab.
    for (const auto& b : rig.bottom_during_pauses)
        refusals += b.find(text::NOT_ASSIGNED_ICM_GROUP) != std::string::npos;
    EXPECT_GE(refusals, 3);
    EXPECT_EQ(rig.tables().tenant_group[0], 2);
    EXPECT_EQ(rig.tables().tenant_flags[0][0], 0);
    EXPECT_EQ(rig.tables().tenant_flags[0][1], 1);
    // Still the first station, since the refused F5 must not have moved on.
    EXPECT_EQ(rig.state.station.attributes3.station.port, 0);
    EXPECT_TRUE(rig.attrs_marked(0));
    EXPECT_TRUE(rig.changes.modified(MOD_STATION_ATTR3));
}

TEST(StationAttributes3, AnAccessAreaSwitchedOnReachesEveryStationOfTheTenantGroup) {
    FlagRig rig;
    // The rig starts with its stations in group 1. Moving the others out and two back leaves
    // exactly ports 0, 7 and 150 as its members.
    for (int p = 1; p < STATION_PORTS; ++p) rig.put_in_group(p, 2);
    rig.put_in_group(7, 1);
    rig.put_in_group(150, 1);
    EXPECT_EQ(rig.run(station_attributes3_screen, TAB + RIGHT + " " + F10), key::F10);
    for (int p : {0, 7, 150}) {
        EXPECT_EQ(rig.tables().access_area_flags[static_cast<size_t>(p)][1], 1) << p;
        EXPECT_TRUE(rig.attrs_marked(p)) << p;
    }
    EXPECT_EQ(rig.tables().access_area_flags[1][1], 0);
    // The group keeps the area as a number from 1, while the stations keep flags from 0, so flag 1
    // is area 2.
    EXPECT_EQ(rig.tables().tenant_groups[0].access_area, 2);
    EXPECT_EQ(rig.marked_attr_ports(), 3);

    // Off again: the group's area goes to none, and so do its stations' flags.
    FlagRig off;
    // Here the stations are all still in group 1, so the last port, 191, shows that the change
    // reached the end of the table.
    EXPECT_EQ(off.run(station_attributes3_screen, TAB + " " + F10), key::F10);
    EXPECT_EQ(off.tables().access_area_flags[191][0], 0);
    EXPECT_EQ(off.tables().tenant_groups[0].access_area, 255);
}

TEST(StationAttributes3, TheSubAttendantBelongsToTheTenantGroup) {
    FlagRig rig;
    rig.put_in_group(9, 2);
    // 999 is no station and leaves the field open, so 105 can follow directly. It is stored as
    // port 5, in the group's record and not in the station's.
    EXPECT_EQ(rig.run(station_attributes3_screen, TAB + TAB + "999" + ENTER + "105" + ENTER + F10), key::F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));
    EXPECT_EQ(rig.tables().tenant_groups[0].subattendant, 5);
    EXPECT_EQ(rig.state.station.attributes3.focus, 3);  // Enter went on to the ISDN options
    // Every station of group 1 sends the sub attendant: all are marked, station 9 not.
    EXPECT_EQ(rig.marked_attr_ports(), STATION_PORTS - 1);
    EXPECT_FALSE(rig.attrs_marked(9));

    FlagRig clear;
    clear.tables().tenant_groups[0].subattendant = 5;
    // Three Backspaces remove the digits of 105, and Enter on the empty field stores -1 for no sub
    // attendant.
    EXPECT_EQ(
        clear.run(station_attributes3_screen, TAB + TAB + BACKSPACE + BACKSPACE + BACKSPACE + ENTER + F10),
        key::F10);
    EXPECT_EQ(clear.tables().tenant_groups[0].subattendant, -1);
}

TEST(StationAttributes3, IsdnOptionsSetTheFlagButNotTheStationRecord) {
    FlagRig rig;
    // Space switches an option on and Enter goes on from it, so both options of the station end up
    // set.
    EXPECT_EQ(rig.run(station_attributes3_screen, TAB + TAB + TAB + " " + ENTER + " " + ENTER + UP + F10),
              key::F10);
    EXPECT_EQ(rig.db.monitor.isdn_options[0][0], 1);
    EXPECT_EQ(rig.db.monitor.isdn_options[0][1], 1);
    EXPECT_EQ(trimmed(rig.row(18, 46, 72)), std::string(text::ISDN_SUB_ADDRESSING) + " \xB3 Yes");
    EXPECT_TRUE(rig.changes.modified(MOD_STATION_ATTR3));
    // The ISDN options are no part of the station record, so no station is marked, but the
    // database still counts as unsaved.
    EXPECT_EQ(rig.marked_attr_ports(), 0);
    EXPECT_EQ(rig.changes.database_saved, 0);
}

TEST(StationAttributes3, CopyMovesTheTenantGroupAreasAndIsdnOptions) {
    FlagRig rig;
    rig.put_in_group(0, 3);
    rig.tables().access_area_flags[0] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    rig.db.monitor.isdn_options[0] = {1, 0};
    // The targets differ on purpose: port 1 starts in group 1 and must lose that flag, while port
    // 2 starts with no group and must gain one.
    rig.put_in_group(2, 255);
    EXPECT_EQ(rig.run(station_attributes3_screen, F3 + "100-102" + ENTER + F10), key::F10);
    for (int p = 0; p <= 2; ++p) {
        SCOPED_TRACE(p);
        const auto i = static_cast<size_t>(p);
        EXPECT_EQ(rig.tables().tenant_group[i], 3);
        // Compares all ten flags, so an old group left on beside the new one would fail.
        EXPECT_EQ(rig.tables().tenant_flags[i], (std::array<uint8_t, 10>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(rig.tables().access_area_flags[i], rig.tables().access_area_flags[0]);
        EXPECT_EQ(rig.db.monitor.isdn_options[i], (std::array<uint8_t, 2>{1, 0}));
    }

    // A source without tenant group leaves its targets without one.
    CustomerDatabase db = rig.db;
    // The number and the flags are both cleared, as they describe the same thing. Port 6 still has
    // its group at this point, so the copy has something to take away.
    db.stations.tenant_group[5] = NONE_BYTE;
    db.stations.tenant_flags[5].fill(0);
    copy_station(db, StationCopy::attributes3, 5, 6);
    EXPECT_EQ(db.stations.tenant_group[6], NONE_BYTE);
    EXPECT_EQ(db.stations.tenant_flags[6], (std::array<uint8_t, 10>{}));
}

}  // namespace
}  // namespace velda
