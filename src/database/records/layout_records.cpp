/*
 * Fills the registry with the records that have a line layout of their own, by handing it to each
 * family's registration function in turn.
 */
#include "database/records/layout_records.h"

namespace velda {

void register_layout_records(RecordRegistry& reg) {
    register_hunt_group_record(reg);
    register_smdr_record(reg);
    register_attendant_record(reg);
    register_co_line_record(reg);
    register_station_record(reg);
    register_button_record(reg);
    register_speed_dial_record(reg);
    register_numbering_plan_record(reg);
    register_world_time_record(reg);
    register_station_speed_record(reg);
    register_charging_record(reg);
}

}  // namespace velda
