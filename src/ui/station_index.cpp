/*
 * Holds the station numbers in two orders: entries sorted by number, for finding a port by
 * bisection, and the slots by port, for the way back. build_station_index fills both, while
 * index_remove and index_insert shift only the sorted entries. Numbers compare as unsigned 16-bit
 * values, so the empty number 0xFFFF sorts last; the count and the bisection depend on that.
 */
#include "ui/station_index.h"

#include <algorithm>

namespace velda {

namespace {

uint16_t number_of_slot(const CodeSlot& slot) {
    return slot_is_empty(slot) ? NO_STATION_NUMBER : static_cast<uint16_t>(slot_value(slot));
}

bool valid_port(const StationIndex& ix, int port) { return port >= 0 && port < ix.ports; }

// Bisection over the numbered entries; the position of n, or -2.
int find_position(const StationIndex& ix, uint16_t n) {
    int low = 0;
    // Exclusive bound. When n is above every number, low ends here, at 192 if all ports are
    // numbered; the array's extra entry keeps the final read inside it.
    int high = count_numbered_stations(ix);
    while (low < high) {
        const int middle = (low + high) / 2;
        const uint16_t here = ix.entries[middle].number;
        if (n == here) return middle;
        if (n < here)
            high = middle;
        else
            low = middle + 1;
    }
    return ix.entries[low].number == n ? low : -2;
}

// -1 for the empty number, -2 for what no 16-bit number can be, else the position.
int lookup(const StationIndex& ix, int number) {
    if (number == -1 || number == NO_STATION_NUMBER) return -1;
    // Checked before the cast to 16 bits, which would turn 70000 into 4464 and find the wrong
    // station.
    if (number < 0 || number > 0xFFFF) return -2;
    return find_position(ix, static_cast<uint16_t>(number));
}

}  // namespace

void build_station_index(StationIndex& ix, std::span<const CodeSlot> slots) {
    const int count = static_cast<int>(std::min<size_t>(slots.size(), INDEX_PORTS));
    ix.ports = count;
    ix.entries.fill(StationIndexEntry{});
    ix.numbers.fill(CodeSlot{});
    for (int p = 0; p < count; ++p) {
        ix.numbers[p] = slots[p];
        ix.entries[p] = {number_of_slot(slots[p]), static_cast<int16_t>(p)};
    }
    // The sentinel stays outside the sorted range, directly after the last port.
    ix.entries[count] = {NO_STATION_NUMBER, static_cast<int16_t>(count)};
    // Equal numbers may come in any order; ports break the tie so a build is repeatable.
    std::sort(ix.entries.begin(), ix.entries.begin() + count, [](const auto& a, const auto& b) {
        return a.number != b.number ? a.number < b.number : a.port < b.port;
    });
}

int count_numbered_stations(const StationIndex& ix) {
    for (int i = 0; i < INDEX_PORTS; ++i)
        if (ix.entries[i].number == NO_STATION_NUMBER) return i;
    return INDEX_PORTS;
}

int port_of_number(const StationIndex& ix, int number) {
    const int position = lookup(ix, number);
    return position < 0 ? position : ix.entries[position].port;
}

int position_of_number(const StationIndex& ix, int number) { return lookup(ix, number); }

int number_of_port(const StationIndex& ix, int port) {
    // The limit is the port count of the last build: after a build from 100 slots, port 150 has no
    // number.
    if (!valid_port(ix, port)) return -1;
    const uint16_t n = number_of_slot(ix.numbers[port]);
    return n == NO_STATION_NUMBER ? -1 : n;
}

std::string number_text_of_port(const StationIndex& ix, int port) {
    if (!valid_port(ix, port)) return {};
    const CodeSlot& slot = ix.numbers[port];
    return slot_is_empty(slot) ? std::string() : std::string(slot_text(slot));
}

int port_at_position(const StationIndex& ix, int position) {
    if (position == 255) return 255;
    if (position < 0 || position >= INDEX_PORTS) return -2;
    return ix.entries[position].port;
}

int number_at_position(const StationIndex& ix, int position) {
    if (position == 255 || position == -1) return -1;
    if (position < 0 || position >= INDEX_PORTS) return -2;
    const uint16_t n = ix.entries[position].number;
    return n == NO_STATION_NUMBER ? -1 : n;
}

void index_remove(StationIndex& ix, int start, int end) {
    // Capped at 192 because the loop reads entry i + 1, and 192 is the last index. The entry at
    // start is overwritten by its neighbour.
    end = std::min(end, INDEX_PORTS);
    for (int i = std::max(start, 0); i < end; ++i) {
        ix.entries[i] = ix.entries[i + 1];
        if (ix.entries[i].number == NO_STATION_NUMBER) break;
    }
}

void index_insert(StationIndex& ix, int position, int last) {
    if (position < 0 || position > INDEX_PORTS) return;
    last = std::min(last, INDEX_PORTS);
    // Runs from the top down so each entry is copied before it is overwritten; the one at last
    // drops out.
    for (int i = last; i > position; --i) ix.entries[i] = ix.entries[i - 1];
    ix.entries[position] = StationIndexEntry{};
}

}  // namespace velda
