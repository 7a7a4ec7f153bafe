#pragma once
// Field editors: each edits one value in place at (column, row) of the current
// window and returns the key code that ended it. Only Enter (5) stores into the
// value; Tab (11), ESC (14) and the listed extended keys leave it as it was.
// Any other key beeps and editing goes on.
//
//   edit_number(ui, row, column, value, width, allowed, byte_sized)   16-bit signed, digits and "-"
//   edit_long(ui, row, column, value, width, allowed)                 32-bit, digits
//   edit_unsigned(ui, row, column, value, width, allowed)             16-bit unsigned, digits
//   edit_text(ui, row, column, text, width, char_class, allowed, extra)
//                                text in a buffer of width + 1 bytes, class of char_class.h
//                                plus the characters of `extra`
//   edit_choice(ui, row, column, value, first, last, width, texts, allowed)
//                                Space steps first..last, wrapping; shown "(text)" from column - 1
//   edit_digit(ui, row, column, value, first, last, allowed)
//                                Space steps first..last, a digit key sets the digit
//   edit_field(ui, row, column, value, kind, first, last, width, texts, allowed, stations, byte_sized)
//                                FIELD_CHOICE, FIELD_DIGIT, FIELD_STATION (value is a port, typed
//                                as its number through `stations` by edit_station, unchecked:
//                                -2 for a number no station has, the caller judges),
//                                FIELD_NUMBER; any other kind
//                                reads one key: Enter/Tab/ESC as 5/11/14, a printable character as
//                                itself, an extended key as its code
//
// The number editors start from the value's text; the first typed character
// replaces it, a first Backspace edits it. Empty values: -1 (and 255 when
// byte_sized) on input, FFFFh for edit_unsigned, 0000FFFFh or -1 for edit_long;
// Enter on an empty buffer stores -1 (FFFFh, 0000FFFFh). Typed numbers beyond
// the value's type saturate at its limits.
#include <cstdint>

#include "ui/context.h"
#include "ui/keys.h"
#include "ui/station_index.h"

namespace velda {

inline constexpr int FIELD_CHOICE = 1;
inline constexpr int FIELD_DIGIT = 2;
inline constexpr int FIELD_STATION = 3;
inline constexpr int FIELD_NUMBER = 4;

inline constexpr int32_t LONG_EMPTY = 0x0000FFFF;

[[nodiscard]] int edit_number(UiContext& ui, int row, int column, int16_t& value, int width, KeyList allowed,
                              bool byte_sized = false);
[[nodiscard]] int edit_long(UiContext& ui, int row, int column, int32_t& value, int width, KeyList allowed);
[[nodiscard]] int edit_unsigned(UiContext& ui, int row, int column, uint16_t& value, int width,
                                KeyList allowed);
[[nodiscard]] int edit_text(UiContext& ui, int row, int column, char* text, int width, int char_class,
                            KeyList allowed, const char* extra = nullptr);
[[nodiscard]] int edit_choice(UiContext& ui, int row, int column, int16_t& value, int first, int last,
                              int width, const char* const* texts, KeyList allowed);
[[nodiscard]] int edit_digit(UiContext& ui, int row, int column, int16_t& value, int first, int last,
                             KeyList allowed);
[[nodiscard]] int edit_field(UiContext& ui, int row, int column, int16_t& value, int kind, int first,
                             int last, int width, const char* const* texts, KeyList allowed,
                             const StationIndex* stations = nullptr, bool byte_sized = false);

}  // namespace velda
