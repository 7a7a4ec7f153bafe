#include "shell/editor_handlers.h"

#include "editors/editor_context.h"
#include "shell/menu.h"

// One include block per menu, so each screen family adds its own lines.
// SYSTEM
#include "editors/system/system_parameters.h"
// CO
#include "editors/co/co_attributes.h"
// STATION
// TABLES
// FLEX NO
// LCR
#include "editors/lcr/ac15_attributes.h"

namespace velda {

namespace {

// Runs an editor screen with the part of the context editors may see.
template <EditorScreen screen>
int run_editor(App& app) {
    EditorContext ctx{app.ui, app.db, app.changes, app.config, app.shell.resume_flag, app.editors};
    return code_of(screen(ctx));
}

struct Binding {
    int menu, item;
    Handler handler;
};

constexpr Binding BINDINGS[] = {
    // SYSTEM
    {MENU_SYSTEM, 1, run_editor<timers_screen>},
    {MENU_SYSTEM, 2, run_editor<feature_options_screen>},
    {MENU_SYSTEM, 11, run_editor<acnr_cadence_screen>},
    // CO
    {MENU_CO, 1, run_editor<co_attributes1_screen>},
    {MENU_CO, 2, run_editor<co_attributes2_screen>},
    {MENU_CO, 3, run_editor<co_attributes3_screen>},
    // STATION

    // TABLES

    // FLEX NO

    // LCR
    {MENU_LCR, 12, run_editor<ac15_attributes_screen>},
};

}  // namespace

Handler editor_handler(int menu, int item) {
    for (const Binding& b : BINDINGS)
        if (b.menu == menu && b.item == item) return b.handler;
    return nullptr;
}

}  // namespace velda
