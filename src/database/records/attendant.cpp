// "&": attendant ports, DID texts and digits, the date and time texts. Below
// level 3 the groups of digit values travel as nibble pairs; below level 1
// the two texts and the last ten digits are not sent.
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

// Level 3 sends each digit value as a digit byte, lower levels two to a byte.
template <class T>
void put_digits(LineBuilder& b, const T* values, int count, bool nibbles) {
    if (nibbles) {
        b.nibble_pairs(values, count);
        return;
    }
    for (int k = 0; k < count; ++k) b.digit_or_none(values[k]);
}

template <class T>
bool get_digits(LineReader& r, T* values, int count, bool nibbles) {
    if (nibbles) return r.nibble_pairs(values, count);
    for (int k = 0; k < count; ++k)
        if (!r.digit_or_none(values[k], T{-1})) return false;
    return true;
}

void write_attendant(RecordWriter& w, const RecordContext& ctx, int with_texts) {
    const AttendantDid& a = ctx.db.attendant;
    const int level = ctx.config.ksu_version_level;
    const bool nibbles = level < 3;
    LineBuilder b;
    for (int16_t port : a.attendants) b.offset_or_none(port);
    for (const auto& t : a.did_texts) b.padded_text(t, 2);
    b.padded_text(a.extra_text, 4);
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
