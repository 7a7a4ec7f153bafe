#pragma once
// The toll restriction screens of the TABLES menu and the VM dialing table,
// code lists all three. Each returns the key that left it (F10, or PgUp/PgDn
// during an ALL walk).
//
//   exception_tables_screen   allow A/B, deny A/B, 20 codes of 8 each; help 184
//   canned_toll_screen        allow and deny toll, 10 codes of 8 each; help 185
//   vm_dialing_screen         prefix (9) and suffix (8) strings of 12; help 106
#include "editors/editor_context.h"

namespace velda {

ScreenResult exception_tables_screen(EditorContext& ctx);
ScreenResult canned_toll_screen(EditorContext& ctx);
ScreenResult vm_dialing_screen(EditorContext& ctx);

}  // namespace velda
