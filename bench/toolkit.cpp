// The input toolkit's look-ups that screens run on every key: the station
// index build and search, and range-list parsing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/range_list.h"
#include "ui/station_index.h"

namespace velda {
namespace {

std::vector<CodeSlot> full_plan() {
    std::vector<CodeSlot> slots(INDEX_PORTS, CodeSlot{});
    for (int p = 0; p < INDEX_PORTS; ++p) set_slot_text(slots[p], std::to_string(100 + (p * 37) % 900));
    return slots;
}

void BM_BuildStationIndex(benchmark::State& state) {
    const auto slots = full_plan();
    StationIndex ix;
    for (auto _ : state) {
        build_station_index(ix, slots);
        benchmark::DoNotOptimize(ix.entries.data());
    }
}
BENCHMARK(BM_BuildStationIndex);

void BM_PortOfNumber(benchmark::State& state) {
    StationIndex ix;
    build_station_index(ix, full_plan());
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(port_of_number(ix, 100 + n));
        n = (n + 1) % 1000;
    }
}
BENCHMARK(BM_PortOfNumber);

void BM_ParseStationRanges(benchmark::State& state) {
    StationIndex ix;
    build_station_index(ix, full_plan());
    // A full 128-character line of ranges.
    std::string line = "100-137, 174, 211-248";
    while (line.size() + 9 <= 128) line += ", 100-137";
    StationRangeTable table;
    for (auto _ : state) benchmark::DoNotOptimize(parse_station_ranges(line.c_str(), ix, table));
    state.counters["StationIndexBytes"] = sizeof(StationIndex);
}
BENCHMARK(BM_ParseStationRanges);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
