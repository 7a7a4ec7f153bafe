// ";": the world time table: 20 cities x 3 decimal fields of width 4 ("????"
// when empty), then 20 cities x 12 monthly temperatures as signed byte pairs.
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"

namespace velda {
namespace {

void put_field(LineBuilder& b, int32_t v) { b.decimal_or_unset(v < 0 ? WORLD_TIME_EMPTY : v, 4, WORLD_TIME_EMPTY); }

// The KSU's own adjustments would turn values this program wrote into others
// (20 into 10, 2010 into 900): a file's field is read as the decimal it is.
bool get_field(LineReader& r, int32_t& v, RecordOrigin origin) {
    return origin == RecordOrigin::ksu ? r.ksu_world_time_field(v, WORLD_TIME_EMPTY)
                                       : r.decimal_or_unset(v, 4, WORLD_TIME_EMPTY);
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
    put_guarded_line(w, b);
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
