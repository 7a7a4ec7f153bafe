#include "shell/handlers.h"

// Commands whose screens are not built yet answer "not available".
namespace velda {
int load_config_handler(App&) { return -1; }
int modem_dialing_handler(App&) { return -1; }
int report_handler(App&) { return -1; }
}  // namespace velda
