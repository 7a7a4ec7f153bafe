#pragma once
// SINGULAR (KOR): the Korean call charging tables behind a tab bar of six
// editors. Outside nation 8 the item does nothing.
//
//   charging_tables_screen   -1 (unavailable) when nation_code is not 8; otherwise the key that
//                            left (F10, or PgUp/PgDn in an ALL walk)
#include "editors/editor_context.h"

namespace velda {

ScreenResult charging_tables_screen(EditorContext& ctx);

}  // namespace velda
