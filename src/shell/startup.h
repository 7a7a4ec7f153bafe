#pragma once

namespace velda {
// The whole program: start-up, sign-on, the main loop, shutdown. Returns the exit status.
int run_velda();
}  // namespace velda
