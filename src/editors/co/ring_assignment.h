#pragma once
// CO RING ASSIGNMENT: a question-and-answer dialogue that sets, for a range of
// CO lines, which stations ring (a ring digit per station, day and night) or
// which hunt group takes the calls; and the ring list of one CO line.
//
//   ring_assignment_screen(ctx)   ESC when the dialogue ends, F10, or PgUp/PgDn in a walk
//
// Ring codes are read and written with ring_nibble / set_ring_nibble
// (database/tables/co_line_tables.h); stations are typed with edit_station
// (ui/station_entry.h). Help topic 126.
#include "editors/editor_context.h"

namespace velda {

ScreenResult ring_assignment_screen(EditorContext& ctx);

}  // namespace velda
