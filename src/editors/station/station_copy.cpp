/*
 * Copies one screen's share of a station's data from port to port. The dialog fills a table of
 * ranges, copy_to_ports walks it, and copy_station does a single target. Only copy_to_ports
 * records changes, so a direct call of copy_station leaves that to its caller.
 */
#include "editors/station/station_copy.h"

#include "editors/station/station_changes.h"
#include "texts/station_texts.h"
#include "ui/range_dialog.h"
#include "ui/screen.h"

namespace velda {

namespace {

bool valid_port(int p) { return p >= 0 && p < STATION_PORTS; }

// One station's data of screen 3, taken before the target is touched (the
// target may be the source).
struct Attributes3 {
    uint8_t tenant_group, tenant_flag;
    std::array<uint8_t, ACCESS_AREAS> areas;
    std::array<uint8_t, 2> isdn;
};

// Everything is read into from first, because clearing the target's flags would otherwise destroy
// the source's when both are the same port.
void copy_attributes3(CustomerDatabase& db, size_t s, size_t t) {
    StationTables& st = db.stations;
    const uint8_t g = st.tenant_group[s];
    const bool grouped = g >= 1 && g <= TENANT_GROUPS;
    const Attributes3 from{g, grouped ? st.tenant_flags[s][g - 1u] : uint8_t{0}, st.access_area_flags[s],
                           db.monitor.isdn_options[s]};
    st.tenant_group[t] = grouped ? from.tenant_group : NONE_BYTE;
    st.tenant_flags[t].fill(0);
    // Only the flag of the station's own group is carried over, the rest stay 0: for group 5 that
    // is entry 4.
    if (grouped) st.tenant_flags[t][g - 1u] = from.tenant_flag;
    st.access_area_flags[t] = from.areas;
    db.monitor.isdn_options[t] = from.isdn;
}

}  // namespace

void copy_station(CustomerDatabase& db, StationCopy which, int source, int target) {
    // A port out of range on either side makes the call do nothing.
    if (!valid_port(source) || !valid_port(target)) return;
    const size_t s = static_cast<size_t>(source), t = static_cast<size_t>(target);
    StationTables& st = db.stations;
    switch (which) {
        case StationCopy::attributes: {
            // Saved beforehand because the next line overwrites the whole attribute row.
            const int16_t own = st.station_attributes1[t][SA_DSS_ASS_STATION];
            st.station_attributes1[t] = st.station_attributes1[s];
            st.station_attributes1[t][SA_DSS_ASS_STATION] = own;
            break;
        }
        case StationCopy::attributes2:
            st.paging_zones[t] = st.paging_zones[s];
            st.co_group_access[t] = st.co_group_access[s];
            break;
        case StationCopy::buttons: db.buttons.buttons[t] = db.buttons.buttons[s]; break;
        case StationCopy::attributes3: copy_attributes3(db, s, t); break;
    }
}

void copy_to_ports(EditorContext& ctx, StationCopy which, int source, const StationRangeTable& ranges) {
    const StationSnapshot before = take_station_snapshot(ctx.db);
    for (const StationRange& r : ranges) {
        // The first entry without a first port ends the table; later ones are not looked at.
        if (r.first == NO_PORT) break;
        // An entry without a last port means a single station. The loop runs over ports, so those
        // lying between two listed stations are written as well, numbered or not.
        const int last = r.last == NO_PORT ? r.first : r.last;
        for (int p = r.first; p <= last; ++p) copy_station(ctx.db, which, source, p);
    }
    record_station_changes(ctx, before);
}

int copy_to_station_range(EditorContext& ctx, StationCopy which, int source) {
    StationRangeTable ranges;
    const int got =
        read_station_range_dialog(ctx.ui, text::COPY_TO_LABEL, current_station_index(ctx), ranges);
    // Comes before the result is tested, so the full window is back after a cancel too.
    full_screen_window(ctx.ui);
    if (got != 1) return -1;
    copy_to_ports(ctx, which, source, ranges);
    return 1;
}

}  // namespace velda
