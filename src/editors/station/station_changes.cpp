/*
 * Works out what was edited by comparing a full copy of the tables with their present contents, so
 * the editing code need not report its changes. The copy has to be taken before the first edit.
 * Marks are only set here, so those of earlier calls stay.
 */
#include "editors/station/station_changes.h"

namespace velda {

namespace {

// Group numbers start at 1, so group 3 is entry 2. Any number outside 1..TENANT_GROUPS means no
// group and gives NONE_VALUE.
int16_t subattendant_of(const StationTables& t, size_t port) {
    const int g = t.tenant_group[port];
    return g >= 1 && g <= TENANT_GROUPS ? t.tenant_groups[static_cast<size_t>(g - 1)].subattendant
                                        : NONE_VALUE;
}

}  // namespace

StationSnapshot take_station_snapshot(const CustomerDatabase& db) {
    return StationSnapshot{db.stations, db.buttons, db.monitor.isdn_options};
}

void record_station_changes(EditorContext& ctx, const StationSnapshot& before) {
    const StationTables& now = ctx.db.stations;
    const StationTables& was = before.stations;
    // attr3 starts from the group table itself, so a change to a group without stations still
    // marks the module although no port differs.
    bool attr1 = false, attr2 = false, attr3 = now.tenant_groups != was.tenant_groups, buttons = false;
    for (size_t p = 0; p < STATION_PORTS; ++p) {
        const bool a1 = now.station_attributes1[p] != was.station_attributes1[p];
        const bool a2 =
            now.paging_zones[p] != was.paging_zones[p] || now.co_group_access[p] != was.co_group_access[p];
        const bool a3 = now.tenant_flags[p] != was.tenant_flags[p] ||
                        now.tenant_group[p] != was.tenant_group[p] ||
                        now.access_area_flags[p] != was.access_area_flags[p] ||
                        subattendant_of(now, p) != subattendant_of(was, p);
        const bool isdn = ctx.db.monitor.isdn_options[p] != before.isdn_options[p];
        const bool b = ctx.db.buttons.buttons[p] != before.buttons.buttons[p];
        if (a1 || a2 || a3) ctx.changes.station_attrs_changed[p] = 1;
        if (b) ctx.changes.station_buttons_changed[p] = 1;
        attr1 = attr1 || a1;
        attr2 = attr2 || a2;
        attr3 = attr3 || a3 || isdn;
        buttons = buttons || b;
    }
    if (attr1) ctx.changes.mark(MOD_STATION_ATTR1);
    if (attr2) ctx.changes.mark(MOD_STATION_ATTR2);
    if (attr3) ctx.changes.mark(MOD_STATION_ATTR3);
    if (buttons) ctx.changes.mark(MOD_BUTTONS);
}

}  // namespace velda
