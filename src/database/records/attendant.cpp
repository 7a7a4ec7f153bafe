// "&": attendant ports, DID texts and digits, the date and time texts. Below
// level 3 the groups of digit values travel as nibble pairs; below level 1
// the two texts and the last ten digits are not sent.
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

// A pair whose first value is 0 and whose second is 0, 4, 5 or 7 has no byte
// of its own (it would be a 0 or a mark and cut the stream); its first value
// goes as 15 so that the second one still arrives. Every new database holds
// such pairs (its digit values are 0).
template <class T>
void put_digits(LineBuilder& b, const T* values, int count, bool nibbles) {
    if (!nibbles) {
        for (int k = 0; k < count; ++k) b.digit_or_none(values[k]);
        return;
    }
    for (int i = 0; i < count; i += 2) {
        const int hi = static_cast<int>(values[i]) & 0x0F;
        const int lo = i + 1 < count ? static_cast<int>(values[i + 1]) & 0x0F : 0;
        auto pair = static_cast<uint8_t>(hi << 4 | lo);
        if (is_stream_mark(pair)) pair |= 0xF0;
        b.byte(pair);
    }
}

// The 15 in front of a 0, 4, 5 or 7 is read as the 0 that put_digits sent
// that way, so a stored 0 comes back as 0 from a file or after a trip through
// the KSU; a real 15 there makes the same byte and comes back as 0.
template <class T>
bool get_digits(LineReader& r, T* values, int count, bool nibbles) {
    if (!nibbles) {
        for (int k = 0; k < count; ++k)
            if (!r.digit_or_none(values[k], T{-1})) return false;
        return true;
    }
    for (int i = 0; i < count; i += 2) {
        uint8_t pair;
        if (!r.byte(pair)) return false;
        const int lo = pair & 0x0F;
        const int hi = pair >> 4 == 0x0F && is_stream_mark(static_cast<uint8_t>(lo)) ? 0 : pair >> 4;
        values[i] = static_cast<T>(hi);
        if (i + 1 < count) values[i + 1] = static_cast<T>(lo);
    }
    return true;
}

void write_attendant(RecordWriter& w, const RecordContext& ctx, int with_texts) {
    const AttendantDid& a = ctx.db.attendant;
    const int level = ctx.config.ksu_version_level;
    const bool nibbles = level < 3;
    LineBuilder b;
    for (int16_t port : a.attendants) b.offset_or_none(port);
    for (const auto& t : a.did_texts) b.padded_text(slot_text(t), 2);
    b.padded_text(slot_text(a.extra_text), 4);
    b.digit_or_none(a.digit_options[0]);
    put_digits(b, &a.digit_options[1], 4, nibbles);
    b.digit_or_none(a.digit_options[5]);
    b.digit_or_none(a.digit_options[6]);
    if (level >= 1) {
        b.padded_text(with_texts ? slot_text(a.date_text) : std::string_view{}, 6);
        b.padded_text(with_texts ? slot_text(a.time_text) : std::string_view{}, 4);
        put_digits(b, a.did_digits.data(), DID_DIGIT_COUNT, nibbles);
    }
    w.begin_record('&');
    put_guarded_line(w, b);
    w.end_record();
}

void decode_attendant(RecordContext& ctx, LineReader& r, int line_index) {
    if (line_index != 0) return;
    AttendantDid& a = ctx.db.attendant;
    const int level = ctx.config.ksu_version_level;
    const bool nibbles = level < 3;
    for (int16_t& port : a.attendants)
        if (!r.offset_or_none(port, int16_t{-1})) return;
    for (auto& t : a.did_texts)
        if (!get_padded_slot(r, t, 2)) return;
    if (!get_padded_slot(r, a.extra_text, 4)) return;
    if (!r.digit_or_none(a.digit_options[0], int16_t{-1})) return;
    if (!get_digits(r, &a.digit_options[1], 4, nibbles)) return;
    if (!r.digit_or_none(a.digit_options[5], int16_t{-1})) return;
    if (!r.digit_or_none(a.digit_options[6], int16_t{-1})) return;
    if (level < 1) return;
    if (!get_padded_slot(r, a.date_text, 6)) return;
    if (!get_padded_slot(r, a.time_text, 4)) return;
    get_digits(r, a.did_digits.data(), DID_DIGIT_COUNT, nibbles);
}

}  // namespace

void register_attendant_record(RecordRegistry& reg) {
    reg.set('&', {write_attendant, decode_attendant, ANY_CONFIG});
}

}  // namespace velda
