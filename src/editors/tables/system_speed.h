#pragma once
// SYSTEM SPEED DIAL: the 800 bins 200-999, each a CO line, a telephone number
// and a name; a numbered text list twelve bins high that scrolls a line at a
// time. Returns the key that left (F10, or PgUp/PgDn in an ALL walk).
//
//   system_speed_screen   CO line 0..co_line_count (" Invalid data ....  "), number up to 24 of
//                         digits p P s S f F # blank '.', name up to 16 of letters blank '.';
//                         F2 clears the bin and always marks the table; help 178
#include "editors/editor_context.h"

namespace velda {

ScreenResult system_speed_screen(EditorContext& ctx);

}  // namespace velda
