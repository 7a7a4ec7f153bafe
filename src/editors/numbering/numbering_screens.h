#pragma once
// The FLEX NO menu's screens.
//
//   station_number_screen   STATION NUMBER: the 192 ports' numbers in a grid of six columns
//   feature_code_screen     FEATURE ACCESS: the 38 feature access codes in a list
//   group_access_screen     GROUP ACCESS: station group, page zone, call park and CO group
//                           codes, generated from range lists
//   co_codes_screen         CO CODES: individual and retrieve CO line codes, the same way
//
// Every code given is checked against the whole plan (find_code_conflict). On
// leaving, the numbering-plan buffer is rebuilt, the station-number screen
// also rebuilds the station-number index (stale while it runs), and a changed
// table sets its modified flag. Each returns the key that left it: F10, or
// PgUp/PgDn in an ALL walk.
#include "editors/editor_context.h"

namespace velda {

ScreenResult station_number_screen(EditorContext& ctx);
ScreenResult feature_code_screen(EditorContext& ctx);
ScreenResult group_access_screen(EditorContext& ctx);
ScreenResult co_codes_screen(EditorContext& ctx);

}  // namespace velda
