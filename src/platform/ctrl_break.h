#pragma once
// Ctrl-Break as a SIGINT (sent from outside the terminal's raw mode, where
// Ctrl-C is the byte 3). It never ends the program: it is counted, and the
// one thing it stops is a print job started before it came.
//
//   catch_ctrl_break()     installs the handler (again is harmless)
//   ctrl_break_count()     how many have come since it was installed
//
// The handler, not SIG_IGN, so that programs run from here (DOS SHELL, a
// pipe: print command) get the default disposition back at exec.
#include <cstdint>

namespace velda {

void catch_ctrl_break();
int64_t ctrl_break_count();

}  // namespace velda
