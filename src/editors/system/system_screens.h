#pragma once
// The SYSTEM menu's own screens (the parameter lists are in
// system_parameters.h, HUNT GROUP in hunt_groups.h). Each returns the key
// that left it: F10, or PgUp/PgDn during an ALL walk.
//
//   executive_secretary_screen   24 executive/secretary pairs; help topic 75
//   check_pairs                  0 when the pairs may be left, 1 after showing the first problem
//   authorization_codes_screen   600 five-digit codes, sixty a page; help topic 87
//   external_contacts_screen     six external relays and the LBC stations; help topic 103
//   world_time_screen            20 world time bins; help topic 105
//   temperature_screen           one bin's twelve monthly temperatures; the key that closed it
//   smdr_screen                  the SMDR options and texts ("$" record)
//   attendant_screen             attendants, DID texts and digits, date and time ("&")
//   slot_assignment_screen       18 slots x 2 values ("'"), the card counts recounted
//   modem_assignment_screen      the modem options and port ("(")
#include "editors/editor_context.h"

namespace velda {

ScreenResult executive_secretary_screen(EditorContext& ctx);
[[nodiscard]] int check_pairs(EditorContext& ctx);
ScreenResult authorization_codes_screen(EditorContext& ctx);
ScreenResult external_contacts_screen(EditorContext& ctx);
ScreenResult world_time_screen(EditorContext& ctx);
[[nodiscard]] int temperature_screen(EditorContext& ctx, int entry);
ScreenResult smdr_screen(EditorContext& ctx);
ScreenResult attendant_screen(EditorContext& ctx);
ScreenResult slot_assignment_screen(EditorContext& ctx);
ScreenResult modem_assignment_screen(EditorContext& ctx);

}  // namespace velda
