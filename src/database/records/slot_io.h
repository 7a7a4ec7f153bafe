#pragma once
// Reading texts into fixed-size slots: the slot is set whole (zero-filled),
// so equal texts compare equal whatever the slot held before.
#include <cstddef>

#include "database/record_stream.h"
#include "database/text_slot.h"

namespace velda {

template <size_t N>
bool get_padded_slot(LineReader& r, TextSlot<N>& slot, int width) {
    // The reader stores at most N-1 characters and a 0, and a line holds no
    // 0 of its own: the zero-filled copy is the slot set_slot_text would make.
    TextSlot<N> read{};
    if (!r.padded_text(read.data(), static_cast<int>(N), width)) return false;
    slot = read;
    return true;
}

template <size_t N>
bool get_counted_slot(LineReader& r, TextSlot<N>& slot) {
    // The reader stores at most N-1 characters and a 0, and a line holds no
    // 0 of its own: the zero-filled copy is the slot set_slot_text would make.
    TextSlot<N> read{};
    if (!r.counted_text(read.data(), static_cast<int>(N))) return false;
    slot = read;
    return true;
}

// The rest of the line.
template <size_t N>
bool get_text_slot(LineReader& r, TextSlot<N>& slot) {
    // The reader stores at most N-1 characters and a 0, and a line holds no
    // 0 of its own: the zero-filled copy is the slot set_slot_text would make.
    TextSlot<N> read{};
    if (!r.text(read.data(), static_cast<int>(N))) return false;
    slot = read;
    return true;
}

}  // namespace velda
