#pragma once
// The CO menu's attribute screens, three instances of the CO line grid. Each
// returns the key that left it (F10, or PgUp/PgDn during an ALL walk).
//
//   co_attributes1_screen   9 columns (DTMF/Pulse .. VOICE/DATA), help topics 107..115
//   co_attributes2_screen   7 columns (Type of TIE .. Metering Signal), help topics 116..122
//   co_attributes3_screen   3 columns (COL Name, COL Drop, Night DVU), help topics 123..125
#include "editors/editor_context.h"

namespace velda {

ScreenResult co_attributes1_screen(EditorContext& ctx);
ScreenResult co_attributes2_screen(EditorContext& ctx);
ScreenResult co_attributes3_screen(EditorContext& ctx);

}  // namespace velda
