#pragma once
// The dialing directory's small forms: revising an entry and choosing where
// the directory is printed.
#include "link/dialing_directory.h"
#include "ui/context.h"

namespace velda {

// Characters a telephone number may hold besides letters and digits.
inline constexpr char DIAL_NUMBER_CHARACTERS[] = " ,*#-()!@;/";

// The form over the directory: fields in turn (Enter or Tab to the next, Esc
// abandons), then "ACCEPT THIS ENTRY? (Y/N)". 1 when accepted (e changed), else 0.
int revise_dial_entry(UiContext& ui, DialEntry& e);
// " PRINT TO? (DISK/PRINT) " on the bottom line, Space toggling the choice:
// 0 DISK, 1 PRINT, -1 Esc.
int ask_print_destination(UiContext& ui);

}  // namespace velda
