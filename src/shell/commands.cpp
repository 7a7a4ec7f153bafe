#include "shell/handlers.h"

// Not built yet: every handler here answers "not available".
namespace velda {
int dos_shell_handler(App&) { return -1; }
int quit_handler(App& app) {
    app.shell.quit_requested = true;
    return 1;
}
int password_handler(App&) { return -1; }
int comm_port_handler(App&) { return -1; }
}  // namespace velda
