#pragma once
// The least-cost-routing tables (written and read only with nation code 17,
// kept for every nation).
#include <array>
#include <cstdint>

#include "database/tables/fill.h"
#include "database/text_slot.h"

namespace velda {

inline constexpr int LCR_OPTION_COUNT = 10;
inline constexpr int LCR_TIMER_COUNT = 3;        // MCL, route 3, route 4 delay dialing
inline constexpr int LCR_ROUTES = 3;             // MCL, ROUTE 3, ROUTE 4
inline constexpr int LCR_AUTHO_GROUPS = 10;
inline constexpr int LCR_LOOKUP_BYTES = 137;     // 0..124 second digit not zero, 125..136 zero
inline constexpr int LCR_LOOKUP_ZERO_SET = 125;
inline constexpr int ARS_TABLES = 2;
inline constexpr int ARS_ENTRIES = 40;           // 4 x 10 in entry order
inline constexpr int AC15_TABLES = 2;
inline constexpr int AC15_ENTRIES = 5;
inline constexpr int MCL_STD_ENTRIES = 60;
inline constexpr int ARS_LIST_ENTRIES = 6;
inline constexpr int ARS_LIST_VALUES = 5;

// The look-up table as the program starts: it differs from the default that
// F2 and initialisation give (420 there is 426).
constexpr std::array<uint8_t, LCR_LOOKUP_BYTES> lcr_lookup_at_start() {
    std::array<uint8_t, LCR_LOOKUP_BYTES> t{};
    auto set = [&t](int set_start, int code) {
        const int n = code - 1;
        t[static_cast<size_t>(set_start + n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
    };
    for (int code : {345, 420, 459, 800, 893, 941}) set(0, code);
    for (int code : {33, 34, 36, 37, 39, 55, 66, 77}) set(LCR_LOOKUP_ZERO_SET, code);
    return t;
}

struct LcrTables {
    std::array<int16_t, LCR_OPTION_COUNT> lcr_options{};  // 0 No, 1 Yes
    std::array<int16_t, LCR_TIMER_COUNT> lcr_timers = {5, 5, 5};
    std::array<TextSlot<4>, LCR_ROUTES> lcr_access_codes = {{{'1', '3', '1', 0}, {'1', '3', '1', 0}, {'1', '3', '1', 0}}};  // up to 3 digits
    std::array<std::array<TextSlot<11>, LCR_AUTHO_GROUPS>, LCR_ROUTES> lcr_autho_codes{};  // up to 10 digits
    // Bit sets: STD code n of a set is bit (n - 1) % 8 of byte (n - 1) / 8.
    std::array<uint8_t, LCR_LOOKUP_BYTES> lcr_lookup = lcr_lookup_at_start();
    std::array<std::array<TextSlot<5>, ARS_ENTRIES>, ARS_TABLES> ars_tables{};        // up to 4 characters
    std::array<std::array<TextSlot<17>, AC15_ENTRIES>, AC15_TABLES> ac15_tables{};    // up to 16
    std::array<std::array<TextSlot<6>, AC15_ENTRIES>, AC15_TABLES> ac15_alt_tables{};  // up to 5
    std::array<TextSlot<5>, MCL_STD_ENTRIES> mcl_std_table{};                         // up to 4 digits
    // Per entry 5 values, 255 none.
    std::array<std::array<uint8_t, ARS_LIST_VALUES>, ARS_LIST_ENTRIES> ars_list =
        filled<std::array<uint8_t, ARS_LIST_VALUES>, ARS_LIST_ENTRIES>(filled<uint8_t, ARS_LIST_VALUES>(NONE_BYTE));
    bool operator==(const LcrTables&) const = default;
};

// Codes 1..999 in the first set (the 1000th bit is never set), 1..96 in the
// zero set; any other code is in neither and is never read or written.
inline bool lcr_code_in_set(int set_start, int code) {
    return code >= 1 && code <= (set_start == LCR_LOOKUP_ZERO_SET ? 96 : 999);
}

inline bool lcr_lookup_bit(const std::array<uint8_t, LCR_LOOKUP_BYTES>& t, int set_start, int code) {
    if (!lcr_code_in_set(set_start, code)) return false;
    const int n = code - 1;
    return (t[static_cast<size_t>(set_start + n / 8)] >> (n % 8)) & 1;
}

inline void set_lcr_lookup_bit(std::array<uint8_t, LCR_LOOKUP_BYTES>& t, int set_start, int code, bool on) {
    if (!lcr_code_in_set(set_start, code)) return;
    const int n = code - 1;
    auto& b = t[static_cast<size_t>(set_start + n / 8)];
    const auto bit = static_cast<uint8_t>(1u << (n % 8));
    b = on ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

}  // namespace velda
