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
    int kept = 0;
    if (!r.padded_text(tmp, static_cast<int>(N), width, &kept)) return false;
    set_slot_text(slot, std::string_view(tmp, static_cast<size_t>(kept)));
    return true;
}

template <size_t N>
bool get_counted_slot(LineReader& r, TextSlot<N>& slot) {
    char tmp[N + 1] = {};
    int kept = 0;
    if (!r.counted_text(tmp, static_cast<int>(N), &kept)) return false;
    set_slot_text(slot, std::string_view(tmp, static_cast<size_t>(kept)));
    return true;
}

// The rest of the line.
template <size_t N>
bool get_text_slot(LineReader& r, TextSlot<N>& slot) {
    char tmp[N + 1] = {};
    int kept = 0;
    if (!r.text(tmp, static_cast<int>(N), &kept)) return false;
    set_slot_text(slot, std::string_view(tmp, static_cast<size_t>(kept)));
    return true;
}

}  // namespace velda
