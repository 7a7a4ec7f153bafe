// "4": the whole flexible numbering plan in one line: per entry its number
// (3 digits) and its code; a code shorter than 4 characters is followed by a
// space, an empty code is one space.
#include <cstring>

#include "database/numbering_plan.h"
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"

namespace velda {
namespace {

// Each entry's number as its three digit characters, the first in the low byte.
constexpr auto ENTRY_DIGITS = [] {
    std::array<uint32_t, PLAN_SIZE> t{};
    for (int i = 0; i < PLAN_SIZE; ++i)
        t[static_cast<size_t>(i)] = static_cast<uint32_t>('0' + i / 100) | static_cast<uint32_t>('0' + i / 10 % 10) << 8 |
                                     static_cast<uint32_t>('0' + i % 10) << 16;
    return t;
}();

void write_numbering_plan(RecordWriter& w, const RecordContext& ctx, int) {
    // An entry is at most 8 bytes and goes as one word; the bytes past its end
    // are written over by the next entry's.
    uint8_t line[PLAN_SIZE * 8 + 8];
    uint8_t* o = line;
    for_each_plan_table(ctx.db.numbering, [&o](int first, const CodeSlot* slots, int count) {
        for (int k = 0; k < count; ++k) {
            const CodeSlot& slot = slots[k];
            // The characters before the slot's first 0 (none when it is empty).
            const uint64_t chars = load_bytes(slot.data(), CODE_MAX_CHARS);
            const uint64_t zero = zero_bytes(chars | ~low_bytes(CODE_MAX_CHARS));
            const int n = slot_is_empty(slot) ? 0 : zero ? first_byte_of(zero) : CODE_MAX_CHARS;
            const uint64_t entry = ENTRY_DIGITS[static_cast<size_t>(first + k)] | (chars & low_bytes(n)) << 24 |
                                   uint64_t{' '} << (24 + 8 * n);
            std::memcpy(o, &entry, sizeof entry);
            o += 3 + n + (n < CODE_MAX_CHARS ? 1 : 0);
        }
    });
    w.begin_record('4');
    w.put_guarded_line(line, static_cast<int>(o - line));
    w.end_record();
}

// The number in the low three bytes of a word: three digits, else -1 (the
// entry is not used). A byte outside "0".."9" sets a high bit in one of the
// three terms; only such a byte can borrow or carry into the next.
int entry_of(uint64_t word) {
    const uint64_t x = word & 0xFFFFFF;
    if ((x | (x + 0x464646) | (x - 0x303030)) & 0x808080) return -1;
    const uint64_t d = x - 0x303030;
    return static_cast<int>((d & 0xFF) * 100 + (d >> 8 & 0xFF) * 10 + (d >> 16));
}

void decode_numbering_plan(RecordContext& ctx, LineReader& r, int line_index) {
    if (line_index != 0) return;
    NumberingTables& t = ctx.db.numbering;
    // Entries the line does not reach keep the codes the tables hold now, not
    // whatever the buffer held when it was last filled.
    build_numbering_plan(t);
    auto store = [&t](int entry, const CodeSlot& code) {
        if (entry >= 0 && entry < PLAN_SIZE) t.numbering_plan[static_cast<size_t>(entry)] = code;
    };
    // Up to 4 characters after the digits; a space ends the code and is taken
    // with it. With a word of the line left, an entry is read from one load.
    constexpr uint64_t CODE_BYTES = 0x0080808080000000ull;  // bytes 3..6
    while (r.remaining() >= 8) {
        const uint8_t* p = r.data() + r.position();
        const uint64_t word = load_word(p);
        const uint64_t space = zero_bytes(word ^ 0x2020202020202020ull) & CODE_BYTES;
        const int n = space ? first_byte_of(space) - 3 : CODE_MAX_CHARS;
        CodeSlot code{};
        store_bytes(code.data(), word >> 24 & low_bytes(n), CODE_MAX_CHARS);
        store(entry_of(word), code);
        r.skip(3 + n + (n < CODE_MAX_CHARS ? 1 : 0));
    }
    while (const uint8_t* digits = r.take_bytes(3)) {
        CodeSlot code{};
        const uint8_t* chars = r.data() + r.position();
        const int most = r.remaining() < CODE_MAX_CHARS ? r.remaining() : CODE_MAX_CHARS;
        int n = 0;
        for (; n < most && chars[n] != ' '; ++n) code[static_cast<size_t>(n)] = chars[n];
        r.skip(n < most ? n + 1 : n);
        store(entry_of(load_bytes(digits, 3)), code);
    }
    split_numbering_plan(t);
}

}  // namespace

void register_numbering_plan_record(RecordRegistry& reg) {
    reg.set('4', {write_numbering_plan, decode_numbering_plan, ANY_CONFIG});
}

}  // namespace velda
