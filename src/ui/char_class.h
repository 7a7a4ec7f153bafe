#pragma once
// Character classes of typed text:
//   CLASS_DIGITS 0 = 0-9, CLASS_DIAL 1 = 0-9 * #, CLASS_LETTERS 2 = A-Z a-z,
//   CLASS_ALNUM 3 = letters and digits.
// char_in_class(c, class) is non-zero when c belongs to the class (unknown class: never).

namespace velda {

inline constexpr int CLASS_DIGITS = 0;
inline constexpr int CLASS_DIAL = 1;
inline constexpr int CLASS_LETTERS = 2;
inline constexpr int CLASS_ALNUM = 3;

int char_in_class(int c, int char_class);

}  // namespace velda
