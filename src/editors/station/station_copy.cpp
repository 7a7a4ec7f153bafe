#include "editors/station/station_copy.h"

#include <string>
#include <string_view>

#include "editors/station/station_changes.h"
#include "texts/commands_texts.h"
#include "texts/station_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int BOX_LEFT = 11, BOX_TOP = 13, BOX_RIGHT = 70, BOX_BOTTOM = 15;
constexpr int LABEL_COLUMN = 12, FIELD_WIDTH = 45;
constexpr int BOX_BYTES = (BOX_RIGHT - BOX_LEFT + 1) * (BOX_BOTTOM - BOX_TOP + 1) * 2;

bool valid_port(int p) { return p >= 0 && p < STATION_PORTS; }

// One station's data of screen 3, taken before the target is touched (the
// target may be the source).
struct Attributes3 {
    uint8_t tenant_group, tenant_flag;
    std::array<uint8_t, ACCESS_AREAS> areas;
    std::array<uint8_t, 2> isdn;
};

void copy_attributes3(CustomerDatabase& db, size_t s, size_t t) {
    StationTables& st = db.stations;
    const uint8_t g = st.tenant_group[s];
    const bool grouped = g >= 1 && g <= TENANT_GROUPS;
    const Attributes3 from{g, grouped ? st.tenant_flags[s][g - 1u] : uint8_t{0}, st.access_area_flags[s],
                           db.monitor.isdn_options[s]};
    st.tenant_group[t] = grouped ? from.tenant_group : NONE_BYTE;
    st.tenant_flags[t].fill(0);
    if (grouped) st.tenant_flags[t][g - 1u] = from.tenant_flag;
    st.access_area_flags[t] = from.areas;
    db.monitor.isdn_options[t] = from.isdn;
}

}  // namespace

void copy_station(CustomerDatabase& db, StationCopy which, int source, int target) {
    if (!valid_port(source) || !valid_port(target)) return;
    const size_t s = static_cast<size_t>(source), t = static_cast<size_t>(target);
    StationTables& st = db.stations;
    switch (which) {
        case StationCopy::attributes: {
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
        if (r.first == NO_PORT) break;
        const int last = r.last == NO_PORT ? r.first : r.last;
        for (int p = r.first; p <= last; ++p) copy_station(ctx.db, which, source, p);
    }
    record_station_changes(ctx, before);
}

int copy_to_station_range(EditorContext& ctx, StationCopy which, int source) {
    UiContext& ui = ctx.ui;
    uint8_t under[BOX_BYTES];
    BottomLineBuffer bottom;
    ui.con.save_rect(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, under);
    save_bottom_line(ui, bottom);
    full_screen_window(ui);
    set_colour(ui, COLOUR_SUBTITLE);
    for (int y = BOX_TOP; y <= BOX_BOTTOM; ++y) put_at(ui, BOX_LEFT, y, std::string(BOX_RIGHT - BOX_LEFT + 1, ' '));
    draw_box_plain(ui, BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, false);
    put_at(ui, LABEL_COLUMN, BOX_TOP + 1, text::COPY_TO_LABEL);
    ui.con.put_char('[');
    set_colour(ui, COLOUR_EDIT);
    ui.con.put_text(std::string(FIELD_WIDTH, ' '));
    set_colour(ui, COLOUR_SUBTITLE);
    ui.con.put_char(']');
    show_bottom_text(ui, text::ESC_CANCEL);

    const int field = LABEL_COLUMN + static_cast<int>(std::string_view(text::COPY_TO_LABEL).size()) + 1;
    ui.con.window(field, BOX_TOP + 1, field + FIELD_WIDTH - 1, BOX_TOP + 1);
    StationRangeTable ranges;
    const int got = read_station_ranges(ui, current_station_index(ctx), FIELD_WIDTH, ranges);
    if (got == 1) copy_to_ports(ctx, which, source, ranges);

    full_screen_window(ui);
    ui.con.restore_rect(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, under);
    restore_bottom_line(ui, bottom);
    return got == 1 ? 1 : -1;
}

}  // namespace velda
