// What sign-on costs: checking the manager password in each form of the help
// file's field (the hashed form is slow on purpose), and splitting a
// configuration file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "database/configuration_file.h"
#include "shell/manager_password.h"

namespace {

void BM_HashedPasswordCheck(benchmark::State& state) {
    uint8_t field[velda::PASSWORD_FIELD_SIZE];
    velda::make_password_field("Newpass1", field);
    for (auto _ : state) benchmark::DoNotOptimize(velda::manager_password_matches("Newpass1", field, true, ""));
}
BENCHMARK(BM_HashedPasswordCheck)->Unit(benchmark::kMillisecond);

void BM_PlainPasswordCheck(benchmark::State& state) {
    uint8_t field[velda::PASSWORD_FIELD_SIZE]{};
    std::memcpy(field, "Oldpw", 5);
    for (auto _ : state) benchmark::DoNotOptimize(velda::manager_password_matches("Oldpw", field, true, ""));
}
BENCHMARK(BM_PlainPasswordCheck);

void BM_ParseConfigurationFile(benchmark::State& state) {
    std::vector<uint8_t> file = {0, 0xE3, 17, 96, 192, 35, 0x03, '$', ' '};
    file.resize(3000, 0x81);
    for (auto _ : state) benchmark::DoNotOptimize(velda::parse_configuration_file(file.data(), file.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_ParseConfigurationFile);

}  // namespace

BENCHMARK_MAIN();
