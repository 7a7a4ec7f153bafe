#pragma once
// Texts of the help viewer, exactly as shown.

namespace velda::text {

inline constexpr char HELP_KEYS_LINE[] = "  ESC: Close_Help  PgDn: Next_Page  PgUp: Prev_Page";
inline constexpr char HELP_WINDOW_LABEL[] = "< Help >";

}  // namespace velda::text
