#pragma once
// Reading texts into fixed-size slots: the slot is set whole (zero-filled),
// so equal texts compare equal whatever the slot held before.
//
//   get_padded_slot(r, slot, width)    padded_text into the slot
//   get_counted_slot(r, slot)          counted_text into the slot
//   get_text_slot(r, slot)             text (the rest of the line) into the slot
// Each returns false, the slot untouched, when the line cannot give the text.
#include <cstddef>

#include "database/record_stream.h"
#include "database/text_slot.h"

namespace velda {

// At most N-1 of the characters and zeros after them: a line holds no 0 of
// its own, so this is the slot set_slot_text would make. Zero-filled first,
// then written over, straight in the slot (no copy of the slot made).
template <size_t N>
void store_slot(TextSlot<N>& slot, const uint8_t* chars, int n) {
    const int keep = n < static_cast<int>(N) - 1 ? n : static_cast<int>(N) - 1;
    slot.fill(0);
    copy_bytes(reinterpret_cast<uint8_t*>(slot.data()), chars, keep);
}

template <size_t N>
bool get_padded_slot(LineReader& r, TextSlot<N>& slot, int width) {
    const uint8_t* chars;
    int n;
    if (N == 0 || !r.padded_chars(chars, n, width)) return false;
    store_slot(slot, chars, n);
    return true;
}

template <size_t N>
bool get_counted_slot(LineReader& r, TextSlot<N>& slot) {
    const uint8_t* chars;
    int n;
    if (N == 0 || !r.counted_chars(chars, n)) return false;
    store_slot(slot, chars, n);
    return true;
}

// The rest of the line.
template <size_t N>
bool get_text_slot(LineReader& r, TextSlot<N>& slot) {
    const uint8_t* chars;
    int n;
    if (N == 0 || !r.text_chars(chars, n)) return false;
    store_slot(slot, chars, n);
    return true;
}

}  // namespace velda
