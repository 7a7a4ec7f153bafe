#pragma once
// Texts of the input toolkit, exactly as the program shows them.

namespace velda::text {

inline constexpr char CHECK_SYNTAX_OR_RANGE[] = " check syntax or station range. ";

}  // namespace velda::text
