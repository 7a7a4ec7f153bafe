#pragma once
// The editor screens behind the items of the editor menus SYSTEM..LCR.
#include "shell/app.h"

namespace velda {
// The screen of (menu, item), item >= 1; null while that screen is not built.
Handler editor_handler(int menu, int item);
}  // namespace velda
