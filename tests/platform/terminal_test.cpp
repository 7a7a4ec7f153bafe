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

constexpr char TEXT[] = "SHOWN-AFTER-THE-RESIZE";

winsize size_of(unsigned short cols, unsigned short rows) {
    winsize w{};
    w.ws_col = cols;
    w.ws_row = rows;
    return w;
}

// The program on a 60x20 terminal with a console that says TEXT: the screen
// asks to be enlarged, then `look` enlarges it or waits for the test to.
struct SmallRun {
    std::string out;  // everything written on the terminal
    int status = -1;  // the child's wait status
};

template <class Look>
SmallRun run_small(Look look, bool test_enlarges) {
    winsize small = size_of(60, 20);
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &small);
    if (child < 0) return {};
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        Console console;
        console.gotoxy(10, 5);
        console.put_text(TEXT);
        TerminalScreen screen;
        if (screen.start() != TerminalStart::started) _exit(2);
        TerminalKeyboard keyboard(screen, console);
        screen.render(console);
        const int rc = look(keyboard);
        screen.shutdown();
        _exit(rc);
    }
    SmallRun run;
    bool enlarged = false, answered = false;
    const time_t give_up = std::time(nullptr) + 30;
    while (std::time(nullptr) <= give_up) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;  // EIO once the child's side is closed
        run.out.append(buf, static_cast<size_t>(n));
        if (test_enlarges && !enlarged && run.out.find("Please enlarge this window.") != std::string::npos) {
            winsize large = size_of(80, 25);
            ioctl(master, TIOCSWINSZ, &large);
            enlarged = true;
        }
        if (test_enlarges && !answered && run.out.find(TEXT) != std::string::npos) {
            ssize_t ignored = write(master, "q", 1);  // ends the child's wait
            (void)ignored;
            answered = true;
        }
    }
    if (std::time(nullptr) > give_up) kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
    close(master);
    return run;
}

// Enlarged while the program is busy between key waits (a pause, a redraw):
// the next look at the keyboard shows the screen, with no key typed.
TEST(TerminalScreen, AResizeBetweenKeyWaitsIsShownAtTheNextLookAtTheKeyboard) {
    const SmallRun run = run_small(
        [](TerminalKeyboard& keyboard) {
            winsize large = size_of(80, 25);
            ioctl(STDIN_FILENO, TIOCSWINSZ, &large);  // SIGWINCH, taken before the look
            (void)keyboard.key_waiting();
            return 0;
        },
        false);
    EXPECT_NE(run.out.find("Please enlarge this window."), std::string::npos);
    EXPECT_NE(run.out.find(TEXT), std::string::npos) << "the resize was not taken";
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
}

// Enlarged while the program waits for a key: shown at once, and the wait
// goes on for the key (an interrupted wait is no lost terminal).
TEST(TerminalScreen, AResizeDuringAKeyWaitIsShownAndTheWaitGoesOn) {
    const SmallRun run = run_small([](TerminalKeyboard& keyboard) { return keyboard.read_byte() == 'q' ? 0 : 3; }, true);
    EXPECT_NE(run.out.find(TEXT), std::string::npos) << "the resize was not taken";
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
}

// Ctrl-Break outside a print job (a SIGINT) neither ends the program nor
// loses the key wait it comes in; SIGTERM still ends it.
TEST(TerminalScreen, CtrlBreakEndsNothing) {
    const SmallRun run = run_small(
        [](TerminalKeyboard& keyboard) {
            std::raise(SIGINT);
            (void)keyboard.key_waiting();
            std::raise(SIGINT);
            return 0;
        },
        false);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    const SmallRun ended = run_small(
        [](TerminalKeyboard&) {
            std::raise(SIGTERM);
            return 0;
        },
        false);
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 128 + SIGTERM) << ended.status;
}

}  // namespace
}  // namespace velda
