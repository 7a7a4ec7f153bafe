/*
 * Drives the modem dialing directory, the modem setup and the menu bar against a simulated modem.
 * Each test queues its key presses first and then calls one handler, which reads them until it
 * returns. The results are read from the application's state, the carrier at the far modem and the
 * rows collected during pauses.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "link/modem_line.h"
#include "shell/main_loop.h"
#include "shell/menu.h"
#include "shell/modem_menu.h"
#include "support/test_support.h"
#include "texts/commands_texts.h"
#include "texts/modem_texts.h"

namespace velda {
namespace {

// The program with the simulator's modem on its line and every row seen
// while it paused (questions pause for 0 ms, so they are seen too).
struct ModemShellRig : test::Rig {
    test::TempDir dir;
    std::unique_ptr<test::FarModem> peer;
    std::set<std::string> seen;
    // The sleep hook captures this, so the rig has to stay where it was built. Rows are gathered
    // in a set, which tells whether a text was shown but not when or how often.
    ModemShellRig() {
        peer = test::attach_modem(app.serial, nullptr);
        app.link.modem.folder = dir.path();
        app.link.modem.directory_read = true;
        app.actions = default_menu_actions();
        clock.on_sleep = [this](uint64_t) {
            for (int y = 1; y <= 25; ++y) seen.insert(row(y));
        };
    }
    // Finds the text anywhere within a row, so callers need no column; a text split over two rows
    // is not found.
    bool was_shown(const std::string& t) const {
        for (const auto& r : seen)
            if (r.find(t) != std::string::npos) return true;
        return false;
    }
    // Dials through the directory's manual dial: connected afterwards.
    void connect() {
        keys.type("m").type("1").enter();
        modem_dialing_handler(app);
        // A fatal assertion leaves only connect(), not the test that called it: after a failed
        // dial the test body still runs on, without a connection.
        ASSERT_EQ(app.link.modem_connected, 1);
        clock.advance(5000);
    }
};

TEST(ModemMenu, F10WithUnsavedChangesAsksQuitsQuestionAndEscStaysOnTheDirectory) {
    ModemShellRig rig;
    rig.connect();
    rig.app.config.is_manager = 1;
    rig.app.changes.mark(1);
    rig.app.changes.database_saved = 0;
    // Esc answers the question, not the directory, so a second F10 is needed to ask again. All
    // four keys are queued before the handler starts.
    rig.keys.ext(scan::F10).esc();     // asked, cancelled: still on the directory
    rig.keys.ext(scan::F10).type("n");  // asked, quit without saving
    EXPECT_EQ(modem_dialing_handler(rig.app), 1);
    EXPECT_TRUE(rig.was_shown(text::SAVE_QUESTION));
    EXPECT_TRUE(rig.app.shell.quit_requested);
    EXPECT_EQ(rig.app.link.modem_connected, 0) << "hung up before leaving";
    EXPECT_FALSE(rig.peer->modem->carrier());
    // If the first F10 had ended the handler, the second F10 and its "n" would still be queued
    // here.
    EXPECT_EQ(rig.keys.pending(), 0u);
}

TEST(ModemMenu, F10OnTheSetupOpenedFromTheDirectoryAsksTooAndHangsUp) {
    ModemShellRig rig;
    rig.connect();
    rig.app.config.is_manager = 1;
    rig.app.changes.mark(1);
    rig.app.changes.database_saved = 0;
    rig.keys.type("s");
    rig.keys.ext(scan::F10).esc();      // asked, cancelled: still on the setup
    rig.keys.ext(scan::F10).type("n");  // asked, quit without saving
    // F10 is pressed on the nested setup, yet it is the directory's handler that returns 1: the
    // quit passes through both screens.
    EXPECT_EQ(modem_dialing_handler(rig.app), 1);
    EXPECT_TRUE(rig.was_shown(text::MODEM_SETUP_TITLE));
    EXPECT_TRUE(rig.was_shown(text::SAVE_QUESTION));
    EXPECT_TRUE(rig.app.shell.quit_requested);
    EXPECT_EQ(rig.app.link.modem_connected, 0) << "hung up before leaving";
    EXPECT_FALSE(rig.peer->modem->carrier());
    EXPECT_EQ(rig.keys.pending(), 0u);
}

TEST(ModemMenu, F10WithNothingToSaveEndsAtOnce) {
    ModemShellRig rig;
    // No change is marked and no answer is queued, so a question would find no key waiting.
    rig.keys.ext(scan::F10);
    modem_dialing_handler(rig.app);
    EXPECT_TRUE(rig.app.shell.quit_requested);
    EXPECT_FALSE(rig.was_shown(text::SAVE_QUESTION));
}

// The result is 1 only for the connected case. Going back with F5 and quitting with F10 both give
// 0, and quit_requested tells these two apart.
TEST(ModemMenu, SignOnPathConnectsThroughSetupAndDirectory) {
    ModemShellRig rig;
    rig.keys.ext(scan::F3).type("m").type("5551234").enter();
    EXPECT_EQ(dial_from_modem_setup(rig.app), 1);
    EXPECT_EQ(rig.app.link.modem_connected, 1);
    EXPECT_EQ(rig.peer->modem->dialled(), "T5551234");
    EXPECT_FALSE(rig.app.shell.quit_requested);

    ModemShellRig back;
    back.keys.ext(scan::F5);
    EXPECT_EQ(dial_from_modem_setup(back.app), 0);
    EXPECT_FALSE(back.app.shell.quit_requested);

    ModemShellRig out;
    out.keys.ext(scan::F10);
    EXPECT_EQ(dial_from_modem_setup(out.app), 0);
    EXPECT_TRUE(out.app.shell.quit_requested);
}

TEST(ModemMenu, F9OnTheMenuBarOffersTheHangUp) {
    ModemShellRig rig;
    rig.app.offer_hang_up = offer_hang_up_handler;
    rig.keys.ext(scan::F9);
    // read_byte takes only the first byte of the queued input; what follows it is left for
    // menu_bar_key and the handler it calls.
    menu_bar_key(rig.app, rig.keys.read_byte());
    EXPECT_TRUE(rig.was_shown(text::DIAL_NOT_CONNECTED));

    rig.connect();
    rig.keys.ext(scan::F9).type("y");
    menu_bar_key(rig.app, rig.keys.read_byte());
    EXPECT_TRUE(rig.was_shown(text::DIAL_HANG_UP_OK));
    EXPECT_EQ(rig.app.link.modem_connected, 0);
    // Columns 65 to 76 are exactly the 12 characters of the indicator, so a leftover from a longer
    // text inside them would fail the test.
    EXPECT_EQ(rig.row(24, 65, 76), "[ OFF LINE ]");
}

TEST(ModemMenu, QuitHangsUpAConnectedModem) {
    ModemShellRig rig;
    rig.connect();
    run_menu_action(rig.app, MENU_FILE, 3);
    EXPECT_TRUE(rig.app.shell.quit_requested);
    EXPECT_EQ(rig.app.link.modem_connected, 0);
    EXPECT_FALSE(rig.peer->modem->carrier());
}

}  // namespace
}  // namespace velda
