// ">": the Korean call-charging tables (nation 8 only), six lines. Lines 3 and
// 4 (the code tables) are handed to the writer in pieces, still one line.
#include "database/records/layout_records.h"
#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

// Bytes handed to the writer per call. It must stay above 0, because put_in_pieces steps through
// the line by it.
constexpr int PIECE = 250;

// The whole payload is guarded first, into a copy as large as a LineBuilder can hold, and only
// then cut. put_line takes the first piece and put_bytes adds the others, so 600 bytes go as 250,
// 250 and 100. With 250 bytes or fewer the loop does not run.
void put_in_pieces(RecordWriter& w, const LineBuilder& b) {
    uint8_t line[LineBuilder::CAPACITY];
    guard_payload(line, b.data(), b.size());
    const int first = b.size() < PIECE ? b.size() : PIECE;
    w.put_line(line, first);
    for (int at = first; at < b.size(); at += PIECE) {
        const int n = b.size() - at < PIECE ? b.size() - at : PIECE;
        w.put_bytes(line + at, n);
    }
}

// No count travels: all N entries are written, those equal to CHARGE_CODE_END in the unset form,
// so an entry's place in the line is its index.
template <size_t N>
void put_codes(LineBuilder& b, const std::array<ChargeCode, N>& codes) {
    for (const ChargeCode& c : codes) {
        b.decimal_or_unset(c.code, 4, CHARGE_CODE_END);
        b.marked(c.klass);
    }
}

// Stops at the first field the line cannot give; the entries after it keep the values they had.
template <size_t N>
void get_codes(LineReader& r, std::array<ChargeCode, N>& codes) {
    for (ChargeCode& c : codes)
        if (!r.decimal_or_unset(c.code, 4, CHARGE_CODE_END) || !r.marked(c.klass)) return;
}

// The order of the lines is the contract with decode_charging, which picks the table by line index
// 0 to 5. The version level changes only the first and the fifth line.
void write_charging(RecordWriter& w, const RecordContext& ctx, int) {
    const ChargingTables& t = ctx.db.charging;
    const bool level3 = ctx.config.ksu_version_level >= 3;
    LineBuilder b;
    w.begin_record('>');

    for (const auto& pair : t.dom_unit_time) b.decimal(pair[0], 4).decimal(pair[1], 4);
    if (!level3) {
        // Older KSUs take a fifth pair: the one they sent, else the fourth class again.
        const auto& fifth = t.older_fifth_unit_time;
        // Both halves must be set. A fifth pair of (-1, 30) is passed over as a whole and the
        // fourth class goes out in its place.
        const auto& pair = fifth[0] >= 0 && fifth[1] >= 0 ? fifth : t.dom_unit_time[DOM_CLASSES - 1];
        b.decimal(pair[0], 4).decimal(pair[1], 4);
    }
    put_guarded_line(w, b);

    // One builder serves all the lines, so it is emptied before each; otherwise the previous
    // line's bytes would go out again in front.
    b.clear();
    for (const auto& pair : t.isd_fee) b.decimal(pair[0], 4).decimal(pair[1], 4);
    put_guarded_line(w, b);

    b.clear();
    put_codes(b, t.dom_codes);
    put_in_pieces(w, b);
    b.clear();
    put_codes(b, t.isd_codes);
    put_in_pieces(w, b);

    b.clear();
    if (level3) {
        for (const auto& period : t.discount_times)
            for (const DiscountRange& range : period)
                b.padded_text(slot_text(range.start), 2).padded_text(slot_text(range.end), 2);
        for (int16_t rate : t.discount_rates) b.offset_or_none(rate);
        for (int16_t charge : t.dom_charge) b.decimal(charge, 3);
    } else {
        // The older layout: the first two Monday-to-Friday ranges and the first rate.
        for (int k = 0; k < 2; ++k)
            b.padded_text(slot_text(t.discount_times[0][static_cast<size_t>(k)].start), 2)
                .padded_text(slot_text(t.discount_times[0][static_cast<size_t>(k)].end), 2);
        // This layout sends the rate as a three-digit decimal, whereas level 3 uses the offset
        // form for it. The decoder has to branch on the same level.
        b.decimal(t.discount_rates[0], 3);
    }
    b.decimal(t.isd_unit_time, 3);
    b.digit_or_none(t.my_area_code);
    put_guarded_line(w, b);

    b.clear();
    for (const auto& month : t.holidays)
        for (int16_t day : month) b.marked_or_none(day);
    put_guarded_line(w, b);

    w.end_record();
}

void decode_charging(RecordContext& ctx, LineReader& r, int line_index) {
    ChargingTables& t = ctx.db.charging;
    const bool level3 = ctx.config.ksu_version_level >= 3;
    switch (line_index) {
    case 0:
        for (auto& pair : t.dom_unit_time)
            if (!r.decimal(pair[0], 4) || !r.decimal(pair[1], 4)) return;
        if (!level3) {
            // One equal to the fourth class is what an unknown fifth is sent as.
            std::array<int16_t, 2> fifth = filled<int16_t, 2>(NONE_VALUE);
            // Read into a local pair first, so a line that ends here leaves older_fifth_unit_time
            // as it was.
            if (!r.decimal(fifth[0], 4) || !r.decimal(fifth[1], 4)) return;
            // With a fourth class of (30, 60), a received (30, 60) is stored as none, and a
            // received (30, 90) is kept. A fifth stored as none follows later edits of the fourth
            // class when it is written again.
            t.older_fifth_unit_time = fifth == t.dom_unit_time[DOM_CLASSES - 1] ? filled<int16_t, 2>(NONE_VALUE) : fifth;
        }
        return;
    case 1:
        for (auto& pair : t.isd_fee)
            if (!r.decimal(pair[0], 4) || !r.decimal(pair[1], 4)) return;
        return;
    case 2: get_codes(r, t.dom_codes); return;
    case 3: get_codes(r, t.isd_codes); return;
    case 4:
        if (level3) {
            for (auto& period : t.discount_times)
                for (DiscountRange& range : period)
                    if (!get_padded_slot(r, range.start, 2) || !get_padded_slot(r, range.end, 2)) return;
            for (int16_t& rate : t.discount_rates)
                if (!r.offset_or_none(rate, int16_t{-1})) return;
            for (int16_t& charge : t.dom_charge)
                if (!r.decimal(charge, 3)) return;
        } else {
            // Only these two ranges and the first rate are set from an older line; the other
            // ranges, the other rates and dom_charge keep their values.
            for (int k = 0; k < 2; ++k) {
                DiscountRange& range = t.discount_times[0][static_cast<size_t>(k)];
                if (!get_padded_slot(r, range.start, 2) || !get_padded_slot(r, range.end, 2)) return;
            }
            if (!r.decimal(t.discount_rates[0], 3)) return;
        }
        if (!r.decimal(t.isd_unit_time, 3)) return;
        // The last field of the line, so nothing depends on whether it could be read.
        r.digit_or_none(t.my_area_code, int16_t{-1});
        return;
    case 5:
        for (auto& month : t.holidays)
            for (int16_t& day : month)
                if (!r.marked_or_none(day, int16_t{-1})) return;
        return;
    default: return;
    }
}

}  // namespace

void register_charging_record(RecordRegistry& reg) {
    reg.set('>', {write_charging, decode_charging, KOREA_ONLY});
}

}  // namespace velda
