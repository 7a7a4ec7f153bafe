/*
 * Drives the button assignment screen with scripted key strings on a StationRig, then checks the
 * drawn rows, the cursor state, the button table and the change markers. Keys run in order and end
 * in F10, so a refused key shows up as later keys acting from the old place. Two tests skip the
 * screen and call the value conversion and the layout reset directly. A button is a feature and a
 * value, and the stored value often differs from the typed one: station 150 is stored as port 50.
 */
#include <gtest/gtest.h>

#include "editors/station/button_features.h"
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

// Button b (from 0) with the view at the top: its row.
int row_of(int b) { return b % 12 + 10; }

TEST(ButtonAssignment, DrawsTheButtonsOfTheFirstStation) {
    StationRig rig;
    EXPECT_EQ(rig.run(button_assignment_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), trimmed(text::BUTTON_ASSIGNMENT_KEYS));
    EXPECT_EQ(rig.row(4, 9, 27), " BUTTON ASSIGNMENT ");
    EXPECT_EQ(rig.row(6, 8, 30), "STATION NUMBER :  [100]");  // field at 26
    EXPECT_EQ(rig.row(8, 7, 10), "BUTT");
    EXPECT_EQ(rig.row(8, 54, 60), "FEATURE");
    EXPECT_EQ(rig.row(8, 68, 72), " LINE");
    EXPECT_EQ(trimmed(rig.row(10, 8, 38)), "01  (CO_LINE          )   1");
    EXPECT_EQ(trimmed(rig.row(row_of(11), 8, 38)), "12   LOOP_KEY");
    EXPECT_EQ(trimmed(rig.row(row_of(12), 43, 74)), "13");
}

TEST(ButtonAssignment, TwoCoLineButtonsWithOneLineBlockLeavingUntilOneIsCleared) {
    StationRig rig;
    rig.buttons(0)[12] = Button{feature::CO_LINE, 1};
    // The first F10, F5 and Tab are all refused, which leaves the cursor on button 1. Twelve Downs
    // then reach button 13, F2 clears it, and the last F10 gets out.
    EXPECT_EQ(rig.run(button_assignment_screen, F10 + F5 + TAB + repeat(DOWN, 12) + F2 + F10), key::F10);
    // The message counts buttons from 1 and pads to two places, so indexes 0 and 12 read "# 1" and
    // "#13".
    EXPECT_TRUE(rig.saw(std::string(text::DUPLICATED_BUTTON) + "# 1 and #13 "));
    EXPECT_EQ(rig.state.station.buttons.station.port, 0);  // F5 was refused too
    EXPECT_FALSE(rig.state.station.buttons.station_mode);  // and Tab
    EXPECT_EQ(rig.buttons(0)[12], (Button{BUTTON_EMPTY, NONE_VALUE}));
    EXPECT_TRUE(rig.buttons_marked(0));
}

// The rig's own loop key on button 12 is repeated on 13, and pool 3 stands on both 14 and 15. No
// pause may be recorded, since a refusal would have held its message on the bottom line.
TEST(ButtonAssignment, LoopKeysAndPoolsMayRepeat) {
    StationRig rig;
    rig.buttons(0)[12] = Button{feature::LOOP_KEY, NONE_VALUE};
    rig.buttons(0)[13] = Button{feature::POOL, 3};
    rig.buttons(0)[14] = Button{feature::POOL, 3};
    EXPECT_EQ(rig.run(button_assignment_screen, F10), key::F10);
    EXPECT_EQ(rig.bottom_during_pauses.size(), 0u);
}

TEST(ButtonAssignment, CallParkOneIsStoredAsZeroAndShownAsOne) {
    StationRig rig;
    rig.buttons(0)[0] = Button{feature::CALL_PARK, NONE_VALUE};
    // Right enters the value column, and Enter stores the value and goes on to the feature of the
    // next button. That is why the state ends on button 1 with value_column false.
    EXPECT_EQ(rig.run(button_assignment_screen, RIGHT + "1" + ENTER + F10), key::F10);
    EXPECT_EQ(rig.buttons(0)[0], (Button{feature::CALL_PARK, 0}));
    EXPECT_EQ(trimmed(rig.row(10, 34, 38)), "1");
    EXPECT_EQ(rig.state.station.buttons.button, 1);
    EXPECT_FALSE(rig.state.station.buttons.value_column);
}

