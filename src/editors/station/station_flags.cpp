// placeholder until the flag screens land
#include "editors/station/station_screens.h"
namespace velda {
ScreenResult station_attributes2_screen(EditorContext&) { return ScreenResult::unavailable; }
ScreenResult station_attributes3_screen(EditorContext&) { return ScreenResult::unavailable; }
}  // namespace velda
