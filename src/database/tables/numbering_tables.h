#pragma once
// The flexible numbering plan: station numbers, feature access codes, group
// access codes and CO codes, every code a 5-byte slot (first byte 0 or 255:
// no code), and the plan-index view over all of them.
#include <array>
#include <cstdint>

#include <cstdio>

#include "database/code_slot.h"

namespace velda {

inline constexpr int FEATURE_CODE_COUNT = 38;
inline constexpr int PAGE_ZONE_CODES = 20;
inline constexpr int CALL_PARK_CODES = 19;
inline constexpr int STATION_GROUP_CODES = 30;
inline constexpr int CO_GROUP_CODES = 48;
inline constexpr int CO_LINE_CODES = 96;

inline constexpr int PLAN_STATION = 0;
inline constexpr int PLAN_PAGE_ZONE = 192;
inline constexpr int PLAN_CALL_PARK = 212;
inline constexpr int PLAN_STATION_GROUP = 231;
inline constexpr int PLAN_CO_GROUP = 261;
inline constexpr int PLAN_IND_CO = 309;
inline constexpr int PLAN_RTRV_CO = 405;
inline constexpr int PLAN_FEATURE = 501;
inline constexpr int PLAN_SIZE = 539;

struct NumberingTables {
    std::array<CodeSlot, 192> station_numbers{};                      // by port
    std::array<CodeSlot, PAGE_ZONE_CODES> page_zone_codes{};
    std::array<CodeSlot, CALL_PARK_CODES> call_park_codes{};
    std::array<CodeSlot, STATION_GROUP_CODES> station_group_codes{};
    std::array<CodeSlot, CO_GROUP_CODES> co_group_codes{};
    std::array<CodeSlot, CO_LINE_CODES> ind_co_codes{};               // by CO line index
    std::array<CodeSlot, CO_LINE_CODES> rtrv_co_codes{};
    std::array<CodeSlot, FEATURE_CODE_COUNT> feature_codes{};         // by feature 0..37
    // Every code in plan-index order, as last assembled or read.
    std::array<CodeSlot, PLAN_SIZE> numbering_plan{};
    bool operator==(const NumberingTables&) const = default;
};

// plan_slot: the slot behind plan index 0..538; nullptr outside.
// builtin_numbering_tables: station port p "100" + p, page zones "401"..,
// call park "601".., station groups "620".., CO groups "801".., CO lines
// "88nn" and "8#nn", the feature codes of the feature table; the plan buffer
// assembled from them.

namespace numbering_detail {

template <typename T>
auto slot_in(T& t, int index) -> decltype(&t.station_numbers[0]) {
    auto table = [&](auto& arr, int first) -> decltype(&t.station_numbers[0]) {
        const int k = index - first;
        return (k >= 0 && k < static_cast<int>(arr.size())) ? &arr[static_cast<size_t>(k)] : nullptr;
    };
    if (index < 0 || index >= PLAN_SIZE) return nullptr;
    if (index < PLAN_PAGE_ZONE) return table(t.station_numbers, PLAN_STATION);
    if (index < PLAN_CALL_PARK) return table(t.page_zone_codes, PLAN_PAGE_ZONE);
    if (index < PLAN_STATION_GROUP) return table(t.call_park_codes, PLAN_CALL_PARK);
    if (index < PLAN_CO_GROUP) return table(t.station_group_codes, PLAN_STATION_GROUP);
    if (index < PLAN_IND_CO) return table(t.co_group_codes, PLAN_CO_GROUP);
    if (index < PLAN_RTRV_CO) return table(t.ind_co_codes, PLAN_IND_CO);
    if (index < PLAN_FEATURE) return table(t.rtrv_co_codes, PLAN_RTRV_CO);
    return table(t.feature_codes, PLAN_FEATURE);
}

inline void number_run(CodeSlot* slots, int count, const char* format, int first) {
    char text[16];
    for (int k = 0; k < count; ++k) {
        std::snprintf(text, sizeof text, format, first + k);
        set_slot_text(slots[k], text);
    }
}

inline constexpr const char* FEATURE_DEFAULTS[FEATURE_CODE_COUNT] = {
    "3",  "43", "44",  "46", "47", "48", "49", "50", "51", "52", "53", "54", "55",  "56",  "57",  "58",  "59",  "65", "66",
    "67", "69", "7",   "89", "8##", "9", "0",  "*0", "*1", "*2", "*3", "*4", "**", "#*1", "#*2", "#*3", "#*4", "*8", "*9",
};

}  // namespace numbering_detail

inline CodeSlot* plan_slot(NumberingTables& t, int index) { return numbering_detail::slot_in(t, index); }
inline const CodeSlot* plan_slot(const NumberingTables& t, int index) { return numbering_detail::slot_in(t, index); }

// f(first plan index, slots, count) for each table, in plan-index order: a
// pass over the whole plan without finding each index's table again.
template <typename T, typename F>
void for_each_plan_table(T& t, F&& f) {
    f(PLAN_STATION, t.station_numbers.data(), static_cast<int>(t.station_numbers.size()));
    f(PLAN_PAGE_ZONE, t.page_zone_codes.data(), PAGE_ZONE_CODES);
    f(PLAN_CALL_PARK, t.call_park_codes.data(), CALL_PARK_CODES);
    f(PLAN_STATION_GROUP, t.station_group_codes.data(), STATION_GROUP_CODES);
    f(PLAN_CO_GROUP, t.co_group_codes.data(), CO_GROUP_CODES);
    f(PLAN_IND_CO, t.ind_co_codes.data(), CO_LINE_CODES);
    f(PLAN_RTRV_CO, t.rtrv_co_codes.data(), CO_LINE_CODES);
    f(PLAN_FEATURE, t.feature_codes.data(), FEATURE_CODE_COUNT);
}
static_assert(PLAN_PAGE_ZONE - PLAN_STATION == 192 && PLAN_CALL_PARK - PLAN_PAGE_ZONE == PAGE_ZONE_CODES &&
                  PLAN_STATION_GROUP - PLAN_CALL_PARK == CALL_PARK_CODES &&
                  PLAN_CO_GROUP - PLAN_STATION_GROUP == STATION_GROUP_CODES &&
                  PLAN_IND_CO - PLAN_CO_GROUP == CO_GROUP_CODES && PLAN_RTRV_CO - PLAN_IND_CO == CO_LINE_CODES &&
                  PLAN_FEATURE - PLAN_RTRV_CO == CO_LINE_CODES && PLAN_SIZE - PLAN_FEATURE == FEATURE_CODE_COUNT,
              "the tables cover the plan, each where its indices start");

inline NumberingTables builtin_numbering_tables() {
    using namespace numbering_detail;
    NumberingTables t;
    number_run(t.station_numbers.data(), 192, "%d", 100);
    number_run(t.page_zone_codes.data(), PAGE_ZONE_CODES, "%d", 401);
    number_run(t.call_park_codes.data(), CALL_PARK_CODES, "%d", 601);
    number_run(t.station_group_codes.data(), STATION_GROUP_CODES, "%d", 620);
    number_run(t.co_group_codes.data(), CO_GROUP_CODES, "%d", 801);
    number_run(t.ind_co_codes.data(), CO_LINE_CODES, "88%02d", 1);
    number_run(t.rtrv_co_codes.data(), CO_LINE_CODES, "8#%02d", 1);
    for (int f = 0; f < FEATURE_CODE_COUNT; ++f) set_slot_text(t.feature_codes[static_cast<size_t>(f)], FEATURE_DEFAULTS[f]);
    for (int i = 0; i < PLAN_SIZE; ++i) t.numbering_plan[static_cast<size_t>(i)] = *plan_slot(t, i);
    return t;
}


}  // namespace velda
