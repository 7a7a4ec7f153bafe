// The whole customer database as plain data: initialising it, taking a
// snapshot and telling whether anything changed.
#include <benchmark/benchmark.h>

#include <memory>

#include "database/init_database.h"

namespace velda {
namespace {

void BM_InitDatabase(benchmark::State& state) {
    SystemConfig config;
    config.nation_code = 17;
    config.ksu_version_level = 3;
    auto db = std::make_unique<CustomerDatabase>();
    for (auto _ : state) {
        init_database(*db, config);
        benchmark::DoNotOptimize(db.get());
    }
    state.counters["db_bytes"] = static_cast<double>(sizeof(CustomerDatabase));
    state.counters["config_bytes"] = static_cast<double>(sizeof(SystemConfig));
}
BENCHMARK(BM_InitDatabase);

void BM_SnapshotCopy(benchmark::State& state) {
    auto db = std::make_unique<CustomerDatabase>();
    auto copy = std::make_unique<CustomerDatabase>();
    for (auto _ : state) {
        *copy = *db;
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_SnapshotCopy);

// Equal databases are compared to the end: the worst case of "changed?".
void BM_CompareEqual(benchmark::State& state) {
    auto a = std::make_unique<CustomerDatabase>();
    auto b = std::make_unique<CustomerDatabase>(*a);
    for (auto _ : state) benchmark::DoNotOptimize(*a == *b);
}
BENCHMARK(BM_CompareEqual);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
