// ";": the world time table: 20 cities x 3 decimal fields of width 4 ("????"
// when empty), then 20 cities x 12 monthly temperatures as signed byte pairs.
#include "database/records/layout_records.h"

namespace velda {

long ksu_world_time_value(const uint8_t* field) {
    if (field[0] == '?') return -1;
    int i = field[0] > '9' ? 1 : 0;
    long v = 0;
    for (; i < 4 && field[i] >= '0' && field[i] <= '9'; ++i) v = v * 10 + (field[i] - '0');
    if (v > 10 && v % 10 == 0) v -= 10;
    if (v > 100 && (v / 10) % 10 == 0) v -= 100;
    if (v >= 1001 && v <= 1999) v -= 1000;
    return v;
}

namespace {

// What this program wrote: the field as plain decimal.
long file_world_time_value(const uint8_t* field) {
    if (field[0] == '?') return -1;
    long v = 0;
    for (int i = 0; i < 4 && field[i] >= '0' && field[i] <= '9'; ++i) v = v * 10 + (field[i] - '0');
    return v;
}

void put_field(LineBuilder& b, int32_t v) {
    if (v < 0 || v == WORLD_TIME_EMPTY) b.byte('?').byte('?').byte('?').byte('?');
    else b.decimal(v, 4);
}

bool get_field(LineReader& r, int32_t& v, RecordOrigin origin) {
    if (r.remaining() < 4) return false;
    const uint8_t* field = r.data() + r.position();
    r.skip(4);
    const long value = origin == RecordOrigin::ksu ? ksu_world_time_value(field) : file_world_time_value(field);
    v = value < 0 ? WORLD_TIME_EMPTY : static_cast<int32_t>(value);
    return true;
}

void write_world_time(RecordWriter& w, const RecordContext& ctx, int) {
    const WorldTime& t = ctx.db.world_time;
    LineBuilder b;
    for (const WorldTimeEntry& e : t.entries) {
        put_field(b, e.nation_number);
        put_field(b, e.area_number);
        put_field(b, e.time_offset);
    }
    for (const WorldTimeEntry& e : t.entries)
        for (int16_t temp : e.temperature) b.signed_pair(temp);
    w.begin_record(';');
    w.put_line(b);
    w.end_record();
}

void decode_world_time(RecordContext& ctx, LineReader& r, int line_index) {
    if (line_index != 0) return;
    WorldTime& t = ctx.db.world_time;
    for (WorldTimeEntry& e : t.entries)
        if (!get_field(r, e.nation_number, ctx.origin) || !get_field(r, e.area_number, ctx.origin) ||
            !get_field(r, e.time_offset, ctx.origin))
            return;
    for (WorldTimeEntry& e : t.entries)
        for (int16_t& temp : e.temperature)
            if (!r.signed_pair(temp)) return;
}

}  // namespace

void register_world_time_record(RecordRegistry& reg) {
    reg.set(';', {write_world_time, decode_world_time, ANY_CONFIG});
}

}  // namespace velda
