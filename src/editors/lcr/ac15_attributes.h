#pragma once
// AC15 ATTRIBUTES (United Kingdom variant only): per CO line, whether dialling
// is delayed and the pause before the digits, on the CO line grid.
//
//   ac15_attributes_screen   unavailable (-1, nothing drawn) unless nation_code is 17; else the
//                            key that left it (F10, or PgUp/PgDn during an ALL walk);
//                            help topics 239 and 240
#include "editors/editor_context.h"

namespace velda {

ScreenResult ac15_attributes_screen(EditorContext& ctx);

}  // namespace velda
