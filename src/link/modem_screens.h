#pragma once
// The modem setup screen and the dialing directory screen. Both read their
// files from ctx.state.modem.folder ("" = the working directory).
//
//   modem_setup_screen(ctx)        the five commands, F1 read, F2 save, F3 initialise
//                                  the modem and open the directory, F5 back, F10 exit
//   dialing_directory_screen(ctx)  the 90 entries: select, revise, erase, print, dial
//
// Both return MODEM_SCREEN_CONNECTED when a modem connection was made,
// MODEM_SCREEN_LEFT when the user went back without one, and MODEM_SCREEN_EXIT
// for F10 ("Exit to DOS"): the caller ends the program (hanging up first).
#include <string>

#include "link/ksu_connection.h"

namespace velda {

inline constexpr int MODEM_SCREEN_LEFT = 0;
inline constexpr int MODEM_SCREEN_CONNECTED = 1;
inline constexpr int MODEM_SCREEN_EXIT = 2;

int modem_setup_screen(LinkContext& ctx);
int dialing_directory_screen(LinkContext& ctx);

std::string modem_file_path(const LinkContext& ctx, const char* name);

}  // namespace velda
