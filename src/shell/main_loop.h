#pragma once
#include "shell/app.h"

namespace velda {
// After sign-on: the first walk, then the menu bar until QUIT.
void run_main_loop(App& app);
// One key on the menu bar (after the screen is drawn); for tests.
void menu_bar_key(App& app, int key);
}  // namespace velda