TEST(ButtonAssignment, AllZonesShowAll) {
    StationRig rig;
    // ALL_ZONES is a marker, not a zone number, and must be tested before the usual conversion. An
    // ordinary zone is stored one below what is shown, so 4 reads "5".
    rig.buttons(0)[0] = Button{feature::INT_PAGE_ZONE, feature::ALL_ZONES};
    rig.buttons(0)[1] = Button{feature::INT_PAGE_ZONE, 4};
    rig.buttons(0)[2] = Button{feature::EXT_PAGE_ZONE, feature::ALL_ZONES};
    EXPECT_EQ(rig.run(button_assignment_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(10, 34, 38)), "ALL");
    EXPECT_EQ(trimmed(rig.row(11, 34, 38)), "5");
    EXPECT_EQ(trimmed(rig.row(12, 34, 38)), "ALL");
}

// The old station port 5 must not survive under the new feature, where it would be a meaningless
// value. As the new feature takes no value, Enter goes straight on to the next button.
TEST(ButtonAssignment, AFeatureWithoutValueClearsTheOldValue) {
    StationRig rig;
    rig.buttons(0)[0] = Button{feature::DSS, 5};
    // DSS -> CALL_PARK -> P_CALL_PARK, which takes no value.
    EXPECT_EQ(rig.run(button_assignment_screen, "  " + ENTER + F10), key::F10);
    // DSS is 10 and Space adds one each time, so two Spaces give 12.
    EXPECT_EQ(rig.buttons(0)[0], (Button{12, NONE_VALUE}));
    EXPECT_EQ(rig.state.station.buttons.button, 1);
}

// Stepping from outside the range, from its upper end or from an empty button lands on 10, which
// is DSS. Each button then asks for a station. For the second one, 99 is refused and the value
// field stays open, so 101 can be typed at once and is stored as port 1.
TEST(ButtonAssignment, FeaturesStepThroughTenToSeventyEight) {
    StationRig rig;
    rig.buttons(0)[0] = Button{feature::RLS_KEY, 0};  // above 78: steps to 10
    rig.buttons(0)[1] = Button{78, NONE_VALUE};       // wraps to 10
    rig.buttons(0)[2] = Button{BUTTON_EMPTY, NONE_VALUE};
    // A DSS feature goes on to its value: a station number, stored as its port.
    const std::string keys = " " + ENTER + "150" + ENTER + " " + ENTER + "99" + ENTER + "101" + ENTER + " " +
                             ENTER + "100" + ENTER + F10;
    EXPECT_EQ(rig.run(button_assignment_screen, keys), key::F10);
    EXPECT_EQ(rig.buttons(0)[0], (Button{feature::DSS, 50}));
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));  // no station 99
    EXPECT_EQ(rig.buttons(0)[1], (Button{feature::DSS, 1}));
    EXPECT_EQ(rig.buttons(0)[2], (Button{feature::DSS, 0}));
    EXPECT_EQ(trimmed(rig.row(10, 34, 38)), "150");
}

// The button keeps the group's number while the user types and sees its code: 621 is stored as 2
// and shown as "621" again. The unknown code 700 stores nothing and leaves the field open for the
// next try.
TEST(ButtonAssignment, HuntGroupPilotIsTypedAsTheGroupsCode) {
    StationRig rig;
    rig.buttons(0)[0] = Button{feature::HUNT_GROUP_PILOT, NONE_VALUE};
    // Right does not reach a pilot's value; Enter on the feature does.
    EXPECT_EQ(rig.run(button_assignment_screen, RIGHT + ENTER + "700" + ENTER + "621" + ENTER + F10),
              key::F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));
    EXPECT_EQ(rig.buttons(0)[0], (Button{feature::HUNT_GROUP_PILOT, 2}));
    EXPECT_EQ(trimmed(rig.row(10, 34, 38)), "621");
}

