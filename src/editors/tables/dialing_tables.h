#pragma once
// The dialing tables of the TABLES menu that are numbered text lists. Each
// returns the key that left it (F10, or PgUp/PgDn during an ALL walk; outside
// one PgUp/PgDn beep).
//
//   co_line_name_screen    10 CO line names of 12; help 210
//   isdn_did_screen        10 ISDN DID numbers of 10; help 212
//   digit_insert_screen    5 entries: dialed, inserted digits, CO line group 1-48; help 211
//   directory_dial_screen  the name of each of the 192 ports, 33 in view; help 208
#include "editors/editor_context.h"

namespace velda {

ScreenResult co_line_name_screen(EditorContext& ctx);
ScreenResult isdn_did_screen(EditorContext& ctx);
ScreenResult digit_insert_screen(EditorContext& ctx);
ScreenResult directory_dial_screen(EditorContext& ctx);

}  // namespace velda
