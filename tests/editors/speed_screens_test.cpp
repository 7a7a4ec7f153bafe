/*
 * Drives the system speed bin table and the speed zone grid with scripted keys, then checks stored
 * values, drawn rows, messages, beeps and change marks. Each case builds a fresh SpeedRig, whose
 * constructor sets the CO line count and fills the zones with their defaults. Zone 01 starts out
 * covering bins 400 to 999, so a test that gives another zone its bins has to narrow zone 01
 * first. The grid tests build their cursor keys with move and at.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/init_database.h"
#include "editors/tables/speed_zone.h"
#include "editors/tables/system_speed.h"
#include "support/screen_rig.h"
#include "texts/shell_texts.h"
#include "texts/tables_speed_texts.h"
#include "texts/tables_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

// Bins are numbered from 200 and stored from 0, so bin 999 is element 799. Zones and columns are
// 0-based: zone(0, 1) is zone 01's end bin. The columns are start bin, end bin, toll check, start
// station and end station, and -1 is an empty cell.
struct SpeedRig : test::ScreenRig {
    SpeedRig() {
        // This is the highest CO number the bin table accepts: 24 is taken, 25 is refused.
        config.co_line_count = 24;
        for (int z = 0; z < SPEED_ZONES; ++z) default_speed_zone(db.speed_dial, z);
    }
    std::string number(int bin) const { return db.speed_dial.bin_number[static_cast<size_t>(bin - 200)].data(); }
    std::string name(int bin) const { return db.speed_dial.bin_name[static_cast<size_t>(bin - 200)].data(); }
    int co(int bin) const { return db.speed_dial.bin_co_line[static_cast<size_t>(bin - 200)]; }
    int kind(int bin) const { return db.speed_dial.bin_line_kind[static_cast<size_t>(bin - 200)]; }
    int16_t zone(int z, int column) const {
        return db.speed_dial.speed_zones[static_cast<size_t>(z)][static_cast<size_t>(column)];
    }
};

TEST(SystemSpeedScreen, DrawnAsTheBinTable) {
    SpeedRig rig;
    set_slot_text(rig.db.speed_dial.bin_number[1], "0215551234");
    set_slot_text(rig.db.speed_dial.bin_name[1], "HOTEL");
    rig.db.speed_dial.bin_co_line[1] = 7;
    EXPECT_EQ(rig.run(system_speed_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), text::TABLE_KEYS_WITH_TAB);
    EXPECT_EQ(rig.row(3, 35, 44), "[ TABLES ]");
    EXPECT_EQ(rig.row(4, 9, 22), text::SYSTEM_SPEED_TITLE);
    EXPECT_EQ(rig.row(8, 10, 12), "Bin");
    EXPECT_EQ(rig.row(8, 15, 16), "CO");
    EXPECT_EQ(rig.row(8, 21, 35), "Telephone No.  ");
    EXPECT_EQ(rig.row(8, 48, 62), "      NAME     ");
    // cell takes the column first and then the row, while row takes the row first. The codes are
    // box-drawing characters: 179 is the single vertical line, 201 and 200 are the left corners of
    // the double frame.
    for (int x : {13, 18, 46}) EXPECT_EQ(rig.con.cell(x, 12).ch, 179) << x;
    EXPECT_EQ(rig.con.cell(9, 7).ch, 201);
    EXPECT_EQ(rig.con.cell(9, 22).ch, 200);
    EXPECT_EQ(rig.row(10, 10, 17), "200\xB3    ") << "CO line 0 is blank";
    EXPECT_EQ(rig.row(11, 10, 31), "201\xB3 7  \xB3 0215551234  ");
    EXPECT_EQ(rig.row(11, 48, 52), "HOTEL");
    // Bins start on row 10, so row 21 holds the twelfth: 200 + 11 = 211.
    EXPECT_EQ(rig.row(21, 10, 12), "211") << "twelve bins in view";
    EXPECT_EQ(rig.help_topics.size(), 0u);
}

TEST(SystemSpeedScreen, EnterWalksCoNumberNameThenTheNextBin) {
    SpeedRig rig;
    // Enter stores the field and moves on, from the name to the next bin's CO. On bin 201 both
    // characters of "*x" are refused, so Enter stores an empty number, and "K1" keeps just the K.
    // That makes the three beeps. On bin 202 three Tabs come round to CO again.
    rig.run(system_speed_screen,
            "3" + ENTER + "0p2s#f. 9" + ENTER + "Mr. Kim" + ENTER + "12" + ENTER + "*x" + ENTER + "K1" + ENTER +
                TAB + TAB + TAB + "5" + ENTER + F10);
    EXPECT_EQ(rig.co(200), 3);
    EXPECT_EQ(rig.kind(200), LINE_KIND_CO_LINE);
    EXPECT_EQ(rig.number(200), "0p2s#f. 9") << "digits, p s f #, blank and '.'";
    EXPECT_EQ(rig.name(200), "Mr. Kim");
    EXPECT_EQ(rig.co(201), 12);
    EXPECT_EQ(rig.number(201), "");
    EXPECT_EQ(rig.name(201), "K") << "'*', 'x' and '1' refused where they do not belong";
    EXPECT_EQ(rig.beeps(), 3);
    EXPECT_EQ(rig.co(202), 5) << "Tab cycles CO -> number -> name -> CO";
    EXPECT_TRUE(rig.changes.modified(MOD_SPEED_DIAL));
    EXPECT_EQ(rig.changes.database_saved, 0);
}

TEST(SystemSpeedScreen, CoLineAboveTheCountIsRefused) {
    SpeedRig rig;
    rig.run(system_speed_screen, "25" + ENTER + F10);
    EXPECT_TRUE(rig.saw(text::INVALID_DATA));
    EXPECT_EQ(rig.co(200), 0);
    EXPECT_FALSE(rig.changes.modified(MOD_SPEED_DIAL));

    // The limit is inclusive: 24 equals co_line_count and is stored.
    SpeedRig top;
    top.run(system_speed_screen, "24" + ENTER + F10);
    EXPECT_EQ(top.co(200), 24);
    EXPECT_TRUE(top.changes.modified(MOD_SPEED_DIAL)) << "a CO line alone is a change";
}

TEST(SystemSpeedScreen, Bin999IsTheLast) {
    SpeedRig rig;
    // Bin 999 is 799 Downs away from bin 200. The other six must do nothing, not even beep, and
    // the twelve-line view ends at 988 to 999.
    rig.run(system_speed_screen, repeat(DOWN, 805) + "1" + ENTER + F10);
    EXPECT_EQ(rig.co(999), 1);
    EXPECT_EQ(rig.row(21, 10, 12), "999");
    EXPECT_EQ(rig.row(10, 10, 12), "988") << "scrolled a line at a time to the end";
    EXPECT_EQ(rig.beeps(), 0);

    // Enter on the last name stays on bin 999.
    SpeedRig last;
    // Z lands in the same name field only if Enter did not move on or wrap. It replaces END
    // because typing starts the field afresh.
    last.run(system_speed_screen, repeat(DOWN, 799) + TAB + TAB + "END" + ENTER + "Z" + ENTER + F10);
    EXPECT_EQ(last.name(999), "Z");
}

TEST(SystemSpeedScreen, F2ClearsTheBinAndAlwaysMarks) {
    SpeedRig rig;
    rig.db.speed_dial.bin_co_line[0] = 4;
    rig.db.speed_dial.bin_line_kind[0] = LINE_KIND_CO_LINE;
    set_slot_text(rig.db.speed_dial.bin_number[0], "123");
    set_slot_text(rig.db.speed_dial.bin_name[0], "A");
    rig.run(system_speed_screen, F2 + F10);
    EXPECT_EQ(rig.co(200), 0);
    EXPECT_EQ(rig.kind(200), LINE_KIND_POOL);
    EXPECT_EQ(rig.number(200), "");
    EXPECT_EQ(rig.name(200), "");

    SpeedRig empty;
    empty.run(system_speed_screen, DOWN + F2 + F10);
    EXPECT_TRUE(empty.changes.modified(MOD_SPEED_DIAL)) << "F2 on an empty bin is a change";
    EXPECT_EQ(empty.changes.database_saved, 0);

    SpeedRig undone;
    // Enter on CO moves to the number, so two Tabs return to CO, where 0 restores the first value.
    // Edits are judged by the value they leave, unlike F2, which marks even an empty bin.
    undone.run(system_speed_screen, "7" + ENTER + TAB + TAB + "0" + ENTER + F10);
    EXPECT_FALSE(undone.changes.modified(MOD_SPEED_DIAL)) << "changed and changed back";
}

TEST(SystemSpeedScreen, HelpAndPaging) {
    SpeedRig rig;
    // Outside a walk both page keys beep and the screen stays open until F10. During a walk PgDn
    // itself ends the screen and is returned.
    EXPECT_EQ(rig.run(system_speed_screen, F1 + PGDN + PGUP + F10), key::F10);
    EXPECT_EQ(rig.help_topics, std::vector<int>{178});
    EXPECT_EQ(rig.beeps(), 2);
    SpeedRig walk;
    walk.ui.all_walk_active = 1;
    EXPECT_EQ(walk.run(system_speed_screen, PGDN), key::PGDN);
}

// Keys from one cell of the zone grid to another: Up/Down, then Left/Right in the row.
std::string move(int from_zone, int from_column, int zone, int column) {
    // Indexes are 0-based and a difference of zero gives no keys. For example move(0, 2, 1, 0) is
    // one Down and two Lefts.
    const int dz = zone - from_zone, dc = column - from_column;
    return repeat(dz > 0 ? DOWN : UP, dz > 0 ? dz : -dz) + repeat(dc > 0 ? RIGHT : LEFT, dc > 0 ? dc : -dc);
}
// Counts from zone 01's start bin, where the cursor stands when the screen opens.
std::string at(int zone, int column) { return move(0, 0, zone, column); }
// Zone 01 narrowed to 400-499; the cursor is left on zone 01's toll check.
const std::string NARROW = RIGHT + "499" + ENTER;

TEST(SpeedZoneScreen, DrawnWithZone01sDefaults) {
    SpeedRig rig;
    EXPECT_EQ(rig.run(speed_zone_screen, F10), key::F10);
    EXPECT_NE(rig.row(3).find("[ SYSTEM SPEED ZONE  ]"), std::string::npos);
    EXPECT_EQ(rig.row(4, 9, 22), text::SYSTEM_SPEED_TITLE);
    EXPECT_EQ(trimmed(rig.row(25)), "  F1: Help  F2: Default  F10: Menu  \x18: Previous-item  \x19: Next-item");
    EXPECT_EQ(rig.row(8, 15, 18), "ZONE");
    EXPECT_EQ(rig.row(9, 15, 18), " No.");
    EXPECT_EQ(rig.row(8, 20, 68), "  START     END       TOLL      START     END    ");
    EXPECT_EQ(rig.row(9, 20, 68), "  BinNO     BinNO     Check     Stn NO    Stn NO ");
    for (int x : {14, 19, 69}) EXPECT_EQ(rig.con.cell(x, 15).ch, 186) << x;
    // Stations are stored as ports and shown by number: the default end, port 191, appears as 291.
    EXPECT_EQ(rig.row(11, 15, 68), " 01 \xBA 400       999       Yes       100       291     ");
    EXPECT_EQ(rig.row(12, 15, 68), " 02 \xBA                     No                          ");
    EXPECT_EQ(rig.row(20, 15, 18), " 10 ");
    EXPECT_EQ(rig.row(4, 45, 59), "Range [400-999]");
}

struct ZoneCase {
    const char* what;
    std::string keys;
    const char* message;  // nullptr: taken
};

TEST(SpeedZoneScreen, EnterChecksInOrder) {
    // Some rows need earlier edits to reach their check. For the start bin, zone 01 first becomes
    // 400-420, Enter leaves the cursor on the toll check, and two Lefts lead back to the start,
    // where 430 exceeds 420. For the start station, Enter on the last column goes to zone 02, so
    // the first Left wraps back. In the last overlap row zone 02 is 600-700 and zone 03 asks for
    // 500-800: neither end lies inside zone 02, so testing the ends alone would miss it.
    const ZoneCase cases[] = {
        {"below the bins", at(1, 0) + "399" + ENTER, text::OUT_OF_RANGE},
        {"above the bins", at(1, 1) + "1000" + ENTER, text::OUT_OF_RANGE},
        {"a number no station has", at(1, 3) + "999" + ENTER, text::OUT_OF_RANGE},
        {"end below the bins", at(0, 1) + "399" + ENTER, text::OUT_OF_RANGE},
        {"start bin above the end", RIGHT + "420" + ENTER + LEFT + LEFT + "430" + ENTER, text::INVALID_RANGE},
        {"start station above the end", at(0, 4) + "100" + ENTER + LEFT + LEFT + "101" + ENTER, text::INVALID_RANGE},
        {"end station below the start", at(0, 3) + "105" + ENTER + "104" + ENTER, text::INVALID_RANGE},
        {"start on zone 01's end", at(1, 0) + "999" + ENTER, text::OVERLAY_SPEED_ZONE},
        {"inside zone 01", at(1, 1) + "450" + ENTER, text::OVERLAY_SPEED_ZONE},
        {"start equal to the narrowed end", NARROW + move(0, 2, 1, 0) + "499" + ENTER,
         text::OVERLAY_SPEED_ZONE},
        {"a range round another zone",
         NARROW + move(0, 2, 1, 0) + "600" + ENTER + "700" + ENTER + move(1, 2, 2, 0) + "500" + ENTER + "800" + ENTER,
         text::OVERLAY_SPEED_ZONE},
        {"an end station in a zone without bins", at(1, 4) + "120" + ENTER, nullptr},
    };
    for (const auto& c : cases) {
        SpeedRig rig;
        rig.run(speed_zone_screen, c.keys + F10);
        if (c.message)
            EXPECT_TRUE(rig.saw(c.message)) << c.what;
        else
            EXPECT_EQ(rig.bottom_during_pauses.size(), 0u) << c.what;
    }

    // With a start bin but no start station an end station is refused.
    SpeedRig station;
    // After 600 the cursor is on zone 02's toll check. Two Rights pass over the start station,
    // which therefore stays empty when 120 is typed as the end.
    station.run(speed_zone_screen,
                NARROW + move(0, 2, 1, 0) + "500" + ENTER + "600" + ENTER + move(1, 2, 1, 4) + "120" + ENTER + F10);
    EXPECT_TRUE(station.saw(text::STATION_NOT_ASSIGNED));
    EXPECT_EQ(station.zone(1, 4), -1);
}

TEST(SpeedZoneScreen, ANewZoneFitsOnceZone01IsNarrowed) {
    SpeedRig rig;
    rig.run(speed_zone_screen,
            NARROW + move(0, 2, 1, 0) + "500" + ENTER + "650" + ENTER + " " + ENTER + "110" + ENTER + "119" + ENTER + F10);
    // Zone ends are inclusive: 499 belongs to zone 01, so 500 is the first bin zone 02 can take.
    EXPECT_EQ(rig.zone(0, 1), 499);
    EXPECT_EQ(rig.zone(1, 0), 500);
    EXPECT_EQ(rig.zone(1, 1), 650);
    EXPECT_EQ(rig.zone(1, 2), 1) << "Space steps the toll check";
    EXPECT_EQ(rig.zone(1, 3), 10) << "stations are kept as ports";
    EXPECT_EQ(rig.zone(1, 4), 19);
    EXPECT_EQ(rig.row(12, 15, 68), " 02 \xBA 500       650       Yes       110       119     ");
    EXPECT_EQ(rig.bottom_during_pauses.size(), 0u);
    EXPECT_TRUE(rig.changes.modified(MOD_SPEED_ZONES));
    EXPECT_EQ(rig.changes.database_saved, 0);
}

TEST(SpeedZoneScreen, F2EmptyMovesHelpAndMarking) {
    SpeedRig rig;
    // Zone 01's end emptied, then F2 gives back 999; on zone 02 F2 gives none.
    rig.run(speed_zone_screen, RIGHT + BACKSPACE + BACKSPACE + BACKSPACE + ENTER + LEFT + F2 + at(1, 0) + F2 + F10);
    EXPECT_EQ(rig.zone(0, 1), 999);
    EXPECT_EQ(rig.zone(1, 0), -1);
    EXPECT_FALSE(rig.changes.modified(MOD_SPEED_ZONES)) << "back as it was";

    SpeedRig keys;
    // Right from the last column reaches zone 02's start bin, topic 179, and Left wraps back to
    // zone 01's end station, topic 183. F3, F4 and PgDn beep.
    EXPECT_EQ(keys.run(speed_zone_screen, at(0, 4) + RIGHT + F1 + LEFT + F1 + F3 + F4 + PGDN + F10), key::F10);
    EXPECT_EQ(keys.help_topics, (std::vector<int>{179, 183})) << "Right from the last column wraps to zone 02";
    EXPECT_EQ(keys.beeps(), 3);

    // A port that lost its station number is none from the next display.
    SpeedRig lost;
    // Port 191 is zone 01's default end station. Drawing the grid is enough to replace it with 255
    // and mark the change, with no edit made.
    set_slot_text(lost.db.numbering.station_numbers[191], "");
    lost.run(speed_zone_screen, F10);
    EXPECT_EQ(lost.zone(0, 4), 255);
    EXPECT_EQ(lost.row(11, 60, 63), "    ");
    EXPECT_TRUE(lost.changes.modified(MOD_SPEED_ZONES));

    SpeedRig walk;
    walk.ui.all_walk_active = 1;
    EXPECT_EQ(walk.run(speed_zone_screen, PGUP), key::PGUP);
}

}  // namespace
}  // namespace velda
