#pragma once
// " STATION SPEED " (TABLES menu): the stations' own speed dial numbers as the
// KSU or a customer file gave them, one station at a time. Nothing can be
// changed here; the station is chosen with the station-number field, F5 and F6
// (subject to the DSS map check), and its 20 entries are walked ten rows at a
// time. Returns the key that left it (F10, or PgUp/PgDn during an ALL walk).
#include "editors/editor_context.h"

namespace velda {

ScreenResult station_speed_screen(EditorContext& ctx);

}  // namespace velda
