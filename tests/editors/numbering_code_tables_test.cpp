/*
 * Tests the two screens that number whole code tables from a typed range, one for the group access
 * codes and one for the CO codes. Keys pick a table type, Enter opens the range dialog, and F3
 * deletes the codes of the selected type after a y/n question. Accepted ranges fill the table from
 * its first slot and empty the rest, while a syntax error or a conflict leaves the table as it
 * was. The results are read back from the screen, the numbering tables and the modification flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/numbering/numbering_screens.h"
#include "support/screen_rig.h"
#include "texts/shell_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

constexpr uint8_t HIGHLIGHT = 0x1F, WORK = 0x30;

// Adds slot readers for the code grids and a record of the dialog's row during pauses. The sleep
// handler captures this, so a rig must stay where it was built and not be copied or moved.
struct CodeTableRig : test::ScreenRig {
    std::vector<std::string> dialog_rows;  // row 14 while a message was shown
    CodeTableRig() {
        clock.on_sleep = [this](uint64_t) {
            // Both rows are stored in the same call, so index i means the same pause in both
            // vectors. TheDialogAsTyped relies on that pairing.
            bottom_during_pauses.push_back(con.row_text(25));
            dialog_rows.push_back(con.row_text(14));
        };
    }
    // Slot i of a group table of `rows` rows per column, its grid starting on `top`.
    std::string group_slot(int i, int rows, int top = 10) const {
        // Slots run down a column first, and columns are 16 characters apart. With 5 rows from row
        // 13, slot 19 is in column 3 on row 13 + 4 = 17, starting at 9 + 48 = 57.
        return row(top + i % rows, 9 + 16 * (i / rows), 9 + 16 * (i / rows) + 12);
    }
    // Twelve rows per column, seven characters apart: slot 95 is on row 21, columns 58 to 61.
    std::string co_slot(int i) const { return row(10 + i % 12, 9 + 7 * (i / 12), 12 + 7 * (i / 12)); }
};

TEST(GroupAccessScreen, IsDrawnWithTheStationGroupsFirst) {
    CodeTableRig rig;
    EXPECT_EQ(rig.run(group_access_screen, F10), key::F10);
    EXPECT_EQ(rig.row(3, 29, 50), "[ FLEXIBLE NUMBERING ]");
    EXPECT_EQ(rig.row(4, 9, 26), "GROUP ACCESS CODES");
    EXPECT_EQ(trimmed(rig.row(25)), "  F1: Help  F3: Delete Codes  F10: Menu");
    EXPECT_EQ(rig.row(6, 8, 69), "STATION GROUP   INT PAGE ZONE   CALL PARK CODE  CO GROUP ACC  ");
    EXPECT_EQ(rig.attr(8, 6), HIGHLIGHT);
    EXPECT_EQ(rig.attr(24, 6), WORK);
    EXPECT_EQ(rig.con.cursor_shape(), CursorShape::hidden);
    // Heads between the top edge and a divider, eight groups a column.
    EXPECT_EQ(rig.row(8, 7, 23), "\xb3 GROUP  \xb3 CODE \xb3");
    // These are code page 437 line characters: corners 218, 192 and 217, tees 194, 195 and 180,
    // and the cross 197. Checking where they meet ties the grid's lines to the slot columns.
    EXPECT_EQ(rig.con.cell(7, 7).ch, 218);
    EXPECT_EQ(rig.con.cell(16, 7).ch, 194);
    EXPECT_EQ(rig.con.cell(7, 9).ch, 195);
    EXPECT_EQ(rig.con.cell(23, 9).ch, 197);
    EXPECT_EQ(rig.con.cell(71, 9).ch, 180);
    EXPECT_EQ(rig.con.cell(7, 18).ch, 192);
    EXPECT_EQ(rig.con.cell(71, 18).ch, 217);
    EXPECT_EQ(rig.group_slot(0, 8), "Grp  1 \xb3 620 ");
    EXPECT_EQ(rig.group_slot(7, 8), "Grp  8 \xb3 627 ");
    EXPECT_EQ(rig.group_slot(8, 8), "Grp  9 \xb3 628 ");
    EXPECT_EQ(rig.group_slot(29, 8), "Grp 30 \xb3 649 ");
}

// The type choice wraps at both ends, and Down and Up act like Right and Left. Left from the
// station groups therefore selects the CO groups, and Up then Right comes back to the start. The
// help topic is 188 plus the type's position, 0 to 3.
TEST(GroupAccessScreen, EveryTypeInItsOwnGrid) {
    const struct {
        std::string keys;
        int highlighted_column;
        int rows, top;
        std::vector<std::pair<int, std::string>> slots;
        int help;
    } cases[] = {
        {RIGHT, 24, 5, 13, {{0, "Zone 1 \xb3 401 "}, {19, "Zone20 \xb3 420 "}}, 189},
        {DOWN + DOWN, 40, 5, 13, {{0, "Loc  1 \xb3 601 "}, {18, "Loc 19 \xb3 619 "}}, 190},
        {LEFT, 56, 12, 10, {{0, "Grp  1 \xb3 801 "}, {47, "Grp 48 \xb3 848 "}}, 191},
        {UP + RIGHT, 8, 8, 10, {{0, "Grp  1 \xb3 620 "}}, 188},
    };
    for (const auto& c : cases) {
        CodeTableRig rig;
        rig.run(group_access_screen, c.keys + F1 + F10);
        EXPECT_EQ(rig.attr(c.highlighted_column, 6), HIGHLIGHT) << c.highlighted_column;
        for (const auto& [slot, text] : c.slots) EXPECT_EQ(rig.group_slot(slot, c.rows, c.top), text);
        EXPECT_EQ(rig.help_topics, std::vector<int>{c.help});
    }
}

// Slot 10 is the one to watch because 620-629 yields ten codes for slots 0 to 9, making it the
// first slot emptied. For the correction case, the dialog keeps its text after an error: Backspace
// turns 620-6 into 620-, and typing 629 completes the range.
TEST(GroupAccessScreen, GeneratesFromTheRangeDialog) {
    const struct {
        const char* what;
        std::string keys;
        const char* warning;
        const char* slot10_text;  // on the screen
        // An empty slot has two forms that look the same on the screen: generating leaves
        // SLOT_NO_CODE in the first byte, while deleting with F3 leaves 0.
        int slot10_first;         // first byte in the table
        bool modified;
    } cases[] = {
        {"620-629 empties the rest", ENTER + "620-629" + ENTER, nullptr, "Grp 11 \xb3     ", SLOT_NO_CODE, true},
        {"100-119 meets port 0", ENTER + "100-119" + ENTER, "  WARNING: Same code with (0-th port)",
         "Grp 11 \xb3 630 ", '6', false},
        {"6120-6135 meets call park 612", ENTER + "6120-6135" + ENTER, "  WARNING: Same code with CALL PARK CODE",
         "Grp 11 \xb3 630 ", '6', false},
        // Four characters sharing one cannot be numbered: said, and nothing is generated.
        {"6000-6999 is refused", ENTER + "6000-6999" + ENTER, text::INVALID_INPUT, "Grp 11 \xb3 630 ", '6', false},
        {"F3 then 620-649 puts every code back", F3 + "y" + ENTER + "620-649" + ENTER, nullptr,
         "Grp 11 \xb3 630 ", '6', false},
        {"ESC in the dialog", ENTER + "620-629" + ESC, nullptr, "Grp 11 \xb3 630 ", '6', false},
        {"a list corrected after its error", ENTER + "620-6" + ENTER + BACKSPACE + "629" + ENTER,
         "  ERROR:  check syntax or station range. ", "Grp 11 \xb3     ", SLOT_NO_CODE, true},
        {"F3 then n", F3 + "n", nullptr, "Grp 11 \xb3 630 ", '6', false},
        {"F3 then y", F3 + "y", nullptr, "Grp 11 \xb3     ", 0, true},
        {"plain keys do nothing", std::string("x 1"), nullptr, "Grp 11 \xb3 630 ", '6', false},
    };
    for (const auto& c : cases) {
        CodeTableRig rig;
        rig.run(group_access_screen, c.keys + F10);
        if (c.warning) {
            EXPECT_TRUE(rig.saw(c.warning)) << c.what;
        } else {
            // Only the conflict warning is ruled out here, since the F3 cases do show a warning,
            // namely their delete question.
            EXPECT_FALSE(rig.saw("WARNING: Same")) << c.what;
        }
        EXPECT_EQ(rig.group_slot(10, 8), c.slot10_text) << c.what;
        EXPECT_EQ(rig.db.numbering.station_group_codes[10][0], c.slot10_first) << c.what;
        // Deleting all codes and generating 620-649 again gives the original table, so the flag
        // must be clear although two changes were made on the way.
        EXPECT_EQ(rig.changes.modified(MOD_GROUP_CODES), c.modified) << c.what;
        EXPECT_EQ(trimmed(rig.row(25)), "  F1: Help  F3: Delete Codes  F10: Menu") << c.what;

    }
}

// The refused x leaves 620-6 in the field, Enter then fails on the syntax, and Esc closes the
// dialog before F3 asks its question.
TEST(GroupAccessScreen, TheDialogAsTyped) {
    CodeTableRig rig;
    rig.run(group_access_screen, ENTER + "62x0-6" + ENTER + ESC + F3 + "n" + F10);
    // The box row with its label and field while the list's error was shown; the x was refused.
    std::string shown;
    for (size_t i = 0; i < rig.dialog_rows.size(); ++i)
        if (rig.bottom_during_pauses[i].find("check syntax") != std::string::npos) shown = rig.dialog_rows[i];
    // This has to be an ASSERT: if the error was never shown the string is empty, and substr(10,
    // 60) would throw.
    ASSERT_EQ(shown.size(), 80u);
    EXPECT_EQ(shown.substr(10, 60),
              "\xb3 RANGE:   [620-6" + std::string(40, ' ') + "] \xb3");
    EXPECT_EQ(rig.beeps(), 1 + 1 + 1);  // x, the list's error, the question
    EXPECT_TRUE(rig.saw("  WARNING: Do you want to delete codes all ? (y/n)(STATION GROUP)"));
}

// A run that never opens the dialog supplies the expected picture. Rows 13 to 15 are the box's
// area, and row 25 must get its key line back as well.
TEST(GroupAccessScreen, TheDialogGivesItsAreaBack) {
    CodeTableRig before;
    before.run(group_access_screen, F10);
    CodeTableRig rig;
    rig.run(group_access_screen, ENTER + "620" + ESC + F10);
    for (int y = 13; y <= 15; ++y) EXPECT_EQ(rig.row(y), before.row(y)) << y;
    EXPECT_EQ(rig.row(25), before.row(25));
}

TEST(GroupAccessScreen, CoGroupsAndTheWalkKeys) {
    CodeTableRig rig;
    // The range and the extra 850 make 49 codes for 48 slots. The last one finds no slot, so the
    // table ends up equal to the default and counts as unchanged.
    rig.run(group_access_screen, LEFT + ENTER + "801-848, 850" + ENTER + F10);
    EXPECT_EQ(rig.group_slot(47, 12), "Grp 48 \xb3 848 ");
    EXPECT_FALSE(rig.changes.modified(MOD_GROUP_CODES));  // the same codes as before
    EXPECT_EQ(rig.state.numbering.group_codes.type, 3);
    rig.resume = 1;
    EXPECT_EQ(rig.run(group_access_screen, PGDN + F10), key::F10);
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_EQ(rig.state.numbering.group_codes.type, 3);  // resumed on the CO groups
    rig.ui.all_walk_active = 1;
    // Without resume the screen starts again on type 0, the station groups, even though the state
    // still held type 3 from the earlier visit.
    rig.resume = 0;
    EXPECT_EQ(rig.run(group_access_screen, PGDN), key::PGDN);
    EXPECT_EQ(rig.state.numbering.group_codes.type, 0);
}

TEST(CoCodesScreen, IsDrawnAsEightColumnsOfTwelve) {
    CodeTableRig rig;
    EXPECT_EQ(rig.run(co_codes_screen, F1 + RIGHT + F1 + F10), key::F10);
    EXPECT_EQ(rig.row(4, 9, 16), "CO CODES");
    EXPECT_EQ(rig.row(6, 6, 25), " IND CO     RTRV CO ");
    EXPECT_EQ(rig.attr(18, 6), HIGHLIGHT);
    EXPECT_EQ(rig.attr(6, 6), WORK);
    EXPECT_EQ(rig.row(8, 7, 21), "\xb3 CODE \xb3 CODE \xb3");
    EXPECT_EQ(rig.co_slot(0), "8#01");
    EXPECT_EQ(rig.co_slot(12), "8#13");
    EXPECT_EQ(rig.co_slot(95), "8#96");
    // Column 63 is the right edge of the grid: it starts at 7 and has eight columns of 7.
    EXPECT_EQ(rig.con.cell(63, 7).ch, 191);
    EXPECT_EQ(rig.help_topics, (std::vector<int>{192, 193}));
}

// The single code 8850 already belongs to slot 49 of the same table, yet it is accepted, because a
// table being regenerated is not compared with itself. It moves to slot 0 and the other slots are
// emptied.
TEST(CoCodesScreen, GeneratesWithTheCoRules) {
    const struct {
        const char* what;
        std::string keys;
        const char* warning;
        // Only the slots listed are checked, so an empty list means that nothing is said about
        // that table.
        std::vector<std::pair<int, std::string>> ind, rtrv;
    } cases[] = {
        {"8#01-8#48 empties the rest of RTRV CO", RIGHT + ENTER + "8#01-8#48" + ENTER, nullptr,
         {{0, "8801"}}, {{47, "8#48"}, {48, "    "}, {95, "    "}}},
        {"701-796 meets Directed Call Pick-Up", ENTER + "701-796" + ENTER,
         "  WARNING: Same code with  Directed Call Pick-Up     ",
         {{0, "8801"}, {95, "8896"}}, {}},
        {"one CO line's code", ENTER + "8850-8850" + ENTER, nullptr, {{0, "8850"}, {1, "    "}}, {{0, "8#01"}}},
        {"F3 on IND CO only", F3 + "Y", nullptr, {{0, "    "}, {95, "    "}}, {{0, "8#01"}}},
        {"F3 then 8801-8896 puts every code back", F3 + "Y" + ENTER + "8801-8896" + ENTER, nullptr,
         {{0, "8801"}, {50, "8851"}, {95, "8896"}}, {{0, "8#01"}}},
    };
    for (const auto& c : cases) {
        CodeTableRig rig;
        rig.run(co_codes_screen, c.keys + F10);
        if (c.warning) {
            EXPECT_TRUE(rig.saw(c.warning)) << c.what;
        } else {
            EXPECT_FALSE(rig.saw("WARNING: Same")) << c.what;
        }
        const auto& t = rig.db.numbering;
        for (const auto& [slot, code] : c.ind)
            EXPECT_EQ(slot_is_empty(t.ind_co_codes[slot]) ? "    " : std::string(slot_text(t.ind_co_codes[slot])), code)
                << c.what << " IND " << slot;
        for (const auto& [slot, code] : c.rtrv) {
            EXPECT_EQ(slot_is_empty(t.rtrv_co_codes[slot]) ? "    " : std::string(slot_text(t.rtrv_co_codes[slot])),
                      code)
                << c.what << " RTRV " << slot;
        }
    }
    CodeTableRig rig;
    rig.run(co_codes_screen, RIGHT + ENTER + "8#01-8#48" + ENTER + F10);
    EXPECT_EQ(rig.co_slot(47), "8#48");
    EXPECT_EQ(rig.co_slot(48), "    ");
    EXPECT_TRUE(rig.changes.modified(MOD_GROUP_CODES));
    // The flat numbering plan must follow the table. Index 48 is the first slot emptied, since
    // 8#01-8#48 fills slots 0 to 47.
    EXPECT_EQ(rig.db.numbering.numbering_plan[PLAN_RTRV_CO + 48][0], SLOT_NO_CODE);
}

}  // namespace
}  // namespace velda
