#pragma once
// Texts of database initialisation, exactly as shown.

namespace velda::text {

inline constexpr char INIT_DATABASE_QUESTION[] = " All DB will be returned to default settings. Sure(Y/N)?";

}  // namespace velda::text
