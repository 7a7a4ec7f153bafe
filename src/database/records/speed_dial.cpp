// "-": one line per system speed bin: CO line selection, CO line, the number
// (counted) and the name, both in upper case; an empty bin is 0xFF 0x1F.
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

// The selection code as stored (the KSU's own codes go back as they came). A
// code with no byte form of its own (0, a mark, or 0xFF, which would read back
// as an empty bin) becomes the code the bin's CO line implies.
int line_kind_of(const SpeedDialTables& t, size_t i) {
    const uint8_t kind = t.bin_line_kind[i];
    if (!is_stream_mark(kind) && kind != UNASSIGNED) return kind;
    return t.bin_co_line[i] ? LINE_KIND_CO_LINE : LINE_KIND_POOL;
}

void write_speed_dial(RecordWriter& w, const RecordContext& ctx, int) {
    const SpeedDialTables& t = ctx.db.speed_dial;
    // Built through a local pointer: stores into a member builder would each
    // have to reload its size.
    uint8_t line[3 + slot_room<SPEED_NUMBER_SLOT>() + slot_room<SPEED_NAME_SLOT>()];
    static_assert(SPEED_NUMBER_SLOT < 0x7F, "the number's count is one byte");
    w.begin_record('-');
    for (size_t i = 0; i < SPEED_BINS; ++i) {
        uint8_t* p = line;
        if (slot_empty(t.bin_number[i])) {
            *p++ = UNASSIGNED;
            *p++ = 0x1F;
        } else {
            const int kind = line_kind_of(t, i);
            *p++ = static_cast<uint8_t>(kind);
            *p++ = static_cast<uint8_t>(t.bin_co_line[i] + (kind == LINE_KIND_POOL ? 33 : 31));
            const int n = put_slot_chars(p + 1, t.bin_number[i], true);
            *p = static_cast<uint8_t>(n | 0x80);
            p += 1 + n;
            p += put_slot_chars(p, t.bin_name[i], true);
        }
        w.put_guarded_line(line, static_cast<int>(p - line));
    }
    w.end_record();
}

void decode_speed_dial(RecordContext& ctx, LineReader& r, int line_index) {
    if (line_index < 0 || line_index >= SPEED_BINS) return;
    SpeedDialTables& t = ctx.db.speed_dial;
    const size_t i = static_cast<size_t>(line_index);
    uint8_t kind, co;
    if (!r.byte(kind)) return;
    if (kind == UNASSIGNED) {
        // An empty bin: no number, so nothing else of it is kept.
        t.bin_line_kind[i] = LINE_KIND_POOL;
        t.bin_co_line[i] = 0;
        t.bin_number[i].fill(0);
        t.bin_name[i].fill(0);
        return;
    }
    t.bin_line_kind[i] = kind;
    if (!r.byte(co)) return;
    const int value = co - (kind == LINE_KIND_POOL ? 33 : 31);
    t.bin_co_line[i] = static_cast<uint8_t>(value >= 0 && value <= CO_LINES ? value : 0);
    if (!get_counted_slot(r, t.bin_number[i])) return;
    get_text_slot(r, t.bin_name[i]);  // the rest of the line, empty or not
}

}  // namespace

void register_speed_dial_record(RecordRegistry& reg) {
    reg.set('-', {write_speed_dial, decode_speed_dial, ANY_CONFIG});
}

}  // namespace velda
