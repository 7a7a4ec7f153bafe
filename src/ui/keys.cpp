/*
 * Turns keyboard bytes into the program's key codes and answers the questions screens ask about
 * them. A plain key is one byte; a zero byte announces a scan code, which read_extended_key
 * fetches and maps. Screens can wait with read_command_key and then pass the code to the move and
 * exit tests.
 */
#include "ui/keys.h"

#include "platform/keyboard.h"
#include "ui/screen.h"

namespace velda {

int read_extended_key(UiContext& ui) {
    switch (ui.keys.read_byte()) {
    case scan::LEFT: return key::LEFT;
    case scan::RIGHT: return key::RIGHT;
    case scan::UP: return key::UP;
    case scan::DOWN: return key::DOWN;
    case scan::DEL: return key::DEL;
    case scan::INS: return key::INS;
    case scan::HOME: return key::HOME;
    case scan::END: return key::END;
    case scan::PGUP: return key::PGUP;
    case scan::PGDN: return key::PGDN;
    case scan::F1: return key::F1;
    case scan::F2: return key::F2;
    case scan::F3: return key::F3;
    case scan::F4: return key::F4;
    case scan::F5: return key::F5;
    case scan::F6: return key::F6;
    case scan::F7: return key::F7;
    case scan::F8: return key::F8;
    case scan::F9: return key::F9;
    case scan::F10: return key::F10;
    case scan::ALT_X: return key::ALT_X;
    default: return key::OTHER;
    }
}

int key_in_list(int code, KeyList list) {
    if (list)
        for (; *list != 0; ++list)
            if (*list == code) return 1;
    // Not zero, so callers must compare the result with 1 rather than use it as a truth value.
    return -2;
}

int read_command_key(UiContext& ui, KeyList list) {
    for (;;) {
        const int c = ui.keys.read_byte();
        if (c == KEY_ENTER_BYTE) return key::ENTER;
        if (c == KEY_TAB_BYTE) return key::TAB;
        if (c == KEY_ESC_BYTE) return key::ESC;
        if (c == 0) {
            const int code = read_extended_key(ui);
            // An unlisted key falls through to the beep, with its scan code already consumed.
            if (key_in_list(code, list) == 1) return code;
        }
        beep_error(ui);
    }
}

int is_move_key(int code) {
    // Relies on Left, Right, Up, Down and Enter being numbered 1 to 5 without a gap; Del and Ins,
    // 6 and 7, stay outside.
    return (code >= key::LEFT && code <= key::ENTER) || code == key::HOME || code == key::END ? 1 : 0;
}

int screen_exit_test(UiContext& ui, int code) {
    if (code == key::F10) return 1;
    if (code != key::PGUP && code != key::PGDN) return -3;
    // Tested before screen_pages_itself, so during an ALL walk the page keys leave even a screen
    // that does its own paging.
    if (ui.all_walk_active == 1) return 1;
    if (ui.screen_pages_itself == 1) return -3;
    beep_error(ui);
    return -2;
}

}  // namespace velda
