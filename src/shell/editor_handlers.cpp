#include "shell/editor_handlers.h"

#include "editors/editor_context.h"
#include "shell/menu.h"

// One include block per menu, so each screen family adds its own lines.
// SYSTEM
#include "editors/system/system_parameters.h"
#include "editors/system/hunt_groups.h"
#include "editors/system/system_screens.h"
// CO
#include "editors/co/co_attributes.h"
#include "editors/co/ring_assignment.h"
// STATION
#include "editors/station/station_screens.h"
// TABLES
#include "editors/tables/charging_tables.h"
#include "editors/tables/dialing_tables.h"
#include "editors/tables/speed_zone.h"
#include "editors/tables/system_speed.h"
#include "editors/tables/station_speed.h"
#include "editors/tables/tie_routing.h"
#include "editors/tables/toll_tables.h"
// FLEX NO
#include "editors/numbering/numbering_screens.h"
// LCR
#include "editors/lcr/ac15_attributes.h"
#include "editors/lcr/lcr_screens.h"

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
    {MENU_SYSTEM, 3, run_editor<executive_secretary_screen>},
    {MENU_SYSTEM, 4, run_editor<hunt_group_screen>},
    {MENU_SYSTEM, 5, run_editor<smdr_screen>},
    {MENU_SYSTEM, 6, run_editor<authorization_codes_screen>},
    {MENU_SYSTEM, 7, run_editor<attendant_screen>},
    {MENU_SYSTEM, 8, run_editor<slot_assignment_screen>},
    {MENU_SYSTEM, 9, run_editor<modem_assignment_screen>},
    {MENU_SYSTEM, 10, run_editor<external_contacts_screen>},
    {MENU_SYSTEM, 11, run_editor<acnr_cadence_screen>},
    {MENU_SYSTEM, 12, run_editor<world_time_screen>},
    // CO
    {MENU_CO, 1, run_editor<co_attributes1_screen>},
    {MENU_CO, 2, run_editor<co_attributes2_screen>},
    {MENU_CO, 3, run_editor<co_attributes3_screen>},
    {MENU_CO, 4, run_editor<ring_assignment_screen>},
    // STATION
    {MENU_STATION, 1, run_editor<station_attributes_screen>},
    {MENU_STATION, 2, run_editor<station_attributes2_screen>},
    {MENU_STATION, 3, run_editor<station_attributes3_screen>},
    {MENU_STATION, 4, run_editor<button_assignment_screen>},

    // TABLES
    {MENU_TABLES, 1, run_editor<system_speed_screen>},
    {MENU_TABLES, 2, run_editor<speed_zone_screen>},
    {MENU_TABLES, 3, run_editor<exception_tables_screen>},
    {MENU_TABLES, 4, run_editor<canned_toll_screen>},
    {MENU_TABLES, 5, run_editor<charging_tables_screen>},
    {MENU_TABLES, 6, run_editor<tie_routing_screen>},
    {MENU_TABLES, 7, run_editor<directory_dial_screen>},
    {MENU_TABLES, 8, run_editor<vm_dialing_screen>},
    {MENU_TABLES, 9, run_editor<station_speed_screen>},
    {MENU_TABLES, 10, run_editor<co_line_name_screen>},
    {MENU_TABLES, 11, run_editor<digit_insert_screen>},
    {MENU_TABLES, 12, run_editor<isdn_did_screen>},

    // FLEX NO
    {MENU_FLEX, 1, run_editor<station_number_screen>},
    {MENU_FLEX, 2, run_editor<feature_code_screen>},
    {MENU_FLEX, 3, run_editor<group_access_screen>},
    {MENU_FLEX, 4, run_editor<co_codes_screen>},

    // LCR
    {MENU_LCR, 1, run_editor<lcr_options_screen>},
    {MENU_LCR, 2, run_editor<lcr_lookup_screen>},
    {MENU_LCR, 3, run_editor<ars_table_screen>},
    {MENU_LCR, 4, run_editor<ac15_table_screen>},
    {MENU_LCR, 5, run_editor<ac15_alt_table_screen>},
    {MENU_LCR, 6, run_editor<mcl_standard_table_screen>},
    {MENU_LCR, 7, run_editor<ars_list_screen>},
    {MENU_LCR, 8, run_editor<mcl_auth_screen>},
    {MENU_LCR, 9, run_editor<route3_auth_screen>},
    {MENU_LCR, 10, run_editor<route4_auth_screen>},
    {MENU_LCR, 11, run_editor<lcr_others_screen>},
    {MENU_LCR, 12, run_editor<ac15_attributes_screen>},
};

}  // namespace

Handler editor_handler(int menu, int item) {
    for (const Binding& b : BINDINGS)
        if (b.menu == menu && b.item == item) return b.handler;
    return nullptr;
}

}  // namespace velda
