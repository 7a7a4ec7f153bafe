/*
 * Checks how raw keyboard bytes become key codes, and which codes end a wait for a key, count as
 * moves or leave a screen. Keys are queued on a scripted keyboard, and a refused key is recognised
 * by its pattern_a beep. Where beeps are compared, each table row has its own rig, since the
 * speaker's record keeps growing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_support.h"
#include "ui/keys.h"

namespace velda {
namespace {

// Counts over everything the rig has played since it was built, not since the last call.
int beeps(const test::Rig& rig) {
    const auto& p = rig.speaker.played();
    return static_cast<int>(std::count(p.begin(), p.end(), Sound::pattern_a));
}

TEST(Keys, ExtendedScanCodesMapToKeyCodes) {
    const struct {
        uint8_t scan;
        int code;
    } cases[] = {
        {scan::LEFT, 1},  {scan::RIGHT, 2}, {scan::UP, 3},   {scan::DOWN, 4},  {scan::DEL, 6},
        {scan::INS, 7},   {scan::HOME, 8},  {scan::END, 9},  {scan::PGUP, 12}, {scan::PGDN, 13},
        {scan::F1, 15},   {scan::F2, 16},   {scan::F3, 17},  {scan::F4, 18},   {scan::F5, 19},
        {scan::F6, 20},   {scan::F7, 21},   {scan::F8, 22},  {scan::F9, 23},   {scan::F10, 24},
        {scan::ALT_X, 25}, {scan::F11, 28}, {scan::ALT_S, 28}, {scan::SHIFT_TAB, 28}, {0x00, 28},
    };
    for (const auto& c : cases) {
        test::Rig rig;
        // Only the scan code is queued, without the zero byte that comes before it. Scan codes
        // that have no code of their own, such as F11 or 0, all come back as 28.
        rig.keys.byte(c.scan);
        EXPECT_EQ(read_extended_key(rig.ui), c.code) << "scan " << int(c.scan);
    }
}

TEST(Keys, KeyInListLooksOnlyUpToTheTerminatingZero) {
    // F1 stands behind the 0 and must not be found. A null list acts as an empty one.
    const int list[] = {key::UP, key::DOWN, key::F10, 0, key::F1};
    EXPECT_EQ(key_in_list(key::DOWN, list), 1);
    EXPECT_EQ(key_in_list(key::F10, list), 1);
    EXPECT_EQ(key_in_list(key::F1, list), -2);
    EXPECT_EQ(key_in_list(key::LEFT, list), -2);
    EXPECT_EQ(key_in_list(key::UP, nullptr), -2);
}

TEST(Keys, CommandKeyBeepsAtEverythingButTheEndingKeys) {
    const int list[] = {key::UP, key::F10, 0};
    test::Rig rig;
    // The letter, the space and F3 beep once each; Up is in the list and ends the wait.
    rig.keys.type("a ").ext(scan::F3).ext(scan::UP);
    EXPECT_EQ(read_command_key(rig.ui, list), key::UP);
    EXPECT_EQ(beeps(rig), 3);

    const struct {
        uint8_t byte;
        int code;
    } plain[] = {{0x0D, key::ENTER}, {0x09, key::TAB}, {0x1B, key::ESC}};
    for (const auto& p : plain) {
        test::Rig r;
        r.keys.byte(p.byte);
        // Even without a list, Enter, Tab and ESC end the wait.
        EXPECT_EQ(read_command_key(r.ui, nullptr), p.code);
        EXPECT_EQ(beeps(r), 0);
    }
}

TEST(Keys, MoveKeysAreTheCursorKeysEnterHomeAndEnd) {
    for (int code = 0; code <= 28; ++code) {
        // By the scan table above, 1 to 4 are the arrows and 8 and 9 are Home and End; Del and
        // Ins, 6 and 7, lie between and are no moves.
        const bool move = (code >= 1 && code <= 5) || code == 8 || code == 9;
        EXPECT_EQ(is_move_key(code), move ? 1 : 0) << code;
    }
}

// 1 leaves the screen, -2 refuses the key with a beep, -3 hands it back for the screen to deal
// with. F10 leaves in any case; PgUp and PgDn leave during a walk, and otherwise are refused
// unless the screen pages itself.
TEST(Keys, ScreenExitTest) {
    const struct {
        int code, walk, pages_itself, result;
        bool beep;
    } cases[] = {
        {key::F10, 0, 0, 1, false},   {key::F10, 1, 1, 1, false},  {key::PGDN, 1, 0, 1, false},
        {key::PGUP, 1, 1, 1, false},  {key::PGDN, 0, 0, -2, true}, {key::PGUP, 0, 0, -2, true},
        {key::PGDN, 0, 1, -3, false}, {key::ESC, 1, 0, -3, false}, {key::UP, 0, 0, -3, false},
        {key::ENTER, 1, 1, -3, false},
    };
    for (const auto& c : cases) {
        test::Rig rig;
        rig.ui.all_walk_active = c.walk;
        rig.ui.screen_pages_itself = c.pages_itself;
        EXPECT_EQ(screen_exit_test(rig.ui, c.code), c.result) << c.code << " walk " << c.walk;
        EXPECT_EQ(beeps(rig), c.beep ? 1 : 0) << c.code << " walk " << c.walk;
    }
}

}  // namespace
}  // namespace velda
