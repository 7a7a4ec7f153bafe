#pragma once
// What the program knows about its line to the KSU between transfers.
#include "link/modem_state.h"

namespace velda {

struct LinkState {
    // 1 while a modem connection is up.
    int modem_connected = 0;
    // Set once the SMDR record has been written to a file or to the KSU; never cleared.
    int smdr_record_written = 0;
    // The device that could not be opened was reported already (reported once).
    int open_failure_reported = 0;
    // Set by the carrier watch when a modem connection was found gone; the
    // dialing directory reads and clears it.
    int carrier_lost = 0;
    // The modem's commands, its setup and the dialing directory.
    ModemState modem{};
};

}  // namespace velda
