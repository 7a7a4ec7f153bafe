#pragma once
// Pieces the FLEX NO screens share.
//
//   draw_numbering_frame(ui, title, key_line)  the frame under "FLEXIBLE NUMBERING", the title
//                                              as its subtitle, the key line on row 25
//   ask_one_key(ui, question)                  the question as a warning; one key is read
//                                              (an extended key whole); true for "y" or "Y".
//                                              The bottom line is restored afterwards.
//   warn_for_a_while(ui, text)                 a warning for 3 seconds, the bottom line kept
//   code_of_typed(old, typed)                  what Enter stores for a typed code: the text,
//                                              or for an empty field the old slot with
//                                              first byte 255 (its old characters kept)
#include <string_view>

#include "database/code_slot.h"
#include "ui/context.h"

namespace velda {

void draw_numbering_frame(UiContext& ui, std::string_view title, std::string_view key_line);
bool ask_one_key(UiContext& ui, std::string_view question);
void warn_for_a_while(UiContext& ui, std::string_view text);
CodeSlot code_of_typed(const CodeSlot& old, std::string_view typed);

}  // namespace velda
