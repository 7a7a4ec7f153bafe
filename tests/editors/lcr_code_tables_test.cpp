/*
 * Feeds scripted key strings to the LCR code table screens through an LcrRig and checks what they
 * leave behind: stored codes, change flags, beeps, help topics and drawn cells. Each script ends
 * in F10, which leaves the screen so that the checks can run. The MCL standard table has tests of
 * its own, while the ARS, AC15 and AC15 alternative screens share one set of tests driven by the
 * rows of TWO_TABLES. Cursor positions are read back from the editing colour on the MCL screen,
 * and elsewhere are inferred from the entry a typed code lands in.
 */
#include <gtest/gtest.h>

#include <string>

#include "lcr_test_rig.h"
#include "texts/lcr_texts.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::LcrRig;
using test::repeat;
using test::trimmed;

// The new MCL standard table: entry n (0-based) shows its number at column
// 7 + 14 * (n / 12), row 10 + n % 12, its code 5 columns on.
int mcl_column(int n) { return 7 + 14 * (n / 12); }
// Entry 13 comes out at column 21, row 11, and entry 59, the last, at column 63, row 21. The
// screen numbers entries from 1, so these two are drawn as 14 and 60.
int mcl_row(int n) { return 10 + n % 12; }

// The entry drawn in the editing colour, -1 when none.
int current_mcl_entry(const LcrRig& rig) {
    // The cursor has no accessor here, so it is found by colour: the first number cell with
    // attribute 0x1F is the current entry.
    for (int n = 0; n < MCL_STD_ENTRIES; ++n)
        if (rig.attr(mcl_column(n), mcl_row(n)) == 0x1F) return n;
    return -1;
}

TEST(McLStandardTable, DrawnExactly) {
    LcrRig rig;
    // A code in the second column proves that both the column step and the row offset are right:
    // index 13 is drawn as 14 at columns 21-23 of row 11, and its code starts at column 26.
    set_slot_text(rig.db.lcr.mcl_std_table[13], "1234");
    EXPECT_EQ(rig.run(mcl_standard_table_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), trimmed(text::CODE_GRID_KEYS));
    EXPECT_EQ(rig.row(3, 30, 48), "[ UK-LCR DATABASE ]");
    EXPECT_EQ(rig.row(4, 9, 48), " NEW MERCURY STD CODE TABLE (1995 year) ");
    const struct {
        int x, y;
        uint8_t ch;
    } lines[] = {
        {5, 7, 201},   {75, 7, 187},  {5, 9, 199},   {75, 9, 182},  {5, 22, 200},  {75, 22, 188},
        {19, 7, 203},  {61, 7, 203},  {19, 9, 215},  {61, 9, 215},  {19, 22, 202}, {61, 22, 202},
        {11, 9, 194},  {67, 9, 194},  {11, 22, 207}, {67, 22, 207}, {11, 15, 179}, {11, 10, 179},
        {12, 7, 205},  {12, 22, 205}, {12, 9, 196},  {5, 15, 186},  {33, 8, 186},  {75, 21, 186},
    };
    for (const auto& l : lines) EXPECT_EQ(rig.con.cell(l.x, l.y).ch, l.ch) << l.x << "," << l.y;
    // Five headings of ten characters, 14 columns apart: 7-16, 21-30 and so on up to 63-72.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(rig.row(8, 7 + 14 * c, 16 + 14 * c), text::MCL_STD_HEADINGS[c]);
    EXPECT_EQ(rig.row(10, 7, 9), "  1");
    EXPECT_EQ(rig.row(21, 63, 65), " 60");
    EXPECT_EQ(rig.row(11, 21, 23), " 14");
    EXPECT_EQ(rig.row(11, 26, 29), "1234");
    EXPECT_EQ(current_mcl_entry(rig), 0);
    EXPECT_EQ(rig.attr(12, 10), 0x1F) << "the code of the current entry too";
    EXPECT_EQ(rig.attr(21, 11), 0x30);
}

