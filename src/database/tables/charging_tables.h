#pragma once
// The Korean call charging ("singular") tables; written and read only with
// nation code 8, kept for every nation.
#include <array>
#include <cstdint>

#include "database/tables/fill.h"
#include "database/text_slot.h"

namespace velda {

inline constexpr int HOLIDAY_MONTHS = 12;
inline constexpr int HOLIDAYS_PER_MONTH = 6;
inline constexpr int DOM_CLASSES = 4;
inline constexpr int ISD_CLASSES = 8;  // shown 11..18
inline constexpr int DOM_CODE_COUNT = 150;
inline constexpr int ISD_CODE_COUNT = 190;
inline constexpr int DISCOUNT_PERIODS = 3;  // Monday to Friday, Saturday, Sunday
inline constexpr int DISCOUNT_RANGES = 3;
inline constexpr int16_t CHARGE_CODE_END = 9999;

// code ascending, 9999 ends the list; klass 0..4 domestic, 10..18 international.
struct ChargeCode {
    int16_t code = CHARGE_CODE_END;
    uint8_t klass = 0;
    bool operator==(const ChargeCode&) const = default;
};

// start and end hour as two-character texts "00".."24".
struct DiscountRange {
    TextSlot<3> start{};
    TextSlot<3> end{};
    bool operator==(const DiscountRange&) const = default;
};

struct ChargingTables {
    std::array<std::array<int16_t, HOLIDAYS_PER_MONTH>, HOLIDAY_MONTHS> holidays =
        filled<std::array<int16_t, HOLIDAYS_PER_MONTH>, HOLIDAY_MONTHS>(filled<int16_t, HOLIDAYS_PER_MONTH>(NONE_VALUE));
    int16_t my_area_code = 2;  // 2, 42, 51, 53, 62 or 64
    std::array<std::array<int16_t, 2>, DOM_CLASSES> dom_unit_time{};  // 100 ms; normal, discount
    std::array<int16_t, DOM_CLASSES> dom_charge{};                    // won per unit
    int16_t isd_unit_time = 60;                                       // seconds, 1..999
    std::array<std::array<int16_t, 2>, ISD_CLASSES> isd_fee{};        // basic, additional
    std::array<ChargeCode, DOM_CODE_COUNT> dom_codes{};
    std::array<ChargeCode, ISD_CODE_COUNT> isd_codes{};
    std::array<std::array<DiscountRange, DISCOUNT_RANGES>, DISCOUNT_PERIODS> discount_times{};
    std::array<int16_t, DISCOUNT_PERIODS> discount_rates{};  // percent
    // The fifth unit-time pair a KSU below level 3 sends, which no editor
    // shows: kept as it came, so a download and an upload leave it alone.
    // -1 while none other than the fourth class has arrived; the fourth class
    // goes in its place.
    std::array<int16_t, 2> older_fifth_unit_time = filled<int16_t, 2>(NONE_VALUE);
    bool operator==(const ChargingTables&) const = default;
};

}  // namespace velda
