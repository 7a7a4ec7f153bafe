#pragma once
// The STATION menu's screens. Each returns the key that left it (F10, or
// PgUp/PgDn during an ALL walk).
//
//   station_attributes_screen    " STATION ATTRIBUTES ": the 40 attributes of one station
//   station_attributes2_screen   " STATION ATTRIBUTES-2 ": paging zones, CO line group access
//   station_attributes3_screen   " STATION ATTRIBUTES-3 ": tenant group, access area,
//                                sub attendant, ISDN options
//   button_assignment_screen     " BUTTON ASSIGNMENT ": the 48 buttons of one station
#include "editors/editor_context.h"

namespace velda {

ScreenResult station_attributes_screen(EditorContext& ctx);
ScreenResult station_attributes2_screen(EditorContext& ctx);
ScreenResult station_attributes3_screen(EditorContext& ctx);
ScreenResult button_assignment_screen(EditorContext& ctx);

}  // namespace velda
