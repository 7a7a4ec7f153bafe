#pragma once
// Copying one station's data onto ranges of stations (F3 on the station screens).
//
//   StationCopy                      what is copied: the data of one of the four screens
//   copy_station(db, which, source, target)
//                                    one target; attributes 1 keep the target's DSS
//                                    associated station and do not rebuild its buttons
//   copy_to_ports(ctx, which, source, ranges)
//                                    every port of every range (first..last inclusive, in
//                                    port order), then the changed targets are recorded
//   copy_to_station_range(ctx, which, source)
//                                    " COPY to  " in the range dialog (ui/range_dialog.h), a
//                                    list of station numbers; 1 copied, -1 ESC
#include "editors/editor_context.h"
#include "ui/range_list.h"

namespace velda {

enum class StationCopy { attributes = 0, attributes2 = 1, buttons = 2, attributes3 = 3 };

void copy_station(CustomerDatabase& db, StationCopy which, int source, int target);
void copy_to_ports(EditorContext& ctx, StationCopy which, int source, const StationRangeTable& ranges);
int copy_to_station_range(EditorContext& ctx, StationCopy which, int source);

}  // namespace velda
