#include "platform/terminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velda {
namespace {

// Everything a child wrote on its terminal until it ended (or 30 s passed).
std::string output_of(int master, pid_t child) {
    std::string out;
    const time_t give_up = std::time(nullptr) + 30;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (std::time(nullptr) > give_up) {
            kill(child, SIGKILL);
            break;
        }
        if (poll(&p, 1, 1000) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;  // EIO once the child's side is closed
        out.append(buf, static_cast<size_t>(n));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return out;
}

// A terminal enlarged while the program is busy between key waits (a pause, a
// redraw): the next look at the keyboard shows the screen, without waiting for
// a key to be typed.
TEST(TerminalScreen, AResizeBetweenKeyWaitsIsShownAtTheNextLookAtTheKeyboard) {
    winsize small{};
    small.ws_row = 20;
    small.ws_col = 60;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &small);
    ASSERT_GE(child, 0) << "forkpty: " << errno;
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        Console console;
        console.gotoxy(10, 5);
        console.put_text("SHOWN-AFTER-THE-RESIZE");
        TerminalScreen screen;
        if (screen.start() != TerminalStart::started) _exit(2);
        TerminalKeyboard keyboard(screen, console);
        screen.render(console);  // too small: the request to enlarge
        winsize large{};
        large.ws_row = 25;
        large.ws_col = 80;
        ioctl(STDIN_FILENO, TIOCSWINSZ, &large);  // SIGWINCH, taken before the look below
        (void)keyboard.key_waiting();
        screen.shutdown();
        _exit(0);
    }
    const std::string out = output_of(master, child);
    close(master);
    EXPECT_NE(out.find("Please enlarge this window."), std::string::npos);
    EXPECT_NE(out.find("SHOWN-AFTER-THE-RESIZE"), std::string::npos) << "the resize was not taken";
}

}  // namespace
}  // namespace velda
