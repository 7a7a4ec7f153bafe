/*
 * Types key sequences into the station attributes screen and checks the F4 dialogue, which lists
 * the stations sharing the value under the cursor and can replace it in all of them. ListRig gives
 * three ports a common value, and run_list brings the cursor to that row before the keys of the
 * test take over. Results are read back from the rig's database, change marks, beeps and shown
 * texts. The last test leaves the screen out and calls list_accepts on a list built by hand.
 */
#include <gtest/gtest.h>

#include "editors/station/list_replace.h"
#include "editors/station/station_screens.h"
#include "station_test_rig.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::StationRig;
using test::trimmed;

// Stations 103 and 109 have COS Day 4; port 5 too, but it lost its number.
struct ListRig : StationRig {
    ListRig() {
        for (int p : {3, 5, 9}) attrs(p)[SA_COS_DAY] = 4;
        drop_number(5);
    }
    // From station 103's COS Day, F4, then the keys of the dialogue, then F10.
    int run_list(const std::string& keys) {
        // SA_COS_DAY serves as the number of Down keys, so the rows must stand in the order of the
        // attribute indexes.
        return run(station_attributes_screen,
                   TAB + "103" + ENTER + repeat(DOWN, SA_COS_DAY) + F4 + keys + F10);
    }
    int cos_day(int port) { return attrs(port)[SA_COS_DAY]; }
};

TEST(ListAndReplace, ListsTheNumberedStationsWithTheValue) {
    ListRig rig;
    std::string title, items;
    // The screen is copied during a sleep, because the dialogue is gone by the time run_list
    // returns.
    rig.clock.on_sleep = [&](uint64_t) {
        title = rig.row(2, 9, 60);
        items = rig.row(5, 7, 20);
    };
    rig.run_list("x" + ESC);  // x beeps while the list is shown
    EXPECT_EQ(trimmed(title), "STATION LIST [\" COS Day\" is \"4\" ]");
    EXPECT_EQ(items, "103  109      ");
    // ESC changed nothing and the attributes screen is back.
    EXPECT_EQ(rig.row(4, 9, 28), " STATION ATTRIBUTES ");
    EXPECT_EQ(rig.marked_attr_ports(), 0);
}

TEST(ListAndReplace, ReplacementWritesTheListedStationsOnly) {
    ListRig rig;
    rig.run_list(TAB + "6" + ENTER);
    EXPECT_EQ(rig.cos_day(3), 6);
    EXPECT_EQ(rig.cos_day(9), 6);
    EXPECT_EQ(rig.cos_day(5), 4);  // never listed
    EXPECT_EQ(rig.marked_attr_ports(), 2);
    EXPECT_TRUE(rig.changes.modified(MOD_STATION_ATTR1));
}

