#pragma once
// The modem's ways into the shell.
//
//   modem_dialing_handler(app)       CONFIG -> MODEM DIALING: the dialing directory
//   dial_from_modem_setup(app)       the sign-on's MODEM path: modem setup, F3 to the
//                                    directory, dial. 1 connected, 0 not; F10 there
//                                    hangs up and sets quit_requested (returns 0)
//   offer_hang_up_handler(app)       F9 on the menu bar (App::offer_hang_up)
//   hang_up_modem_before_exit(app)   a connected modem hung up, no questions
//   modem_hang_up_sequence(app)      "+++", 2 s, "ath0" CR, 1 s, reset_link
#include "shell/app.h"

namespace velda {

int modem_dialing_handler(App& app);
int dial_from_modem_setup(App& app);
int offer_hang_up_handler(App& app);
void hang_up_modem_before_exit(App& app);
void modem_hang_up_sequence(App& app);

}  // namespace velda
