// "*": one line per run of CO lines with the same attributes 1-3, ring
// assignment and (nation 17) AC15 attributes.
#include "database/records/layout_records.h"
#include "database/records/run_lines.h"

namespace velda {
namespace {

constexpr int UNITED_KINGDOM = 17;

void put_ring(LineBuilder& b, uint8_t mode, const std::array<uint8_t, RING_BYTES>& ring) {
    b.marked_or_none(mode);
    // Ring bytes move by 32 modulo 256 and never take the 0xFF form.
    b.offsets(ring.data(), RING_BYTES);
}

bool get_ring(LineReader& r, uint8_t& mode, std::array<uint8_t, RING_BYTES>& ring) {
    if (!r.marked_or_none(mode, uint8_t{255})) return false;
    return r.offsets(ring.data(), RING_BYTES);
}

void encode_co_line(LineBuilder& b, const CoLineTables& t, int co, bool uk) {
    const size_t i = static_cast<size_t>(co);
    const auto& a1 = t.co_attributes1[i];
    const auto& a2 = t.co_attributes2[i];
    const auto& a3 = t.co_attributes3[i];
    const int16_t flags1[7] = {a1[0], a1[1], a1[2], a1[6], a1[5], a2[5], a1[8]};
    const int16_t flags2[2] = {a3[1], a3[2]};
    b.flags(flags1, 7);
    b.flags(flags2, 2);
    b.marked_or_none(a1[3]);
    b.byte(is_unassigned(a1[4]) ? UNASSIGNED : marked_byte(a1[4] - 1));
    b.marked_or_none(a1[7]);
    b.marked_or_none(a2[0]);
    b.marked_or_none(a2[1]);
    b.offset_or_none(a2[2]);
    b.marked_or_none(a2[3]);
    b.marked_or_none(a2[4]);
    b.marked_or_none(a2[6]);
    b.marked_or_none(a3[0]);
    if (uk) {
        b.marked_or_none(t.ac15_attributes[i][0]);
        b.marked_or_none(t.ac15_attributes[i][1]);
    }
    const CoRingRecord& ring = t.ring_table[i];
    put_ring(b, ring.day_hunt, ring.day_ring);
    put_ring(b, ring.night_hunt, ring.night_ring);
}

void decode_co_line(LineReader& r, CoLineTables& t, int co, bool uk) {
    const size_t i = static_cast<size_t>(co);
    auto& a1 = t.co_attributes1[i];
    auto& a2 = t.co_attributes2[i];
    auto& a3 = t.co_attributes3[i];
    uint8_t f1, f2;
    if (!r.byte(f1)) return;
    int16_t* flag_fields1[7] = {&a1[0], &a1[1], &a1[2], &a1[6], &a1[5], &a2[5], &a1[8]};
    for (int k = 0; k < 7; ++k) *flag_fields1[k] = flag_bit(f1, k) ? 1 : 0;
    if (!r.byte(f2)) return;
    a3[1] = flag_bit(f2, 0) ? 1 : 0;
    a3[2] = flag_bit(f2, 1) ? 1 : 0;
    if (!r.marked_or_none(a1[3], int16_t{-1})) return;
    uint8_t cos;
    if (!r.byte(cos)) return;
    a1[4] = static_cast<int16_t>(cos == UNASSIGNED ? -1 : (cos & 0x7F) + 1);
    if (!r.marked_or_none(a1[7], int16_t{-1})) return;
    if (!r.marked_or_none(a2[0], int16_t{-1})) return;
    if (!r.marked_or_none(a2[1], int16_t{-1})) return;
    if (!r.offset_or_none(a2[2], int16_t{-1})) return;
    if (!r.marked_or_none(a2[3], int16_t{-1})) return;
    if (!r.marked_or_none(a2[4], int16_t{-1})) return;
    if (!r.marked_or_none(a2[6], int16_t{-1})) return;
    if (!r.marked_or_none(a3[0], int16_t{-1})) return;
    if (uk) {
        if (!r.marked_or_none(t.ac15_attributes[i][0], int16_t{-1})) return;
        if (!r.marked_or_none(t.ac15_attributes[i][1], int16_t{-1})) return;
    }
    CoRingRecord& ring = t.ring_table[i];
    if (!get_ring(r, ring.day_hunt, ring.day_ring)) return;
    get_ring(r, ring.night_hunt, ring.night_ring);
}

void write_co_lines(RecordWriter& w, const RecordContext& ctx, int mode) {
    const bool uk = ctx.config.nation_code == UNITED_KINGDOM;
    const int16_t* markers = run_markers(mode, ctx.changes, &ChangeTracker::co_line_changed);
    const CoLineTables& t = ctx.db.co_lines;
    // All attribute fields, both ring assignments, and the AC15 fields where they are sent.
    auto same = [&t, uk](int a, int b) {
        const size_t i = static_cast<size_t>(a), j = static_cast<size_t>(b);
        return t.co_attributes1[i] == t.co_attributes1[j] && t.co_attributes2[i] == t.co_attributes2[j] &&
               t.co_attributes3[i] == t.co_attributes3[j] && t.ring_table[i] == t.ring_table[j] &&
               (!uk || t.ac15_attributes[i] == t.ac15_attributes[j]);
    };
    w.begin_record('*');
    write_run_lines(w, co_count(ctx.config), RunIndexForm::marked,
                    [&](LineBuilder& b, int co) { encode_co_line(b, t, co, uk); }, same, markers);
    w.end_record();
}

void decode_co_lines(RecordContext& ctx, LineReader& line, int) {
    const bool uk = ctx.config.nation_code == UNITED_KINGDOM;
    read_run_line(line, RunIndexForm::marked, CO_LINES,
                  [&](LineReader& r, int co) { decode_co_line(r, ctx.db.co_lines, co, uk); });
}

}  // namespace

void register_co_line_record(RecordRegistry& reg) {
    reg.set('*', {write_co_lines, decode_co_lines, ANY_CONFIG});
}

}  // namespace velda
