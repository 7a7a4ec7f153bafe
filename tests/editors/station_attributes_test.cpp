/*
 * Runs the station attributes screen on scripted keys and checks the attribute and button records
 * of the ports, what is drawn, and which ports and modules are marked as changed. Attributes are
 * reached by pressing Down from the first one, so a test's keys depend on the attribute order.
 * Edits wait for Enter, which applies the checks that depend on station type or idle line select.
 * Screen position is kept in the rig's state, which the resume tests use to run the screen twice
 * on one rig.
 */
#include <gtest/gtest.h>

#include "editors/station/button_features.h"
#include "editors/station/station_attribute_table.h"
#include "editors/station/station_copy.h"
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

// Attribute a with the view at the top: its row, and where its value starts.
int row_of(int a) { return a % 12 + 10; }
// Twelve attributes fill each panel, and the right panel lies 32 columns further on. Attribute 18,
// not a choice, is at row 18 % 12 + 10 = 16 and column 31 + 32 = 63. This holds for attributes 0
// to 23 while the view is at the top.
int value_column(int a, bool choice) { return (choice ? 30 : 31) + (a >= 12 ? 32 : 0); }
std::string down_to(int a) { return repeat(DOWN, a); }

TEST(StationAttributes, DrawsTheFirstStationWithTheFirstAttributeCurrent) {
    StationRig rig;
    EXPECT_EQ(rig.run(station_attributes_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), text::STATION_ATTRIBUTES_KEYS);
    EXPECT_EQ(rig.row(3, 34, 44), "[ STATION ]");
    EXPECT_EQ(rig.row(4, 9, 28), " STATION ATTRIBUTES ");
    EXPECT_EQ(rig.row(6, 10, 34), "STATION NUMBER : [100]   ");
    EXPECT_EQ(rig.row(8, 10, 22), "FUNCTION NAME");
    EXPECT_EQ(rig.row(8, 63, 68), "ATTRIB");
    // The current choice stands in parentheses, where the others have a blank in front.
    EXPECT_EQ(trimmed(rig.row(10, 9, 38)), std::string(attribute_label(0)) + "(No)");
    EXPECT_EQ(trimmed(rig.row(11, 9, 38)), std::string(attribute_label(1)) + " Yes");
    EXPECT_EQ(trimmed(rig.row(row_of(12), 41, 70)), std::string(attribute_label(12)) + " Keyset");
    EXPECT_EQ(trimmed(rig.row(row_of(21), 41, 70)), " Idle Line Select");  // 255: blank
    EXPECT_EQ(rig.attr(9, 10), 0x1F);                                      // the current cell
    EXPECT_EQ(rig.attr(9, 11), 0x30);
    EXPECT_FALSE(rig.changes.any_modified());
    // The flag stays 1 as long as nothing was changed, so drawing alone must not clear it.
    EXPECT_EQ(rig.changes.database_saved, 1);
}

TEST(StationAttributes, AReferenceToAStationWithoutNumberIsShownBlankAndReset) {
    StationRig rig;
    // Station references are kept as ports, with -1 for none. Taking away port 5's number leaves
    // this one pointing at a station that cannot be shown, and drawing the screen resets and marks
    // it without any edit.
    rig.attrs(0)[SA_PRESET_FORWARD] = 5;
    rig.drop_number(5);
    EXPECT_EQ(rig.run(station_attributes_screen, F10), key::F10);
    EXPECT_EQ(rig.row(row_of(18), value_column(18, false), value_column(18, false) + 3), "    ");
    EXPECT_EQ(rig.attrs(0)[SA_PRESET_FORWARD], -1);
    EXPECT_TRUE(rig.attrs_marked(0));
    EXPECT_TRUE(rig.changes.modified(MOD_STATION_ATTR1));
}

