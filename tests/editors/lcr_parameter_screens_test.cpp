/*
 * Runs the LCR parameter-list screens with scripted keystrokes and checks what was drawn, what
 * reached the database tables, and which modification flags were raised. Each table-driven case
 * gets a new LcrRig, so it starts from a freshly initialised database, and a rig runs twice only
 * where a test compares two visits. The key scripts end in F10, which leaves the screen so that
 * its results can be read. Enter stores a field and moves down one row, which is why scripts that
 * return to a field just entered go Up first.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/screen_rig.h"
#include "texts/lcr_texts.h"
#include "texts/system_texts.h"
#include "lcr_test_rig.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::LcrRig;
using test::repeat;
using test::trimmed;

// List line L is screen row 6 + L. LCR FEATURE OPTIONS keeps the SYSTEM
// screens' window from column 7 (values at 61); the code lists start at
// column 9 (values at 63, their "[" at 62).
constexpr int LIST_TOP = 6;

TEST(LcrOptions, DrawnAsAParameterListOfTenLines) {
    LcrRig rig;
    EXPECT_EQ(rig.run(lcr_options_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), text::PARAMETER_KEYS);
    EXPECT_EQ(rig.row(3, 30, 48), "[ UK-LCR DATABASE ]");
    EXPECT_EQ(rig.row(4, 9, 29), " LCR FEATURE OPTIONS ");
    // The labels are compared over their full 44 columns, so their padding counts too. List lines
    // start at 1 and the label array at 0, hence l - 1.
    for (int l = 1; l <= 10; ++l) EXPECT_EQ(rig.row(LIST_TOP + l, 7, 50), text::LCR_OPTION_LABELS[l - 1]) << l;
    EXPECT_EQ(rig.row(LIST_TOP + 1, 60, 63), "(No)");
    EXPECT_EQ(rig.row(LIST_TOP + 7, 60, 64), "(Yes)");  // Autho Code Sending To MCL after initialisation
    EXPECT_EQ(trimmed(rig.row(LIST_TOP + 11, 3, 55)), "");
    EXPECT_EQ(rig.con.cell(56, LIST_TOP + 11).ch, 179);  // the frame's divider
}

// Space only changes the choice on the screen and Enter stores it. In the F2 case six Downs reach
// option 6, whose default is 1; Space and Enter store 0 and move to option 7, so Up must come
// before F2 can put the 1 back.
TEST(LcrOptions, Keys) {
    const struct {
        const char* what;
        std::string keys;
        int row;
        int16_t value;
        bool changed;
    } cases[] = {
        {"Space and Enter turn an option on", " \r" + F10, 0, 1, true},
        {"Space alone stores nothing", " " + F10, 0, 0, false},
        {"F2 gives the KSU's default", repeat(DOWN, 6) + " \r" + UP + F2 + F10, 6, 1, false},
        {"on and off again is no change", " \r" + UP + " \r" + F10, 0, 0, false},
        {"Down on the last row stays there", repeat(DOWN, 12) + " \r" + F10, 9, 1, true},
    };
    for (const auto& c : cases) {
        LcrRig rig;
        rig.run(lcr_options_screen, c.keys);
        EXPECT_EQ(rig.db.lcr.lcr_options[c.row], c.value) << c.what;
        // The flag reflects the net result of the visit: an option switched on and then off again
        // ends at its old value and counts as unchanged.
        EXPECT_EQ(rig.changes.modified(MOD_LCR_OPTIONS), c.changed) << c.what;
        EXPECT_EQ(rig.changes.database_saved, c.changed ? 0 : 1) << c.what;
    }
}

// Topics follow the row: 213 on the first, and 213 + 9 = 222 after nine Downs.
TEST(LcrOptions, HelpTopicPerRowAndResume) {
    LcrRig rig;
    rig.run(lcr_options_screen, F1 + repeat(DOWN, 9) + F1 + F10);
    EXPECT_EQ(rig.help_topics, (std::vector<int>{213, 222}));
    // With resume set, the second run starts on the row the first one left. Its keys contain no
    // Down, so option 9 can only change if that row was remembered.
    rig.resume = 1;
    rig.run(lcr_options_screen, " \r" + F10);
    EXPECT_EQ(rig.db.lcr.lcr_options[9], 1) << "resumed on the last row";
}

TEST(LcrOthers, DrawnFromColumnNine) {
    LcrRig rig;
    rig.run(lcr_others_screen, F10);
    EXPECT_EQ(rig.row(4, 9, 20), " LCR OTHERS ");
    for (int l = 1; l <= 6; ++l) EXPECT_EQ(rig.row(LIST_TOP + l, 9, 52), text::LCR_OTHERS_LABELS[l - 1]) << l;
    // A timer field is two characters wide and pads a single digit on the right; the access codes
    // below it take three.
    EXPECT_EQ(rig.row(LIST_TOP + 1, 62, 65), "[5 ]");
    EXPECT_EQ(rig.row(LIST_TOP + 4, 62, 66), "[131]");
    EXPECT_EQ(rig.con.cell(56, LIST_TOP + 2).ch, 179);
}

// Timers take 1 to 15, and a refused entry leaves the old 5 in the table. The first character
// typed replaces the whole field, so 12 over 131 gives 12, while Backspace edits the old text, so
// emptying 131 takes three of them.
TEST(LcrOthers, TimersAndAccessCodes) {
    const struct {
        const char* what;
        std::string keys;
        int16_t timer0;
        const char* code0;  // MCL access code
        bool changed;
        // True if the message appeared at any time in the run. In the case that types 16 and then
        // 15 it is true together with changed, because the refusal was shown before the good value
        // was stored.
        bool invalid_shown;
    } cases[] = {
        {"a timer in range", "12\r" + F10, 12, "131", true, false},
        {"16 is refused", "16\r" + F10, 5, "131", false, true},
        {"0 is refused", "0\r" + F10, 5, "131", false, true},
        {"an emptied timer counts as 0 and is refused", "\b\r" + F10, 5, "131", false, true},
        {"15 after a refusal", "16\r15\r" + F10, 15, "131", true, true},
        {"an access code left short", repeat(DOWN, 3) + "12\r" + F10, 5, "12", true, false},
        {"an access code left empty", repeat(DOWN, 3) + "\b\b\b\r" + F10, 5, "", true, false},
        {"a fourth digit is ignored", repeat(DOWN, 3) + "9876\r" + F10, 5, "987", true, false},
        {"F2 gives 131 back", repeat(DOWN, 3) + "4\r" + UP + F2 + F10, 5, "131", false, false},
        {"F2 on a timer gives 5", "9\r" + UP + F2 + F10, 5, "131", false, false},
        {"letters are refused", repeat(DOWN, 3) + "a\r" + F10, 5, "131", false, false},
    };
    for (const auto& c : cases) {
        LcrRig rig;
        rig.run(lcr_others_screen, c.keys);
        EXPECT_EQ(rig.db.lcr.lcr_timers[0], c.timer0) << c.what;
        EXPECT_EQ(slot_text(rig.db.lcr.lcr_access_codes[0]), c.code0) << c.what;
        EXPECT_EQ(rig.changes.modified(MOD_LCR_CODES), c.changed) << c.what;
        EXPECT_EQ(rig.saw(text::LCR_INVALID_DATA), c.invalid_shown) << c.what;
        // The slot is zero-filled behind the text, so a short code compares as itself.
        LcrRig fresh;
        set_slot_text(fresh.db.lcr.lcr_access_codes[0], c.code0);
        // Whole slots are compared, not just their text: when 131 is shortened to 12, a leftover
        // last digit would show up here.
        EXPECT_EQ(rig.db.lcr.lcr_access_codes[0], fresh.db.lcr.lcr_access_codes[0]) << c.what;
    }
}

TEST(LcrOthers, RefusedTimerStaysOnItsRowAndTheMessageLastsTwoSeconds) {
    LcrRig rig;
    rig.run(lcr_others_screen, "16\r" + F10);
    // The sum covers every pause of the run, so one added anywhere in this screen's path changes
    // it.
    EXPECT_EQ(rig.clock.total_slept(), 500u + 2000u);
    EXPECT_EQ(rig.attr(10, LIST_TOP + 1), 0x1F) << "the first row is still the current one";
    EXPECT_EQ(rig.beeps(), 1);
}

TEST(LcrOthers, KeysWithoutUseBeep) {
    LcrRig rig;
    // Outside a walk through all screens PgDn has no use here, so it beeps like Tab and Esc and
    // only F10 ends the run.
    rig.run(lcr_others_screen, TAB + ESC + PGDN + F10);
    EXPECT_EQ(rig.beeps(), 3);
    EXPECT_EQ(rig.help_topics, std::vector<int>{});
    rig.run(lcr_others_screen, repeat(DOWN, 5) + F1 + F10);
    EXPECT_EQ(rig.help_topics, std::vector<int>{228});
}

// One key script serves all three screens, and only the route index decides which codes it
// reaches. Enter moves from group 1 to group 2, and eight Downs then reach group 10, where the
// short code is stored and F1 is pressed.
TEST(LcrAuthCodes, ThreeScreensOfTenGroupCodes) {
    const struct {
        EditorScreen screen;
        int route;
        const char* title;
        const char* const* labels;
        int topic;
    } cases[] = {
        {mcl_auth_screen, 0, text::MCL_AUTH_TITLE, text::MCL_AUTH_LABELS, 229},
        {route3_auth_screen, 1, text::ROUTE3_AUTH_TITLE, text::ROUTE3_AUTH_LABELS, 230},
        {route4_auth_screen, 2, text::ROUTE4_AUTH_TITLE, text::ROUTE4_AUTH_LABELS, 231},
    };
    for (const auto& c : cases) {
        LcrRig rig;
        // Group 1 gets 10 digits (an 11th is ignored); group 10 gets a short code.
        rig.run(c.screen, "12345678901\r" + repeat(DOWN, 8) + "42\r" + F1 + F10);
        EXPECT_EQ(trimmed(rig.row(4, 9, 45)), trimmed(c.title));
        for (int l = 1; l <= 10; ++l) EXPECT_EQ(rig.row(LIST_TOP + l, 9, 52), c.labels[l - 1]);
        EXPECT_EQ(slot_text(rig.db.lcr.lcr_autho_codes[c.route][0]), "1234567890");
        EXPECT_EQ(slot_text(rig.db.lcr.lcr_autho_codes[c.route][9]), "42");
        EXPECT_EQ(rig.row(LIST_TOP + 1, 62, 73), "[1234567890]");
        EXPECT_EQ(rig.help_topics, std::vector<int>{c.topic});
        EXPECT_TRUE(rig.changes.modified(MOD_LCR_CODES));
        // The other routes' codes are untouched.
        for (int r = 0; r < LCR_ROUTES; ++r)
            if (r != c.route) {
                EXPECT_EQ(slot_text(rig.db.lcr.lcr_autho_codes[r][0]), "");
            }
        // F2 empties the code again; emptied back is no change.
        LcrRig again;
        again.run(c.screen, "77\r" + UP + F2 + F10);
        EXPECT_EQ(slot_text(again.db.lcr.lcr_autho_codes[c.route][0]), "");
        EXPECT_FALSE(again.changes.modified(MOD_LCR_CODES));
    }
}

// The thirty rows are six entries of five values, so row r belongs to entry r / 5, value r % 5: 29
// Downs reach entry 5, value 4. The largest number allowed depends on the position within the
// entry, 125 for the first value and 126 for the others.
TEST(LcrArsList, ThirtyValuesWithNoneAllowed) {
    const struct {
        const char* what;
        std::string keys;
        int entry, value;
        // 255 stands for none and is also the starting value, so a refused number leaves 255
        // behind. An emptied field is stored as none without a message, unlike an emptied timer on
        // the LCR OTHERS screen, which is refused as 0.
        uint8_t stored;
        bool changed;
        bool out_of_range;
    } cases[] = {
        {"125 is the first value's largest", "125\r" + F10, 0, 0, 125, true, false},
        {"126 would travel as 0xFF (none)", "126\r" + F10, 0, 0, 255, false, true},
        {"126 is the others' largest", DOWN + "126\r" + F10, 0, 1, 126, true, false},
        {"127 would travel as 0xFF (none)", DOWN + "127\r" + F10, 0, 1, 255, false, true},
        {"0 fits the first value", "0\r" + F10, 0, 0, 0, true, false},
        {"the last entry's last value, after scrolling", repeat(DOWN, 29) + "3\r" + F10, 5, 4, 3, true, false},
        {"emptied again is none", "7\r" + UP + "\b\r" + F10, 0, 0, 255, false, false},
        {"F2 gives none", "7\r" + UP + F2 + F10, 0, 0, 255, false, false},
    };
    for (const auto& c : cases) {
        LcrRig rig;
        rig.run(ars_list_screen, c.keys);
        EXPECT_EQ(rig.db.lcr.ars_list[c.entry][c.value], c.stored) << c.what;
        EXPECT_EQ(rig.changes.modified(MOD_LCR_ARS_LIST), c.changed) << c.what;
        EXPECT_EQ(rig.saw(" Out of Range... "), c.out_of_range) << c.what;
    }
    LcrRig rig;
    rig.run(ars_list_screen, repeat(DOWN, 29) + F1 + F10);
    EXPECT_EQ(rig.help_topics, std::vector<int>{237});
    EXPECT_EQ(rig.row(LIST_TOP + 15, 7, 50), text::ARS_LIST_LABELS[29]);
    EXPECT_EQ(rig.row(4, 9, 28), " LCR ARS LIST TABLE ");
}

}  // namespace
}  // namespace velda
