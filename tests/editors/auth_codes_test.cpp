/*
 * Feeds typed keys to the authorization code screen and checks the stored codes, the messages, the
 * place in the list and the modified flag. Each test prepares a SystemRig, runs the screen until a
 * leaving key ends it, and compares the result: 24 for F10, 13 for PgDn during a walk.
 */
#include "editors/system/system_screens.h"
#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

// Takes slot numbers as the screen shows them, from 1; the array counts from 0.
std::string code(SystemRig& rig, int slot) { return std::string(slot_text(rig.db.auth_codes.codes[static_cast<size_t>(slot - 1)])); }

TEST(AuthCodes, AShortCodeIsRefusedAndAFullOneStoredAndMovesOn) {
    SystemRig rig;
    EXPECT_EQ(rig.run(authorization_codes_screen, "1234" + ENTER + "12345" + ENTER + "6789*" + ENTER + F10), 24);
    EXPECT_TRUE(rig.saw("Too small size code... "));
    EXPECT_EQ(code(rig, 1), "12345");
    EXPECT_EQ(code(rig, 2), "6789*");
    EXPECT_TRUE(rig.marked(MOD_AUTH_CODES));
}

// A column has 12 slots, so Right goes from slot 1 to 13 and seven Downs reach 20. Slot 7 is
// filled before the run, so it does not count as a change.
TEST(AuthCodes, ADuplicateNamesTheSlotThatHoldsItAndEmptySlotsNeverClash) {
    SystemRig rig;
    set_slot_text(rig.db.auth_codes.codes[6], "11111");
    // Slot 20 is the eighth of the second column: Right, then Down seven times.
    EXPECT_EQ(rig.run(authorization_codes_screen,
                      RIGHT + repeat(DOWN, 7) + "11111" + ENTER + ESC + F2 + ENTER + ENTER + F10),
              24);
    EXPECT_TRUE(rig.saw("Same authorization code (7-th code)"));
    EXPECT_EQ(code(rig, 20), "");
    EXPECT_EQ(code(rig, 7), "11111");
    EXPECT_FALSE(rig.changes.modified(MOD_AUTH_CODES));
}

// The saved state counts from 0: 589 is slot 590. Right adds 12, which would give 602, so the move
// ends at the last slot, 600.
TEST(AuthCodes, RightFromSlot590LandsOnSlot600WithTheLastPage) {
    SystemRig rig;
    rig.state.system.auth_codes = AuthCodesState{.drawn = true, .top_slot = 540, .current_slot = 589};
    rig.resume = 1;
    EXPECT_EQ(rig.run(authorization_codes_screen, RIGHT + "60000" + ENTER + F10), 24);
    EXPECT_EQ(code(rig, 600), "60000");
    EXPECT_EQ(rig.state.system.auth_codes.top_slot, 540);
    EXPECT_TRUE(rig.screen_has("541 "));
    EXPECT_TRUE(rig.screen_has("600 "));
    // Down at the bottom of a page scrolls by one slot; Left from the first column goes to the top page.
    SystemRig scroll;
    EXPECT_EQ(scroll.run(authorization_codes_screen, repeat(DOWN, 60) + F10), 24);
    EXPECT_EQ(scroll.state.system.auth_codes.top_slot, 1);
    EXPECT_EQ(scroll.state.system.auth_codes.current_slot, 60);
}

TEST(AuthCodes, OnlyF10OrAWalkKeyLeaves) {
    SystemRig rig;
    EXPECT_EQ(rig.run(authorization_codes_screen, ESC + PGDN + F10), 24);
    EXPECT_EQ(rig.beeps(), 1);
    rig.ui.all_walk_active = 1;
    EXPECT_EQ(rig.run(authorization_codes_screen, PGDN), 13);
    EXPECT_FALSE(rig.changes.modified(MOD_AUTH_CODES));
}

}  // namespace
}  // namespace velda::test
