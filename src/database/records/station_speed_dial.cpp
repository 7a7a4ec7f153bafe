// "=": one line per used station speed entry (port, entry, pool record, CO
// line selection and CO line, the record's number and name), then one empty
// line. A line may hold several entries.
#include <cstddef>
#include <cstring>

#include "database/records/layout_records.h"
#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

bool used(const StationSpeedEntry& e) { return e.record >= 0 && e.record < STATION_SPEED_POOL; }

// Whether one of four entries in a row is used: their records are the even
// lanes of sixteen bytes. Most entries are not, and are passed over so.
bool any_used(const StationSpeedEntry* four) {
    static_assert(sizeof(StationSpeedEntry) == 4 && offsetof(StationSpeedEntry, record) == 0);
    using Lanes = int16_t __attribute__((vector_size(16)));
    Lanes v;
    std::memcpy(&v, four, sizeof v);
    const auto in_pool = (v >= 0) & (v < STATION_SPEED_POOL);
    return (mask_of(reinterpret_cast<Bytes16>(in_pool)).bits & 0x3333) != 0;
}

void write_station_speed(RecordWriter& w, const RecordContext& ctx, int) {
    const StationSpeedDial& s = ctx.db.station_speed;
    LineBuilder b;
    w.begin_record('=');
    static_assert(STATION_SPEED_ENTRIES % 4 == 0);
    for (size_t port = 0; port < s.entries.size(); ++port) {
        for (size_t e = 0; e < STATION_SPEED_ENTRIES; ++e) {
            if (e % 4 == 0 && !any_used(&s.entries[port][e])) {
                e += 3;
                continue;
            }
            const StationSpeedEntry& entry = s.entries[port][e];
            if (!used(entry)) continue;
            const StationSpeedRecord& rec = s.pool[static_cast<size_t>(entry.record)];
            // The selection code as stored; one that would put a 0 or a mark
            // into the line goes as POOL.
            const int kind = entry.line_kind > 0 && entry.line_kind <= 0xFF &&
                                     !is_stream_mark(static_cast<uint8_t>(entry.line_kind))
                                 ? entry.line_kind
                                 : LINE_KIND_POOL;
            b.clear();
            b.offset(static_cast<int>(port)).offset(static_cast<int>(e));
            b.decimal(entry.record, 3);
            b.byte(static_cast<uint8_t>(kind));
            b.byte(static_cast<uint8_t>(s.co_line[port][e] + 31));
            b.counted_text(rec.number, true);
            b.counted_text(rec.name, true);
            put_guarded_line(w, b);
        }
    }
    w.put_line(std::string_view{});
    w.end_record();
}

// True when the record's number and name are empty (every byte 0): six
// overlapping words over the 42 bytes after the tag.
bool texts_clear(const StationSpeedRecord& rec) {
    static_assert(offsetof(StationSpeedRecord, name) == offsetof(StationSpeedRecord, number) + SPEED_NUMBER_SLOT &&
                  SPEED_NUMBER_SLOT + SPEED_NAME_SLOT == 42);
    const auto* p = reinterpret_cast<const uint8_t*>(rec.number.data());
    return (load_word(p) | load_word(p + 8) | load_word(p + 16) | load_word(p + 24) | load_word(p + 32) |
            load_word(p + 34)) == 0;
}

// The record lists every used entry: the others are unused. A database holds
// few station speed numbers, so most of the 63 KB is clear already; only what
// is not is written (reading it is much cheaper than storing all of it anew).
void begin_station_speed(RecordContext& ctx) {
    StationSpeedDial& s = ctx.db.station_speed;
    static const decltype(s.entries) NO_ENTRIES{};
    static const decltype(s.co_line) NO_LINES{};
    if (std::memcmp(&s.entries, &NO_ENTRIES, sizeof s.entries) != 0) s.entries = NO_ENTRIES;
    if (std::memcmp(&s.co_line, &NO_LINES, sizeof s.co_line) != 0) s.co_line = NO_LINES;
    for (auto& rec : s.pool)
        if (!texts_clear(rec)) rec = StationSpeedRecord{.tag = rec.tag};
}

void decode_station_speed(RecordContext& ctx, LineReader& r, int) {
    StationSpeedDial& s = ctx.db.station_speed;
    while (!r.at_end()) {
        int port = 0, entry = 0, record = 0;
        uint8_t kind = 0, co = 0;
        TextSlot<SPEED_NUMBER_SLOT> number{};
        TextSlot<SPEED_NAME_SLOT> name{};
        if (!r.offset(port) || !r.offset(entry) || !r.decimal(record, 3) || !r.byte(kind) || !r.byte(co) ||
            !get_counted_slot(r, number) || !get_counted_slot(r, name))
            return;
        if (port < 0 || port >= static_cast<int>(s.entries.size()) || entry < 0 || entry >= STATION_SPEED_ENTRIES ||
            record < 0 || record >= STATION_SPEED_POOL)
            continue;
        const size_t p = static_cast<size_t>(port), e = static_cast<size_t>(entry);
        s.entries[p][e].record = static_cast<int16_t>(record);
        s.entries[p][e].line_kind = kind;
        s.co_line[p][e] = static_cast<uint8_t>(kind == LINE_KIND_POOL ? 0 : co - 31);
        StationSpeedRecord& rec = s.pool[static_cast<size_t>(record)];
        rec.number = number;
        rec.name = name;
    }
}

}  // namespace

void register_station_speed_record(RecordRegistry& reg) {
    reg.set('=', {write_station_speed, decode_station_speed, ANY_CONFIG, begin_station_speed});
}

}  // namespace velda
