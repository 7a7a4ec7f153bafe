/*
 * Drives the station number screen with scripted keys: a grid of six columns with eleven ports
 * each, scrolling over 192 ports. A stored number lives in the database slot of its port, and a
 * separate index translates between numbers and ports. The rig builds that index before the screen
 * runs, and the screen rebuilds it on leaving, so the tests look at it at both moments. The cell
 * helpers use the scroll position the screen left in the state, so they describe the view of the
 * latest run.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/numbering/numbering_screens.h"
#include "support/screen_rig.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

constexpr uint8_t HIGHLIGHT = 0x1F, WORK = 0x30;

struct StationRig : test::ScreenRig {
    StationRig() {
        // The index as start-up leaves it: built from the numbers before any screen runs.
        build_station_index(state.stations, db.numbering.station_numbers);
    }
    int run(const std::string& k) { return test::ScreenRig::run(station_number_screen, k); }
    const StationNumberState& grid() const { return state.numbering.station_numbers; }
    const CodeSlot& number(int port) const { return db.numbering.station_numbers[port]; }
    // The ten columns of a port's cell while it is in view.
    std::string cell(int port) const {
        // The grid fills downwards, then to the right. With the top at 0, port 12 has r = 12,
        // which is row 11 and columns 17 to 26. The port must be in view, with r from 0 to 65, or
        // another part of the screen is read.
        const int r = port - grid().scroll_top;
        return row(10 + r % 11, 5 + 12 * (r / 11), 14 + 12 * (r / 11));
    }
    uint8_t cell_attr(int port) const {
        const int r = port - grid().scroll_top;
        // attr() takes the column first, row() the screen row first.
        return attr(5 + 12 * (r / 11), 10 + r % 11);
    }
};

TEST(StationNumberScreen, IsDrawnAsAGridOfSixColumns) {
    StationRig rig;
    EXPECT_EQ(rig.run(F10), key::F10);
    EXPECT_EQ(rig.row(3, 29, 50), "[ FLEXIBLE NUMBERING ]");
    EXPECT_EQ(rig.row(4, 9, 33), "STATION NUMBER ASSIGNMENT");
    EXPECT_EQ(trimmed(rig.row(25)), "  F1: Help  F2: Clear  F3: Delete Codes  F10: Menu");
    EXPECT_EQ(rig.row(8, 5, 16), "PORT Stn No ");
    EXPECT_EQ(rig.row(8, 65, 75), "PORT Stn No");
    EXPECT_EQ(rig.con.cell(4, 7).ch, 218);
    EXPECT_EQ(rig.con.cell(76, 21).ch, 217);
    EXPECT_EQ(rig.cell(0), "  0  100  ");
    EXPECT_EQ(rig.cell(10), " 10  110  ");
    EXPECT_EQ(rig.cell(11), " 11  111  ");
    // The same cell at fixed coordinates, so that the arithmetic of cell() is checked too.
    EXPECT_EQ(rig.row(10, 17, 26), " 11  111  ");
    EXPECT_EQ(rig.row(20, 65, 74), " 65  165  ");
    EXPECT_EQ(rig.cell_attr(0), HIGHLIGHT);
    EXPECT_EQ(rig.cell_attr(1), WORK);
    EXPECT_FALSE(rig.changes.modified(MOD_STATION_NUMBERS));
    EXPECT_EQ(rig.changes.database_saved, 1);
}

TEST(StationNumberScreen, MovesOverTheGridAndScrolls) {
    // Down steps by one port and Right by a column of eleven. The view holds 66 of the 192 ports,
    // so its top can be 126 at most: sixteen Rights give 121, and the next would give 132 but is
    // held at 126. Left below port 11 keeps the port.
    const struct {
        std::string keys;
        int port, top;
    } cases[] = {
        {DOWN, 1, 0},
        {UP, 0, 0},
        {repeat(DOWN, 66), 66, 1},
        {repeat(DOWN, 66) + repeat(UP, 66), 0, 0},
        {repeat(DOWN, 200), 191, 126},
        {RIGHT, 11, 0},
        {repeat(RIGHT, 6), 66, 11},
        {repeat(RIGHT, 16), 176, 121},
        {repeat(RIGHT, 17), 187, 126},  // the view stops at the last port
        {repeat(RIGHT, 18), 191, 126},  // from 180 on: straight to the last port
        {repeat(RIGHT, 18) + LEFT, 180, 126},
        {repeat(RIGHT, 6) + repeat(LEFT, 6), 0, 0},
        {DOWN + DOWN + LEFT, 2, 0},
        {repeat(DOWN, 70) + repeat(UP, 60) + LEFT, 10, 0},  // below 11: the view goes back to the top
    };
    for (const auto& c : cases) {
        StationRig rig;
        rig.run(c.keys + F10);
        EXPECT_EQ(rig.grid().port, c.port) << test::trimmed(c.keys);
        EXPECT_EQ(rig.grid().scroll_top, c.top);
        EXPECT_EQ(rig.cell_attr(c.port), HIGHLIGHT);
    }
    StationRig rig;
    rig.run(repeat(RIGHT, 18) + F10);
    // Top 126 plus the 65 cells before it makes the last cell port 191.
    EXPECT_EQ(rig.row(20, 65, 74), "191  291  ");
    EXPECT_EQ(rig.row(10, 5, 14), "126  226  ");
}

TEST(StationNumberScreen, RefusesAFeatureCodeByItsName) {
    StationRig rig;
    // 3 is the code of feature 0. Here the clash is refused outright, with no question to
    // overwrite it.
    rig.run("3" + ENTER + F10);
    EXPECT_TRUE(rig.saw("  WARNING: Same code with  Program mode selection (SLT only)"));
    EXPECT_EQ(slot_text(rig.number(0)), "100");
    EXPECT_EQ(rig.grid().port, 0);  // stays on the port
    EXPECT_FALSE(rig.changes.modified(MOD_STATION_NUMBERS));
    // Back on the key line after the message.
    EXPECT_EQ(trimmed(rig.row(25)), "  F1: Help  F2: Clear  F3: Delete Codes  F10: Menu");
}

// The index as it was inside the screen, read while F1's help was open.
StationIndex seen_inside;

TEST(StationNumberScreen, OverwritesAnotherPortOnlyWhenAskedAndKeepsTheIndexUntilLeft) {
    StationRig rig;
    // The help viewer's lambda captures nothing; it can still name a static local, which leads it
    // to this rig.
    static StationRig* current = nullptr;
    current = &rig;
    rig.ui.help_viewer = [](UiContext&, int) { seen_inside = current->state.stations; };
    // "1" is a prefix of port 0's 100: any key but y stores nothing.
    rig.run(DOWN + "1" + ENTER + "n" + "1" + ENTER + "y" + F1 + F10);
    EXPECT_TRUE(rig.saw("  WARNING: Same station no with logical port 0 !  Press 'y' to overwrite"));
    // Emptying replaces the first byte of 100 and leaves its two zeros behind.
    EXPECT_EQ(rig.number(0), (CodeSlot{SLOT_NO_CODE, '0', '0', 0, 0}));
    EXPECT_EQ(slot_text(rig.number(1)), "1");
    EXPECT_EQ(rig.grid().port, 2);  // moved on after the stored code
    EXPECT_EQ(rig.cell(0), "  0       ");
    // While the screen ran, the index still knew port 0 as 100 and port 1 as 101.
    EXPECT_EQ(port_of_number(seen_inside, 100), 0);
    // Port 1 already has the new number 1 in the database at this point, yet the index answers
    // from before the edit.
    EXPECT_EQ(number_of_port(seen_inside, 1), 101);
    // Leaving rebuilt it.
    EXPECT_EQ(port_of_number(rig.state.stations, 100), -2);
    EXPECT_EQ(port_of_number(rig.state.stations, 1), 1);
    // The failed look-ups differ: -1 for a port without a number, -2 for a number that no port
    // has.
    EXPECT_EQ(number_of_port(rig.state.stations, 0), -1);
    EXPECT_TRUE(rig.changes.modified(MOD_STATION_NUMBERS));
    EXPECT_EQ(rig.changes.database_saved, 0);
    // And the plan buffer, as the "4" record would carry it.
    EXPECT_EQ(rig.db.numbering.numbering_plan[0], (CodeSlot{0, 0, 0, 0, 0}));
    // Station numbers come first in the plan, so the plan index is the port. Port 0 is all zeros
    // there although its database slot keeps the 255 form.
    EXPECT_EQ(slot_text(rig.db.numbering.numbering_plan[1]), "1");
}

TEST(StationNumberScreen, TakesEqualValuedNumbers) {
    StationRig rig;
    rig.db.numbering.feature_codes[25].fill(0);  // Attendant Call's "0" would be a prefix of 0100
    // Codes are compared as text, and neither 0100 nor 100 begins the other, so there is no clash
    // although both have the value 100.
    rig.run(DOWN + "0100" + ENTER + F10);
    EXPECT_EQ(slot_text(rig.number(1)), "0100");
    EXPECT_FALSE(rig.saw("WARNING"));
    // Both ports are 100 now; a look-up finds one of them.
    const int port = port_of_number(rig.state.stations, 100);
    // The index goes by value, so either port is a right answer.
    EXPECT_TRUE(port == 0 || port == 1) << port;
    // Port 1 had 101 until its number was replaced.
    EXPECT_EQ(port_of_number(rig.state.stations, 101), -2);
}

TEST(StationNumberScreen, EmptyNumbersInBothForms) {
    // The script of a row holds its own F10. Both empty forms must look the same to the user and
    // to the index: a blank cell and a port without a number.
    const struct {
        const char* what;
        std::string keys;
        CodeSlot port0;
        bool modified;
    } cases[] = {
        {"F2 clears to the 0 form", F2 + F10, {0, 0, 0, 0, 0}, true},
        {"F2 then Enter gives the 255 form", F2 + ENTER + F10, {SLOT_NO_CODE, 0, 0, 0, 0}, true},
        {"Backspace then Enter: the 255 form, its text kept", BACKSPACE + BACKSPACE + BACKSPACE + ENTER + F10,
         {SLOT_NO_CODE, '0', '0', 0, 0}, true},
        {"Enter on the number as it is", ENTER + F10, {'1', '0', '0', 0, 0}, false},
        {"F3 then n changes nothing", F3 + "n" + F10, {'1', '0', '0', 0, 0}, false},
        {"F3 then an arrow changes nothing", F3 + DOWN + F10, {'1', '0', '0', 0, 0}, false},
        {"F3 then y clears every port", F3 + "y" + F10, {0, 0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        StationRig rig;
        rig.run(c.keys);
        EXPECT_EQ(rig.number(0), c.port0) << c.what;
        EXPECT_EQ(rig.changes.modified(MOD_STATION_NUMBERS), c.modified) << c.what;
        EXPECT_EQ(rig.cell(0), c.port0[0] == '1' ? "  0  100  " : "  0       ") << c.what;
        EXPECT_EQ(number_of_port(rig.state.stations, 0), c.port0[0] == '1' ? 100 : -1) << c.what;
    }
    StationRig rig;
    // The capital letter is taken as yes too. The last port and the last cell in view show that
    // the deletion and the redrawing reached the end.
    rig.run(F3 + "Y" + F10);
    EXPECT_TRUE(rig.saw("  WARNING: Do you want to delete codes all ? (y/n)"));
    EXPECT_EQ(rig.number(191), (CodeSlot{0, 0, 0, 0, 0}));
    EXPECT_EQ(count_numbered_stations(rig.state.stations), 0);
    EXPECT_EQ(rig.cell(65), " 65       ");
}

TEST(StationNumberScreen, EnterOnAnUnchangedEmptyEntryStoresNothingNew) {
    StationRig rig;
    // Set by hand to the emptied form with old text behind it. If Enter stored the empty entry
    // afresh, that text or the change flag could differ; instead it just moves on to port 1.
    rig.db.numbering.station_numbers[0] = {SLOT_NO_CODE, '0', '0', 0, 0};
    rig.run(ENTER + F10);
    EXPECT_EQ(rig.number(0), (CodeSlot{SLOT_NO_CODE, '0', '0', 0, 0}));
    EXPECT_FALSE(rig.changes.modified(MOD_STATION_NUMBERS));
    EXPECT_EQ(rig.grid().port, 1);
}

TEST(StationNumberScreen, LeavesByTheWalkKeysOnlyInAWalk) {
    StationRig rig;
    // Outside a walk PgDn beeps and stays, so the script needs F10 to end. In a walk, below, the
    // page keys themselves leave and are returned.
    EXPECT_EQ(rig.run(PGDN + F10), key::F10);
    EXPECT_EQ(rig.beeps(), 1);
    rig.ui.all_walk_active = 1;
    EXPECT_EQ(rig.run(PGUP), key::PGUP);
    EXPECT_EQ(rig.run(PGDN), key::PGDN);
}

TEST(StationNumberScreen, HelpAndResume) {
    StationRig rig;
    // Port 70 is the last cell in view, so the top is 70 - 65 = 5.
    rig.run(repeat(DOWN, 70) + F1 + F10);
    EXPECT_EQ(rig.help_topics, std::vector<int>{186});
    EXPECT_EQ(rig.row(4, 9, 33), "STATION NUMBER ASSIGNMENT");  // drawn again
    rig.resume = 1;
    rig.run(F10);
    EXPECT_EQ(rig.grid().port, 70);
    EXPECT_EQ(rig.grid().scroll_top, 5);
    // Without resume the kept position is dropped and the grid begins at port 0 again.
    rig.resume = 0;
    rig.run(F10);
    EXPECT_EQ(rig.grid().port, 0);
    EXPECT_EQ(rig.grid().scroll_top, 0);
}

}  // namespace
}  // namespace velda
