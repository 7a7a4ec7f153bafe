#pragma once
// The station-number index: users see and type station numbers, tables store
// ports 0..191. The index is built from the station-number slots it is given
// and keeps what it needs, so it answers as the numbers were at the last build.
//
//   build_station_index(ix, slots)   entries (number, port) sorted by number (unsigned),
//                                    ports without a number (-1) last, sentinel (-1, count)
//   count_numbered_stations(ix)      position of the first entry without a number, or 192
//   port_of_number(ix, n)            port; -1 for n = -1; -2 when no station has n
//   position_of_number(ix, n)        position in the index; -1 for -1; -2 when absent
//   number_of_port(ix, port)         the port's number; -1 for 255/-1/out of range/no number
//   number_text_of_port(ix, port)    the port's number text; "" for 255, >= 192 or no number
//   port_at_position(ix, pos)        that entry's port; 255 for 255; -2 for >= 192
//   number_at_position(ix, pos)      that entry's number; -1 for 255/-1; -2 for >= 192
//   index_remove(ix, start, end)     entries start+1.. one place down, up to end - 1,
//                                    stopping after the first entry copied without a number
//   index_insert(ix, pos, last)      entries pos..last-1 one place up, (-1, 255) at pos
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "database/code_slot.h"

namespace velda {

// Ports the index covers: every station port of the system.
inline constexpr int INDEX_PORTS = 192;
inline constexpr uint16_t NO_STATION_NUMBER = 0xFFFF;  // -1 as a 16-bit number

struct StationIndexEntry {
    uint16_t number = NO_STATION_NUMBER;
    int16_t port = 255;
    bool operator==(const StationIndexEntry&) const = default;
};

struct StationIndex {
    std::array<StationIndexEntry, INDEX_PORTS + 1> entries{};
    std::array<CodeSlot, INDEX_PORTS> numbers{};  // the slots as of the last build
    int ports = 0;
};

void build_station_index(StationIndex& ix, std::span<const CodeSlot> slots);
int count_numbered_stations(const StationIndex& ix);
int port_of_number(const StationIndex& ix, int number);
int position_of_number(const StationIndex& ix, int number);
int number_of_port(const StationIndex& ix, int port);
std::string number_text_of_port(const StationIndex& ix, int port);
int port_at_position(const StationIndex& ix, int position);
int number_at_position(const StationIndex& ix, int position);
void index_remove(StationIndex& ix, int start, int end);
void index_insert(StationIndex& ix, int position, int last);

}  // namespace velda
