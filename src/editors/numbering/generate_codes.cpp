#include "editors/numbering/generate_codes.h"

#include <string>
#include <string_view>

#include "editors/numbering/numbering_screen_parts.h"
#include "ui/screen.h"

namespace velda {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The rest of a range's end read as a number; -1 when it is not all digits.
int value_of(std::string_view digits) {
    int v = 0;
    for (char c : digits) {
        if (!is_digit(c)) return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// v in exactly `width` digits: "0".."9" for a one-character rest, "00".."99"
// for two, "000".."999" for three; an equal-ended range has no rest and gives
// its code alone. The width is the rest's, not the value's, so every code of a
// range has its ends' length: "050-149" gives 050..149, where two digits would
// start it as 50 and change the length in mid-range.
std::string suffix_of(int v, size_t width) {
    std::string s = std::to_string(v);
    if (width == 0) return {};
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

bool usable(const CodeTableSpec& table, size_t length, size_t prefix) {
    if (length > static_cast<size_t>(CODE_MAX_CHARS)) return false;
    if (length == 3 && prefix == 0 && table.three_chars_need_prefix) return false;
    if (length == 4 && prefix < 2) return false;
    return true;
}

}  // namespace

GenerateResult generate_codes(NumberingTables& t, const CodeTableSpec& table, const CodeRangeTable& ranges) {
    GenerateResult result;
    CodeSlot* slots = plan_slot(t, table.first_plan_index);
    if (slots == nullptr) return result;
    for (const CodeRange& r : ranges) {
        if (r.first[0] == SLOT_NO_CODE || result.filled >= table.slots) break;
        if (r.last[0] == SLOT_NO_CODE) {
            ++result.filled;
            continue;
        }
        const std::string_view low_end = slot_text(r.first), high_end = slot_text(r.last);
        size_t prefix = 0;
        while (prefix < low_end.size() && prefix < high_end.size() && low_end[prefix] == high_end[prefix]) ++prefix;
        const int low = value_of(low_end.substr(prefix)), high = value_of(high_end.substr(prefix));
        if (low_end.size() != high_end.size() || !usable(table, low_end.size(), prefix) || low < 0 || high < 0) {
            result.end = GenerateEnd::unusable_range;
            return result;
        }
        const std::string head(low_end.substr(0, prefix));
        for (int v = low; v <= high && result.filled < table.slots; ++v) {
            const std::string code = head + suffix_of(v, low_end.size() - prefix);
            const CodeConflict c = find_code_conflict(t, table.first_plan_index, code);
            if (c.found()) {
                result.end = GenerateEnd::conflict;
                result.conflict = c;
                return result;
            }
            set_slot_text(slots[result.filled++], code);
        }
        if (high < table.emptying_limit)
            for (int k = result.filled; k < table.slots; ++k) slots[k][0] = SLOT_NO_CODE;
    }
    return result;
}

void show_generate_result(UiContext& ui, const GenerateResult& result) {
    switch (result.end) {
    case GenerateEnd::complete: return;
    case GenerateEnd::conflict:
        warn_for_a_while(ui, conflict_message(result.conflict));
        return;
    case GenerateEnd::unusable_range: error_invalid_input(ui); return;
    }
}

}  // namespace velda
