/*
 * Computes a reflected CRC-16 a byte at a time from a table built at compile time; the running
 * value goes in and comes back, so data may be fed in pieces.
 */
#include "link/crc16.h"

#include <array>

namespace velda {

namespace {
constexpr std::array<uint16_t, 256> make_table() {
    std::array<uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t c = static_cast<uint16_t>(i);
        // One step per bit: entry 1 becomes 0xC0C1.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
        t[i] = c;
    }
    return t;
}
constexpr std::array<uint16_t, 256> TABLE = make_table();
}  // namespace

uint16_t crc16_update(uint16_t crc, const uint8_t* data, size_t n) {
    for (size_t i = 0; i < n; ++i) crc = static_cast<uint16_t>((crc >> 8) ^ TABLE[(crc ^ data[i]) & 0xFF]);
    return crc;
}

}  // namespace velda
