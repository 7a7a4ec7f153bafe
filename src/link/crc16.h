#pragma once
// CRC-16/ARC: reflected polynomial 0x8005 (table form 0xA001), initial value 0,
// no final XOR. A packet carries it low byte first; running the same update
// over the payload and then over the two received CRC bytes gives 0 for a
// good packet.
#include <cstddef>
#include <cstdint>

namespace velda {

uint16_t crc16_update(uint16_t crc, const uint8_t* data, size_t n);
inline uint16_t crc16(const uint8_t* data, size_t n) { return crc16_update(0, data, n); }

}  // namespace velda