TEST(StationAttributes, EnterOnAnUnchangedStationIdRebuildsTheButtons) {
    StationRig rig;
    // Guards the test itself: if the buttons were empty from the start, the rebuild could not be
    // seen.
    ASSERT_EQ(rig.buttons(0)[0].feature, feature::CO_LINE);
    // Enter on the station ID rebuilds the buttons even when the type stays the same, so assigned
    // buttons are lost. The attribute value is unchanged, which is why the button record alone is
    // marked.
    EXPECT_EQ(rig.run(station_attributes_screen, down_to(12) + ENTER + F10), key::F10);
    for (const Button& b : rig.buttons(0)) EXPECT_EQ(b, (Button{BUTTON_EMPTY, BUTTON_EMPTY}));
    // Only the buttons changed, and they are recorded for this station.
    EXPECT_TRUE(rig.buttons_marked(0));
    EXPECT_FALSE(rig.attrs_marked(0));
    EXPECT_TRUE(rig.changes.modified(MOD_BUTTONS));
    EXPECT_FALSE(rig.changes.modified(MOD_STATION_ATTR1));
}

TEST(StationAttributes, ADssMapCannotBeLeftWithoutItsAssociatedStation) {
    StationRig rig;
    // Station ID -> Map1, then F10, F5 and F6 are refused until 101 is typed.
    const std::string keys = down_to(12) + " " + ENTER + F10 + F5 + F6 + "101" + ENTER + F10;
    // No cursor key comes before 101, so by then the cursor must already be on the associated
    // station field.
    EXPECT_EQ(rig.run(station_attributes_screen, keys), key::F10);
    EXPECT_TRUE(rig.saw(text::ASS_STATION_MUST));
    EXPECT_EQ(rig.attrs(0)[SA_STATION_ID], 1);
    EXPECT_EQ(rig.attrs(0)[SA_DSS_ASS_STATION], 1);
    EXPECT_EQ(rig.buttons(0)[5], (Button{feature::INT_PAGE_ZONE, feature::ALL_ZONES}));
    // From button 12 on, the map holds DSS buttons for ports counted from 0: button 47 is port 47
    // - 12 = 35.
    EXPECT_EQ(rig.buttons(0)[12], (Button{feature::DSS, 0}));
    EXPECT_EQ(rig.buttons(0)[47], (Button{feature::DSS, 35}));
}

TEST(StationAttributes, ADssMapCannotLeaveAnAllWalkWithoutItsAssociatedStation) {
    StationRig rig;
    rig.ui.all_walk_active = 1;
    // Either page key leaving the walk early would return before 101 is typed.
    const std::string keys = down_to(12) + " " + ENTER + PGUP + PGDN + "101" + ENTER + PGDN;
    // An early exit on PgUp would show in this return value. An early exit on the first PgDn would
    // not, but then the associated station checked below would still be missing.
    EXPECT_EQ(rig.run(station_attributes_screen, keys), key::PGDN);
    EXPECT_TRUE(rig.saw(text::ASS_STATION_MUST));
    EXPECT_EQ(rig.attrs(0)[SA_STATION_ID], 1);
    EXPECT_EQ(rig.attrs(0)[SA_DSS_ASS_STATION], 1);
}

// type and idle_select are written to port 0 before the run, because some checks depend on them.
// In rows with a message stored is not compared: the loop expects the value that was there before.
struct EnterCase {
    const char* name;
    int type;         // station type set first
    int idle_select;  // attribute 21 set first
    int attribute;
    std::string typed;
    const char* message;  // nullptr: stored
    int stored;
};

