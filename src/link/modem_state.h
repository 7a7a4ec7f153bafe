#pragma once
// What the modem control, the modem setup and the dialing directory keep for
// the whole run: the working commands, the setup's commands, the directory
// and where its cursor was.
#include <functional>
#include <string>

#include "link/dialing_directory.h"
#include "link/modem_control.h"
#include "link/modem_setup.h"

namespace velda {

struct ModemState {
    ModemCommands commands;
    ModemSetup setup;
    DialingDirectory directory;
    bool directory_read = false;  // MDIAL.PAR is read once, on the first visit
    std::string folder;           // where MSETUP.PAR, MDIAL.PAR and the printout go ("" here)
    int selected = 0;             // the directory's highlighted entry
    int top = 0;                  // the first entry on the directory's page
    // F10 on the setup and directory screens: true when the program may end
    // (the caller asks what QUIT asks); unset, F10 ends at once.
    std::function<bool()> confirm_exit;
};

}  // namespace velda
