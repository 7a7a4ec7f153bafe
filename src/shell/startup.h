#pragma once
#include "shell/app.h"

namespace velda {

// The whole program: start-up, sign-on, the main loop, shutdown. Returns the exit status.
int run_velda();

// Reads the manager password field of the help file; false when the file cannot
// be opened (the program must not start then).
bool read_help_file_password(App& app, const char* path);

// Start-up from the table clearing to the end of the first walk, on an App the
// caller built (tests run it headless).
void start_session(App& app);

// Gives the screen back as it was found: attribute, full window, cleared, cursor.
void shutdown_screen(App& app);

}  // namespace velda
