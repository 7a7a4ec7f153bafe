#include "platform/terminal.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "platform/cp437.h"
#include "platform/ctrl_break.h"
#include "platform/escape_keys.h"
#include "platform/serial_lock.h"

namespace velda {

namespace {

// What a signal handler needs to give the terminal back without calling into
// curses (which is not async-signal-safe): the saved terminal modes and the
// bytes that reset the attributes, show the cursor, leave the keypad and
// cursor-key application modes and the alternate screen. Taken from the
// terminal's description at start; these are xterm's.
termios g_saved_modes{};
bool g_have_modes = false;
char g_reset_bytes[256] = "\033[0m\033[?25h\033[?1l\033>\033[?1049l\033[0 q";
volatile sig_atomic_t g_active = 0;

// A capability string of the current terminal, empty when it has none.
std::string capability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s && s != reinterpret_cast<const char*>(-1) ? s : "";
}

void take_reset_bytes() {
    std::string bytes;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) bytes += capability(name);
    bytes += "\033[0 q";
    if (bytes.size() < sizeof g_reset_bytes) std::memcpy(g_reset_bytes, bytes.c_str(), bytes.size() + 1);
}

// Which CP437 codes the locale can show; the others are drawn from the
// alternate character set where it has a stand-in.
bool g_locale_shows[256];

void learn_locale() {
    for (int c = 0; c < 256; ++c) {
        char buf[MB_LEN_MAX];
        std::mbstate_t state{};
        g_locale_shows[c] = std::wcrtomb(buf, static_cast<wchar_t>(cp437_to_unicode(static_cast<uint8_t>(c))),
                                         &state) != static_cast<size_t>(-1);
    }
}

chtype alternate_glyph(LineGlyph g) {
    switch (g) {
    case LineGlyph::hline: return ACS_HLINE;
    case LineGlyph::vline: return ACS_VLINE;
    case LineGlyph::ulcorner: return ACS_ULCORNER;
    case LineGlyph::urcorner: return ACS_URCORNER;
    case LineGlyph::llcorner: return ACS_LLCORNER;
    case LineGlyph::lrcorner: return ACS_LRCORNER;
    case LineGlyph::ltee: return ACS_LTEE;
    case LineGlyph::rtee: return ACS_RTEE;
    case LineGlyph::ttee: return ACS_TTEE;
    case LineGlyph::btee: return ACS_BTEE;
    case LineGlyph::plus: return ACS_PLUS;
    case LineGlyph::uarrow: return ACS_UARROW;
    case LineGlyph::darrow: return ACS_DARROW;
    case LineGlyph::larrow: return ACS_LARROW;
    case LineGlyph::rarrow: return ACS_RARROW;
    case LineGlyph::block: return ACS_BLOCK;
    case LineGlyph::board: return ACS_CKBOARD;
    case LineGlyph::bullet: return ACS_BULLET;
    case LineGlyph::degree: return ACS_DEGREE;
    case LineGlyph::plminus: return ACS_PLMINUS;
    case LineGlyph::lequal: return ACS_LEQUAL;
    case LineGlyph::gequal: return ACS_GEQUAL;
    case LineGlyph::pi: return ACS_PI;
    case LineGlyph::sterling: return ACS_STERLING;
    case LineGlyph::none: break;
    }
    return '?';
}

void restore_from_signal(int sig) {
    release_serial_lock_at_signal();
    if (g_active) {
        if (g_have_modes) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_modes);
        ssize_t ignored = write(STDOUT_FILENO, g_reset_bytes, std::strlen(g_reset_bytes));
        (void)ignored;
    }
    _exit(128 + sig);
}

// Curses' SIGWINCH handler only sets a flag for getch, and a resize that comes
// while no key wait is in poll (during a pause, a redraw, any work) would wake
// nothing: the screen stayed as it was until the next key. Chained to that
// handler, a byte in a pipe the key wait polls beside the terminal.
int g_resize_pipe[2] = {-1, -1};
struct sigaction g_curses_resize{};

void on_resize(int sig) {
    const int saved_errno = errno;
    if (g_curses_resize.sa_handler != SIG_DFL && g_curses_resize.sa_handler != SIG_IGN) {
        if (g_curses_resize.sa_flags & SA_SIGINFO) g_curses_resize.sa_sigaction(sig, nullptr, nullptr);
        else g_curses_resize.sa_handler(sig);
    }
    const char byte = 1;
    ssize_t ignored = write(g_resize_pipe[1], &byte, 1);  // full: a wake-up is already waiting
    (void)ignored;
    errno = saved_errno;
}

