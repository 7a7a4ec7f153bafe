#pragma once
// The CO line tables, 96 rows each whatever co_line_count says: attributes
// 1-3, ring assignment and the AC15 attributes (meaningful for nation 17).
#include <array>
#include <cstdint>

#include "database/tables/fill.h"

namespace velda {

inline constexpr int CO_LINES = 96;
inline constexpr int CO_ATTR1_FIELDS = 9;
inline constexpr int CO_ATTR2_FIELDS = 7;
inline constexpr int CO_ATTR3_FIELDS = 3;
inline constexpr int AC15_FIELDS = 2;
inline constexpr int RING_BYTES = 96;   // 192 ports, two nibbles a byte
inline constexpr uint8_t RING_NONE = 15;  // nibble: the station does not ring

// One CO line's ring assignment. *_hunt: 0 ring stations, 1..30 a hunt group.
// *_ring: port p in byte p / 2, high nibble for even p; 0..9 ring digit, 15
// no ring. A hunt group assigned through a member station puts that station's
// port in byte 0 instead.
struct CoRingRecord {
    uint8_t day_hunt = 0;
    std::array<uint8_t, RING_BYTES> day_ring = filled<uint8_t, RING_BYTES>(0xFF);
    uint8_t night_hunt = 0;
    std::array<uint8_t, RING_BYTES> night_ring = filled<uint8_t, RING_BYTES>(0xFF);
    bool operator==(const CoRingRecord&) const = default;
};

struct CoLineTables {
    // Column values (choice index, digit or number) per CO line index 0..95.
    std::array<std::array<int16_t, CO_ATTR1_FIELDS>, CO_LINES> co_attributes1{};
    std::array<std::array<int16_t, CO_ATTR2_FIELDS>, CO_LINES> co_attributes2{};
    std::array<std::array<int16_t, CO_ATTR3_FIELDS>, CO_LINES> co_attributes3{};
    std::array<CoRingRecord, CO_LINES> ring_table{};
    std::array<std::array<int16_t, AC15_FIELDS>, CO_LINES> ac15_attributes{};
    bool operator==(const CoLineTables&) const = default;
};

// Ports outside 0..191 have no nibble: they read as "no ring" and are not written.
inline int ring_nibble(const std::array<uint8_t, RING_BYTES>& ring, int port) {
    if (port < 0 || port >= 2 * RING_BYTES) return RING_NONE;
    const uint8_t b = ring[static_cast<size_t>(port / 2)];
    return (port % 2 == 0) ? (b >> 4) : (b & 0x0F);
}

inline void set_ring_nibble(std::array<uint8_t, RING_BYTES>& ring, int port, int code) {
    if (port < 0 || port >= 2 * RING_BYTES) return;
    uint8_t& b = ring[static_cast<size_t>(port / 2)];
    const auto c = static_cast<uint8_t>(code & 0x0F);
    b = (port % 2 == 0) ? static_cast<uint8_t>((b & 0x0F) | (c << 4)) : static_cast<uint8_t>((b & 0xF0) | c);
}

}  // namespace velda
