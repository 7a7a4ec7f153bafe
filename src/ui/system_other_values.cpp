/*
 * Converts stored system tables into the row values a screen or report shows, flattening each into
 * one array in row order and turning the stored forms of "none" into -1. The tables themselves are
 * only read.
 */
#include "ui/system_other_values.h"

#include <algorithm>
#include <cstdio>

namespace velda {

std::string smdr_numeric_text(int32_t value) {
    char digits[16];
    // The clamp keeps the text at six digits: 42 gives 000042, -5 gives 000000 and 1234567 gives
    // 999999.
    std::snprintf(digits, sizeof digits, "%06d", static_cast<int>(std::clamp<int32_t>(value, 0, 999999)));
    return digits;
}

std::array<int16_t, ATTENDANT_VALUES> attendant_values(const AttendantDid& a) {
    std::array<int16_t, ATTENDANT_VALUES> values{};
    std::copy(a.attendants.begin(), a.attendants.end(), values.begin());
    std::copy(a.digit_options.begin(), a.digit_options.end(), values.begin() + ATTENDANT_COUNT);
    std::copy(a.did_digits.begin(), a.did_digits.end(), values.begin() + ATTENDANT_COUNT + ATTENDANT_DIGIT_OPTIONS);
    for (auto& v : values)  // a port past the offset byte's range, or a stray digit, shows empty
        if (v > 222) v = -1;
    return values;
}

std::array<int16_t, SLOT_COUNT * SLOT_VALUES> slot_values(const SlotAssignment& s) {
    std::array<int16_t, SLOT_COUNT * SLOT_VALUES> values{};
    for (int i = 0; i < SLOT_COUNT * SLOT_VALUES; ++i) {
        // The quotient picks the slot, the remainder the value inside it.
        const uint8_t b = s.slots[static_cast<size_t>(i / SLOT_VALUES)][static_cast<size_t>(i % SLOT_VALUES)];
        values[static_cast<size_t>(i)] = b == NONE_BYTE ? int16_t{-1} : static_cast<int16_t>(b);
    }
    return values;
}

std::array<int16_t, MODEM_OPTION_COUNT + 1> modem_values(const ModemAssignment& m) {
    return {m.options[0] != 0 ? int16_t{1} : int16_t{0}, m.options[1], m.options[2],
            m.port == NONE_BYTE ? int16_t{-1} : m.port};
}

}  // namespace velda
