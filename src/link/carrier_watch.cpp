#include "link/carrier_watch.h"

#include <algorithm>
#include <string_view>

#include "link/modem_control.h"
#include "texts/modem_texts.h"
#include "texts/shell_texts.h"
#include "ui/screen.h"

namespace velda {

CarrierWatch::CarrierWatch(SerialDriver& driver, LinkState& state)
    : driver_(driver),
      state_(state),
      interval_ms_(ticks_to_ms(CARRIER_WATCH_TICKS)),
      last_ms_(driver.clock().now_ms()) {}

int CarrierWatch::poll() {
    const uint64_t now = driver_.clock().now_ms();
    if (now - last_ms_ < interval_ms_ || reporting_) return 0;
    last_ms_ = now;
    if (state_.modem_connected != 1 || driver_.carrier()) return 0;
    state_.modem_connected = 0;
    state_.carrier_lost = 1;
    if (on_lost) {
        // The report waits on the clock, which polls again: once is enough.
        reporting_ = true;
        on_lost();
        reporting_ = false;
    }
    return 1;
}

void report_carrier_lost(UiContext& ui) {
    Console& con = ui.con;
    const int left = con.win_left(), top = con.win_top(), right = con.win_right(), bottom = con.win_bottom();
    const int x = con.wherex(), y = con.wherey();
    const uint8_t attr = con.text_attribute();
    const CursorShape shape = con.cursor_shape();
    // Only where the status line shows the connection: other screens use row
    // 24 for their own key lines.
    const std::string_view on_line = text::STATUS_ON_LINE, off_line = text::STATUS_OFF_LINE;
    constexpr int STATUS_X = 65, STATUS_Y = 24;
    if (con.row_text(STATUS_Y, STATUS_X, STATUS_X + static_cast<int>(on_line.size()) - 1) == on_line) {
        for (size_t i = 0; i < off_line.size(); ++i) {
            Cell c = con.cell(STATUS_X + static_cast<int>(i), STATUS_Y);
            c.ch = static_cast<uint8_t>(off_line[i]);
            con.set_cell(STATUS_X + static_cast<int>(i), STATUS_Y, c);
        }
    }
    show_error(ui, text::MODEM_CONNECTION_LOST, 3, 3000, 1);
    con.window(left, top, right, bottom);
    con.gotoxy(x, y);
    con.text_attribute(attr);
    con.set_cursor_shape(shape);
}

void install_carrier_watch(CarrierWatch& watch, UiContext& ui) {
    // A clock that takes no real time (tests) must not make the key wait spin.
    const uint64_t real = std::max<uint64_t>(ui.clock.real_ms(watch.interval_ms()), 10);
    ui.keys.set_periodic_task(static_cast<int>(real), [&watch] { watch.poll(); });
}

}  // namespace velda
