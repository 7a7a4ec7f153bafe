// "4": the whole flexible numbering plan in one line: per entry its number
// (3 digits) and its code; a code shorter than 4 characters is followed by a
// space, an empty code is one space.
#include "database/numbering_plan.h"
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"

namespace velda {
namespace {

void write_numbering_plan(RecordWriter& w, const RecordContext& ctx, int) {
    const NumberingPlan plan = assemble_numbering_plan(ctx.db.numbering);
    LineBuilder b;
    for (int i = 0; i < PLAN_SIZE; ++i) {
        const CodeSlot& slot = plan[static_cast<size_t>(i)];
        b.decimal(i, 3);
        const std::string_view code = slot_is_empty(slot) ? std::string_view{} : slot_text(slot);
        // slot_text stops at the first 0: the characters go as they are.
        b.bytes(reinterpret_cast<const uint8_t*>(code.data()), static_cast<int>(code.size()));
        if (code.size() < CODE_MAX_CHARS) b.byte(' ');
    }
    w.begin_record('4');
    put_guarded_line(w, b);
    w.end_record();
}

void decode_numbering_plan(RecordContext& ctx, LineReader& r, int line_index) {
    if (line_index != 0) return;
    NumberingTables& t = ctx.db.numbering;
    // Entries the line does not reach keep the codes the tables hold now, not
    // whatever the buffer held when it was last filled.
    build_numbering_plan(t);
    while (const uint8_t* digits = r.take_bytes(3)) {
        // Three digits, else the entry is not used.
        int entry = 0;
        for (int k = 0; k < 3; ++k) {
            const uint8_t c = digits[k];
            entry = c >= '0' && c <= '9' && entry >= 0 ? entry * 10 + (c - '0') : -1;
        }
        // Up to 4 characters; a space ends the code and is taken with it.
        CodeSlot code{};
        const uint8_t* chars = r.data() + r.position();
        const int most = r.remaining() < CODE_MAX_CHARS ? r.remaining() : CODE_MAX_CHARS;
        int n = 0;
        for (; n < most && chars[n] != ' '; ++n) code[static_cast<size_t>(n)] = chars[n];
        r.skip(n < most ? n + 1 : n);
        if (entry >= 0 && entry < PLAN_SIZE) t.numbering_plan[static_cast<size_t>(entry)] = code;
    }
    split_numbering_plan(t);
}

}  // namespace

void register_numbering_plan_record(RecordRegistry& reg) {
    reg.set('4', {write_numbering_plan, decode_numbering_plan, ANY_CONFIG});
}

}  // namespace velda