void watch_resizes() {
    if (g_resize_pipe[0] >= 0 || pipe2(g_resize_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
    struct sigaction sa{};
    sa.sa_handler = on_resize;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &sa, &g_curses_resize);
}

// Empties the pipe: getch tells of the resize itself.
void take_resizes() {
    char buf[64];
    while (g_resize_pipe[0] >= 0 && read(g_resize_pipe[0], buf, sizeof buf) > 0) {
    }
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

std::string terminal_start_message(TerminalStart why) {
    switch (why) {
    case TerminalStart::not_a_terminal: return "VELDA must be started in a terminal.";
    case TerminalStart::unusable_terminal: {
        const char* term = std::getenv("TERM");
        return std::string("VELDA cannot run on this terminal (TERM=") + (term ? term : "") +
               "): it has no cursor addressing.";
    }
    case TerminalStart::started: break;
    }
    return "";
}

TerminalStart TerminalScreen::start() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return TerminalStart::not_a_terminal;
    // Asked before curses takes the screen: initscr would end the program on
    // an unknown terminal, and a dumb one would take keys with nothing shown.
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return TerminalStart::unusable_terminal;
    const bool addressable = !capability("cup").empty();
    del_curterm(cur_term);
    if (!addressable) return TerminalStart::unusable_terminal;
    if (tcgetattr(STDIN_FILENO, &g_saved_modes) == 0) g_have_modes = true;
    setlocale(LC_ALL, "");
    learn_locale();
    if (!newterm(nullptr, stdout, stdin)) return TerminalStart::unusable_terminal;
    take_reset_bytes();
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
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) sigaction(sig, &sa, nullptr);
    // Ctrl-Break stops a report and nothing else: unsaved changes must outlive it.
    catch_ctrl_break();
    watch_resizes();
    shadow_valid_ = false;
    return TerminalStart::started;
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
            attr_t a = A_NORMAL;
            if (c.attr & 0x80) a |= A_BLINK;
            if (!g_bright_colours && (c.attr & 0x08)) a |= A_BOLD;
            if (!g_locale_shows[c.ch]) {
                const chtype pair = has_colors() ? COLOR_PAIR(pair_for(c.attr)) : 0;
                mvaddch(y - 1, x - 1, alternate_glyph(cp437_line_glyph(c.ch)) | a | pair);
                continue;
            }
            wchar_t wide[2] = {static_cast<wchar_t>(cp437_to_unicode(c.ch)), 0};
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
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {g_resize_pipe[0], POLLIN, 0}};
    int r = poll(p, 2, 0);
    if (r == 0 && timeout_ms != 0) {
        // Nothing was typed ahead: what comes now comes while the program waits.
        end_pause();
        r = poll(p, 2, timeout_ms);
    }
    if (r == 0) return false;
    const bool interrupted = r < 0 && errno == EINTR;
    take_resizes();
    // A resize (EINTR, or the pipe) is reported by getch below. Anything else:
    // the terminal is gone, and nobody can answer any question any more.
    if ((r < 0 && !interrupted) || (r > 0 && (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)))) {
        screen_.shutdown();
        release_serial_lock_at_signal();  // no destructor runs on this way out
        std::_Exit(1);
    }
    const size_t before = queue_.size();
    for (int key = getch(); key != ERR; key = getch()) translate(key);
    // Keys typed while the screen cannot be shown would answer questions
    // nobody has seen.
    if (screen_.active() && !screen_.big_enough()) queue_.resize(before);
    report_overflow();
    return queue_.size() > before;
}

int TerminalKeyboard::exhausted() { return KEY_ESC_BYTE; }

void TerminalKeyboard::translate(int key) {
    auto ext = [this](uint8_t code) { type_extended(code); };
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
    case KEY_BACKSPACE: type_key(KEY_BACKSPACE_BYTE); return;
    case KEY_ENTER: type_key(KEY_ENTER_BYTE); return;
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
            type_key(KEY_ESC_BYTE);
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
                type_key(KEY_ESC_BYTE);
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
        type_key(KEY_ESC_BYTE);
        translate(next);
        return;
    }
    if (key == 127) { type_key(KEY_BACKSPACE_BYTE); return; }
    if (key == '\n') { type_key(KEY_ENTER_BYTE); return; }
    if (key >= 0 && key < 256) type_key(static_cast<uint8_t>(key));
}

}  // namespace velda