TEST(StationAttributes, EnterChecksInTheirOrder) {
    // The same digits mean different things by field: 150 as preset forward is a station number
    // and is stored as port 50, while under IDLE_STATION it is already a port and is stored as
    // 150. The limit of the idle line mod follows the select value: 24 is taken under KEY and 25
    // refused, 49 is refused under COG, 96 is taken under CO, and 192 is refused under STATION. An
    // associated station is taken on a map type and refused on a keyset.
    const EnterCase cases[] = {
        {"own station as preset forward", 0, 255, SA_PRESET_FORWARD, "100", text::ASSIGNED_TO_MYSELF, -1},
        {"unknown station number", 0, 255, SA_PRESET_FORWARD, "99", text::OUT_OF_RANGE, -1},
        {"empty station field", 0, 255, SA_PRESET_FORWARD, BACKSPACE, text::OUT_OF_RANGE, -1},
        {"preset forward to another station", 0, 255, SA_PRESET_FORWARD, "150", nullptr, 50},
        {"associated station on a keyset", 0, 255, SA_DSS_ASS_STATION, "101", text::ONLY_DSS_MAP, -1},
        {"associated station on a map", 2, 255, SA_DSS_ASS_STATION, "101", nullptr, 1},
        {"idle line mod under KEY beyond 24", 0, IDLE_KEY, SA_IDLE_LINE_MOD, "25", text::OUT_OF_RANGE, -1},
        {"idle line mod under KEY", 0, IDLE_KEY, SA_IDLE_LINE_MOD, "24", nullptr, 24},
        {"idle line mod under CO", 0, IDLE_CO, SA_IDLE_LINE_MOD, "96", nullptr, 96},
        {"idle line mod under COG beyond 48", 0, IDLE_COG, SA_IDLE_LINE_MOD, "49", text::OUT_OF_RANGE, -1},
        // A port, not a station number: 150 is the port of station 250.
        {"idle line mod under STATION is a port", 0, IDLE_STATION, SA_IDLE_LINE_MOD, "150", nullptr, 150},
        {"idle line mod under STATION beyond 191", 0, IDLE_STATION, SA_IDLE_LINE_MOD, "192",
         text::OUT_OF_RANGE, -1},
        {"SMDR account 0", 0, 255, SA_SMDR_ACCOUNT, "0", text::OUT_OF_RANGE, -1},
        {"SMDR account 99", 0, 255, SA_SMDR_ACCOUNT, "99", nullptr, 99},
        {"COS day 8", 0, 255, SA_COS_DAY, "8", text::OUT_OF_RANGE, 1},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        StationRig rig;
        rig.attrs(0)[SA_STATION_ID] = static_cast<int16_t>(c.type);
        rig.attrs(0)[SA_IDLE_LINE_SELECT] = static_cast<int16_t>(c.idle_select);
        // Read before the run, so a refused entry can be shown to have left the field alone.
        const int before = rig.attrs(0)[static_cast<size_t>(c.attribute)];
        EXPECT_EQ(rig.run(station_attributes_screen, down_to(c.attribute) + c.typed + ENTER + F10), key::F10);
        if (c.message) {
            EXPECT_TRUE(rig.saw(c.message));
            EXPECT_EQ(rig.attrs(0)[static_cast<size_t>(c.attribute)], before);
        } else {
            EXPECT_EQ(rig.attrs(0)[static_cast<size_t>(c.attribute)], c.stored);
            // Messages are recorded while the screen pauses on them, so an empty list means that
            // none was shown.
            EXPECT_EQ(rig.bottom_during_pauses.size(), 0u);
        }
    }
}

TEST(StationAttributes, AnSltCannotTakeKeyAsIdleLine) {
    StationRig rig;
    rig.attrs(0)[SA_STATION_ID] = 8;  // SLT_TN
    // 255 steps to KEY with one Space.
    EXPECT_EQ(rig.run(station_attributes_screen, down_to(SA_IDLE_LINE_SELECT) + " " + ENTER + F10), key::F10);
    EXPECT_TRUE(rig.saw(text::SLT_NO_FLEX_KEY));
    EXPECT_EQ(rig.attrs(0)[SA_IDLE_LINE_SELECT], 255);
}

TEST(StationAttributes, TheRangePromptFollowsIdleLineSelect) {
    StationRig rig;
    rig.attrs(0)[SA_IDLE_LINE_SELECT] = IDLE_STATION;
    rig.run(station_attributes_screen, down_to(SA_IDLE_LINE_MOD) + F10);
    // The prompt asks for a port under STATION and so starts at 0, while KEY counts from 1.
    EXPECT_EQ(trimmed(rig.row(6, 41, 65)), "Enter port no! [0-191]");
    StationRig key_rig;
    key_rig.attrs(0)[SA_IDLE_LINE_SELECT] = IDLE_KEY;
    key_rig.run(station_attributes_screen, down_to(SA_IDLE_LINE_MOD) + F10);
    EXPECT_EQ(trimmed(key_rig.row(6, 41, 65)), "          Range [1-24]");
}

