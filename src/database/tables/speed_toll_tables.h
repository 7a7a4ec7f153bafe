#pragma once
// System speed dial bins and speed zones; the toll restriction tables.
#include <array>
#include <cstdint>

#include "database/tables/fill.h"
#include "database/text_slot.h"

namespace velda {

inline constexpr int SPEED_BINS = 800;  // bin number = index + 200
inline constexpr int SPEED_BIN_FIRST = 200;
inline constexpr int SPEED_NUMBER_SLOT = 25;
inline constexpr int SPEED_NAME_SLOT = 17;
inline constexpr uint8_t LINE_KIND_POOL = 31;
inline constexpr uint8_t LINE_KIND_CO_LINE = 32;
inline constexpr int SPEED_ZONES = 10;
inline constexpr int SPEED_ZONE_FIELDS = 5;

// Parallel arrays by bin index. bin_co_line 1..co_line_count, 0 none;
// bin_line_kind 32 when a CO line is set, 31 when not.
struct SpeedDialTables {
    std::array<uint8_t, SPEED_BINS> bin_co_line{};
    std::array<TextSlot<SPEED_NUMBER_SLOT>, SPEED_BINS> bin_number{};
    std::array<TextSlot<SPEED_NAME_SLOT>, SPEED_BINS> bin_name{};
    std::array<uint8_t, SPEED_BINS> bin_line_kind = filled<uint8_t, SPEED_BINS>(LINE_KIND_POOL);
    // Per zone: start bin, end bin (400..999), toll check 0/1, start port, end
    // port; -1 or 255 none.
    std::array<std::array<int16_t, SPEED_ZONE_FIELDS>, SPEED_ZONES> speed_zones =
        filled<std::array<int16_t, SPEED_ZONE_FIELDS>, SPEED_ZONES>({NONE_VALUE, NONE_VALUE, 0, NONE_VALUE, NONE_VALUE});
    bool operator==(const SpeedDialTables&) const = default;
};

inline constexpr int TOLL_CODE_SLOT = 9;  // up to 8 characters
inline constexpr int EXCEPTION_LISTS = 4;  // allow A, allow B, deny A, deny B
inline constexpr int EXCEPTION_ENTRIES = 20;
inline constexpr int CANNED_LISTS = 2;     // allow toll, deny toll
inline constexpr int CANNED_ENTRIES = 10;

// An empty text is a free entry; the records carry the stored entries in order.
struct TollTables {
    std::array<std::array<TextSlot<TOLL_CODE_SLOT>, EXCEPTION_ENTRIES>, EXCEPTION_LISTS> exception_codes{};
    std::array<std::array<TextSlot<TOLL_CODE_SLOT>, CANNED_ENTRIES>, CANNED_LISTS> canned_toll_codes{};
    bool operator==(const TollTables&) const = default;
};

}  // namespace velda
