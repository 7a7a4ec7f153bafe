#pragma once
#include "shell/app.h"

namespace velda {
// After sign-on: the first walk, then the menu bar until QUIT.
void run_main_loop(App& app);
// One key on the menu bar as read (after the screen is drawn): an extended
// key's first byte 0 reads the scan code and goes to menu_key.
void menu_bar_key(App& app, int key);
// An extended key on the menu bar, by its scan code: arrows, F1, F9, Alt-X.
void menu_key(App& app, int scan_code);
// Saves the bottom line, draws the help line and saves the work area: the
// picture the menu bar is drawn over.
void remember_screen(App& app, bool save_bottom, bool save_work);
}  // namespace velda
