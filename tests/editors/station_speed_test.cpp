/*
 * Checks the station speed screen, which shows the speed entries of one station and refuses to
 * change them. SpeedRig fills a few entries for ports 0 and 1; the tests then type keys and read
 * the drawn rows, the beeps and the position kept in the rig's editor state. That state outlives
 * the run, so the cursor, the scroll position and the chosen station can be checked after F10.
 */
#include "editors/tables/station_speed.h"

#include <gtest/gtest.h>

#include "station_test_rig.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::StationRig;
using test::trimmed;

struct SpeedRig : StationRig {
    SpeedRig() {
        auto& t = db.station_speed;
        set_slot_text(t.pool[5].number, "0312345678");
        set_slot_text(t.pool[5].name, "ALICE");
        // The first number of an entry is the index of its pool record. Port 0's entry 00 and port
        // 1's entry 02 both use record 5, so ALICE shows which station is on the screen.
        t.entries[0][0] = StationSpeedEntry{5, 32};
        t.co_line[0][0] = 3;
        t.entries[0][1] = StationSpeedEntry{999, 32};  // a record with nothing in it
        t.entries[1][2] = StationSpeedEntry{5, 32};
    }
};

TEST(StationSpeed, ShowsTheStationsEntriesReadOnly) {
    SpeedRig rig;
    EXPECT_EQ(rig.run(station_speed_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), text::STATION_SPEED_KEYS);
    EXPECT_EQ(rig.row(3, 35, 44), "[ TABLES ]");
    EXPECT_EQ(rig.row(4, 9, 23), " STATION SPEED ");
    EXPECT_EQ(rig.row(6, 9, 29), "STATION NUMBER :[100]");  // the field at 25 takes the label's blank
    EXPECT_EQ(rig.row(8, 10, 12), "Bin");
    EXPECT_EQ(rig.row(8, 48, 62), text::SPEED_NAME_HEADING);
    EXPECT_EQ(rig.row(10, 10, 11), "00");
    EXPECT_EQ(trimmed(rig.row(10, 14, 15)), "3");
    EXPECT_EQ(trimmed(rig.row(10, 20, 44)), "0312345678");
    EXPECT_EQ(trimmed(rig.row(10, 48, 64)), "ALICE");
    EXPECT_EQ(trimmed(rig.row(11, 20, 44)), "");  // record 999 holds nothing
    EXPECT_EQ(trimmed(rig.row(11, 48, 64)), "");
    EXPECT_EQ(rig.row(19, 10, 11), "09");
    // attr takes the column first and then the row, the reverse of row().
    EXPECT_EQ(rig.attr(14, 10), 0x1F);  // the CO field of entry 00 is highlighted
}

TEST(StationSpeed, RefusesEveryEdit) {
    SpeedRig rig;
    const CustomerDatabase before = rig.db;
    EXPECT_EQ(rig.run(station_speed_screen, "123 " + DEL + F2 + INS + LEFT + ESC + F10), key::F10);
    // Four typed characters, DEL, F2, INS, LEFT and ESC make nine refusals with one beep each.
    EXPECT_EQ(rig.beeps(), 9);  // ESC too
    EXPECT_EQ(rig.db, before);
    EXPECT_FALSE(rig.changes.any_modified());
    EXPECT_EQ(rig.changes.database_saved, 1);
}

TEST(StationSpeed, F5StopsAtADssMapWithoutItsStation) {
    SpeedRig rig;
    rig.attrs(0)[SA_STATION_ID] = 1;
    EXPECT_EQ(rig.run(station_speed_screen, F5 + F10), key::F10);
    EXPECT_TRUE(rig.saw(text::ASS_STATION_MUST));
    EXPECT_EQ(rig.state.station.speed.station.port, 0);

    // Without the map F5 goes on to port 1, where ALICE stands at entry 02, on row 10 + 2.
    SpeedRig next;
    EXPECT_EQ(next.run(station_speed_screen, F5 + F10), key::F10);
    EXPECT_EQ(next.state.station.speed.station.port, 1);
    EXPECT_EQ(trimmed(next.row(12, 48, 64)), "ALICE");
    EXPECT_EQ(trimmed(next.row(10, 48, 64)), "");
}

TEST(StationSpeed, MovesOverTheEntriesAndTheirFields) {
    // Ten rows are visible, so entry 12 needs top 3 (3..12) and entry 19 needs top 10. Three
    // fields make an entry: four Enters from field 0 of entry 00 pass 1, 2, then 0 and 1 of entry
    // 01.
    const struct {
        const char* name;
        std::string keys;
        int entry, top, field;
    } cases[] = {
        {"Down scrolls the ten rows", repeat(DOWN, 12), 12, 3, 0},
        {"Down stops on entry 19", repeat(DOWN, 25), 19, 10, 0},
        {"Up stops on entry 00", UP + DOWN + UP + UP, 0, 0, 0},
        {"Enter steps the fields, then the entry", repeat(ENTER, 4), 1, 0, 1},
        {"Enter on the last entry's name stays", repeat(DOWN, 19) + repeat(ENTER, 4), 19, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpeedRig rig;
        EXPECT_EQ(rig.run(station_speed_screen, c.keys + F10), key::F10);
        EXPECT_EQ(rig.state.station.speed.entry, c.entry);
        EXPECT_EQ(rig.state.station.speed.top, c.top);
        EXPECT_EQ(rig.state.station.speed.field, c.field);
        // Keys that can go no further at either end stay silent; they are not refused edits.
        EXPECT_EQ(rig.beeps(), 0);
    }
}

TEST(StationSpeed, TheStationFieldSelectsByNumber) {
    SpeedRig rig;
    // The refused 999 leaves the station field open, so 101 follows without another TAB.
    EXPECT_EQ(rig.run(station_speed_screen, TAB + "999" + ENTER + "101" + ENTER + F10), key::F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));
    EXPECT_EQ(rig.state.station.speed.station.port, 1);
    EXPECT_FALSE(rig.state.station.speed.station_mode);
    // Back on the list, the field shows the picked station as a value, not as an edit.
    EXPECT_EQ(rig.row(6, 25, 32), "[101]   ");
    EXPECT_EQ(rig.attr(26, 6), 0x30);
}

}  // namespace
}  // namespace velda
