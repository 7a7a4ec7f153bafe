/*
 * Checks the world time list and the temperature screen that opens from its entries. Most tests go
 * through world_time_screen and then look at the stored entry, the change mark and the cursor kept
 * in the editor state; two call temperature_screen directly to see the key it returns.
 */
#include "editors/system/system_screens.h"
#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

// Entries count from 0, like the numbers shown on the screen.
WorldTimeEntry& bin(SystemRig& rig, int e) { return rig.db.world_time.entries[static_cast<size_t>(e)]; }

TEST(WorldTime, AnOffsetOf24IsOutOfRangeAndAnEmptyNationStaysEmpty) {
    SystemRig rig;
    // Two digits are stored, so the keys begin with two Backspaces.
    bin(rig, 0).nation_number = 82;
    EXPECT_EQ(rig.run(world_time_screen, BACKSPACE + BACKSPACE + ENTER + "31" + ENTER + "24" + ENTER + "9" + ENTER +
                                             ESC + F10),
              24);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    // An emptied nation gets its own mark, so it stays apart from a typed number.
    EXPECT_EQ(bin(rig, 0).nation_number, WORLD_TIME_EMPTY);
    EXPECT_EQ(bin(rig, 0).area_number, 31);
    EXPECT_EQ(bin(rig, 0).time_offset, 9);
    EXPECT_TRUE(rig.marked(MOD_WORLD_TIME));
    // Once entry 00's offset is done, the cursor has moved on to entry 01.
    EXPECT_EQ(rig.state.system.world_time.entry, 1);
}

TEST(WorldTime, RightOnEntry05sOffsetOpensItsTemperaturesAndLandsOnEntry06) {
    SystemRig rig;
    // Entry 05's temperatures: -99 accepted, -100 refused, then ESC closes.
    EXPECT_EQ(rig.run(world_time_screen, repeat(DOWN, 5) + RIGHT + RIGHT + RIGHT + "-99" + ENTER + "-100" + ENTER +
                                             ESC + F10),
              24);
    EXPECT_EQ(bin(rig, 5).temperature[0], -99);
    // The refused -100 leaves the initial 0 in place.
    EXPECT_EQ(bin(rig, 5).temperature[1], 0);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    EXPECT_EQ(rig.state.system.world_time.entry, 6);
    EXPECT_EQ(rig.state.system.world_time.column, 0);
    EXPECT_TRUE(rig.marked(MOD_WORLD_TIME)) << "ESC on the temperatures still marks the change";
}

TEST(WorldTime, TheTemperatureScreenClosesOnEveryLeavingKeyAndF2GivesZero) {
    SystemRig rig;
    bin(rig, 2).temperature[0] = 30;
    EditorContext ctx = rig.context();
    // The keys must be queued before the direct call, which reads them until one closes the
    // screen.
    rig.keys.type(F2 + PGDN);
    EXPECT_EQ(temperature_screen(ctx, 2), key::PGDN);
    EXPECT_EQ(bin(rig, 2).temperature[0], 0);
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_TRUE(rig.marked(MOD_WORLD_TIME));
    // The list scrolls: Down from entry 11 shows entry 12 on the last line.
    SystemRig scroll;
    EXPECT_EQ(scroll.run(world_time_screen, repeat(DOWN, 19) + "7" + ENTER + F10), 24);
    EXPECT_EQ(bin(scroll, 19).nation_number, 7);
    // Twelve lines are visible, so with entry 19 on the last one the first shows 8, and 07 has
    // scrolled away.
    EXPECT_EQ(scroll.state.system.world_time.top, 8);
    EXPECT_FALSE(scroll.screen_has(" 07 "));
}

TEST(WorldTime, AStoredTemperatureIsShownOnItsRowAfterTheCursorMovesOn) {
    SystemRig rig;
    EditorContext ctx = rig.context();
    rig.keys.type("-5" + ENTER + "12" + ENTER + F10);
    EXPECT_EQ(temperature_screen(ctx, 0), key::F10);
    EXPECT_EQ(bin(rig, 0).temperature[0], -5);
    // Temperature 01 stands on row 10. The blank after \xBA also ends the hex escape, which would
    // otherwise take in following digits.
    EXPECT_NE(rig.con.row_text(10).find(" 01     \xBA -5 "), std::string::npos) << rig.con.row_text(10);
    EXPECT_NE(rig.con.row_text(11).find(" 02     \xBA 12 "), std::string::npos) << rig.con.row_text(11);
}

}  // namespace
}  // namespace velda::test