// Indexes here are 0-based while the case names count from 1. Down steps through the indexes and
// wraps from 59 to 0. Tab adds 12, one screen column, and past the last column goes on at the same
// row of the first: 49 + 12 = 61 becomes 1. Up does not wrap at index 0, and the Up case runs 0,
// 1, 13, 12.
TEST(McLStandardTable, Keys) {
    const struct {
        const char* what;
        std::string keys;
        int entry;  // where the cursor is afterwards
        int beeps;
    } cases[] = {
        {"Down on entry 60 goes to entry 1", repeat(DOWN, 59) + DOWN, 0, 0},
        {"Tab on entry 50 goes to entry 2", repeat(DOWN, 49) + TAB, 1, 0},
        {"Tab moves along a row", TAB + TAB, 24, 0},
        {"Up on entry 1 stays", UP, 0, 0},
        {"Up goes back across columns", DOWN + TAB + UP, 12, 0},
        {"Enter stores and moves as Down", "5\r", 1, 0},
        {"Left and Right beep and do not move", DOWN + LEFT + RIGHT, 1, 2},
        {"ESC beeps", ESC, 0, 1},
        {"PgDn outside a walk beeps", PGDN, 0, 1},
        {"letters are refused", "a", 0, 1},
    };
    for (const auto& c : cases) {
        // A new rig for each case, so that the cursor, the codes and the beep count start afresh.
        LcrRig rig;
        EXPECT_EQ(rig.run(mcl_standard_table_screen, c.keys + F10), key::F10) << c.what;
        EXPECT_EQ(current_mcl_entry(rig), c.entry) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps) << c.what;
    }
}

// The change flag reflects the result and not the keystrokes: in the F2 case 88 is stored by
// Enter, which moves on, then Up returns and F2 empties the entry, and the flag must still be
// clear. Only Enter stores typed digits, so moving away with Down loses them.
TEST(McLStandardTable, Codes) {
    const struct {
        const char* what;
        std::string keys;
        int entry;
        const char* code;
        bool changed;
    } cases[] = {
        {"12345 keeps 1234", "12345\r", 0, "1234", true},
        {"a short code", DOWN + "07\r", 1, "07", true},
        {"digits left with Down are dropped", "99" + DOWN, 0, "", false},
        {"F2 empties the entry", "88\r" + UP + F2, 0, "", false},
        {"an emptied entry", "\b\r", 0, "", false},
    };
    for (const auto& c : cases) {
        LcrRig rig;
        rig.run(mcl_standard_table_screen, c.keys + F10);
        EXPECT_EQ(slot_text(rig.db.lcr.mcl_std_table[c.entry]), c.code) << c.what;
        EXPECT_EQ(rig.changes.modified(MOD_LCR_MCL_TABLE), c.changed) << c.what;
        // database_saved stays 1 when nothing changed and drops to 0 together with the flag being
        // set.
        EXPECT_EQ(rig.changes.database_saved, c.changed ? 0 : 1) << c.what;
    }
    LcrRig rig;
    set_slot_text(rig.db.lcr.mcl_std_table[0], "0171");
    // Four Backspaces remove all of 0171 before Enter stores the empty field. Unlike the emptied
    // entry among the cases above, this one held a code, so it counts as a change.
    rig.run(mcl_standard_table_screen, "\b\b\b\b\r" + F1 + F10);
    EXPECT_EQ(slot_text(rig.db.lcr.mcl_std_table[0]), "");
    // Compares the whole slot with a value-initialised one, so digits left behind the end of the
    // text would fail here although the text already reads as empty.
    EXPECT_EQ(rig.db.lcr.mcl_std_table[0], (TextSlot<5>{}));
    EXPECT_TRUE(rig.changes.modified(MOD_LCR_MCL_TABLE));
    EXPECT_EQ(rig.help_topics, std::vector<int>{238});
}

