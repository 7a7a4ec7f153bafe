#pragma once
// Reading texts into fixed-size slots: the slot is set whole (zero-filled),
// so equal texts compare equal whatever the slot held before.
#include <cstddef>

#include "database/record_stream.h"
#include "database/text_slot.h"

namespace velda {

template <size_t N>
bool get_padded_slot(LineReader& r, TextSlot<N>& slot, int width) {
    char tmp[N + 1] = {};
    if (!r.padded_text(tmp, static_cast<int>(N), width)) return false;
    set_slot_text(slot, tmp);
    return true;
}

template <size_t N>
bool get_counted_slot(LineReader& r, TextSlot<N>& slot) {
    char tmp[N + 1] = {};
    if (!r.counted_text(tmp, static_cast<int>(N))) return false;
    set_slot_text(slot, tmp);
    return true;
}

// The rest of the line.
template <size_t N>
bool get_text_slot(LineReader& r, TextSlot<N>& slot) {
    char tmp[N + 1] = {};
    if (!r.text(tmp, static_cast<int>(N))) return false;
    set_slot_text(slot, tmp);
    return true;
}

}  // namespace velda
