#include "editors/tables/charging_tables.h"

namespace velda {

// Not built yet: the tab bar and its editors follow.
ScreenResult charging_tables_screen(EditorContext&) { return ScreenResult::unavailable; }

}  // namespace velda
