/*
 * Runs the exception table, canned toll and VM dialing screens on scripted keys, then checks the
 * database, the drawn cells, the beep count and the change marks. Slots are filled before the run,
 * because the screen edits the rig's own database, and are read back after it. A script has to end
 * with a key that leaves the screen: F10, or PgUp or PgDn in a walk. Only the walk and resume
 * tests run a screen more than once on one rig, relying on the walk flag or the cursor place
 * carried between runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/init_database.h"
#include "editors/tables/toll_tables.h"
#include "support/screen_rig.h"
#include "texts/tables_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

// Exception lists: windows at columns 8, 24, 40, 56, entries from row 10,
// the number at window column 2, the code at 7.
int exception_code_x(int list) { return 8 + 16 * list + 6; }
constexpr int EXCEPTION_ROW = 10;

// Indexes count from 0. The strings are built up to the first zero character, so an emptied slot
// compares equal to "" whatever follows its terminator.
struct TollRig : test::ScreenRig {
    std::string exception(int list, int entry) const {
        return db.toll.exception_codes[static_cast<size_t>(list)][static_cast<size_t>(entry)].data();
    }
    std::string canned(int list, int entry) const {
        return db.toll.canned_toll_codes[static_cast<size_t>(list)][static_cast<size_t>(entry)].data();
    }
    std::string vm(int list, int entry) const {
        return db.dialing.vm_dial_strings[static_cast<size_t>(list)][static_cast<size_t>(entry)].data();
    }
};

TEST(CodeListScreens, ExceptionTablesAreDrawnInTheirBox) {
    TollRig rig;
    set_slot_text(rig.db.toll.exception_codes[2][0], "0*9#");
    EXPECT_EQ(rig.run(exception_tables_screen, F10), key::F10);

    EXPECT_EQ(trimmed(rig.row(25)), text::TABLE_KEYS_WITH_TAB);
    EXPECT_EQ(rig.row(3, 35, 44), "[ TABLES ]");
    EXPECT_EQ(rig.row(4, 9, 26), " EXCEPTION TABLES ");
    for (int l = 0; l < 4; ++l) EXPECT_EQ(trimmed(rig.row(8, 8 + 16 * l, 8 + 16 * l + 13)), text::EXCEPTION_HEADINGS[l]);
    const struct {
        int x, y;
        uint8_t ch;
    } lines[] = {{7, 7, 201},  {71, 7, 187}, {7, 21, 200}, {71, 21, 188}, {7, 9, 199},  {71, 9, 182},
                 {23, 7, 209}, {23, 9, 197}, {23, 15, 179}, {23, 21, 207}, {12, 9, 194}, {12, 20, 179},
                 {12, 21, 207}, {60, 10, 179}};
    for (const auto& c : lines) EXPECT_EQ(rig.con.cell(c.x, c.y).ch, c.ch) << c.x << "," << c.y;
    // Eleven entries of each list in view, numbered from 01.
    EXPECT_EQ(rig.row(EXCEPTION_ROW, 9, 10), "01");
    EXPECT_EQ(rig.row(EXCEPTION_ROW + 10, 9, 10), "11");
    // List 2 has its window at 8 + 16 * 2 = 40, so the number starts at column 41 and the code at
    // 46.
    EXPECT_EQ(rig.row(EXCEPTION_ROW, 41, 50), "01 \xB3 0*9# ");
}

TEST(CodeListScreens, CodesTakeEightDialCharactersAndD) {
    // The beep count tells the two limits apart: a character past the eighth is dropped in
    // silence, while a refused one beeps. "1a2pxB3" beeps four times, for a, p, x and B.
    const struct {
        const char* what;
        std::string typed;
        const char* stored;
        int beeps;
    } cases[] = {
        {"a 9th character is not taken", "123456789", "12345678", 0},
        {"d, D, * and # are", "1d*D#", "1d*D#", 0},
        {"other letters are refused", "1a2pxB3", "123", 4},
        {"a code may be emptied by deleting", std::string("12") + BACKSPACE + BACKSPACE, "", 0},
    };
    for (const auto& c : cases) {
        TollRig rig;
        // With 77 already in the slot, the first typed character has to replace the old text, and
        // the case that ends empty still counts as a change.
        set_slot_text(rig.db.toll.exception_codes[0][0], "77");
        rig.run(exception_tables_screen, c.typed + ENTER + F10);
        EXPECT_EQ(rig.exception(0, 0), c.stored) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps) << c.what;
        EXPECT_TRUE(rig.changes.modified(MOD_TOLL_TABLES)) << c.what;
        EXPECT_EQ(rig.changes.database_saved, 0) << c.what;
    }
}

TEST(CodeListScreens, TabGoesRoundTheListsEachKeepingItsEntry) {
    // Tab wraps from list 3 to list 0. The cursors then rest on index 2 of list 0 and index 1 of
    // list 1, which is where 11 and 22 must land.
    TollRig rig;
    // Entry 3 of ALLOW A, entry 2 of ALLOW B; Tab on through both DENY lists back to ALLOW A.
    rig.run(exception_tables_screen, DOWN + DOWN + TAB + DOWN + TAB + TAB + "9" + ENTER + TAB + "11" + ENTER + TAB + "22" +
                                         ENTER + F10);
    EXPECT_EQ(rig.exception(3, 0), "9");
    EXPECT_EQ(rig.exception(0, 2), "11") << "back on ALLOW A's own entry";
    EXPECT_EQ(rig.exception(1, 1), "22");
    EXPECT_EQ(rig.exception(0, 0), "");
}

TEST(CodeListScreens, MovesScrollEachListOnItsOwn) {
    TollRig rig;
    for (int e = 0; e < EXCEPTION_ENTRIES; ++e) set_slot_text(rig.db.toll.exception_codes[0][e], std::to_string(e + 1));
    // Nineteen moves reach entry 20; the remaining six test the stop at the end. With eleven rows
    // in view, entry 20 on the last row puts entry 10 on the first.
    rig.run(exception_tables_screen, repeat(DOWN, 25) + F10);
    EXPECT_EQ(rig.row(EXCEPTION_ROW, 9, 16), "10 \xB3 10 ") << "the last eleven in view";
    EXPECT_EQ(rig.row(EXCEPTION_ROW + 10, 9, 16), "20 \xB3 20 ");
    EXPECT_EQ(rig.row(EXCEPTION_ROW, 25, 26), "01") << "the list beside it did not move";
    EXPECT_EQ(rig.attr(exception_code_x(0), EXCEPTION_ROW + 10), 0x30) << "left in the work colour";

    TollRig up;
    up.run(exception_tables_screen, repeat(DOWN, 12) + repeat(UP, 12) + "5" + ENTER + F10);
    EXPECT_EQ(up.exception(0, 0), "5");
    EXPECT_EQ(up.row(EXCEPTION_ROW, 9, 10), "01") << "scrolled back to the top";
}

TEST(CodeListScreens, F2EmptiesAndAChangeUndoneMarksNothing) {
    TollRig rig;
    set_slot_text(rig.db.toll.canned_toll_codes[1][0], "011");
    set_slot_text(rig.db.toll.canned_toll_codes[1][1], "00");
    rig.run(canned_toll_screen, TAB + F2 + F10);
    EXPECT_EQ(rig.canned(1, 0), "");
    EXPECT_EQ(rig.canned(1, 1), "00");
    EXPECT_TRUE(rig.changes.modified(MOD_TOLL_TABLES));

    TollRig back;
    set_slot_text(back.db.toll.canned_toll_codes[0][0], "011");
    // Enter stores the 9 and moves down, hence the Up before the old code is typed again. The mark
    // depends on the contents differing at the end, not on something having been stored in
    // between.
    back.run(canned_toll_screen, "9" + ENTER + UP + "011" + ENTER + F10);
    EXPECT_EQ(back.canned(0, 0), "011");
    EXPECT_FALSE(back.changes.modified(MOD_TOLL_TABLES));
    EXPECT_EQ(back.changes.database_saved, 1);
}

TEST(CodeListScreens, LeavesOnF10AndInAWalkOnly) {
    TollRig rig;
    EXPECT_EQ(rig.run(canned_toll_screen, PGDN + PGUP + ESC + F10), key::F10);
    EXPECT_EQ(rig.beeps(), 3) << "PgUp/PgDn outside a walk and ESC beep";

    TollRig walk;
    walk.ui.all_walk_active = 1;
    // In a walk the paging key itself ends the run and is returned, so these scripts carry no F10.
    EXPECT_EQ(walk.run(exception_tables_screen, PGDN), key::PGDN);
    EXPECT_EQ(walk.run(exception_tables_screen, PGUP), key::PGUP);
}

TEST(CodeListScreens, HelpTopics) {
    const struct {
        EditorScreen screen;
        int topic;
    } cases[] = {{exception_tables_screen, 184}, {canned_toll_screen, 185}, {vm_dialing_screen, 106}};
    for (const auto& c : cases) {
        TollRig rig;
        rig.run(c.screen, F1 + F10);
        ASSERT_EQ(rig.help_topics.size(), 1u);
        EXPECT_EQ(rig.help_topics[0], c.topic);
    }
}

// A help page covers the screen; the lists are drawn again after it.
TEST(CodeListScreens, TheScreenIsDrawnAgainAfterHelp) {
    TollRig rig;
    set_slot_text(rig.db.toll.exception_codes[3][0], "55");
    // This viewer blanks all 80 by 25 cells and leaves the window at full size, so the lists
    // reappear only if the screen draws everything again.
    rig.ui.help_viewer = [](UiContext& ui, int) {
        ui.con.window(1, 1, 80, 25);
        ui.con.clear_window();
    };
    rig.run(exception_tables_screen, F1 + F10);
    EXPECT_EQ(rig.row(EXCEPTION_ROW, 57, 63), "01 \xB3 55");
    EXPECT_EQ(trimmed(rig.row(25)), text::TABLE_KEYS_WITH_TAB);
}

TEST(CodeListScreens, ResumeKeepsTheListAndEntry) {
    TollRig rig;
    rig.run(exception_tables_screen, TAB + DOWN + F10);
    rig.resume = 1;
    // The first run ended on list 1, index 1, and this one must start there. Its Enter moves the
    // cursor on, a place the third run ignores because resume is cleared.
    rig.run(exception_tables_screen, "4" + ENTER + F10);
    EXPECT_EQ(rig.exception(1, 1), "4");
    rig.resume = 0;
    rig.run(exception_tables_screen, "6" + ENTER + F10);
    EXPECT_EQ(rig.exception(0, 0), "6") << "a fresh start is on ALLOW A, entry 1";
}

// VM dialing: prefix at columns 20-42, suffix at 44-66, rows 12-20; the
// label at window column 3, the string at 10.
TEST(CodeListScreens, VmDialingListsWithTheirLabels) {
    TollRig rig;
    reset_vm_dial_strings(rig.db.dialing);
    rig.run(vm_dialing_screen, F10);
    EXPECT_EQ(rig.row(3, 29, 49), "[ VM DIALING TABLE  ]");
    EXPECT_EQ(rig.row(4, 9, 26), " VM DIALING TABLE ");
    EXPECT_EQ(rig.row(12, 22, 23), "01");
    EXPECT_EQ(rig.row(12, 29, 30), "P#");
    EXPECT_EQ(rig.row(16, 22, 26), "NoAns");
    EXPECT_EQ(rig.row(20, 22, 25), "Dscn");
    EXPECT_EQ(rig.row(20, 29, 33), "*****");
    EXPECT_EQ(rig.row(19, 46, 50), "Error");
    // The prefix list fills nine rows and the suffix list eight, which leaves only the divider, at
    // column 44 + 7 = 51, on row 20.
    EXPECT_EQ(trimmed(rig.row(20, 44, 66)), "       \xB3") << "the suffix list stops after Error";
}

TEST(CodeListScreens, VmStringsTakeTwelveDialCharactersAndP) {
    TollRig rig;
    reset_vm_dial_strings(rig.db.dialing);
    // The slot is full after the second 2. The 3 that follows is dropped silently, yet d still
    // beeps, so a refused character is reported even in a full field.
    rig.run(vm_dialing_screen, TAB + repeat(DOWN, 9) + "12*#pP7890123d" + ENTER + F10);
    EXPECT_EQ(rig.vm(1, 7), "12*#pP789012") << "Down stopped on the suffix list's 8th entry";
    EXPECT_EQ(rig.beeps(), 1) << "d is not a VM character";
    EXPECT_TRUE(rig.changes.modified(MOD_VM_DIALING));
    EXPECT_FALSE(rig.changes.modified(MOD_TOLL_TABLES));
}

TEST(CodeListScreens, F2OnAVmEntryEmptiesOnlyThatEntry) {
    TollRig rig;
    reset_vm_dial_strings(rig.db.dialing);
    const auto before = rig.db.dialing.vm_dial_strings;
    rig.run(vm_dialing_screen, DOWN + F2 + F10);
    EXPECT_EQ(rig.vm(0, 1), "");
    auto expected = before;
    // Filling the whole slot means F2 must also zero the characters behind the terminator;
    // comparing the full table catches a change to any neighbour.
    expected[0][1].fill(0);
    EXPECT_EQ(rig.db.dialing.vm_dial_strings, expected);
    EXPECT_TRUE(rig.changes.modified(MOD_VM_DIALING));
    EXPECT_EQ(rig.changes.database_saved, 0);
}

}  // namespace
}  // namespace velda
