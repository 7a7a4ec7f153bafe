#pragma once
// What a screen hands back to the shell when it leaves.
//
//   ScreenResult::previous     PgUp: the walk goes to the screen before
//   ScreenResult::next         PgDn: the walk goes to the screen after
//   ScreenResult::escape       ESC
//   ScreenResult::menu         F10: back to the menu bar
//   ScreenResult::unavailable  the screen is not there for this KSU, or refused
//   leave_with(key)            a screen left with a key: the result of the same value
//   code_of(result)            the 16-bit code as the menu action table passes it
//
// Any other value makes an ALL walk run the same screen again.
#include "ui/keys.h"

namespace velda {

enum class [[nodiscard]] ScreenResult : int{
    unavailable = -1, previous = key::PGUP, next = key::PGDN, escape = key::ESC, menu = key::F10,
};

[[nodiscard]] constexpr ScreenResult leave_with(int key_code) { return static_cast<ScreenResult>(key_code); }
[[nodiscard]] constexpr int code_of(ScreenResult r) { return static_cast<int>(r); }

}  // namespace velda