TEST(StationAttributes, MovementScrollsAndJumpsBetweenPanels) {
    StationRig rig;
    // Down to 39: the view scrolls to top 16; Left goes back 12 to 27; Right from
    // the right panel does nothing; Up at the top row scrolls back.
    rig.run(station_attributes_screen, down_to(39) + F10);
    EXPECT_EQ(rig.row(row_of(0), 9, 28), attribute_label(16));
    EXPECT_EQ(rig.row(21, 41, 60), attribute_label(39));
    EXPECT_EQ(rig.state.station.attributes.attribute, 39);
    // Two panels show 24 attributes, so 39 is in view once the top is 39 - 23 = 16.
    EXPECT_EQ(rig.state.station.attributes.top, 16);

    StationRig back;
    // Left goes to 27, Right back to 39, and two Lefts go to 27 and 15. As 15 lies above top 16,
    // the view moves up by 12 as well, to 4, and the cursor keeps its row.
    back.run(station_attributes_screen, down_to(39) + LEFT + RIGHT + LEFT + LEFT + F10);
    EXPECT_EQ(back.state.station.attributes.attribute, 15);
    EXPECT_EQ(back.state.station.attributes.top, 4);

    StationRig left;
    // Twenty Ups from 30 lead to attribute 10. Fewer than twelve attributes come before it, so
    // Left cannot jump back: 10 stays current and the view ends at the top.
    left.run(station_attributes_screen, down_to(30) + repeat(UP, 20) + LEFT + F10);
    EXPECT_EQ(left.state.station.attributes.attribute, 10);
    EXPECT_EQ(left.state.station.attributes.top, 0);
}

TEST(StationAttributes, ScrollingLeavesNoPartOfTheValuesThatScrolledAway) {
    // Scrolled to the end, the panels look as when drawn there afresh: a value
    // of another kind or width moving onto a row clears what stood there.
    StationRig rig;
    // The default 255 is drawn blank; a visible value here is one that could leave characters
    // behind when it scrolls.
    rig.attrs(0)[SA_IDLE_LINE_SELECT] = IDLE_STATION;
    rig.run(station_attributes_screen, down_to(39) + F10);
    std::string scrolled;
    for (int row = 10; row <= 21; ++row) scrolled += rig.row(row) + "\n";
    // With resume set the second run opens at the same attribute and view, so it draws in one go
    // what the first run reached by scrolling.
    rig.resume = 1;
    rig.run(station_attributes_screen, F10);
    std::string fresh;
    for (int row = 10; row <= 21; ++row) fresh += rig.row(row) + "\n";
    EXPECT_EQ(scrolled, fresh);
}

TEST(StationAttributes, StationsAreWalkedInNumberOrderWithBeepsAtTheEnds) {
    StationRig rig;
    // Port 3 gets the lowest number: it is the first station, port 0 the second.
    set_slot_text(rig.db.numbering.station_numbers[3], "50");
    // The count limits places in number order, not ports. The order is port 3 (50), port 0 (100),
    // port 1 (101): port 3 is included although it is not below 3, and the third F5 beeps on port
    // 1.
    rig.config.station_count = 3;
    EXPECT_EQ(rig.run(station_attributes_screen, F6 + F5 + F5 + F5 + F10), key::F10);
    EXPECT_EQ(rig.beeps(), 2);  // F6 at the first, F5 past station_count
    EXPECT_EQ(rig.state.station.attributes.station.port, 1);
    EXPECT_EQ(rig.row(6, 27, 34), "[101]   ");
}

TEST(StationAttributes, TypedStationNumberSelectsTheStation) {
    StationRig rig;
    // Tab opens the station number field. After 999 is refused the field stays open, so 150 can
    // follow directly; once that is accepted, as port 50, the field is closed.
    EXPECT_EQ(rig.run(station_attributes_screen, TAB + "999" + ENTER + "150" + ENTER + F10), key::F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));
    EXPECT_EQ(rig.state.station.attributes.station.port, 50);
    EXPECT_FALSE(rig.state.station.attributes.station_mode);
}

TEST(StationAttributes, PageKeysLeaveOnlyDuringAWalk) {
    StationRig rig;
    EXPECT_EQ(rig.run(station_attributes_screen, PGDN + F10), key::F10);
    EXPECT_EQ(rig.beeps(), 1);
    StationRig walk;
    walk.ui.all_walk_active = 1;
    EXPECT_EQ(walk.run(station_attributes_screen, PGDN), key::PGDN);
}

TEST(StationAttributes, AValueChangedAndChangedBackMarksNothing) {
    StationRig rig;
    // Enter stores the toggled value and moves down, so Up is needed before Space can toggle it
    // back. F5 then leaves the station, and the result must count as unchanged there too, not only
    // at F10.
    EXPECT_EQ(rig.run(station_attributes_screen, " " + ENTER + UP + " " + ENTER + F5 + F10), key::F10);
    EXPECT_EQ(rig.attrs(0)[SA_PAGING], 0);
    EXPECT_FALSE(rig.changes.any_modified());
    EXPECT_EQ(rig.marked_attr_ports(), 0);
    EXPECT_EQ(rig.changes.database_saved, 1);
}

