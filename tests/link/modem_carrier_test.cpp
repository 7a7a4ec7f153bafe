/*
 * Checks how a dropped modem carrier is noticed and how the loss is shown on the screen.
 * CarrierWatch::poll does nothing until its interval has passed; on a loss it clears
 * modem_connected, sets carrier_lost in the shared LinkState and calls on_lost. The tests drop the
 * carrier by removing the far end of a memory line and move a fake clock by hand. Hooked to the
 * driver's on_wait, the poll also runs inside long waits, where a deliberate hang-up must not
 * count as a loss.
 */
#include <gtest/gtest.h>

#include "link/carrier_watch.h"
#include "link/memory_line.h"
#include "link/modem_line.h"
#include "support/test_support.h"
#include "texts/modem_texts.h"
#include "ui/screen.h"

namespace velda {
namespace {

// A PC timer tick is nearer 54.925 ms, and 79 of them make 4339.1, hence 4339. The interval
// restarts at each look: after the first one, interval - 1 ms is still too early and one more
// millisecond makes the check due.
TEST(CarrierWatch, LooksEvery79TicksWhileConnectedAndReportsALossOnce) {
    test::MemoryLine line;
    LinkState state;
    state.modem_connected = 1;
    CarrierWatch watch(line.driver, state);
    int reports = 0;
    watch.on_lost = [&] { ++reports; };
    const uint64_t interval = watch.interval_ms();
    EXPECT_EQ(interval, 4339u);  // 79 ticks of 54.9 ms

    line.clock.advance(interval);
    EXPECT_EQ(watch.poll(), 0) << "carrier present";
    line.far.reset();  // the far end is gone: no carrier
    line.clock.advance(interval - 1);
    EXPECT_EQ(watch.poll(), 0) << "not time to look yet";
    EXPECT_EQ(state.modem_connected, 1);
    line.clock.advance(1);
    EXPECT_EQ(watch.poll(), 1);
    EXPECT_EQ(state.modem_connected, 0);
    EXPECT_EQ(state.carrier_lost, 1);
    // More than two intervals pass, but with modem_connected cleared the loss is not reported
    // again.
    line.clock.advance(10000);
    EXPECT_EQ(watch.poll(), 0);
    EXPECT_EQ(reports, 1);
}

TEST(CarrierWatch, RunsInTheLinesLongWaits) {
    test::MemoryLine line;
    LinkState state;
    state.modem_connected = 1;
    CarrierWatch watch(line.driver, state);
    uint64_t found_at = 0;
    watch.on_lost = [&] { found_at = line.clock.now_ms(); };
    line.driver.on_wait = [&] { watch.poll(); };
    line.far.reset();  // the carrier goes while the program waits for the KSU
    uint8_t b = 0;
    EXPECT_EQ(line.driver.receive_byte(b), 0);
    EXPECT_EQ(state.modem_connected, 0);
    EXPECT_EQ(state.carrier_lost, 1);
    // The check has to fall due inside receive_byte's own wait, between 4339 and 5338 ms.
    EXPECT_GE(found_at, watch.interval_ms());
    EXPECT_LT(found_at, watch.interval_ms() + 1000) << "found within a second of the check falling due";
}

// A real modem drops the carrier on ATH0: the watch falling due during the
// hang-up must not report that as a lost connection.
TEST(CarrierWatch, AHangUpIsNotReportedAsALoss) {
    test::ModemRig rig;
    LinkState state;
    ModemLine m{rig.driver, rig.commands, state.modem_connected, state.carrier_lost, rig.line_settings};
    rig.driver.send_text("ATE0\r");
    ASSERT_EQ(modem_dial(m, nullptr, "1", 'T', 5), MODEM_CONNECT_9600);
    // The watch looks only while this is set, so without it the test would pass without checking
    // anything.
    state.modem_connected = 1;
    // Takes the far end away as the modem hangs up, so the driver really sees no carrier at that
    // moment.
    rig.modem->on_carrier_lost = [&](bool) { rig.peer.unplug(); };
    CarrierWatch watch(rig.driver, state);
    int reports = 0;
    watch.on_lost = [&] { ++reports; };
    rig.driver.on_wait = [&] { watch.poll(); };
    // Due as ATH0 goes out (the escape's guard second comes first).
    rig.clock.advance(watch.interval_ms() - 1000);
    EXPECT_EQ(hang_up_connection(m), 1);
    EXPECT_GE(rig.clock.now_ms(), watch.interval_ms()) << "the check fell due during the hang-up";
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(state.carrier_lost, 0);
    EXPECT_EQ(state.modem_connected, 0);
}

TEST(CarrierWatch, ReportLeavesAnotherScreensRow24Alone) {
    test::Rig rig;
    // Row 24 holds a menu line here instead of the status line, so there is no line state to
    // update.
    put_at(rig.ui, 1, 24, "  F1: HELP  F10: MENU  ");
    const std::string before = rig.row(24);
    report_carrier_lost(rig.ui);
    EXPECT_EQ(rig.row(24), before);
}

TEST(CarrierWatch, NotConnectedNeverLooks) {
    test::MemoryLine line;
    LinkState state;
    CarrierWatch watch(line.driver, state);
    line.far.reset();
    // About 23 intervals without a carrier, yet modem_connected is still 0.
    line.clock.advance(100000);
    EXPECT_EQ(watch.poll(), 0);
    EXPECT_EQ(state.carrier_lost, 0);
}

TEST(CarrierWatch, ReportShowsOffLineAndTheMessageAndKeepsTheWindow) {
    test::Rig rig;
    rig.app.link.modem_connected = 1;
    draw_status_line(rig.ui);
    ASSERT_EQ(rig.row(24, 65, 76), "[ ON  LINE ]");
    const uint8_t status_attr = rig.attr(65, 24);
    rig.app.link.modem_connected = 0;
    // The report has to write outside this window, then put back its bounds, the cursor within it
    // and the attribute.
    rig.con.window(3, 6, 78, 22);
    rig.con.gotoxy(4, 5);
    rig.con.text_attribute(0x1F);
    std::string bottom_meanwhile;
    // The message is read during the report's pause, while it stands on the bottom line.
    rig.clock.on_sleep = [&](uint64_t) { bottom_meanwhile = rig.row(25); };
    report_carrier_lost(rig.ui);
    EXPECT_EQ(rig.row(24, 65, 76), "[ OFF LINE ]");
    EXPECT_EQ(rig.attr(65, 24), status_attr);
    EXPECT_NE(bottom_meanwhile.find(text::MODEM_CONNECTION_LOST), std::string::npos);
    EXPECT_EQ(rig.con.win_left(), 3);
    EXPECT_EQ(rig.con.win_top(), 6);
    EXPECT_EQ(rig.con.wherex(), 4);
    EXPECT_EQ(rig.con.wherey(), 5);
    EXPECT_EQ(rig.con.text_attribute(), 0x1F);
}

}  // namespace
}  // namespace velda
