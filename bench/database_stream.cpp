// Writing and reading the whole database as a record stream (nation 17,
// level 3: every record type but the Korean one), in memory and as files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/customer_file.h"
#include "database/record_memory.h"
#include "database/record_registry.h"

namespace velda {
namespace {

// A database in which every CO line and station differs from the next, so
// the run lines are as many as they can be.
struct Whole {
    CustomerDatabase db;
    SystemConfig cfg;
    Whole() {
        cfg.nation_code = 17;
        cfg.ksu_version_level = 3;
        for (int i = 0; i < 96; ++i) db.co_lines.co_attributes2[static_cast<size_t>(i)][2] = static_cast<int16_t>(i % 100);
        for (int p = 0; p < 192; ++p) {
            db.stations.station_attributes1[static_cast<size_t>(p)][12] = static_cast<int16_t>(p % 100);
            db.buttons.buttons[static_cast<size_t>(p)][0] = {10, static_cast<int16_t>(p % 150)};
        }
        for (int b = 0; b < SPEED_BINS; ++b) {
            set_slot_text(db.speed_dial.bin_number[static_cast<size_t>(b)], "0044207946000");
            set_slot_text(db.speed_dial.bin_name[static_cast<size_t>(b)], "CUSTOMER NAME");
        }
        for (auto& c : db.auth_codes.codes) set_slot_text(c, "12345");
    }
};

std::vector<uint8_t> stream_of(Whole& w) {
    RecordContext ctx(w.db, w.cfg);
    MemoryBlockSink sink;
    RecordWriter writer;
    writer.begin_records(sink);
    write_all_records(writer, ctx);
    writer.end_stream();
    return sink.bytes;
}

void BM_WriteWholeDatabase(benchmark::State& state) {
    Whole w;
    RecordContext ctx(w.db, w.cfg);
    size_t bytes = 0;
    for (auto _ : state) {
        MemoryBlockSink sink;
        sink.bytes.reserve(64 * 1024);
        RecordWriter writer;
        writer.begin_records(sink);
        write_all_records(writer, ctx);
        writer.end_stream();
        bytes = sink.bytes.size();
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.counters["blocks"] = static_cast<double>(bytes / RECORD_BLOCK_SIZE);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteWholeDatabase);

void BM_ReadWholeDatabase(benchmark::State& state) {
    Whole w;
    const std::vector<uint8_t> stream = stream_of(w);
    auto back = std::make_unique<CustomerDatabase>();
    SystemConfig cfg = w.cfg;
    for (auto _ : state) {
        RecordContext ctx(*back, cfg);
        MemoryBlockSource source(stream);
        benchmark::DoNotOptimize(read_records(source, ctx));
    }
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_ReadWholeDatabase);

// WRITE FILE and READ FILE as the disk sees them (temporary, sync, rename).
void BM_CustomerFileStoreAndLoad(benchmark::State& state) {
    Whole w;
    std::string tmpl = (std::filesystem::temp_directory_path() / "velda-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const CustomerFiles files{tmpl, "BENCH"};
    auto back = std::make_unique<CustomerDatabase>();
    for (auto _ : state) {
        RecordContext ctx(w.db, w.cfg);
        if (store_customer_file(files, ctx) != CUSTOMER_FILE_OK) state.SkipWithError("write failed");
        RecordContext rctx(*back, w.cfg);
        benchmark::DoNotOptimize(load_customer_file(files, rctx, true));
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(files.customer_path()));
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_CustomerFileStoreAndLoad)->Unit(benchmark::kMillisecond);

void BM_DatabaseSize(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sizeof(CustomerDatabase));
    state.counters["sizeof_CustomerDatabase"] = static_cast<double>(sizeof(CustomerDatabase));
}
BENCHMARK(BM_DatabaseSize)->Iterations(1);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
