/*
 * Runs the CO line name, ISDN DID, digit insert, directory dial, system speed and tie routing
 * screens on scripted keys and checks stored values, drawn rows, messages, beeps and change marks.
 * A script types into the field under the cursor, and Enter both stores the value and moves on, so
 * later keys depend on where Enter left the cursor. Tables are filled before the run and read
 * after it. The table-driven tests build a new rig for each case, so that beeps, messages and
 * edits from one case cannot reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/tables/dialing_tables.h"
#include "editors/tables/system_speed.h"
#include "editors/tables/tie_routing.h"
#include "support/screen_rig.h"
#include "texts/system_texts.h"
#include "texts/tables_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

// Entries, ports, groups and slots count from 0 here, while the screens number entries and groups
// from 1. A tie slot holds -1 when it is empty. insert returns a reference into the rig's
// database, valid only as long as the rig.
struct DialingRig : test::ScreenRig {
    std::string co_name(int e) const { return db.dialing.co_line_names[static_cast<size_t>(e)].data(); }
    std::string isdn(int e) const { return db.monitor.isdn_did_numbers[static_cast<size_t>(e)].data(); }
    const DigitInsertEntry& insert(int e) const { return db.dialing.digit_insert[static_cast<size_t>(e)]; }
    std::string directory(int port) const { return db.dialing.directory_names[static_cast<size_t>(port)].data(); }
    int16_t tie(int group, int slot) const {
        return db.dialing.tie_routes[static_cast<size_t>(group)][static_cast<size_t>(slot)];
    }
};

TEST(TextListScreens, CoLineNamesAreDrawnAndEdited) {
    DialingRig rig;
    set_slot_text(rig.db.dialing.co_line_names[9], "LAST");
    EXPECT_EQ(rig.run(co_line_name_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), text::TABLE_KEYS);
    EXPECT_EQ(rig.row(3, 35, 44), "[ TABLES ]");
    EXPECT_EQ(rig.row(4, 9, 22), " CO LINE NAME ");
    // The literal is split after \xBA because a hex escape takes in every hex digit that follows,
    // and the B of BIN is one. The same split stands before DESK further down.
    EXPECT_EQ(rig.row(8, 9, 31), "\xBA" "BIN  NAME            \xBA");
    EXPECT_EQ(rig.row(9, 9, 13), "\xC7\xC4\xC4\xC4\xC2");
    EXPECT_EQ(rig.row(10, 10, 15), " 1 \xB3  ");
    EXPECT_EQ(rig.row(19, 10, 19), "10 \xB3 LAST ");
    EXPECT_EQ(rig.con.cell(13, 20).ch, 207);

    DialingRig edit;
    // The 13th and 14th letters of the second name are dropped without a beep, so the single beep
    // belongs to '-'. Entry 3 is current after the second Enter; seven Downs would reach entry 10
    // and the other five test the stop.
    edit.run(co_line_name_screen, "Co-1 a." + ENTER + "ABCDEFGHIJKLMN" + ENTER + repeat(DOWN, 12) + "Z" + ENTER + F10);
    EXPECT_EQ(edit.co_name(0), "Co1 a.") << "letters, digits, blank and '.'";
    EXPECT_EQ(edit.beeps(), 1) << "'-' refused";
    EXPECT_EQ(edit.co_name(1), "ABCDEFGHIJKL") << "twelve characters";
    EXPECT_EQ(edit.co_name(9), "Z") << "Down stops on entry 10";
    EXPECT_TRUE(edit.changes.modified(MOD_CO_NAMES));
    EXPECT_EQ(edit.changes.database_saved, 0);
}

TEST(TextListScreens, F2EmptiesAndUndoneChangesMarkNothing) {
    DialingRig rig;
    set_slot_text(rig.db.dialing.co_line_names[0], "ONE");
    set_slot_text(rig.db.dialing.co_line_names[1], "TWO");
    rig.run(co_line_name_screen, F2 + F10);
    EXPECT_EQ(rig.co_name(0), "");
    EXPECT_EQ(rig.co_name(1), "TWO");
    EXPECT_TRUE(rig.changes.modified(MOD_CO_NAMES));

    DialingRig back;
    set_slot_text(back.db.dialing.co_line_names[0], "ONE");
    // Enter moved to entry 2, so Up is needed to type the old name back into entry 1. Contents
    // equal to those at the start leave the mark unset.
    back.run(co_line_name_screen, "X" + ENTER + UP + "ONE" + ENTER + F10);
    EXPECT_FALSE(back.changes.modified(MOD_CO_NAMES));
    EXPECT_EQ(back.changes.database_saved, 1);
}

// Keys a screen has no use for: the dialing tables ignore them, SYSTEM SPEED
// beeps. PgUp/PgDn outside a walk beep everywhere, and an extended key the
// field does not take (F3) beeps in the field.
TEST(TextListScreens, KeysWithoutAUseAndPagingOutsideAWalk) {
    const struct {
        const char* what;
        EditorScreen screen;
    } screens[] = {{"CO LINE NAME", co_line_name_screen}, {"ISDN DID", isdn_did_screen},
                   {"DIGIT INSERT", digit_insert_screen}, {"DIRECTORY DIAL", directory_dial_screen},
                   {"SYSTEM SPEED", system_speed_screen}};
    // Beeps on each screen, in the order above. Left/Right move on DIRECTORY
    // DIAL's columns; Tab moves on every screen with several fields or columns.
    const struct {
        const char* what;
        std::string key;
        // Indexed by the position in screens, so a screen added or moved there needs its column
        // added or moved in every row here.
        int beeps[5];
    } keys[] = {
        {"Left", LEFT, {0, 0, 0, 0, 1}},   {"Right", RIGHT, {0, 0, 0, 0, 1}}, {"Home", HOME, {0, 0, 0, 0, 1}},
        {"End", END, {0, 0, 0, 0, 1}},     {"ESC", ESC, {0, 0, 0, 0, 1}},     {"Tab", TAB, {0, 0, 0, 0, 0}},
        {"PgUp", PGUP, {1, 1, 1, 1, 1}},   {"PgDn", PGDN, {1, 1, 1, 1, 1}},   {"F3", F3, {1, 1, 1, 1, 1}},
    };
    for (const auto& k : keys)
        for (size_t i = 0; i < std::size(screens); ++i) {
            DialingRig rig;
            // F10 as the result shows that the key before it did not end the screen; a beep alone
            // would not prove that.
            EXPECT_EQ(rig.run(screens[i].screen, k.key + F10), key::F10) << screens[i].what << ", " << k.what;
            EXPECT_EQ(rig.beeps(), k.beeps[i]) << screens[i].what << ", " << k.what;
        }

    DialingRig walk;
    walk.ui.all_walk_active = 1;
    EXPECT_EQ(walk.run(isdn_did_screen, PGUP), key::PGUP);
    EXPECT_EQ(walk.run(digit_insert_screen, PGDN), key::PGDN);
}

TEST(TextListScreens, HelpTopics) {
    const struct {
        EditorScreen screen;
        int topic;
    } cases[] = {{co_line_name_screen, 210}, {isdn_did_screen, 212}, {digit_insert_screen, 211},
                 {directory_dial_screen, 208}, {tie_routing_screen, 207}};
    for (const auto& c : cases) {
        DialingRig rig;
        rig.run(c.screen, F1 + F10);
        ASSERT_EQ(rig.help_topics.size(), 1u);
        EXPECT_EQ(rig.help_topics[0], c.topic);
    }
}

// A help page covers the screen; each screen draws itself again after it.
TEST(TextListScreens, TheScreenIsDrawnAgainAfterHelp) {
    const struct {
        EditorScreen screen;
        int row, from;
        const char* text;
    } cases[] = {{co_line_name_screen, 10, 10, " 1 \xB3"}, {digit_insert_screen, 8, 15, "Dialed DGT"},
                 {directory_dial_screen, 10, 11, " 100 \xB3"}, {tie_routing_screen, 8, 7, "01"}};
    for (const auto& c : cases) {
        DialingRig rig;
        rig.ui.help_viewer = [](UiContext& ui, int) {
            ui.con.window(1, 1, 80, 25);
            ui.con.clear_window();
        };
        rig.run(c.screen, F1 + F10);
        // Both column bounds are inclusive, hence the - 1: the four characters of " 1 \xB3" from
        // column 10 end at column 13.
        EXPECT_EQ(rig.row(c.row, c.from, c.from + static_cast<int>(std::string(c.text).size()) - 1), c.text);
        EXPECT_EQ(rig.con.cell(2, 23).ch, 200) << "the frame";
    }
}

TEST(TextListScreens, IsdnDidNumbersTakeDigitsBlankAndDot) {
    DialingRig rig;
    // The a beeps and is left out; the blank and the dot count towards the length. The ten
    // characters "123.4 5678" fill the slot, and the remaining 9012 is dropped silently.
    rig.run(isdn_did_screen, "12a3.4 56789012" + ENTER + F10);
    EXPECT_EQ(rig.isdn(0), "123.4 5678");
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_EQ(rig.row(8, 15, 20), "NUMBER");
    EXPECT_TRUE(rig.changes.modified(MOD_ISDN_DID));
    EXPECT_FALSE(rig.changes.modified(MOD_CO_NAMES));
}

TEST(TextListScreens, DigitInsertWalksItsThreeFields) {
    DialingRig rig;
    // Enter goes from dialed to inserted to CO GRP, then to the dialed field of the next entry, so
    // the four values fill entry 1 and start entry 2.
    rig.run(digit_insert_screen, "9p" + ENTER + "0sSf" + ENTER + "12" + ENTER + "8" + ENTER + F10);
    EXPECT_EQ(std::string(rig.insert(0).dialed.data()), "9p");
    EXPECT_EQ(std::string(rig.insert(0).inserted.data()), "0sSf");
    EXPECT_EQ(rig.insert(0).co_group, 12);
    EXPECT_EQ(std::string(rig.insert(1).dialed.data()), "8") << "CO GRP's Enter went to the next dialed field";
    EXPECT_EQ(rig.row(10, 10, 50), " 1 \xB3   9p        \xB3    0sSf    \xB3     12   ");
    EXPECT_EQ(trimmed(rig.row(8, 10, 59)), "Bin  Dialed DGT    Insert DGT   CO GRP           \xBA");

    DialingRig tab;
    // Enter on CO GRP has already moved to entry 2's dialed field, so one Tab is enough to reach
    // its inserted field.
    tab.run(digit_insert_screen, TAB + TAB + "7" + ENTER + TAB + "3" + ENTER + F10);
    EXPECT_EQ(tab.insert(0).co_group, 7);
    EXPECT_EQ(std::string(tab.insert(1).inserted.data()), "3") << "Tab cycles dialed, inserted, CO GRP";
}

TEST(TextListScreens, DigitInsertCoGroupRange) {
    // Groups 1 to 48 are accepted, tested on both edges. A refused value is not stored, so the
    // entry keeps the 1 it had, and the message is what separates "0" from a typed "1".
    const struct {
        const char* typed;
        int16_t stored;
        bool refused;
    } cases[] = {{"0", 1, true}, {"49", 1, true}, {"1", 1, false}, {"48", 48, false}};
    for (const auto& c : cases) {
        DialingRig rig;
        rig.run(digit_insert_screen, TAB + TAB + c.typed + ENTER + F10);
        EXPECT_EQ(rig.insert(0).co_group, c.stored) << c.typed;
        EXPECT_EQ(rig.saw(text::INVALID_DATA), c.refused) << c.typed;
    }
    // After a refusal the same field is edited again.
    DialingRig again;
    // The 5 replaces the refused 49 instead of being added to it.
    again.run(digit_insert_screen, TAB + TAB + "49" + ENTER + "5" + ENTER + F10);
    EXPECT_EQ(again.insert(0).co_group, 5);
}

TEST(TextListScreens, DigitInsertCoGroupAloneMarksAndF2ResetsTheEntry) {
    DialingRig rig;
    rig.run(digit_insert_screen, TAB + TAB + "20" + ENTER + F10);
    EXPECT_TRUE(rig.changes.modified(MOD_DIGIT_INSERT));
    EXPECT_EQ(rig.changes.database_saved, 0);

    DialingRig f2;
    set_slot_text(f2.db.dialing.digit_insert[2].dialed, "12");
    set_slot_text(f2.db.dialing.digit_insert[2].inserted, "99");
    f2.db.dialing.digit_insert[2].co_group = 30;
    f2.db.dialing.digit_insert[3].co_group = 31;
    // The cursor is on the inserted field when F2 is pressed, yet the whole entry goes back to its
    // default, CO group included. Entry 4 is set up to show that the neighbour is left alone.
    f2.run(digit_insert_screen, DOWN + DOWN + TAB + F2 + F10);
    EXPECT_EQ(f2.insert(2), DigitInsertEntry{});
    EXPECT_EQ(f2.insert(3).co_group, 31);
    EXPECT_TRUE(f2.changes.modified(MOD_DIGIT_INSERT));
}

// Directory dial: column k has the station number at 11 + 15k, the name at 17 + 15k.
TEST(TextListScreens, DirectoryNamesBesideStationNumbers) {
    DialingRig rig;
    set_slot_text(rig.db.numbering.station_numbers[1], "");  // port 1 has no number
    set_slot_text(rig.db.dialing.directory_names[11], "DESK");
    // Port 0 is at the top of the first column, so Down reaches port 1, and Enter goes on to port
    // 2. There the digit in "ab1c" is refused, as names here take no digits.
    rig.run(directory_dial_screen, DOWN + "Mary." + ENTER + "ab1c" + ENTER + F10);
    EXPECT_EQ(rig.directory(1), "Mary.") << "a port without a number still takes a name";
    EXPECT_EQ(rig.directory(2), "abc");
    EXPECT_EQ(rig.row(10, 11, 23), " 100 \xB3       ");
    EXPECT_EQ(rig.row(11, 11, 15), "     ") << "no number: five blanks";
    EXPECT_EQ(rig.row(11, 17, 23), "Mary.  ");
    // A column holds eleven ports, so port 11 heads the second one, at 11 + 15 = 26.
    EXPECT_EQ(rig.row(10, 26, 38), " 111 \xB3" "DESK   ");
    EXPECT_EQ(rig.row(8, 11, 55), "STN#   NAME   \xB3STN#   NAME   \xB3STN#   NAME   \xBA");
    EXPECT_EQ(trimmed(rig.row(25)), text::PARAMETER_KEYS);
    EXPECT_TRUE(rig.changes.modified(MOD_DIRECTORY_DIAL));
}

TEST(TextListScreens, DirectoryMovesByColumnsAndScrollsByOne) {
    // The view shows three columns of eleven, 33 ports, and Left and Right move by 11. Enter moves
    // on before the top is read: three Rights reach port 33, Enter goes to 34, and the top becomes
    // 34 - 32 = 2. At port 191, the last, Enter cannot move, so the top stays at 191 - 32 = 159.
    const struct {
        const char* what;
        std::string keys;
        int port;        // where the typed name lands
        int first_port;  // the port at the top of the first column once Enter moved on
    } cases[] = {
        {"Right a column", RIGHT, 11, 0},
        {"Tab as Right", TAB + TAB, 22, 0},
        {"Right beyond the view scrolls", repeat(RIGHT, 3), 33, 2},
        {"Left back", repeat(RIGHT, 2) + LEFT, 11, 0},
        {"Left stops at the first port", LEFT, 0, 0},
        {"Down scrolls by one", repeat(DOWN, 32), 32, 1},
        {"Right from 180 goes to 191", repeat(RIGHT, 16) + repeat(DOWN, 4) + RIGHT, 191, 159},
        {"Down stops at 191", repeat(DOWN, 200), 191, 159},
    };
    for (const auto& c : cases) {
        DialingRig rig;
        rig.run(directory_dial_screen, c.keys + "x" + ENTER + F10);
        EXPECT_EQ(rig.directory(c.port), "x") << c.what;
        // Station numbers in the rig run from 100 at port 0, so the number drawn on the first row
        // gives the port at the top.
        EXPECT_EQ(rig.row(10, 12, 14), std::to_string(100 + c.first_port)) << c.what;
    }
}

// Tie routing: groups 01-15 on rows 8-22 at the left, slots at 11 + 5j.
TEST(TieRoutingScreen, DuplicatesWithinAGroupOnly) {
    DialingRig rig;
    // A refused duplicate keeps the cursor on its slot, so the 6 goes into slot 2. Down from slot
    // 3 lands on the first slot of the next group, where 5 is accepted.
    rig.run(tie_routing_screen, "5" + ENTER + "5" + ENTER + "6" + ENTER + DOWN + "5" + ENTER + F10);
    EXPECT_TRUE(rig.saw(" Duplicate CO Line Number... "));
    EXPECT_EQ(rig.tie(0, 0), 5);
    EXPECT_EQ(rig.tie(0, 1), 6) << "the refused 5 was edited again as 6";
    EXPECT_EQ(rig.tie(1, 0), 5) << "another group may hold the same line";
    EXPECT_TRUE(rig.changes.modified(MOD_TIE_ROUTING));
    EXPECT_EQ(rig.row(8, 7, 18), "01  5    6  ");
}

TEST(TieRoutingScreen, OutOfRangeAndEmpty) {
    DialingRig rig;
    rig.config.co_line_count = 24;
    // With 24 lines, 25 is refused and 24 is taken in the same slot. A typed 0 is stored as 0,
    // which is not the same as the -1 of an empty slot.
    rig.run(tie_routing_screen, "25" + ENTER + "24" + ENTER + "0" + ENTER + ENTER + F10);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    EXPECT_EQ(rig.tie(0, 0), 24);
    EXPECT_EQ(rig.tie(0, 1), 0);
    EXPECT_EQ(rig.tie(0, 2), -1) << "Enter on an empty slot leaves it empty";
}

TEST(TieRoutingScreen, CompactionOnTheMovesThatAskForIt) {
    const struct {
        const char* what;
        std::string keys;  // after filling slots 1-3 of group 2 and emptying slot 2
        int group;         // the group that was edited
        bool compacted;
    } cases[] = {
        {"Up leaves it", UP, 1, true},
        {"Tab leaves it", TAB, 1, true},
        {"leaving the screen", "", 1, true},
        {"Down does not tidy the group it leaves", DOWN, 1, false},
    };
    for (const auto& c : cases) {
        DialingRig rig;
        // After the third Enter the cursor is on slot 4; two Lefts bring it to slot 2, and F2
        // leaves 1, -1, 3. The case's keys then decide whether the gap is closed before F10 ends
        // the run.
        rig.run(tie_routing_screen, DOWN + "1" + ENTER + "2" + ENTER + "3" + ENTER + LEFT + LEFT + F2 + c.keys + F10);
        // The expected arrays below are in parentheses because the preprocessor would otherwise
        // take the commas inside the braces as separators between macro arguments.
        const auto& g = rig.db.dialing.tie_routes[static_cast<size_t>(c.group)];
        if (c.compacted)
            EXPECT_EQ(g, (std::array<int16_t, 6>{1, 3, -1, -1, -1, -1})) << c.what;
        else
            EXPECT_EQ(g, (std::array<int16_t, 6>{1, -1, 3, -1, -1, -1})) << c.what;
    }
    // A group entered with Down, or past the sixth slot, is tidied too.
    DialingRig entered;
    entered.db.dialing.tie_routes[1] = {-1, 7, -1, 8, -1, -1};
    entered.db.dialing.tie_routes[2] = {-1, -1, 9, -1, -1, -1};
    // Down enters group 2 on its first slot. Five Rights walk to the sixth slot and the sixth
    // Right crosses into group 3. Closing the gaps keeps the order of the lines, so 7 stays ahead
    // of 8.
    entered.run(tie_routing_screen, DOWN + repeat(RIGHT, 6) + F10);
    EXPECT_EQ(entered.db.dialing.tie_routes[1], (std::array<int16_t, 6>{7, 8, -1, -1, -1, -1}));
    EXPECT_EQ(entered.db.dialing.tie_routes[2], (std::array<int16_t, 6>{9, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(entered.changes.modified(MOD_TIE_ROUTING)) << "tidying changed the table";
}

TEST(TieRoutingScreen, TabGoesToTheOtherPanelAndUnchangedMarksNothing) {
    DialingRig rig;
    // The panels are 15 groups apart, so Tab from group 3, index 2, reaches index 17. It goes to
    // the first slot whichever slot was current: the Right before it had moved to slot 2, and the
    // 3 still lands in slot 1.
    rig.run(tie_routing_screen, DOWN + DOWN + RIGHT + TAB + "4" + ENTER + TAB + "3" + ENTER + F10);
    EXPECT_EQ(rig.tie(17, 0), 4) << "group 18 beside group 03";
    EXPECT_EQ(rig.tie(2, 0), 3) << "and back to the first slot of group 03";
    EXPECT_EQ(rig.row(10, 43, 48), "18  4 ");
    EXPECT_EQ(rig.row(3, 33, 51), text::TIE_ROUTING_TITLE);

    DialingRig none;
    // Left returns to the slot just filled and F2 empties it, so the table ends as it began and no
    // mark is set.
    none.run(tie_routing_screen, "5" + ENTER + LEFT + F2 + F10);
    EXPECT_FALSE(none.changes.modified(MOD_TIE_ROUTING));
    EXPECT_EQ(none.changes.database_saved, 1);
}

}  // namespace
}  // namespace velda
