#pragma once
// The resting form of a field, and the edit buffer while it is typed.
//
//   blank_field(ui, row, column, width)                 colour 6, width blanks
//   show_edit_buffer(ui, row, column, text, width)      colour 7, width blanks, then the text
//   show_long_value(ui, value, width, brackets)         "[value   ]" at the cursor; 0000FFFFh/-1 empty
//   show_short_value(ui, value, width, brackets)        the same for unsigned 16-bit, FFFFh empty
//   show_digit(ui, value, brackets)                     "<d>" at the cursor; 255 (or -1) blank
//   show_choice(ui, row, column, index, width, texts, colour_offset, brackets)
//                                                       "(text)" from column - 1
//   show_number_at(ui, value, column, row, width)       width blanks, the number unless -1;
//                                                       cursor just after the number
//   put_blanks(ui, n)                                   n blanks at the cursor, current colour
//
// Rows and columns are relative to the current window; brackets = 0 prints blanks instead.
#include <cstdint>
#include <string_view>

#include "ui/context.h"

namespace velda {

void put_blanks(UiContext& ui, int n);
void blank_field(UiContext& ui, int row, int column, int width);
void show_edit_buffer(UiContext& ui, int row, int column, std::string_view text, int width);
void show_long_value(UiContext& ui, int32_t value, int width, int brackets);
void show_short_value(UiContext& ui, uint16_t value, int width, int brackets);
void show_digit(UiContext& ui, int value, int brackets);
void show_choice(UiContext& ui, int row, int column, int index, int width, const char* const* texts,
                 int colour_offset, int brackets);
void show_number_at(UiContext& ui, int value, int column, int row, int width);

}  // namespace velda
