#include "platform/terminal.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "platform/cp437.h"
#include "platform/escape_keys.h"

namespace velda {

namespace {

// What a signal handler needs to give the terminal back without calling into
// curses (which is not async-signal-safe): the saved terminal modes and the
// bytes that leave the alternate screen and show the cursor.
termios g_saved_modes{};
bool g_have_modes = false;
char g_reset_bytes[64] = "\033[0m\033[?25h\033[?1049l\033[0 q";
volatile sig_atomic_t g_active = 0;

void restore_from_signal(int sig) {
    if (g_active) {
        if (g_have_modes) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_modes);
        ssize_t ignored = write(STDOUT_FILENO, g_reset_bytes, std::strlen(g_reset_bytes));
        (void)ignored;
    }
    _exit(128 + sig);
}

// PC colour numbers to curses colour numbers.
constexpr short PC_TO_CURSES[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool g_bright_colours = false;

short pair_for(uint8_t attr) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    if (g_bright_colours) return static_cast<short>(1 + bg * 16 + fg);
    return static_cast<short>(1 + bg * 8 + (fg & 7));
}

void terminal_exit_hook() {
    if (g_active) {
        endwin();
        g_active = 0;
    }
}

}  // namespace

bool TerminalScreen::start() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    if (tcgetattr(STDIN_FILENO, &g_saved_modes) == 0) g_have_modes = true;
    setlocale(LC_ALL, "");
    if (!initscr()) return false;
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors()) {
        start_color();
        g_bright_colours = COLORS >= 16 && COLOR_PAIRS >= 129;
        for (int bg = 0; bg < 8; ++bg) {
            if (g_bright_colours) {
                for (int fg = 0; fg < 16; ++fg)
                    init_pair(static_cast<short>(1 + bg * 16 + fg),
                              static_cast<short>(PC_TO_CURSES[fg & 7] + (fg & 8)), PC_TO_CURSES[bg]);
            } else {
                for (int fg = 0; fg < 8; ++fg)
                    init_pair(static_cast<short>(1 + bg * 8 + fg), PC_TO_CURSES[fg], PC_TO_CURSES[bg]);
            }
        }
    }
    active_ = true;
    g_active = 1;
    std::atexit(terminal_exit_hook);
    struct sigaction sa{};
    sa.sa_handler = restore_from_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(sig, &sa, nullptr);
    shadow_valid_ = false;
    return true;
}

void TerminalScreen::shutdown() {
    if (!active_) return;
    putp("\033[0 q");
    curs_set(1);
    endwin();
    active_ = false;
    g_active = 0;
}

void TerminalScreen::suspend() {
    if (!active_) return;
    putp("\033[0 q");
    curs_set(1);
    endwin();
    g_active = 0;
}

void TerminalScreen::resume(const Console& console) {
    if (!active_) return;
    reset_prog_mode();
    g_active = 1;
    clearok(curscr, TRUE);
    shadow_valid_ = false;
    shape_valid_ = false;
    render(console);
}

bool TerminalScreen::big_enough() const { return LINES >= Console::HEIGHT && COLS >= Console::WIDTH; }

void TerminalScreen::show_too_small() {
    erase();
    attrset(A_NORMAL);
    mvaddstr(0, 0, "VELDA needs a terminal of at least 80 x 25.");
    mvaddstr(1, 0, "Please enlarge this window.");
    curs_set(0);
    refresh();
    shown_small_ = true;
}

void TerminalScreen::resized(const Console& console) {
    shadow_valid_ = false;
    shape_valid_ = false;
    erase();
    render(console);
}

void TerminalScreen::render(const Console& console) {
    if (!active_) return;
    if (!big_enough()) {
        show_too_small();
        shadow_valid_ = false;
        return;
    }
    if (shown_small_) {
        erase();
        shown_small_ = false;
        shadow_valid_ = false;
    }
    for (int y = 1; y <= Console::HEIGHT; ++y) {
        for (int x = 1; x <= Console::WIDTH; ++x) {
            const Cell c = console.cell(x, y);
            Cell& old = shadow_[(y - 1) * Console::WIDTH + x - 1];
            if (shadow_valid_ && old == c) continue;
            old = c;
            wchar_t wide[2] = {static_cast<wchar_t>(cp437_to_unicode(c.ch)), 0};
            attr_t a = A_NORMAL;
            if (c.attr & 0x80) a |= A_BLINK;
            if (!g_bright_colours && (c.attr & 0x08)) a |= A_BOLD;
            cchar_t cc;
            setcchar(&cc, wide, a, has_colors() ? pair_for(c.attr) : 0, nullptr);
            mvadd_wch(y - 1, x - 1, &cc);
        }
    }
    shadow_valid_ = true;
    const CursorShape shape = console.cursor_shape();
    if (!shape_valid_ || shape != shown_shape_) {
        curs_set(shape == CursorShape::hidden ? 0 : shape == CursorShape::block ? 2 : 1);
        putp(shape == CursorShape::block ? "\033[2 q" : "\033[0 q");
        shown_shape_ = shape;
        shape_valid_ = true;
    }
    move(console.cursor_row() - 1, console.cursor_col() - 1);
    refresh();
}