TEST(StationAttributes, F2GivesTheNationsDefault) {
    StationRig rig;
    // Set to 0 because the attribute starts as Yes: F2 then makes a real change that can be
    // marked.
    rig.config.default_columns.station_attributes1[SA_DND] = 0;
    EXPECT_EQ(rig.run(station_attributes_screen, DOWN + F2 + F10), key::F10);
    EXPECT_EQ(rig.attrs(0)[SA_DND], 0);
    EXPECT_TRUE(rig.attrs_marked(0));
}

// A copy takes over the attributes of the source except the associated station: port 3 keeps its 7
// and port 1 its -1. The source lies inside the range but does not change, so three ports are
// marked and not four.
TEST(StationAttributes, CopyOntoARangeThatHoldsTheSourceKeepsEachOwnAssociatedStation) {
    StationRig rig;
    rig.attrs(0)[SA_STATION_ID] = 2;
    rig.attrs(0)[SA_DSS_ASS_STATION] = 9;
    // Differs from the default 1, so a port that was skipped would show.
    rig.attrs(0)[SA_COS_DAY] = 5;
    rig.attrs(3)[SA_DSS_ASS_STATION] = 7;
    // These are copies taken before the run, not references, so they still hold the old contents
    // afterwards.
    const auto source = rig.attrs(0);
    const auto source_buttons = rig.buttons(0);
    const auto target_buttons = rig.buttons(3);
    EXPECT_EQ(rig.run(station_attributes_screen, F3 + "100-103" + ENTER + F10), key::F10);
    EXPECT_EQ(rig.attrs(0), source);
    EXPECT_EQ(rig.buttons(0), source_buttons);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(rig.attrs(p)[SA_COS_DAY], 5);
        EXPECT_EQ(rig.attrs(p)[SA_STATION_ID], 2);
    }
    EXPECT_EQ(rig.attrs(3)[SA_DSS_ASS_STATION], 7);
    EXPECT_EQ(rig.attrs(1)[SA_DSS_ASS_STATION], -1);
    // The station ID of port 3 did change to 2, yet its buttons stay; typing the ID with Enter
    // would have rebuilt them.
    EXPECT_EQ(rig.buttons(3), target_buttons);  // no rebuild on a copy
    EXPECT_FALSE(rig.attrs_marked(0));
    EXPECT_EQ(rig.marked_attr_ports(), 3);
    EXPECT_EQ(rig.marked_button_ports(), 0);
    // The dialog's area and key line are back.
    EXPECT_EQ(trimmed(rig.row(25)), text::STATION_ATTRIBUTES_KEYS);
    EXPECT_EQ(rig.row(14, 9, 28), attribute_label(4));
}

TEST(StationAttributes, EscapeInTheCopyDialogCopiesNothing) {
    StationRig rig;
    rig.attrs(0)[SA_COS_DAY] = 5;
    // The range is typed but never confirmed with Enter, so port 1 keeps its default of 1.
    EXPECT_EQ(rig.run(station_attributes_screen, F3 + "101" + ESC + F10), key::F10);
    EXPECT_EQ(rig.attrs(1)[SA_COS_DAY], 1);
    EXPECT_EQ(rig.marked_attr_ports(), 0);
}

TEST(StationAttributes, ResumeKeepsTheStationAndAttribute) {
    StationRig rig;
    rig.run(station_attributes_screen, F5 + repeat(DOWN, 3) + F10);
    rig.resume = 1;
    rig.run(station_attributes_screen, F10);
    EXPECT_EQ(rig.state.station.attributes.station.port, 1);
    EXPECT_EQ(rig.state.station.attributes.attribute, 3);
    // The rig still holds the old position in its state. Without resume the screen must ignore it
    // and start at the first station and attribute.
    rig.resume = 0;
    rig.run(station_attributes_screen, F10);
    EXPECT_EQ(rig.state.station.attributes.station.port, 0);
    EXPECT_EQ(rig.state.station.attributes.attribute, 0);
}

}  // namespace
}  // namespace velda
