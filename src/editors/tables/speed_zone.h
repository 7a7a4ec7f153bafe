#pragma once
// SYSTEM SPEED ZONE: ten zones of start and end bin, toll check and start and
// end station, all in view; a grid that moves, shows its cells and prompts
// for ranges as the CO line grid does. Returns the key that left (F10, or
// PgUp/PgDn in an ALL walk).
//
//   speed_zone_screen     Enter checks, in order: the column's range (" Out of Range... ");
//                         an end below its start (" Invalid Range ... "); bins inside another
//                         zone's range (" Overlay speed zone ! "); an end station with a start
//                         bin but no start station (" Station is not Assigned ! ").
//                         Empty (or 255) is always taken. F2: the value's default (zone 01:
//                         400-999, Yes, first to last port); F1: topic 179 + column.
//   speed_zone_refusal(zones, zone, column, value)
//                         the message that refuses a value, nullptr when it is taken
#include "database/tables/speed_toll_tables.h"
#include "editors/editor_context.h"

namespace velda {

using SpeedZones = decltype(SpeedDialTables::speed_zones);

[[nodiscard]] const char* speed_zone_refusal(const SpeedZones& zones, int zone, int column, int16_t value);
ScreenResult speed_zone_screen(EditorContext& ctx);

}  // namespace velda