void TerminalScreen::beep() {
    if (active_) ::beep();
}

bool TerminalKeyboard::fill(int timeout_ms) {
    screen_.render(console_);
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int r = poll(&p, 1, timeout_ms);
    if (r == 0) return false;
    // EINTR is a resize (SIGWINCH), which getch below reports. Anything else:
    // the terminal is gone, and nobody can answer any question any more.
    if ((r < 0 && errno != EINTR) || (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))) {
        screen_.shutdown();
        std::_Exit(1);
    }
    const size_t before = queue_.size();
    for (int key = getch(); key != ERR; key = getch()) translate(key);
    // Keys typed while the screen cannot be shown would answer questions
    // nobody has seen.
    if (screen_.active() && !screen_.big_enough()) queue_.resize(before);
    return queue_.size() > before;
}

int TerminalKeyboard::exhausted() { return KEY_ESC_BYTE; }

void TerminalKeyboard::translate(int key) {
    auto ext = [this](uint8_t code) {
        queue_.push_back(0);
        queue_.push_back(code);
    };
    switch (key) {
    case KEY_UP: ext(scan::UP); return;
    case KEY_DOWN: ext(scan::DOWN); return;
    case KEY_LEFT: ext(scan::LEFT); return;
    case KEY_RIGHT: ext(scan::RIGHT); return;
    case KEY_HOME: case KEY_FIND: ext(scan::HOME); return;
    case KEY_END: case KEY_SELECT: ext(scan::END); return;
    case KEY_PPAGE: ext(scan::PGUP); return;
    case KEY_NPAGE: ext(scan::PGDN); return;
    case KEY_IC: ext(scan::INS); return;
    case KEY_DC: ext(scan::DEL); return;
    case KEY_BTAB: ext(scan::SHIFT_TAB); return;
    case KEY_BACKSPACE: queue_.push_back(KEY_BACKSPACE_BYTE); return;
    case KEY_ENTER: queue_.push_back(KEY_ENTER_BYTE); return;
    case KEY_RESIZE: screen_.resized(console_); return;
    default: break;
    }
    if (key >= KEY_F(1) && key <= KEY_F(10)) {
        ext(static_cast<uint8_t>(scan::F1 + (key - KEY_F(1))));
        return;
    }
    if (key == KEY_F(11)) { ext(scan::F11); return; }
    if (key == KEY_F(12)) { ext(scan::F12); return; }
    if (key == 27) {
        // Alt+key arrives as ESC followed by the key.
        const int next = getch();
        if (next == ERR) {
            queue_.push_back(KEY_ESC_BYTE);
            return;
        }
        if (next == '[' || next == 'O') {
            // A key the terminal description does not know arrives as its
            // raw sequence; read it whole so no part of it is typed.
            std::string seq(1, static_cast<char>(next));
            for (int b = getch(); b != ERR && seq.size() < 16; b = getch()) {
                seq.push_back(static_cast<char>(b));
                if (ends_escape_sequence(static_cast<char>(next), static_cast<char>(b))) break;
            }
            if (seq.size() == 1) {  // ESC then a typed "[" or "O"
                queue_.push_back(KEY_ESC_BYTE);
                translate(next);
                return;
            }
            if (const int code = scan_of_escape_sequence(seq); code > 0) ext(static_cast<uint8_t>(code));
            return;  // a sequence that is no key of ours is dropped whole
        }
        static constexpr char LETTERS[] = "qwertyuiopasdfghjklzxcvbnm";
        static constexpr uint8_t LETTER_SCAN[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                                  0x19, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                                  0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
        int lower = (next >= 'A' && next <= 'Z') ? next - 'A' + 'a' : next;
        if (const char* p = lower > 0 && lower < 128 ? std::strchr(LETTERS, lower) : nullptr; p && lower) {
            ext(LETTER_SCAN[p - LETTERS]);
            return;
        }
        if (next >= '1' && next <= '9') { ext(static_cast<uint8_t>(scan::ALT_1 + (next - '1'))); return; }
        if (next == '0') { ext(0x81); return; }
        queue_.push_back(KEY_ESC_BYTE);
        translate(next);
        return;
    }
    if (key == 127) { queue_.push_back(KEY_BACKSPACE_BYTE); return; }
    if (key == '\n') { queue_.push_back(KEY_ENTER_BYTE); return; }
    if (key >= 0 && key < 256) queue_.push_back(static_cast<uint8_t>(key));
}

}  // namespace velda
