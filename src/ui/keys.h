#pragma once
// Key codes and the key tests every screen shares.
//
//   key::LEFT .. key::OTHER     the program's key codes (plain keys keep their byte)
//   read_extended_key(ui)       after a 0 byte: reads the scan code, returns its key code
//   key_in_list(code, list)     1 when the code is in a zero-terminated allowed-key list, else -2
//   read_command_key(ui, list)  waits for Enter, Tab, ESC or a listed extended key; beeps at others
//   is_move_key(code)           1 for Left, Right, Up, Down, Enter, Home, End
//   screen_exit_test(ui, code)  1 leave the screen, -2 refused (beeped), -3 not an exit key
//
// An allowed-key list is a zero-terminated array of key codes; a null list is empty.
#include "ui/context.h"

namespace velda {

namespace key {
inline constexpr int LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4, ENTER = 5, DEL = 6, INS = 7, HOME = 8,
                     END = 9, TAB = 11, PGUP = 12, PGDN = 13, ESC = 14;
inline constexpr int F1 = 15, F2 = 16, F3 = 17, F4 = 18, F5 = 19, F6 = 20, F7 = 21, F8 = 22, F9 = 23,
                     F10 = 24, ALT_X = 25, OTHER = 28;
}  // namespace key

using KeyList = const int*;

[[nodiscard]] int read_extended_key(UiContext& ui);
[[nodiscard]] int key_in_list(int code, KeyList list);
[[nodiscard]] int read_command_key(UiContext& ui, KeyList list);
[[nodiscard]] int is_move_key(int code);
[[nodiscard]] int screen_exit_test(UiContext& ui, int code);

}  // namespace velda
