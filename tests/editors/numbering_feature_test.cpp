/*
 * Feeds scripted keys to the feature access code screen and, once F10 has left it, compares the
 * drawn cells, the code slots in the database and the position the screen kept. The scripts begin
 * on feature 0, apart from one resumed run. They lean on the rig's default plan, where feature 0
 * has 3, feature 1 has 43 and port 0 has 100, so a typed code meets a known neighbour.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/numbering/numbering_screens.h"
#include "support/screen_rig.h"
#include "texts/numbering_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

constexpr uint8_t HIGHLIGHT = 0x1F, WORK = 0x30;

struct FeatureRig : test::ScreenRig {
    int run(const std::string& k) { return test::ScreenRig::run(feature_code_screen, k); }
    const CodeSlot& code(int f) const { return db.numbering.feature_codes[f]; }
    // List line 1..13 is screen row 8 + line: the name from column 10, the code's six columns from 66.
    std::string name_on(int line) const { return row(8 + line, 10, 61); }
    std::string code_on(int line) const { return row(8 + line, 66, 71); }
};

TEST(FeatureCodeScreen, IsDrawnAsAListOfThirteen) {
    FeatureRig rig;
    EXPECT_EQ(rig.run(F10), key::F10);
    EXPECT_EQ(rig.row(3, 29, 50), "[ FLEXIBLE NUMBERING ]");
    EXPECT_EQ(rig.row(4, 9, 28), "FEATURE ACCESS CODES");
    EXPECT_EQ(trimmed(rig.row(25)), "  F1: Help  F2: Clear  F3: Delete Codes  F10: Menu");
    EXPECT_EQ(rig.row(7, 15, 26), "Feature Name");
    EXPECT_EQ(rig.row(7, 67, 70), "Code");
    EXPECT_EQ(rig.name_on(1), text::FEATURE_NAMES[0]);
    // One blank, the code, then blanks up to column 71.
    EXPECT_EQ(rig.code_on(1), " 3    ");
    EXPECT_EQ(rig.code_on(13), " 55   ");
    EXPECT_EQ(trimmed(rig.row(22, 9, 71)), "");
    EXPECT_EQ(rig.attr(11, 9), HIGHLIGHT);
    EXPECT_EQ(rig.attr(67, 9), HIGHLIGHT);
    EXPECT_EQ(rig.attr(11, 10), WORK);
}

TEST(FeatureCodeScreen, ScrollsByOneAtTheEdges) {
    FeatureRig rig;
    rig.run(repeat(DOWN, 13) + F10);
    EXPECT_EQ(rig.name_on(1), text::FEATURE_NAMES[1]);
    EXPECT_EQ(rig.name_on(13), text::FEATURE_NAMES[13]);
    EXPECT_EQ(rig.attr(11, 21), HIGHLIGHT);
    rig.run(repeat(RIGHT, 40) + F10);  // stops at the last feature
    EXPECT_EQ(rig.name_on(13), text::FEATURE_NAMES[37]);
    EXPECT_EQ(rig.code_on(13), " *9   ");
    rig.resume = 1;
    rig.run(repeat(UP, 12) + LEFT + F10);  // resumed at the last feature; on line 1 the list scrolls
    EXPECT_EQ(rig.state.numbering.feature_codes.feature, 24);
    EXPECT_EQ(rig.name_on(1), text::FEATURE_NAMES[24]);
    EXPECT_EQ(rig.attr(11, 9), HIGHLIGHT);
}

TEST(FeatureCodeScreen, ChecksEveryCodeAgainstThePlan) {
    // The keys go to feature 0. A code also clashes when it is just the beginning of another: 2
    // begins 200, the number of port 100. Messages count ports from 0 but features from 1, so
    // feature 1 is called the 2nd.
    const struct {
        const char* what;
        std::string keys;
        const char* message;  // after "  WARNING: "
        // Text of slot 0 afterwards; 3 is its default and means that nothing was stored.
        const char* feature0;
    } cases[] = {
        {"a free code", "*5" + ENTER, nullptr, "*5"},
        {"a station number", "100" + ENTER, "Same code with (0-th port)", "3"},
        {"a prefix of a station number", "2" + ENTER, "Same code with (100-th port)", "3"},
        {"a page zone", "40" + ENTER, "Same code with INT PAGE ZONE", "3"},
        {"a CO code", "88" + ENTER, "Same code with  IND CO ", "3"},
        {"another feature, not overwritten", "43" + ENTER + "n",
         "Same code with  2 -th feature access code!  'y' to overwrite", "3"},
        {"another feature, overwritten", "43" + ENTER + "y",
         "Same code with  2 -th feature access code!  'y' to overwrite", "43"},
    };
    for (const auto& c : cases) {
        FeatureRig rig;
        rig.run(c.keys + F10);
        if (c.message) {
            EXPECT_TRUE(rig.saw(std::string("  WARNING: ") + c.message)) << c.what;
        } else {
            EXPECT_FALSE(rig.saw("WARNING")) << c.what;
        }
        EXPECT_EQ(slot_text(rig.code(0)), c.feature0) << c.what;
        EXPECT_EQ(rig.changes.modified(MOD_FEATURE_CODES), std::string(c.feature0) != "3") << c.what;
    }
    FeatureRig rig;
    rig.run("43" + ENTER + "y" + F10);
    EXPECT_EQ(rig.code(1), (CodeSlot{SLOT_NO_CODE, '3', 0, 0, 0}));  // emptied, its text kept
    // The kept 3 must not show: a first byte of 255 makes the slot empty for the list.
    EXPECT_EQ(rig.code_on(2), "      ");
    EXPECT_EQ(rig.state.numbering.feature_codes.feature, 1);  // moved on
    // The plan buffer follows the table, with the emptied neighbour marked by a first byte of 0
    // instead of 255.
    EXPECT_EQ(slot_text(rig.db.numbering.numbering_plan[PLAN_FEATURE]), "43");
    EXPECT_EQ(rig.db.numbering.numbering_plan[PLAN_FEATURE + 1][0], 0);
}

TEST(FeatureCodeScreen, Feature36MayRepeatFeature0ButNotTheReverse) {
    FeatureRig rig;
    set_slot_text(rig.db.numbering.feature_codes[0], "*8");
    // Feature 36 has *8 by default. Without clearing it first, the last check would pass even if
    // the typed code were dropped.
    rig.db.numbering.feature_codes[36].fill(0);
    rig.run(repeat(DOWN, 36) + "*8" + ENTER + F10);
    EXPECT_FALSE(rig.saw("WARNING"));
    EXPECT_EQ(slot_text(rig.code(36)), "*8");

    FeatureRig reverse;  // the defaults: feature 36 has *8
    reverse.run("*8" + ENTER + "n" + F10);
    EXPECT_TRUE(reverse.saw("  WARNING: Same code with  37 -th feature access code!  'y' to overwrite"));
    EXPECT_EQ(slot_text(reverse.code(0)), "3");
    EXPECT_FALSE(reverse.changes.modified(MOD_FEATURE_CODES));
}

TEST(FeatureCodeScreen, ClearsOneOrAll) {
    // F2 zeroes the slot at once, and Enter on the empty entry then turns it into the 255 form. F3
    // waits for an answer before it touches a slot.
    const struct {
        std::string keys;
        CodeSlot feature0, feature37;
        bool modified;
    } cases[] = {
        {F2, {0, 0, 0, 0, 0}, {'*', '9', 0, 0, 0}, true},
        {F2 + ENTER, {SLOT_NO_CODE, 0, 0, 0, 0}, {'*', '9', 0, 0, 0}, true},
        {F3 + "n", {'3', 0, 0, 0, 0}, {'*', '9', 0, 0, 0}, false},
        {F3 + "y", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        FeatureRig rig;
        rig.run(c.keys + F10);
        EXPECT_EQ(rig.code(0), c.feature0);
        // The last feature tells a cleared slot from a cleared list.
        EXPECT_EQ(rig.code(37), c.feature37);
        EXPECT_EQ(rig.changes.modified(MOD_FEATURE_CODES), c.modified);
    }
    FeatureRig rig;
    // Help is opened after the deletion, so the blank code below is also checked against the list
    // as it stands after help.
    rig.run(F3 + "y" + F1 + F10);
    EXPECT_TRUE(rig.saw("  WARNING: Do you want to delete codes all ? (y/n)"));
    EXPECT_EQ(rig.code_on(1), "      ");
    EXPECT_EQ(rig.help_topics, std::vector<int>{187});
}

}  // namespace
}  // namespace velda
