#pragma once
// The SYSTEM tables whose screens are shaped by their records alone: SMDR,
// attendant/DID/date/time, slot assignment and modem assignment.
#include <array>
#include <cstdint>

#include "database/tables/fill.h"
#include "database/text_slot.h"

namespace velda {

inline constexpr int SMDR_OPTION_COUNT = 7;
inline constexpr int SMDR_SHORT_TEXTS = 5;

struct Smdr {
    std::array<int16_t, SMDR_OPTION_COUNT> options{};  // 0..127 each (marked bytes)
    int32_t numeric_setting = 0;                       // 0..999999 (6-digit field)
    TextSlot<4> text{};                                // 3 characters, upper case
    std::array<TextSlot<3>, SMDR_SHORT_TEXTS> short_texts{};  // 2 characters each
    bool operator==(const Smdr&) const = default;
};

inline constexpr int ATTENDANT_COUNT = 5;
inline constexpr int DID_TEXT_COUNT = 5;
inline constexpr int ATTENDANT_DIGIT_OPTIONS = 7;
inline constexpr int DID_DIGIT_COUNT = 10;

// The "&" record's contents in line order. digit_options are the seven digit
// values between the texts: [0] the single one, [1..4] the group of four,
// [5..6] the pair.
struct AttendantDid {
    std::array<int16_t, ATTENDANT_COUNT> attendants = filled<int16_t, ATTENDANT_COUNT>(NONE_VALUE);  // ports
    std::array<TextSlot<3>, DID_TEXT_COUNT> did_texts{};  // 2 characters each
    TextSlot<5> extra_text{};                             // the 4-character text
    std::array<int16_t, ATTENDANT_DIGIT_OPTIONS> digit_options{};  // digits 0..15
    TextSlot<7> date_text{};                              // 6 characters
    TextSlot<5> time_text{};                              // 4 characters
    std::array<int16_t, DID_DIGIT_COUNT> did_digits{};    // digits 0..15
    bool operator==(const AttendantDid&) const = default;
};

inline constexpr int SLOT_COUNT = 18;
inline constexpr int SLOT_VALUES = 2;
inline constexpr int SLOT_CARD_TYPES = 16;

// Two values per slot, 255 unassigned; card_counts is derived: how many slots
// hold each value 0..15 as their first value (recounted, never sent).
struct SlotAssignment {
    std::array<std::array<uint8_t, SLOT_VALUES>, SLOT_COUNT> slots =
        filled<std::array<uint8_t, SLOT_VALUES>, SLOT_COUNT>(filled<uint8_t, SLOT_VALUES>(NONE_BYTE));
    std::array<int16_t, SLOT_CARD_TYPES> card_counts{};
    bool operator==(const SlotAssignment&) const = default;
};

inline constexpr int MODEM_OPTION_COUNT = 3;

// options[0] is the mode flag: set, port is a station port; clear, port is a
// number 1..128. 255 means none. The start state is the built-in default,
// whose port 191 is a station port.
inline constexpr int16_t MODEM_DEFAULT_PORT = 191;
struct ModemAssignment {
    std::array<int16_t, MODEM_OPTION_COUNT> options = {1, 4, 1};
    int16_t port = MODEM_DEFAULT_PORT;
    bool operator==(const ModemAssignment&) const = default;
};

// Counts each first slot value 0..15.
inline void recount_slot_cards(SlotAssignment& s) {
    s.card_counts.fill(0);
    for (const auto& slot : s.slots)
        if (slot[0] < SLOT_CARD_TYPES) ++s.card_counts[slot[0]];
}

}  // namespace velda
