#pragma once
// The SYSTEM menu's tables: timers and feature options, hunt groups,
// executive/secretary pairs, authorization codes, external control contacts,
// ACNR tone cadences and world time.
#include <array>
#include <cstdint>

#include "database/tables/fill.h"
#include "database/text_slot.h"

namespace velda {

inline constexpr int TIMER_COUNT = 43;
inline constexpr int FEATURE_OPTION_COUNT = 31;

// Values only: the editors' row descriptors (labels, kinds, ranges) are
// constants of their screens; the default column is in SystemConfig.
struct TimerOptions {
    std::array<int16_t, TIMER_COUNT> timers{};                    // row order
    std::array<int16_t, FEATURE_OPTION_COUNT> feature_options{};  // row order, choice index or digit
    bool operator==(const TimerOptions&) const = default;
};

inline constexpr int HUNT_GROUP_COUNT = 30;
inline constexpr int HUNT_MEMBER_COUNT = 64;
inline constexpr int HUNT_ATTRIBUTE_COUNT = 17;

struct HuntMember {
    int16_t port = NONE_VALUE;     // station port 0..191, -1 empty slot
    int16_t priority = 0;          // the member's extra value (UCD types 3 and 8 send it); -1 after initialisation
    bool operator==(const HuntMember&) const = default;
};

// One group: hunt_type 0 none, 1..12; attributes A0..A16 in the type's row
// order, rows beyond the type's count unused. A destination row holds a port
// (after "Sta") or a group number 1..30 (after "Grp"), -1 when empty.
struct HuntGroup {
    int16_t hunt_type = 0;
    std::array<HuntMember, HUNT_MEMBER_COUNT> members{};
    std::array<int16_t, HUNT_ATTRIBUTE_COUNT> attributes = filled<int16_t, HUNT_ATTRIBUTE_COUNT>(NONE_VALUE);
    bool operator==(const HuntGroup&) const = default;
};

struct HuntGroups {
    std::array<HuntGroup, HUNT_GROUP_COUNT> groups{};  // group number = index + 1
    bool operator==(const HuntGroups&) const = default;
};

inline constexpr int EXEC_SECRETARY_PAIRS = 24;

struct ExecSecretaryPair {
    int16_t executive = NONE_VALUE;  // station ports, -1 empty
    int16_t secretary = NONE_VALUE;
    bool operator==(const ExecSecretaryPair&) const = default;
};

struct ExecSecretary {
    std::array<ExecSecretaryPair, EXEC_SECRETARY_PAIRS> pairs{};
    bool operator==(const ExecSecretary&) const = default;
};

inline constexpr int AUTH_CODE_COUNT = 600;
inline constexpr int AUTH_CODE_SLOT = 7;

// Slot k is code k + 1 on screen: a 0-terminated text of 5 dial digits, or
// empty (first byte 0).
struct AuthCodes {
    std::array<TextSlot<AUTH_CODE_SLOT>, AUTH_CODE_COUNT> codes{};
    bool operator==(const AuthCodes&) const = default;
};

inline constexpr int EXT_CONTACT_COUNT = 6;

struct ExtContact {
    int16_t contact_type = NONE_VALUE;  // 0 LBC, 1 DOOR, 2 EXT1, 3 EXT2, -1 not assigned
    int16_t contact_port = NONE_VALUE;  // type 0 only: the station port, -1 none
    bool operator==(const ExtContact&) const = default;
};

struct ExtContacts {
    std::array<ExtContact, EXT_CONTACT_COUNT> contacts{};
    bool operator==(const ExtContacts&) const = default;
};

inline constexpr int ACNR_CADENCE_COUNT = 8;

struct AcnrCadences {
    std::array<int16_t, ACNR_CADENCE_COUNT> cadences{};  // row order, 0..255
    bool operator==(const AcnrCadences&) const = default;
};

inline constexpr int WORLD_TIME_CITIES = 20;
inline constexpr int WORLD_TIME_MONTHS = 12;
// nation_number and area_number hold this when empty (shown blank).
inline constexpr int32_t WORLD_TIME_EMPTY = 0x0000FFFF;

struct WorldTimeEntry {
    int32_t nation_number = WORLD_TIME_EMPTY;  // 0..999
    int32_t area_number = WORLD_TIME_EMPTY;    // 0..9999
    int32_t time_offset = 0;                   // 0..23
    std::array<int16_t, WORLD_TIME_MONTHS> temperature{};  // months 1..12, -99..127
    bool operator==(const WorldTimeEntry&) const = default;
};

struct WorldTime {
    std::array<WorldTimeEntry, WORLD_TIME_CITIES> entries{};  // shown 00..19
    bool operator==(const WorldTime&) const = default;
};

}  // namespace velda
