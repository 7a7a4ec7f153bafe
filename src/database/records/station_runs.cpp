// ",": one line per run of stations with the same attributes 1, paging zones,
// CO group access, tenant group and access areas; the line ends with the
// sub-attendant of the station's tenant group.
#include <utility>

#include "database/records/layout_records.h"
#include "database/records/run_lines.h"

namespace velda {
namespace {

constexpr int UNITED_KINGDOM = 17;

// The attributes sent as the four flag bytes, in bit order.
constexpr size_t FLAG_FIELDS[4][7] = {
    {SA_PAGING, SA_DND, SA_SYSTEM_SPEED, SA_QUEUING, SA_PREFERED_LINE_ANS, SA_DVU, SA_CALL_FORWARD},
    {SA_AUTO_SPEAKER, SA_AUTOMATIC_HOLD, SA_GROUP_LISTENING, SA_ICM_BOX_SIGNAL, SA_DATA_LINE_SECURITY,
     SA_ALARM_DOOR_BELL, SA_WARNING_TONE_3MIN},
    {SA_CO_INDIVIDUAL_ACCESS, SA_NO_TOUCH_ANSWER, SA_OVERRIDE_PRIVILEGE, SA_WARM_LINE, SA_SMDR_LCD_HIDDEN,
     SA_VOICE_OVER, SA_DATAMODULE_RX_SUP},
    {SA_DID_RING, SA_ACD_MONITOR_TONE, SA_CO_BUTTON_PROGRAM, SA_HOWLING_TONE, SA_ADMIN_PGM, SA_UCD_SERVICE,
     SA_PREPAID_CALL},
};

enum class Form : uint8_t { marked, offset };
struct Single {
    int field;
    Form form;
    int16_t none;  // what 0xFF reads back as: 255 for choices, -1 otherwise
};
// Positions 6..12; Idle Line Mod (13) depends on Idle Line Select; then 14, 15.
constexpr Single BEFORE_MOD[] = {
    {SA_COS_DAY, Form::marked, -1},        {SA_COS_NIGHT, Form::marked, -1},
    {SA_STATION_ID, Form::marked, 255},    {SA_DSS_ASS_STATION, Form::offset, -1},
    {SA_SPEAKERPHONE_HEADSET, Form::marked, 255}, {SA_PRESET_FORWARD, Form::offset, -1},
    {SA_IDLE_LINE_SELECT, Form::marked, 255},
};
constexpr Single AFTER_MOD[] = {
    {SA_SMDR_ACCOUNT, Form::marked, -1},
    {SA_RING_TYPE, Form::marked, -1},
};
constexpr Single UK_FIELDS[] = {
    {SA_COS_FOR_ARS, Form::marked, -1},
    {SA_MCL_AUTHO_CODE_GRP, Form::marked, -1},
};

// Idle Line Mod travels as value + 0x30 after Idle Line Select 2 or 3 (CO group,
// station), value + 0x2F otherwise.
int idle_mod_bias(int idle_select) { return idle_select == 2 || idle_select == 3 ? 0x30 : 0x2F; }

uint8_t single_byte(const std::array<int16_t, STATION_ATTR_FIELDS>& a, const Single& s) {
    const int v = a[static_cast<size_t>(s.field)];
    return s.form == Form::marked ? marked_or_none(v) : offset_or_none(v);
}

using Attributes = std::array<int16_t, STATION_ATTR_FIELDS>;
constexpr auto SEVEN = std::make_index_sequence<7>{};

// Bit 6 - k of flag byte G on when field FLAG_FIELDS[G][k] is not 0; with
// every field index a constant, a flag is one load and one compare.
template <size_t G, size_t... K>
uint8_t flag_byte(const Attributes& a, std::index_sequence<K...>) {
    return static_cast<uint8_t>(0x80 | ((a[FLAG_FIELDS[G][K]] != 0 ? 1 << (6 - K) : 0) | ...));
}

// The other way; false (nothing set) when the line has ended.
template <size_t G, class Reader, size_t... K>
bool get_flag_byte(Reader& r, Attributes& a, std::index_sequence<K...>) {
    uint8_t f;
    if (!r.byte(f)) return false;
    ((a[FLAG_FIELDS[G][K]] = static_cast<int16_t>((f >> (6 - K)) & 1)), ...);
    return true;
}

template <class Reader>
bool get_single(Reader& r, std::array<int16_t, STATION_ATTR_FIELDS>& a, const Single& s) {
    int16_t& v = a[static_cast<size_t>(s.field)];
    return s.form == Form::marked ? r.marked_or_none(v, s.none) : r.offset_or_none(v, s.none);
}

int tenant_of(const StationTables& t, int port) {
    const int g = t.tenant_group[static_cast<size_t>(port)];
    return g >= 1 && g <= TENANT_GROUPS ? g : 0;
}

// The line data: flags, singles, Idle Line Mod, the nation 17 fields, the
// packed flags, the sub-attendant.
constexpr int station_data_size(bool uk) {
    return 4 + 7 + 1 + 2 + (uk ? 2 : 0) + (PAGING_ZONES + 5) / 6 + (CO_GROUPS + 5) / 6 + (TENANT_GROUPS + 4) / 5 +
           (ACCESS_AREAS + 4) / 5 + 1;
}
constexpr int STATION_DATA_MAX = station_data_size(true);

void encode_station(LineBuilder& b, const StationTables& t, int port, bool uk) {
    const size_t p = static_cast<size_t>(port);
    const auto& a = t.station_attributes1[p];
    // Straight into the line; into a spare buffer (then added, cut) only
    // when the line has no room left.
    uint8_t spare[64];
    static_assert(STATION_DATA_MAX <= 48);
    uint8_t* const start = b.extend(station_data_size(uk));
    uint8_t* o = start ? start : spare;
    *o++ = flag_byte<0>(a, SEVEN);
    *o++ = flag_byte<1>(a, SEVEN);
    *o++ = flag_byte<2>(a, SEVEN);
    *o++ = flag_byte<3>(a, SEVEN);
    // Unrolled, each row's field and form are constants.
#pragma GCC unroll 8
    for (const Single& s : BEFORE_MOD) *o++ = single_byte(a, s);
    const int mod = a[SA_IDLE_LINE_MOD];
    *o++ = is_unassigned(mod) ? UNASSIGNED : static_cast<uint8_t>(mod + idle_mod_bias(a[SA_IDLE_LINE_SELECT]));
#pragma GCC unroll 2
    for (const Single& s : AFTER_MOD) *o++ = single_byte(a, s);
    if (uk)
#pragma GCC unroll 2
        for (const Single& s : UK_FIELDS) *o++ = single_byte(a, s);
    o = put_packed_flags(o, t.paging_zones[p].data(), PAGING_ZONES, 6);
    o = put_packed_flags(o, t.co_group_access[p].data(), CO_GROUPS, 6);
    o = put_packed_flags(o, t.tenant_flags[p].data(), TENANT_GROUPS, 5);
    o = put_packed_flags(o, t.access_area_flags[p].data(), ACCESS_AREAS, 5);
    const int g = tenant_of(t, port);
    *o++ = offset_or_none(g ? t.tenant_groups[static_cast<size_t>(g - 1)].subattendant : -1);
    if (!start) b.bytes(spare, static_cast<int>(o - spare));
}

// Reader: the line's LineReader, or a LineCursor over the whole station data.
template <class Reader>
void decode_station(Reader& r, StationTables& t, int port, bool uk) {
    const size_t p = static_cast<size_t>(port);
    auto& a = t.station_attributes1[p];
    if (!uk) {
        // Not carried outside nation 17.
        a[SA_COS_FOR_ARS] = 0;
        a[SA_MCL_AUTHO_CODE_GRP] = 0;
    }
    if (!get_flag_byte<0>(r, a, SEVEN) || !get_flag_byte<1>(r, a, SEVEN) || !get_flag_byte<2>(r, a, SEVEN) ||
        !get_flag_byte<3>(r, a, SEVEN))
        return;
#pragma GCC unroll 8
    for (const Single& s : BEFORE_MOD)
        if (!get_single(r, a, s)) return;
    uint8_t mod;
    if (!r.byte(mod)) return;
    a[SA_IDLE_LINE_MOD] = static_cast<int16_t>(mod == UNASSIGNED ? -1 : mod - idle_mod_bias(a[SA_IDLE_LINE_SELECT]));
#pragma GCC unroll 2
    for (const Single& s : AFTER_MOD)
        if (!get_single(r, a, s)) return;
    if (uk)
#pragma GCC unroll 2
        for (const Single& s : UK_FIELDS)
            if (!get_single(r, a, s)) return;
    if (!r.packed_flags(t.paging_zones[p].data(), PAGING_ZONES, 6)) return;
    if (!r.packed_flags(t.co_group_access[p].data(), CO_GROUPS, 6)) return;
    if (!r.packed_flags(t.tenant_flags[p].data(), TENANT_GROUPS, 5)) return;
    // The station belongs to the tenant group whose flag is on (the flags were
    // just read, each 0 or 1: bit k of the word is flag k).
    const uint64_t tenants = bits_of_ones(t.tenant_flags[p].data(), TENANT_GROUPS);
    t.tenant_group[p] = tenants ? static_cast<uint8_t>(__builtin_ctzll(tenants) + 1) : NONE_BYTE;
    if (!r.packed_flags(t.access_area_flags[p].data(), ACCESS_AREAS, 5)) return;
    const int g = tenant_of(t, port);
    if (!g) return;
    TenantGroupRecord& group = t.tenant_groups[static_cast<size_t>(g - 1)];
    // The group's access area: the area flag that is on (the last, if several are).
    const uint64_t areas = bits_of_ones(t.access_area_flags[p].data(), ACCESS_AREAS);
    group.access_area = areas ? static_cast<uint8_t>(64 - __builtin_clzll(areas)) : NONE_BYTE;
    r.offset_or_none(group.subattendant, int16_t{-1});
}

void write_stations(RecordWriter& w, const RecordContext& ctx, int mode) {
    const bool uk = ctx.config.nation_code == UNITED_KINGDOM;
    const int16_t* markers = run_markers(mode, ctx.changes, &ChangeTracker::station_attrs_changed);
    const StationTables& t = ctx.db.stations;
    // All 40 attributes (also the two sent for nation 17 only), the zone,
    // group access and access area flags and the tenant group.
    auto same = [&t](int a, int b) {
        const size_t i = static_cast<size_t>(a), j = static_cast<size_t>(b);
        return t.station_attributes1[i] == t.station_attributes1[j] && t.paging_zones[i] == t.paging_zones[j] &&
               t.co_group_access[i] == t.co_group_access[j] && t.tenant_group[i] == t.tenant_group[j] &&
               t.access_area_flags[i] == t.access_area_flags[j];
    };
    w.begin_record(',');
    write_run_lines(w, station_count(ctx.config), RunIndexForm::offset,
                    [&](LineBuilder& b, int port) { encode_station(b, t, port, uk); }, same, markers);
    w.end_record();
}

void decode_stations(RecordContext& ctx, LineReader& line, int) {
    const bool uk = ctx.config.nation_code == UNITED_KINGDOM;
    read_run_data(line, RunIndexForm::offset, STATION_PORTS, station_data_size(uk),
                  [&](auto& r, int port) { decode_station(r, ctx.db.stations, port, uk); });
}

}  // namespace

void register_station_record(RecordRegistry& reg) {
    reg.set(',', {write_stations, decode_stations, ANY_CONFIG});
}

}  // namespace velda
