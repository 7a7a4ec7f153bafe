// "$": the SMDR options, the numeric setting and the texts.
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

void write_smdr(RecordWriter& w, const RecordContext& ctx, int) {
    const Smdr& s = ctx.db.smdr;
    LineBuilder b;
    for (int16_t v : s.options) b.marked_or_none(v);
    b.decimal(s.numeric_setting, 6);
    // Padded rather than as stored, so a short text cannot shift the 2-character texts.
    b.padded_text(s.text, 3, true);
    for (const auto& t : s.short_texts) b.padded_text(slot_text(t), 2);
    w.begin_record('$');
    put_guarded_line(w, b);
    w.end_record();
    if (ctx.smdr_record_written) *ctx.smdr_record_written = 1;
}

void decode_smdr(RecordContext& ctx, LineReader& r, int line_index) {
    if (line_index != 0) return;
    Smdr& s = ctx.db.smdr;
    for (int16_t& v : s.options)
        if (!r.marked_or_none(v, int16_t{-1})) return;
    if (!r.decimal(s.numeric_setting, 6)) return;
    // A space in the first position is an empty text.
    if (!get_padded_slot(r, s.text, 3)) return;
    for (auto& t : s.short_texts)
        if (!get_padded_slot(r, t, 2)) return;
}

}  // namespace

void register_smdr_record(RecordRegistry& reg) {
    reg.set('$', {write_smdr, decode_smdr, ANY_CONFIG});
}

}  // namespace velda
