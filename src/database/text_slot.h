#pragma once
// Fixed-size text slots as the tables keep them: up to N-1 characters and a 0
// byte. Setting a slot zero-fills it, so two slots holding the same text
// compare equal byte for byte.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velda {

template <size_t N>
using TextSlot = std::array<char, N>;

// The characters before the first 0 (all N if there is none).
template <size_t N>
std::string_view slot_text(const TextSlot<N>& slot) {
    size_t n = 0;
    while (n < N && slot[n] != 0) ++n;
    return std::string_view(slot.data(), n);
}

// Stores at most N-1 characters, stopping early at a 0 byte.
template <size_t N>
void set_slot_text(TextSlot<N>& slot, std::string_view text) {
    slot.fill(0);
    const size_t n = std::min(text.size(), N - 1);
    for (size_t i = 0; i < n && text[i] != 0; ++i) slot[i] = text[i];
}

template <size_t N>
bool slot_empty(const TextSlot<N>& slot) {
    return slot[0] == 0;
}

}  // namespace velda
