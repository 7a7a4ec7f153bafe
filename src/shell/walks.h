#pragma once
// The ALL walks: PgDn and PgUp chain the editor screens, across the editor
// menus (the whole-database walk) or within one menu.
#include "shell/app.h"

namespace velda {

// FILE, LOAD and CONFIG item 0 need the manager; everything else runs its handler.
int dispatch_menu_item(App& app, int menu, int item);

int run_whole_database_walk(App& app);
int run_menu_walk(App& app, int menu);
// The per-menu walk of an editor menu (2..7) as a menu handler.
Handler run_menu_walk_handler(int menu);

}  // namespace velda
