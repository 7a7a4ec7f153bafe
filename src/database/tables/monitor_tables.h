#pragma once
// The tables that travel only over the KSU's memory monitor and live in the
// extension file: ISDN DID numbers, ACD print interval, ISDN station
// attributes. (The slot assignment also goes that way from KSU 3.0 on; it has
// a record too and lives with the system tables.)
#include <array>
#include <cstdint>

#include "database/text_slot.h"

namespace velda {

inline constexpr int ISDN_DID_ENTRIES = 10;
inline constexpr int ISDN_DID_SLOT = 11;  // 10 digit characters and a 0

struct MonitorTables {
    std::array<TextSlot<ISDN_DID_SLOT>, ISDN_DID_ENTRIES> isdn_did_numbers{};
    int16_t acd_print_interval = 0;
    // Per port: [0] ISDN Sub-Addressing, [1] LONG/SHORT CONF.; 0 No, 1 Yes.
    std::array<std::array<uint8_t, 2>, 192> isdn_options{};
    bool operator==(const MonitorTables&) const = default;
};

}  // namespace velda
