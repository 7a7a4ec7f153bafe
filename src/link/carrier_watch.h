#pragma once
// The carrier watch: while a modem connection is up, the carrier is looked at
// every 79 BIOS ticks (about 4.3 s), as the PC's clock-tick hook did. On loss
// modem_connected := 0 and carrier_lost := 1, and on_lost tells the user.
//
// poll() is cheap and may be called as often as convenient: from the key
// wait's periodic task and before the clock's waits. It never waits itself.
#include <cstdint>
#include <functional>

#include "link/link_state.h"
#include "link/serial_driver.h"
#include "ui/context.h"

namespace velda {

class CarrierWatch {
public:
    CarrierWatch(SerialDriver& driver, LinkState& state);
    // 1 when this call found the connection lost.
    int poll();
    uint64_t interval_ms() const { return interval_ms_; }
    std::function<void()> on_lost;

private:
    SerialDriver& driver_;
    LinkState& state_;
    uint64_t interval_ms_;
    uint64_t last_ms_;
    bool reporting_ = false;
};

// The status line's "[ ON  LINE ]" becomes "[ OFF LINE ]" (a screen that uses
// row 24 for something else keeps it) and the bottom line says the
// connection was lost; the console's window, colour and cursor are kept.
void report_carrier_lost(UiContext& ui);

// Runs the watch in the key wait (every interval, in real time).
void install_carrier_watch(CarrierWatch& watch, UiContext& ui);

}  // namespace velda
