#pragma once
// The real screen and keyboard: the Console shown on an ncursesw terminal, and
// terminal keys translated into the PC's byte codes.
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"

namespace velda {

// Why the terminal could not be taken over.
enum class TerminalStart { started, not_a_terminal, unusable_terminal };
// The line for standard error when start() failed.
std::string terminal_start_message(TerminalStart why);

class TerminalScreen {
public:
    // Takes over the terminal; the terminal is given back (modes, keypad and
    // cursor keys, alternate screen, cursor) by shutdown(), at exit, and on
    // SIGTERM, SIGHUP and SIGQUIT; SIGINT (Ctrl-Break) ends nothing. A
    // terminal without cursor addressing (TERM=dumb) is refused before
    // anything is drawn.
    [[nodiscard]] TerminalStart start();
    void shutdown();
    // Lends the terminal to a child program and takes it back with a full redraw.
    void suspend();
    void resume(const Console& console);
    bool active() const { return active_; }

    // Shows what changed on the console since the last call.
    void render(const Console& console);
    void beep();
    // Called when the terminal was resized.
    void resized(const Console& console);
    // False while the terminal is smaller than 80x25.
    bool big_enough() const;

private:
    void show_too_small();

    bool active_ = false;
    bool shown_small_ = false;
    Cell shadow_[Console::WIDTH * Console::HEIGHT]{};
    bool shadow_valid_ = false;
    CursorShape shown_shape_ = CursorShape::normal;
    bool shape_valid_ = false;
};

class TerminalKeyboard final : public Keyboard {
public:
    TerminalKeyboard(TerminalScreen& screen, const Console& console) : screen_(screen), console_(console) {}

protected:
    bool fill(int timeout_ms) override;
    int exhausted() override;

private:
    void translate(int key);
    TerminalScreen& screen_;
    const Console& console_;
};

}  // namespace velda
