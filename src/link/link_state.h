#pragma once
// What the program knows about its line to the KSU between transfers.
#include <string>

#include "link/modem_state.h"

namespace velda {

struct LinkState {
    // 1 while a modem connection is up.
    int modem_connected = 0;
    // Set once the SMDR record has been written to a file or to the KSU; never cleared.
    int smdr_record_written = 0;
    // The device whose failure to open was reported last: each is reported
    // once, until a device opens.
    std::string open_failure_path;
    // Set by the carrier watch when a modem connection was found gone; the
    // dialing directory reads and clears it.
    int carrier_lost = 0;
    // The modem's commands, its setup and the dialing directory.
    ModemState modem{};
};

}  // namespace velda
