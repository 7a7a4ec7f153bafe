#pragma once
// Texts of the AC15 ATTRIBUTES screen (United Kingdom variant), exactly as shown.

namespace velda::text {

inline constexpr char AC15_ATTRIBUTES_TITLE[] = " AC15 ATTRIBUTES ";
inline constexpr const char* AC15_CHOICE_PAUSE[] = {" 200", " 800", "1600"};  // milliseconds
inline constexpr const char* AC15_HEADINGS[2][2] = {{" DELAY", " DIAL  "}, {"PRESENDING", " PAUSE "}};

}  // namespace velda::text
