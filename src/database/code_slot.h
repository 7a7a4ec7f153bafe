#pragma once
// A 5-byte code slot of the numbering plan: up to 4 code characters and a 0
// byte. A first byte of 0 or 255 means no code; a slot emptied with 255 may
// keep its old characters behind it.
//
//   slot_is_empty(slot)   first byte 0 or 255
//   slot_text(slot)       the characters up to the first 0, at most 4 (empty slot: as stored)
//   slot_value(slot)      the decimal value of the leading digits (0 when there are none)
//   set_slot_text(slot, text)  the first 4 characters of text and a 0 byte
#include <array>
#include <cstdint>
#include <string_view>

namespace velda {

inline constexpr int CODE_SLOT_BYTES = 5;
inline constexpr int CODE_MAX_CHARS = 4;
inline constexpr uint8_t SLOT_NO_CODE = 255;

using CodeSlot = std::array<uint8_t, CODE_SLOT_BYTES>;

inline bool slot_is_empty(const CodeSlot& slot) { return slot[0] == 0 || slot[0] == SLOT_NO_CODE; }

inline std::string_view slot_text(const CodeSlot& slot) {
    size_t n = 0;
    while (n < CODE_MAX_CHARS && slot[n] != 0) ++n;
    return {reinterpret_cast<const char*>(slot.data()), n};
}

inline int slot_value(const CodeSlot& slot) {
    int value = 0;
    for (char c : slot_text(slot)) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

inline void set_slot_text(CodeSlot& slot, std::string_view text) {
    slot.fill(0);
    for (size_t i = 0; i < text.size() && i < CODE_MAX_CHARS; ++i) slot[i] = static_cast<uint8_t>(text[i]);
}

}  // namespace velda
