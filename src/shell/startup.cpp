#include "shell/startup.h"

namespace velda {
int run_velda() { return 0; }
}  // namespace velda