// Even with resume set, this screen goes back to entry 1, so the 4 lands in index 0 and not in
// index 7 where the first run stopped. The two-table screens do keep their entry.
TEST(McLStandardTable, EveryRunStartsOnEntryOne) {
    LcrRig rig;
    rig.run(mcl_standard_table_screen, repeat(DOWN, 7) + F10);
    rig.resume = 1;
    rig.run(mcl_standard_table_screen, "4\r" + F10);
    EXPECT_EQ(slot_text(rig.db.lcr.mcl_std_table[0]), "4");
}

// The ARS, AC15 and AC15 alternative screens: two tables each, side by side.
struct TwoTables {
    const char* name;
    EditorScreen screen;
    int entries, width;  // per table; code width
    // One change flag per table, in table order, so a test can tell which of the two was marked.
    int flags[2];
    const char* title;
    // The help topic that F1 must report on this screen.
    int topic;
    // The table's entry as text.
    std::string (*code)(const LcrTables&, int table, int entry);
};

// The three screens keep their codes in slots of different widths, so each row brings a
// captureless lambda that reads its own tables and returns a plain string. The tests can then loop
// over the rows without knowing the slot type.
const TwoTables TWO_TABLES[] = {
    {"ARS", ars_table_screen, ARS_ENTRIES, 4, {MOD_LCR_ARS_1, MOD_LCR_ARS_2}, text::ARS_TABLE_TITLE, 234,
     [](const LcrTables& l, int t, int e) { return std::string(slot_text(l.ars_tables[t][e])); }},
    {"AC15", ac15_table_screen, AC15_ENTRIES, 16, {MOD_LCR_AC15_1, MOD_LCR_AC15_2}, text::AC15_TABLE_TITLE, 235,
     [](const LcrTables& l, int t, int e) { return std::string(slot_text(l.ac15_tables[t][e])); }},
    {"AC15 ALT", ac15_alt_table_screen, AC15_ENTRIES, 5, {MOD_LCR_AC15_ALT_1, MOD_LCR_AC15_ALT_2},
     text::AC15_ALT_TABLE_TITLE, 236,
     [](const LcrTables& l, int t, int e) { return std::string(slot_text(l.ac15_alt_tables[t][e])); }},
};

// Enter stores and moves one entry on, so after the first code the cursor is on index 1 and
// entries - 2 Downs reach the last index; for ARS, 38 Downs go from 1 to 39. Enter there crosses
// to index 0 of table 2, where the same steps repeat.
TEST(LcrCodeTables, FirstAndLastEntryOfBothTables) {
    for (const auto& s : TWO_TABLES) {
        LcrRig rig;
        const std::string full(static_cast<size_t>(s.width), '7');
        // Table 1 entry 1 gets a full code (one more digit is ignored); Up
        // from the last entry of table 2 is where Up from entry 1 of the
        // walk around lands: Down from table 1's last entry goes on to table 2.
        const std::string keys = full + "8\r" + repeat(DOWN, s.entries - 2) + "1\r" + "2\r" +
                                 repeat(DOWN, s.entries - 2) + "3\r";
        rig.run(s.screen, keys + F1 + F10);
        EXPECT_EQ(s.code(rig.db.lcr, 0, 0), full) << s.name;
        EXPECT_EQ(s.code(rig.db.lcr, 0, s.entries - 1), "1") << s.name;
        EXPECT_EQ(s.code(rig.db.lcr, 1, 0), "2") << s.name;
        EXPECT_EQ(s.code(rig.db.lcr, 1, s.entries - 1), "3") << s.name;
        EXPECT_TRUE(rig.changes.modified(s.flags[0])) << s.name;
        EXPECT_TRUE(rig.changes.modified(s.flags[1])) << s.name;
        EXPECT_EQ(rig.help_topics, std::vector<int>{s.topic}) << s.name;
        EXPECT_EQ(trimmed(rig.row(4, 9, 40)), trimmed(s.title)) << s.name;
        EXPECT_NE(rig.picture().find(full), std::string::npos) << s.name << "\n" << rig.picture();
    }
}