TEST(ListAndReplace, ReplacementsThatChangeNothingMarkNothing) {
    const struct {
        const char* name;
        std::string keys;
    } cases[] = {
        {"the value the stations have", TAB + "4" + ENTER},
        {"every item removed first", DEL + DEL + TAB + "6" + ENTER},
        {"out of range, then ESC", TAB + "9" + ENTER + ESC},
        {"ESC in the list", RIGHT + "104" + ENTER + ESC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListRig rig;
        rig.run_list(c.keys);
        EXPECT_EQ(rig.cos_day(3), 4);
        EXPECT_EQ(rig.cos_day(9), 4);
        // Port 4 is station 104, which the last case inserts before ESC; it keeps its initial 1.
        EXPECT_EQ(rig.cos_day(4), 1);
        EXPECT_FALSE(rig.changes.any_modified());
        EXPECT_EQ(rig.changes.database_saved, 1);
    }
}

TEST(ListAndReplace, AnInsertedNumberMustLieStrictlyBetweenItsNeighbours) {
    ListRig rig;
    // Ins before 109: 110 and 109 and 103 are refused, 104 is taken; then 108 at the end is
    // refused (below 109) and 112 is taken.
    rig.run_list(RIGHT + INS + "110" + ENTER + "109" + ENTER + "103" + ENTER + "104" + ENTER + RIGHT + RIGHT +
                 "108" + ENTER + "112" + ENTER + TAB + "6" + ENTER);
    EXPECT_TRUE(rig.saw(text::INVALID_INPUT));
    EXPECT_EQ(rig.beeps(), 4);
    // Station 104 is written although it held 1 and not 4: being on the list counts, not the old
    // value.
    for (int p : {3, 4, 9, 12}) EXPECT_EQ(rig.cos_day(p), 6) << p;
    EXPECT_EQ(rig.marked_attr_ports(), 4);
}

TEST(ListAndReplace, InsThenDelClosesTheGap) {
    ListRig rig;
    rig.run_list(INS + DEL + TAB + "6" + ENTER);
    EXPECT_EQ(rig.cos_day(3), 6);
    EXPECT_EQ(rig.cos_day(9), 6);
    EXPECT_EQ(rig.marked_attr_ports(), 2);
}

TEST(ListAndReplace, AFullListRefusesIns) {
    ListRig rig;
    // The room in the list follows the station count, so 103 and 109 already fill it.
    rig.config.station_count = 2;
    rig.run_list(INS + ESC);
    EXPECT_TRUE(rig.saw(text::ALREADY_FULL));
}

TEST(ListAndReplace, StationAttributesAreReplacedByStationNumber) {
    StationRig rig;
    for (int p : {1, 2}) rig.attrs(p)[SA_PRESET_FORWARD] = 10;
    // From station 101's Preset-Forward: 101 is listed, so it cannot be the target.
    rig.run(station_attributes_screen,
            F5 + repeat(DOWN, SA_PRESET_FORWARD) + F4 + TAB + "101" + ENTER + "150" + ENTER + F10);
    EXPECT_TRUE(rig.saw(text::ASSIGNED_TO_MYSELF));
    // The attribute holds a port, so the typed 150 is stored as 50.
    EXPECT_EQ(rig.attrs(1)[SA_PRESET_FORWARD], 50);
    EXPECT_EQ(rig.attrs(2)[SA_PRESET_FORWARD], 50);
    EXPECT_EQ(rig.marked_attr_ports(), 2);

    StationRig dss;
    dss.attrs(1)[SA_STATION_ID] = 2;
    for (int p : {1, 3}) dss.attrs(p)[SA_DSS_ASS_STATION] = 10;
    dss.run(station_attributes_screen,
            F5 + repeat(DOWN, SA_DSS_ASS_STATION) + F4 + TAB + "150" + ENTER + ESC + F10);
    EXPECT_TRUE(dss.saw(text::ONLY_DSS_MAP));  // station 103 is no map
    // One unfit station in the list refuses the value for all of them: port 1 keeps its 10 too.
    EXPECT_EQ(dss.attrs(1)[SA_DSS_ASS_STATION], 10);
}

TEST(ListAndReplace, ListAcceptsOnlyAscendingNumbers) {
    StationList list;
    list.items[0] = {103, 3};
    list.items[1] = {109, 9};
    list.used = 2;
    // The number already at the position does not count: 103 passes at 0, where only the following
    // 109 limits it. Position 2 is the free place behind the last item.
    const struct {
        int position, number;
        bool accepted;
    } cases[] = {
        {0, 102, true},  {0, 103, true}, {0, 109, false}, {1, 104, true},
        {1, 103, false}, {2, 110, true}, {2, 109, false}, {2, 50, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list_accepts(list, c.position, c.number), c.accepted) << c.position << " " << c.number;
    // An empty list has no neighbours to compare with, and 500 lies outside 100..291, so only the
    // order is judged here.
    EXPECT_TRUE(list_accepts(StationList{}, 0, 500));
}

}  // namespace
}  // namespace velda
