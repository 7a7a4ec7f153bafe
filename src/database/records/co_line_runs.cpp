// "*": one line per run of CO lines with the same attributes 1-3, ring
// assignment and (nation 17) AC15 attributes.
#include "database/records/layout_records.h"
#include "database/records/run_lines.h"

namespace velda {
namespace {

constexpr int UNITED_KINGDOM = 17;

// The line data: two flag bytes, ten single values, the AC15 pair (nation
// 17), then each ring assignment: its mode and its bytes.
constexpr int co_line_data_size(bool uk) { return 2 + 10 + (uk ? 2 : 0) + 2 * (1 + RING_BYTES); }

// Ring bytes move by 32 modulo 256 and never take the 0xFF form.
uint8_t* put_ring(uint8_t* o, uint8_t mode, const std::array<uint8_t, RING_BYTES>& ring) {
    *o++ = marked_or_none(mode);
    add_to_bytes(o, ring.data(), RING_BYTES, 32);
    return o + RING_BYTES;
}

template <class Reader>
bool get_ring(Reader& r, uint8_t& mode, std::array<uint8_t, RING_BYTES>& ring) {
    if (!r.marked_or_none(mode, uint8_t{255})) return false;
    return r.offsets(ring.data(), RING_BYTES);
}

// Bit 6 - k on when value k is not 0.
template <size_t N>
uint8_t flag_byte(const int16_t (&values)[N]) {
    uint8_t b = 0x80;
    for (size_t k = 0; k < N; ++k)
        if (values[k] != 0) b |= static_cast<uint8_t>(1 << (6 - k));
    return b;
}

void encode_co_line(LineBuilder& b, const CoLineTables& t, int co, bool uk) {
    const size_t i = static_cast<size_t>(co);
    const auto& a1 = t.co_attributes1[i];
    const auto& a2 = t.co_attributes2[i];
    const auto& a3 = t.co_attributes3[i];
    // Straight into the line; into a spare buffer (then added, cut) only
    // when the line has no room left.
    uint8_t spare[co_line_data_size(true)];
    uint8_t* const start = b.extend(co_line_data_size(uk));
    uint8_t* o = start ? start : spare;
    const int16_t flags1[7] = {a1[0], a1[1], a1[2], a1[6], a1[5], a2[5], a1[8]};
    const int16_t flags2[2] = {a3[1], a3[2]};
    *o++ = flag_byte(flags1);
    *o++ = flag_byte(flags2);
    *o++ = marked_or_none(a1[3]);
    *o++ = is_unassigned(a1[4]) ? UNASSIGNED : marked_byte(a1[4] - 1);
    *o++ = marked_or_none(a1[7]);
    *o++ = marked_or_none(a2[0]);
    *o++ = marked_or_none(a2[1]);
    *o++ = offset_or_none(a2[2]);
    *o++ = marked_or_none(a2[3]);
    *o++ = marked_or_none(a2[4]);
    *o++ = marked_or_none(a2[6]);
    *o++ = marked_or_none(a3[0]);
    if (uk) {
        *o++ = marked_or_none(t.ac15_attributes[i][0]);
        *o++ = marked_or_none(t.ac15_attributes[i][1]);
    }
    const CoRingRecord& ring = t.ring_table[i];
    o = put_ring(o, ring.day_hunt, ring.day_ring);
    o = put_ring(o, ring.night_hunt, ring.night_ring);
    if (!start) b.bytes(spare, static_cast<int>(o - spare));
}

// Reader: the line's LineReader, or a LineCursor over the whole line data.
template <class Reader>
void decode_co_line(Reader& r, CoLineTables& t, int co, bool uk) {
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
    read_run_data(line, RunIndexForm::marked, CO_LINES, co_line_data_size(uk),
                  [&](auto& r, int co) { decode_co_line(r, ctx.db.co_lines, co, uk); });
}

}  // namespace

void register_co_line_record(RecordRegistry& reg) {
    reg.set('*', {write_co_lines, decode_co_lines, ANY_CONFIG});
}

}  // namespace velda
