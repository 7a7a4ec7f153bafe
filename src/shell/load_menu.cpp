#include "shell/handlers.h"

// Not built yet: every handler here answers "not available".
namespace velda {
int to_ksu_handler(App&) { return -1; }
int from_ksu_handler(App&) { return -1; }
}  // namespace velda
