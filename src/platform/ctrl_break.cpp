#include "platform/ctrl_break.h"

#include <csignal>

namespace velda {

namespace {
// Only the handler writes it; a reader sees a change, which is all it asks.
volatile sig_atomic_t g_breaks = 0;

void on_break(int) { g_breaks = g_breaks + 1; }
}  // namespace

void catch_ctrl_break() {
    struct sigaction sa {};
    sa.sa_handler = on_break;
    sigemptyset(&sa.sa_mask);
    // Reads and writes elsewhere carry on; a wait in poll() returns, which is
    // where a blocked print job looks at the count.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
}

int64_t ctrl_break_count() { return g_breaks; }

}  // namespace velda
