#pragma once
// Default member initialisers for fixed-size tables: every element the same,
// or every row the same.
#include <array>
#include <cstddef>
#include <cstdint>

namespace velda {

// The "not assigned" forms of the tables: one byte 255, a 16-bit value -1.
inline constexpr uint8_t NONE_BYTE = 255;
inline constexpr int16_t NONE_VALUE = -1;

template <typename T, size_t N>
constexpr std::array<T, N> filled(const T& value) {
    std::array<T, N> a{};
    for (auto& e : a) e = value;
    return a;
}

}  // namespace velda
