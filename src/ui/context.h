#pragma once
// What every screen needs of the machine: the console, the keyboard, the clock
// and the speaker, plus the two walk flags the field-input exit test reads.
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace velda {

struct StatusSource {
    // The KSU version text shown on the status line ("" shows "2.0xx").
    const std::string* ksu_version_text = nullptr;
    // 1 while a modem connection is up.
    const int* modem_connected = nullptr;
};

struct UiContext {
    Console& con;
    Keyboard& keys;
    Clock& clock;
    Speaker& speaker;
    StatusSource status;
    // 1 while an ALL walk runs: PgUp/PgDn then leave a screen.
    int all_walk_active = 0;
    // 1 while a screen handles PgUp/PgDn itself.
    int screen_pages_itself = 0;

    // Opens the help viewer on a topic (F1); the shell installs it. Screens
    // select their own window again afterwards.
    void (*help_viewer)(UiContext&, int topic) = nullptr;

    void pause(uint64_t ms) { clock.sleep_ms(ms); }
    void show_help(int topic) {
        if (help_viewer) help_viewer(*this, topic);
    }
};

}  // namespace velda
