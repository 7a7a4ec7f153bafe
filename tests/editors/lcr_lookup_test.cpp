/*
 * Drives the LCR look up screen with scripted keys and checks the code bits, the list window,
 * messages, beeps and change flag. The screen shows one of two sets at a time, with PgDn going
 * from the zero set to the other and PgUp back, and Tab goes from the Insert field to Delete.
 * Codes are held as numbers within a set, so a leading 0 matters when typing but is not part of
 * the stored value. Several tests run the screen more than once on one rig, with resume deciding
 * whether the earlier position is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcr_test_rig.h"
#include "texts/lcr_texts.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::LcrRig;
using test::repeat;
using test::trimmed;

// The set of codes typed with a leading 0. The other set is passed as a plain 0 in the calls
// below.
constexpr int ZERO = LCR_LOOKUP_ZERO_SET;

// The codes shown in the list window (columns 8-73, rows 9-16), in order.
std::vector<std::string> shown_codes(const LcrRig& rig) {
    // The window holds 8 lines of 16 codes, 128 at most, each in a three-character cell with a
    // blank between.
    std::vector<std::string> out;
    for (int y = 9; y <= 16; ++y)
        for (int i = 0; i < 16; ++i) {
            std::string c = trimmed(rig.row(y, 8 + 4 * i, 10 + 4 * i));
            // trimmed keeps leading blanks, so they are removed here. A blank cell ends up empty
            // and is skipped, which lets a partly filled window give just its codes.
            c.erase(0, c.find_first_not_of(' '));
            if (!c.empty()) out.push_back(c);
        }
    return out;
}

TEST(LcrLookup, DrawnOnTheZeroSetWithInsertHighlighted) {
    LcrRig rig;
    EXPECT_EQ(rig.run(lcr_lookup_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), text::LOOKUP_KEYS);
    EXPECT_EQ(rig.row(3, 30, 48), "[ UK-LCR DATABASE ]");
    EXPECT_EQ(rig.row(4, 9, 27), " LCR LOOK UP TABLE ");
    EXPECT_EQ(rig.row(6, 60, 74), "Range [01-096] ");
    EXPECT_EQ(rig.row(7, 9, 56), "STD codes whose second digit starts with zero   ");
    EXPECT_EQ(rig.con.cell(7, 8).ch, 218);
    EXPECT_EQ(rig.con.cell(74, 17).ch, 217);
    EXPECT_EQ(rig.row(20, 9, 28), "Insert Codes  [   ] ");
    EXPECT_EQ(rig.row(20, 51, 70), "Delete Codes  [   ] ");
    EXPECT_EQ(rig.attr(9, 20), 0x1F);
    EXPECT_EQ(rig.attr(51, 20), 0x30);
    EXPECT_EQ(shown_codes(rig), (std::vector<std::string>{"033", "034", "036", "037", "039", "055", "066", "077"}));
}

TEST(LcrLookup, InsertAndDelete) {
    const struct {
        const char* what;
        std::string keys;
        // The set and the numeric code whose bit is looked up after the run: typed 035 is checked
        // as 35 in the zero set.
        int set, code;
        bool in_set;
        // A case with a message expects it to have been shown; a case without one expects no beep
        // at all.
        const char* message;  // nullptr: none
        bool changed;
    } cases[] = {
        {"033 is there already", "033\r" + F10, ZERO, 33, true, " Invalid Input... ", false},
        {"35 in the zero set needs its 0", "35\r" + F10, ZERO, 35, false, " Invalid Input... ", false},
        {"097 is past the zero set", "097\r" + F10, ZERO, 97, false, " Out of Range... ", false},
        {"000 is no code", "000\r" + F10, ZERO, 0, false, " Out of Range... ", false},
        {"035 goes in", "035\r" + F10, ZERO, 35, true, nullptr, true},
        {"096 is the last", "096\r" + F10, ZERO, 96, true, nullptr, true},
        {"Delete 034", TAB + "034\r" + F10, ZERO, 34, false, nullptr, true},
        {"Delete of an absent code", TAB + "035\r" + F10, ZERO, 35, false, " Invalid Input... ", false},
        {"Delete keeps the leading-zero rule", TAB + "34\r" + F10, ZERO, 34, true, " Invalid Input... ", false},
        {"the other set refuses a leading 0", PGDN + "0346\r" + F10, 0, 34, false, " Invalid Input... ", false},
        {"the other set takes 999", PGDN + "999\r" + F10, 0, 999, true, nullptr, true},
        {"and 35", PGDN + "35\r" + F10, 0, 35, true, nullptr, true},
        {"in and out again is no change", "035\r" + TAB + "035\r" + F10, ZERO, 35, false, nullptr, false},
        {"Enter on an empty field does nothing", "\r\r" + F10, ZERO, 33, true, nullptr, false},
        {"Backspace takes back a digit", "03\b5\r" + F10, ZERO, 5, true, nullptr, true},
    };
    // The zero set takes 001 to 096 and insists on the leading 0, so 35 is refused even though its
    // value is in range. In the Backspace case 03 loses its 3 and gains a 5, and 05 is stored as
    // 5. Inserting and then deleting 035 restores the starting table, so neither the flag nor
    // database_saved may move.
    for (const auto& c : cases) {
        LcrRig rig;
        rig.run(lcr_lookup_screen, c.keys);
        EXPECT_EQ(lcr_lookup_bit(rig.db.lcr.lcr_lookup, c.set, c.code), c.in_set) << c.what;
        if (c.message) {
            EXPECT_TRUE(rig.saw(c.message)) << c.what;
        } else {
            EXPECT_EQ(rig.beeps(), 0) << c.what;
        }
        EXPECT_EQ(rig.changes.modified(MOD_LCR_LOOKUP), c.changed) << c.what;
        EXPECT_EQ(rig.changes.database_saved, c.changed ? 0 : 1) << c.what;
    }
}

TEST(LcrLookup, FourDigitsCannotBeTyped) {
    LcrRig rig;
    rig.run(lcr_lookup_screen, PGDN + "0420\r" + F10);
    // "042" was taken, and refused for its leading 0 in this set.
    EXPECT_TRUE(rig.saw(" Invalid Input... "));
    // 420 is what the four typed characters would mean with the leading 0 dropped, so its bit must
    // stay clear too.
    EXPECT_FALSE(lcr_lookup_bit(rig.db.lcr.lcr_lookup, 0, 420));
}

TEST(LcrLookup, F2TurnsTheStartingTableIntoTheDefault) {
    LcrRig rig;
    // A new rig already holds the default table, so the starting table has to be put in first for
    // F2 to have something to change. Code 420 is in the starting table but not in the default,
    // which makes it the marker for the switch.
    rig.db.lcr.lcr_lookup = lcr_lookup_at_start();
    ASSERT_TRUE(lcr_lookup_bit(rig.db.lcr.lcr_lookup, 0, 420));
    rig.run(lcr_lookup_screen, PGDN + F2 + F10);
    EXPECT_FALSE(lcr_lookup_bit(rig.db.lcr.lcr_lookup, 0, 420));
    EXPECT_TRUE(lcr_lookup_bit(rig.db.lcr.lcr_lookup, 0, 426));
    EXPECT_EQ(shown_codes(rig), (std::vector<std::string>{"345", "426", "459", "800", "893", "941"}));
    EXPECT_TRUE(rig.changes.modified(MOD_LCR_LOOKUP));
    // After sign-on the table is the default already: F2 changes nothing.
    LcrRig signed_on;
    signed_on.run(lcr_lookup_screen, F2 + F10);
    EXPECT_FALSE(signed_on.changes.modified(MOD_LCR_LOOKUP));
}

TEST(LcrLookup, PagingAndScrolling) {
    LcrRig rig;
    // 300 codes in the other set: 1..300.
    rig.db.lcr.lcr_lookup.fill(0);
    // 300 codes fill 18 lines of 16 and leave 12 on a nineteenth, more than the 8 lines the window
    // shows, so there is room to scroll.
    for (int code = 1; code <= 300; ++code) set_lcr_lookup_bit(rig.db.lcr.lcr_lookup, 0, code, true);
    rig.run(lcr_lookup_screen, PGDN + F10);
    EXPECT_EQ(rig.row(6, 60, 74), "Range [1-999]  ");
    EXPECT_EQ(rig.row(7, 50, 56), "nonzero");
    auto codes = shown_codes(rig);
    ASSERT_EQ(codes.size(), 128u);
    EXPECT_EQ(codes.front(), "1");
    rig.resume = 1;
    rig.run(lcr_lookup_screen, DOWN + RIGHT + F10);
    codes = shown_codes(rig);
    // Right scrolls a line just as Down does, so the first code shown goes from 1 to 17 to 33.
    EXPECT_EQ(codes.front(), "33") << "two lines of 16 further";
    rig.run(lcr_lookup_screen, UP + F10);
    EXPECT_EQ(shown_codes(rig).front(), "17");
    EXPECT_EQ(rig.beeps(), 0);
    // Up at the top beeps; PgUp goes back to the zero set, where scrolling beeps.
    rig.run(lcr_lookup_screen, UP + UP + F10);
    // The beep count adds up over the runs of one rig. Here the first Up goes from 17 back to 1
    // and the second beeps; Down and Left on the zero set then bring the total to 3.
    EXPECT_EQ(rig.beeps(), 1);
    rig.run(lcr_lookup_screen, PGUP + DOWN + LEFT + F10);
    EXPECT_EQ(rig.beeps(), 3);
    EXPECT_EQ(rig.row(6, 60, 74), "Range [01-096] ");
    // The last line of the set can be reached but not passed: 300 codes, the
    // position stops at 289 (count - 16 is below it then).
    rig.run(lcr_lookup_screen, PGDN + repeat(DOWN, 19) + F10);
    // Eighteen Downs move the first code to 1 + 18 * 16 = 289, and the nineteenth is the fourth
    // beep.
    EXPECT_EQ(shown_codes(rig).front(), "289");
    EXPECT_EQ(rig.beeps(), 4);
}

TEST(LcrLookup, ExitKeysAndHelp) {
    LcrRig rig;
    rig.run(lcr_lookup_screen, F1 + PGDN + F1 + PGDN + ESC + F10);
    EXPECT_EQ(rig.help_topics, (std::vector<int>{232, 233}));
    EXPECT_EQ(rig.beeps(), 2) << "PgDn outside a walk on the other set, and ESC";
    LcrRig walk;
    // During a walk PgDn first turns to the other set, and a second PgDn leaves the screen with
    // that key as the result. PgUp on the zero set leaves at once.
    walk.ui.all_walk_active = 1;
    EXPECT_EQ(walk.run(lcr_lookup_screen, PGDN + PGDN), key::PGDN);
    EXPECT_EQ(walk.run(lcr_lookup_screen, PGUP), key::PGUP);
}

TEST(LcrLookup, ResumeKeepsTheSetAndTheColumn) {
    LcrRig rig;
    rig.run(lcr_lookup_screen, PGDN + TAB + F10);
    rig.resume = 1;
    rig.run(lcr_lookup_screen, "345\r" + F10);
    // 345 is in the default table, so its bit goes clear only if the resumed run is still on
    // Delete in the other set.
    EXPECT_FALSE(lcr_lookup_bit(rig.db.lcr.lcr_lookup, 0, 345));
    rig.resume = 0;
    rig.run(lcr_lookup_screen, "035\r" + F10);
    EXPECT_TRUE(lcr_lookup_bit(rig.db.lcr.lcr_lookup, ZERO, 35)) << "a fresh entry starts on Insert in the zero set";
}

}  // namespace
}  // namespace velda
