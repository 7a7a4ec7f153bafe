#pragma once
// Hunt groups 1..30 and their access codes, read from the station group code
// slots they are given (one slot per group, in group order).
//
//   code_of_group(codes, group)       the code's decimal value; 255 for group 255, a group
//                                     outside 1..30 or a group without a code
//   group_of_code(codes, value)       the first group whose code has that value, else 255
//   group_of_code_text(codes, text)   the first group whose code equals the text, else -2
#include <span>
#include <string_view>

#include "database/code_slot.h"

namespace velda {

inline constexpr int HUNT_GROUPS = 30;

int code_of_group(std::span<const CodeSlot> codes, int group);
int group_of_code(std::span<const CodeSlot> codes, int value);
int group_of_code_text(std::span<const CodeSlot> codes, std::string_view text);

}  // namespace velda