TEST(LcrCodeTables, OneTableChangedMarksOnlyItsFlag) {
    for (const auto& s : TWO_TABLES) {
        LcrRig rig;
        // Tab from the first column of table 1 ends in table 2 for the AC15
        // screens (one column per table); for ARS four Tabs do.
        const int tabs = s.entries == ARS_ENTRIES ? 4 : 1;
        // Tab keeps the row while it changes column, so from the first entry the code lands in
        // index 0 of table 2. ARS needs four Tabs because each of its tables is drawn in four
        // columns of ten.
        rig.run(s.screen, repeat(TAB, tabs) + "9\r" + F10);
        EXPECT_EQ(s.code(rig.db.lcr, 1, 0), "9") << s.name;
        EXPECT_FALSE(rig.changes.modified(s.flags[0])) << s.name;
        EXPECT_TRUE(rig.changes.modified(s.flags[1])) << s.name;
    }
}

// Enter after 45 leaves the cursor on index 2, so the resumed run needs Up to get back to index 1
// before F2 empties it. The third run types without moving, and its 6 reaches index 1 only if the
// position was kept.
TEST(LcrCodeTables, F2GivesTheResetTablesEntryAndResumeKeepsTheEntry) {
    for (const auto& s : TWO_TABLES) {
        LcrRig rig;
        rig.run(s.screen, DOWN + "45\r" + F10);
        rig.resume = 1;
        rig.run(s.screen, UP + F2 + F10);
        EXPECT_EQ(s.code(rig.db.lcr, 0, 1), "") << s.name;
        rig.run(s.screen, "6\r" + F10);
        EXPECT_EQ(s.code(rig.db.lcr, 0, 1), "6") << s.name << ": resumed on the same entry";
    }
}

// A refused character beeps and is skipped without ending the entry: 1*#2 becomes 12 with two
// beeps on the ARS screen, and the letter in the last script is dropped while the star and hash
// stay.
TEST(LcrCodeTables, CharactersEachTableTakes) {
    LcrRig rig;
    rig.run(ars_table_screen, "1*#2\r" + F10);
    EXPECT_EQ(slot_text(rig.db.lcr.ars_tables[0][0]), "12") << "ARS codes are digits";
    EXPECT_EQ(rig.beeps(), 2);
    LcrRig ac15;
    ac15.run(ac15_table_screen, "1*#2\r" + F10);
    EXPECT_EQ(slot_text(ac15.db.lcr.ac15_tables[0][0]), "1*#2") << "AC15 codes are dialled digits";
    LcrRig alt;
    alt.run(ac15_alt_table_screen, "*9#a\r" + F10);
    EXPECT_EQ(slot_text(alt.db.lcr.ac15_alt_tables[0][0]), "*9#");
}

TEST(LcrCodeTables, ArsLayout) {
    LcrRig rig;
    // The last entry of table 2 is drawn in the eighth column block, at 4 + 9 * 7 = 67, on row 10
    // + 39 % 10 = 19.
    set_slot_text(rig.db.lcr.ars_tables[1][39], "4321");
    rig.run(ars_table_screen, F10);
    EXPECT_EQ(trimmed(rig.row(6, 4, 76)), "             ARS TABLE 1                         ARS TABLE 2");
    EXPECT_EQ(rig.row(8, 4, 76),
              "\xBA 01-10  \xBA 11-20  \xBA 21-30  \xBA 31-40  \xBA 01-10  \xBA 11-20  \xBA 21-30  \xBA 31-40  \xBA");
    EXPECT_EQ(rig.row(10, 4, 13), "\xBA 1\xB3     \xBA");
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // \xBA40 would be read as a single escape too large for a char.
    EXPECT_EQ(rig.row(19, 67, 76), "\xBA" "40\xB3" "4321 \xBA");
}

}  // namespace
}  // namespace velda
