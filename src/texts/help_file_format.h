#pragma once
// The layout of the help file "velda.hlp", shared by the help viewer, the
// manager password field and the help-file builder (tools/mkhelp), which
// needs nothing else of the program.
//
// A 243-entry index of 32-bit little-endian offsets at 0, the manager
// password field (21 bytes) at 972, then the topic texts. A topic runs from
// its offset to the next topic's; the last one is read as 8,000 bytes. Its
// first line is the title, the rest the body, shown in pages of 14 lines of
// at most 58 characters.

namespace velda {

inline constexpr int HELP_TOPIC_COUNT = 243;
inline constexpr long HELP_PASSWORD_OFFSET = 972;
inline constexpr int HELP_PASSWORD_BYTES = 21;
inline constexpr long HELP_TEXT_START = HELP_PASSWORD_OFFSET + HELP_PASSWORD_BYTES;  // 993
inline constexpr int HELP_TOPIC_MAX_BYTES = 8000;
inline constexpr int HELP_PAGE_LINES = 14;
inline constexpr int HELP_LINE_WIDTH = 58;

}  // namespace velda