// Checks the conversion in both directions at the edges of the ranges. A typed value that the
// feature does not accept comes back as -2. Station 291 gives port 191, while 292 has no port and
// is refused.
TEST(ButtonAssignment, ValuesByFeature) {
    StationRig rig;
    StationIndex ix;
    build_station_index(ix, rig.db.numbering.station_numbers);
    const auto codes = std::span<const CodeSlot>(rig.db.numbering.station_group_codes);
    // Some features shift the number and others keep it: call park 19 is stored as 18, but pool 48
    // stays 48. Features without a typed value, such as LOOP_KEY, refuse even 1.
    const struct {
        int feature, typed, stored;
    } cases[] = {
        {feature::DSS, 100, 0},
        {feature::DSS, 291, 191},
        {feature::DSS, 292, -2},
        {feature::CALL_PARK, 19, 18},
        {feature::CALL_PARK, 20, -2},
        {feature::CALL_PARK, 0, -2},
        {feature::HUNT_GROUP_PILOT, 649, 30},
        {feature::HUNT_GROUP_PILOT, 650, -2},
        {feature::STATION_SPD_DIAL, 0, 0},
        {feature::STATION_SPD_DIAL, 20, -2},
        {feature::SYSTEM_SPD_DIAL, 199, -2},
        {feature::SYSTEM_SPD_DIAL, 399, 399},
        {feature::SPD_DIAL_ZONE_1, 400, 400},
        {feature::SPD_DIAL_ZONE_2, 599, -2},
        {feature::SPD_DIAL_ZONE_3, 1000, 1000},
        {feature::POOL, 49, -2},
        {feature::POOL, 48, 48},
        {feature::CO_LINE, 96, 96},
        {feature::CO_LINE, 0, -2},
        {feature::INT_PAGE_ZONE, 20, 19},
        {feature::INT_PAGE_ZONE, 21, -2},
        {feature::EXT_PAGE_ZONE, 1, -2},
        {feature::LOOP_KEY, 1, -2},
        {feature::CO_LINE, -1, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "feature " << c.feature << " typed " << c.typed);
        const int stored = stored_button_value(ix, codes, c.feature, c.typed);
        EXPECT_EQ(stored, c.stored);
        // Zero counts as accepted, because station 100 is stored as port 0. Only accepted values
        // make the round trip back to the typed text; the internal page zone is checked on its own
        // below.
        if (stored >= 0 && c.feature != feature::INT_PAGE_ZONE) {
            EXPECT_EQ(shown_button_value(
                          ix, codes, Button{static_cast<int16_t>(c.feature), static_cast<int16_t>(stored)}),
                      std::to_string(c.typed));
        }
    }
    EXPECT_EQ(shown_button_value(ix, codes, Button{feature::INT_PAGE_ZONE, 19}), "20");
    // An external page zone is shown one higher like an internal one, although typing a value for
    // it is refused above.
    EXPECT_EQ(shown_button_value(ix, codes, Button{feature::EXT_PAGE_ZONE, 3}), "4");
    // A value left on a feature that takes none must not be drawn.
    EXPECT_EQ(shown_button_value(ix, codes, Button{feature::LOOP_KEY, 3}), "");
    // A number without a name gets a fixed text, and an empty button gets six blanks, so that
    // drawing it wipes the name that stood there.
    EXPECT_EQ(std::string(feature_name(136)), text::BUTTON_UNKNOWN_FEATURE);
    EXPECT_EQ(std::string(feature_name(BUTTON_EMPTY)), "      ");
}

