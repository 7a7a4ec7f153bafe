#pragma once
// The SYSTEM menu's parameter-list screens. Each returns the key that left it
// (F10, or PgUp/PgDn during an ALL walk).
//
//   timers_screen            43 timers and counters, help topics 1..43
//   feature_options_screen   31 feature options, help topics 44..74
//   acnr_cadence_screen      8 ACNR tone cadences, help topic 104
#include "editors/editor_context.h"

namespace velda {

ScreenResult timers_screen(EditorContext& ctx);
ScreenResult feature_options_screen(EditorContext& ctx);
ScreenResult acnr_cadence_screen(EditorContext& ctx);

}  // namespace velda
