#include "shell/handlers.h"

// Not built yet: every handler here answers "not available".
namespace velda {
int write_file_handler(App&) { return -1; }
int read_file_handler(App&) { return -1; }
}  // namespace velda