TEST(ButtonAssignment, LayoutsByStationType) {
    const struct {
        int type, button, feature, value;
    } cases[] = {
        {1, 0, feature::ATD_OVERRIDE, 0},
        {1, 3, feature::HUNT_GROUP_PILOT, 1},
        {1, 8, feature::RLS_KEY, 0},
        {1, 9, feature::EXT_PAGE_ZONE, 20},
        {1, 11, feature::HUNT_GROUP_PILOT, 3},
        {1, 12, feature::DSS, 0},
        {2, 0, feature::DSS, 36},
        {2, 47, feature::DSS, 83},
        {3, 0, feature::DSS, 84},
        {4, 47, feature::DSS, 179},
        {5, 0, feature::CO_LINE, 1},
        {5, 47, feature::CO_LINE, 48},
        {6, 0, feature::CO_LINE, 49},
        {6, 47, feature::CO_LINE, 96},
        {0, 0, BUTTON_EMPTY, BUTTON_EMPTY},
        {7, 47, BUTTON_EMPTY, BUTTON_EMPTY},
        {11, 5, BUTTON_EMPTY, BUTTON_EMPTY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button + 1);
        ButtonTables t;
        // Filled first so that a button the reset skipped would still show a loop key and fail the
        // comparison.
        t.buttons[7].fill(Button{feature::LOOP_KEY, 1});
        reset_buttons_for_type(t, 7, c.type);
        EXPECT_EQ(t.buttons[7][static_cast<size_t>(c.button)],
                  (Button{static_cast<int16_t>(c.feature), static_cast<int16_t>(c.value)}));
        // The neighbouring port must stay as it was built, since a reset concerns one station
        // only.
        EXPECT_EQ(t.buttons[6][0], Button{});
    }
}

TEST(ButtonAssignment, RightFromTheValueColumnMovesTwelveOnAndStopsOn48) {
    StationRig rig;
    // Pools take a value, so Right can enter the value column on whichever button the cursor
    // reaches.
    for (auto& b : rig.buttons(0)) b = Button{feature::POOL, 1};
    rig.run(button_assignment_screen, RIGHT + RIGHT + F10);
    EXPECT_EQ(rig.state.station.buttons.button, 12);
    StationRig far;
    for (auto& b : far.buttons(0)) b = Button{feature::POOL, 1};
    // Button index 36 plus 12 would be 48, one past the end, so the move stops on 47. The view
    // then starts at 24, which puts index 47 in the right half on row 10 + 47 % 12 = 21.
    far.run(button_assignment_screen, repeat(DOWN, 36) + RIGHT + RIGHT + F10);
    EXPECT_EQ(far.state.station.buttons.button, 47);
    EXPECT_EQ(far.state.station.buttons.top, 24);
    EXPECT_EQ(trimmed(far.row(21, 43, 45)), "48");
}

// An ADM loop key has no value to edit, so the cursor cannot stay in the value column there. The
// second rig keeps its original button 2 and shows that Down alone does not leave the column.
TEST(ButtonAssignment, MovingOntoAnAdmLoopKeyReturnsToTheFeature) {
    StationRig rig;
    rig.buttons(0)[1] = Button{feature::ADM_LOOP_KEY, NONE_VALUE};
    rig.run(button_assignment_screen, RIGHT + DOWN + F10);
    EXPECT_FALSE(rig.state.station.buttons.value_column);
    StationRig other;
    other.run(button_assignment_screen, RIGHT + DOWN + F10);
    EXPECT_TRUE(other.state.station.buttons.value_column);
}

TEST(ButtonAssignment, ACopiedStationGetsIdenticalButtons) {
    StationRig rig;
    rig.buttons(0)[20] = Button{feature::DSS, 7};
    // The list mixes a range and a single station with a blank between them, and stands for ports
    // 1, 2 and 10.
    EXPECT_EQ(rig.run(button_assignment_screen, F3 + "101-102, 110" + ENTER + F10), key::F10);
    for (int p : {1, 2, 10}) EXPECT_EQ(rig.buttons(p), rig.buttons(0));
    EXPECT_EQ(rig.buttons(3)[20], Button{});
    // Only the three targets are marked. The source was set up before the run and did not change
    // during it, and the attribute markers stay untouched because they are kept apart from the
    // button markers.
    EXPECT_EQ(rig.marked_button_ports(), 3);
    EXPECT_EQ(rig.marked_attr_ports(), 0);
    EXPECT_TRUE(rig.changes.modified(MOD_BUTTONS));
}

}  // namespace
}  // namespace velda
