#pragma once
// The record types whose lines have a layout of their own: hunt groups, SMDR,
// attendant/DID/date/time, the CO line, station and button run lines, system
// and station speed dial, flexible numbering, world time and the Korean
// call-charging record. One writer and one decoder each, registered by type.
#include <cstdint>

#include "database/record_registry.h"

namespace velda {

void register_layout_records(RecordRegistry& reg);

// One registration per family (each in its own file).
void register_hunt_group_record(RecordRegistry& reg);        // "#"
void register_smdr_record(RecordRegistry& reg);              // "$"
void register_attendant_record(RecordRegistry& reg);         // "&"
void register_co_line_record(RecordRegistry& reg);           // "*"
void register_station_record(RecordRegistry& reg);           // ","
void register_button_record(RecordRegistry& reg);            // "+"
void register_speed_dial_record(RecordRegistry& reg);        // "-"
void register_numbering_plan_record(RecordRegistry& reg);    // "4"
void register_world_time_record(RecordRegistry& reg);        // ";"
void register_station_speed_record(RecordRegistry& reg);     // "="
void register_charging_record(RecordRegistry& reg);          // ">"

// A button value as its record carries it, and back (by the button's type).
uint8_t button_value_byte(int feature, int value);
int button_value_of_byte(int feature, uint8_t b);

}  // namespace velda
