// The ALL DATABASE report of a full database (nation 17, so the LCR sections
// print too): every station and CO line, every speed dial bin, every
// authorization code and station speed dial entry in use, 30 hunt groups of
// 64 members. Printed to a file, as the default printer setting does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "database/init_database.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "report/report_screen.h"

namespace velda {
namespace {

// The constructor fills a database once, and the benchmark then prints that same database on every
// pass to a temporary file, whose size gives the throughput. The configuration must be set before
// init_database, which takes it as input, and the filling must come after, or the defaults would
// replace it.
struct FullDatabase {
    CustomerDatabase db;
    SystemConfig cfg;
    ChangeTracker changes;
    FullDatabase() {
        cfg.nation_code = 17;
        cfg.ksu_version_level = 3;
        init_database(db, cfg);
        for (int g = 0; g < HUNT_GROUP_COUNT; ++g) {
            HuntGroup& group = db.hunt_groups.groups[static_cast<size_t>(g)];
            // Cycles through types 1 to 12: group 0 gets 1, group 11 gets 12 and group 12 starts
            // again at 1.
            group.hunt_type = static_cast<int16_t>(1 + g % 12);
            // Each group starts 6 ports after the one before, so neighbours share most members.
            // The modulo keeps ports within 0 to 191: group 29, member 63 gives 237, which wraps
            // to 45.
            for (int m = 0; m < HUNT_MEMBER_COUNT; ++m)
                group.members[static_cast<size_t>(m)].port = static_cast<int16_t>((g * 6 + m) % 192);
        }
        for (int p = 0; p < 192; ++p) {
            const auto port = static_cast<size_t>(p);
            set_slot_text(db.dialing.directory_names[port], "NAME" + std::to_string(p));
            for (int b = 0; b < BUTTONS_PER_STATION; ++b)
                db.buttons.buttons[port][static_cast<size_t>(b)] = {10, static_cast<int16_t>((p + b) % 192)};
            // The first value stays within 0 to 999, so it repeats across stations: port 49 starts
            // at 980, port 50 at 0 again.
            for (int e = 0; e < STATION_SPEED_ENTRIES; ++e)
                db.station_speed.entries[port][static_cast<size_t>(e)] = {static_cast<int16_t>((p * 20 + e) % 1000), 31};
        }
        for (auto& r : db.station_speed.pool) {
            set_slot_text(r.number, "0044207946000");
            set_slot_text(r.name, "SPEED NAME");
        }
        for (int b = 0; b < SPEED_BINS; ++b) {
            set_slot_text(db.speed_dial.bin_number[static_cast<size_t>(b)], "0044207946000");
            set_slot_text(db.speed_dial.bin_name[static_cast<size_t>(b)], "CUSTOMER NAME");
        }
        // Counting up from 10000 makes every code different from the others.
        for (size_t k = 0; k < db.auth_codes.codes.size(); ++k)
            set_slot_text(db.auth_codes.codes[k], std::to_string(10000 + k));
    }
};

void BM_AllDatabaseReport(benchmark::State& state) {
    FullDatabase full;
    Console con;
    ScriptedKeyboard keys;
    FakeClock clock;
    Speaker speaker(false);
    UiContext ui{con, keys, clock, speaker, {}};
    const std::string path = (std::filesystem::temp_directory_path() / "velda_bench_report.txt").string();
    // The report takes the path with its "file:" prefix; the filesystem calls below need the bare
    // path.
    const std::string destination = "file:" + path;
    ReportState report_state;
    ReportContext ctx{ui, full.db, full.changes, full.cfg, destination, report_state};
    uintmax_t bytes = 0;
    for (auto _ : state) {
        // Each pass starts without the file, so the size read afterwards belongs to this pass
        // alone. Removing a file that is not there is no error, which covers the first pass.
        std::filesystem::remove(path);
        run_report_item(ctx, 0);
        // Throws if the report left no file, so a failed print cannot pass as a fast one.
        bytes = std::filesystem::file_size(path);
    }
    std::filesystem::remove(path);
    state.counters["bytes"] = static_cast<double>(bytes);
    // Multiplies the last pass's size by the number of passes, which holds because the data
    // printed does not change between them.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_AllDatabaseReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
