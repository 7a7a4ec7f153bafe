/*
 * Decides whether a code may be given by searching the numbering plan for a holder whose code it
 * equals, begins or continues. The search runs through ports, then tables, then features and stops
 * at the first clash, so the order settles who is named. What it returns is a plan index, and the
 * message functions turn that index into a port number, a feature's name or a table's name.
 * Nothing here changes the plan; storing the code is left to the caller.
 */
#include "editors/numbering/numbering_lookups.h"

#include <span>

#include "texts/numbering_texts.h"

namespace velda {

namespace {

// A stored code and a candidate conflict when one begins with the other.
bool codes_conflict(const CodeSlot& stored, std::string_view code) {
    // Must come first: starts_with is true for an empty text, so a slot without a code could clash
    // with whatever is typed.
    if (slot_is_empty(stored)) return false;
    const std::string_view held = slot_text(stored);
    // Both directions count: a held "12" clashes with "1", "12" and "123", but not with "13".
    return held.starts_with(code) || code.starts_with(held);
}

// A group or CO table ends, for the check, at its first slot of the 255 form.
bool table_conflicts(std::span<const CodeSlot> table, std::string_view code) {
    for (const CodeSlot& slot : table) {
        if (slot[0] == SLOT_NO_CODE) return false;
        if (codes_conflict(slot, code)) return true;
    }
    return false;
}

// Pairs a table with its first plan index, which serves both to skip the table being generated and
// to name it in the result.
struct ScannedTable {
    int first;
    std::span<const CodeSlot> (*slots)(const NumberingTables&);
};

// The order in which the tables are searched, which decides who is named
// when a code clashes with more than one.
constexpr ScannedTable SCANNED_TABLES[] = {
    {PLAN_PAGE_ZONE, [](const NumberingTables& t) { return std::span<const CodeSlot>(t.page_zone_codes); }},
    {PLAN_STATION_GROUP, [](const NumberingTables& t) { return std::span<const CodeSlot>(t.station_group_codes); }},
    {PLAN_CO_GROUP, [](const NumberingTables& t) { return std::span<const CodeSlot>(t.co_group_codes); }},
    {PLAN_IND_CO, [](const NumberingTables& t) { return std::span<const CodeSlot>(t.ind_co_codes); }},
    {PLAN_RTRV_CO, [](const NumberingTables& t) { return std::span<const CodeSlot>(t.rtrv_co_codes); }},
    {PLAN_CALL_PARK, [](const NumberingTables& t) { return std::span<const CodeSlot>(t.call_park_codes); }},
};

// Features 36 and 37 may repeat the codes of features 0 and 1 (not the reverse).
constexpr int SHARED_FEATURE_OFFSET = 36;

const char* table_name(int first) {
    switch (first) {
    case PLAN_PAGE_ZONE: return text::PAGE_ZONE_NAME;
    case PLAN_CALL_PARK: return text::CALL_PARK_NAME;
    case PLAN_STATION_GROUP: return text::STATION_GROUP_NAME;
    case PLAN_CO_GROUP: return text::CO_GROUP_NAME;
    case PLAN_IND_CO: return text::IND_CO_NAME;
    case PLAN_RTRV_CO: return text::RTRV_CO_NAME;
    default: return "";
    }
}

}  // namespace

CodeConflict find_code_conflict(const NumberingTables& t, int self, std::string_view code) {
    // The cast matters where char is signed: the byte 255 would read as -1 there and not equal
    // SLOT_NO_CODE.
    if (code.empty() || static_cast<uint8_t>(code[0]) == SLOT_NO_CODE) return {};
    for (int p = 0; p < static_cast<int>(t.station_numbers.size()); ++p)
        if (p != self && codes_conflict(t.station_numbers[static_cast<size_t>(p)], code)) return {p};
    for (const ScannedTable& table : SCANNED_TABLES)
        if (table.first != self && table_conflicts(table.slots(t), code)) return {table.first};
    for (int f = 0; f < FEATURE_CODE_COUNT; ++f) {
        const int index = PLAN_FEATURE + f;
        // For feature 36 self is 501 + 36 = 537, so feature 0 at 501 is skipped; giving a code to
        // feature 0 still compares it with feature 36.
        if (index == self || index + SHARED_FEATURE_OFFSET == self) continue;
        if (codes_conflict(t.feature_codes[static_cast<size_t>(f)], code)) return {index};
    }
    return {};
}

CodeConflict find_code_conflict(const NumberingTables& t, int self, const CodeSlot& code) {
    // The first byte is tested before the text is taken, because a slot of the 255 form still
    // carries its old characters.
    if (code[0] == SLOT_NO_CODE) return {};
    return find_code_conflict(t, self, slot_text(code));
}

std::string conflict_holder_text(CodeConflict c) {
    if (c.is_station()) return "(" + std::to_string(c.port()) + text::TH_PORT + ")";
    if (c.is_feature()) return text::FEATURE_NAMES[c.feature()];
    return table_name(c.with);
}

std::string conflict_message(CodeConflict c) { return text::SAME_CODE_WITH + conflict_holder_text(c); }

std::string_view group_code_text(const NumberingTables& t, int group) {
    if (group < 1 || group > STATION_GROUP_CODES) return {};
    const CodeSlot& slot = t.station_group_codes[static_cast<size_t>(group - 1)];
    return slot_is_empty(slot) ? std::string_view{} : slot_text(slot);
}

}  // namespace velda
