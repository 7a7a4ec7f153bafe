#include "shell/handlers.h"

// Not built yet: answers "not available".
namespace velda {
int report_handler(App&) { return -1; }
}  // namespace velda
