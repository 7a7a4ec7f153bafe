#pragma once
// TIE ROUTING TABLE: 30 groups of six CO line numbers in two panels of 15.
// Returns the key that left it (F10, or PgUp/PgDn during an ALL walk).
//
//   tie_routing_screen(ctx)   help 207
//   compact_tie_group(group)  the filled slots moved to the front in their order, the rest empty
#include <array>
#include <cstdint>

#include "editors/editor_context.h"

namespace velda {

ScreenResult tie_routing_screen(EditorContext& ctx);
void compact_tie_group(std::array<int16_t, TIE_ROUTE_LINES>& group);

}  // namespace velda
