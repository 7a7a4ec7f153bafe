// Writing and reading the whole database as a record stream (nation 17,
// level 3: every record type but the Korean one), in memory and as files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
        // Room for the whole stream (82 KB): a sink that grows mid-write would
        // time its own reallocation.
        sink.bytes.reserve(96 * 1024);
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

// Where a copy of the stream goes: 2 KiB off the source modulo 4 KiB. A
// destination a few bytes off it modulo 4 KiB makes this machine's memcpy
// ten times slower (28 us instead of 2), which would flatter the ratio.
uint8_t* copy_target(std::vector<uint8_t>& space, const std::vector<uint8_t>& source) {
    space.resize(source.size() + 4096);
    const auto src = reinterpret_cast<uintptr_t>(source.data());
    const auto dst = reinterpret_cast<uintptr_t>(space.data());
    return space.data() + ((src - dst + 2048) & 4095);
}

// The same bytes copied, in the same run: the yardstick the codec is
// measured against.
void BM_MemcpyOfTheStream(benchmark::State& state) {
    Whole w;
    const std::vector<uint8_t> stream = stream_of(w);
    std::vector<uint8_t> space;
    uint8_t* copy = copy_target(space, stream);
    for (auto _ : state) {
        std::memcpy(copy, stream.data(), stream.size());
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_MemcpyOfTheStream);

// Encode and decode of the whole database, as the upload and download and
// WRITE FILE and READ FILE do it in memory; `x_memcpy` is the time of one
// round over the time of a memcpy of the stream, both measured here.
void BM_EncodeDecodeWholeDatabase(benchmark::State& state) {
    Whole w;
    RecordContext ctx(w.db, w.cfg);
    auto back = std::make_unique<CustomerDatabase>();
    SystemConfig cfg = w.cfg;
    const std::vector<uint8_t> stream = stream_of(w);
    std::vector<uint8_t> space;
    uint8_t* copy = copy_target(space, stream);
    using clock = std::chrono::steady_clock;
    const auto m0 = clock::now();
    constexpr int COPIES = 2000;
    for (int i = 0; i < COPIES; ++i) {
        std::memcpy(copy, stream.data(), stream.size());
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    const double memcpy_ns = std::chrono::duration<double, std::nano>(clock::now() - m0).count() / COPIES;
    double codec_ns = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        MemoryBlockSink sink;
        sink.bytes.reserve(96 * 1024);
        RecordWriter writer;
        writer.begin_records(sink);
        write_all_records(writer, ctx);
        writer.end_stream();
        RecordContext rctx(*back, cfg);
        MemoryBlockSource source(sink.bytes);
        benchmark::DoNotOptimize(read_records(source, rctx));
        codec_ns += std::chrono::duration<double, std::nano>(clock::now() - t0).count();
    }
    state.counters["memcpy_ns"] = memcpy_ns;
    state.counters["x_memcpy"] = codec_ns / static_cast<double>(state.iterations()) / memcpy_ns;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_EncodeDecodeWholeDatabase);

// One record type at a time (argument: its position in the customer file's
// order), to see where a whole write or read spends its time.
void BM_WriteRecord(benchmark::State& state) {
    Whole w;
    RecordContext ctx(w.db, w.cfg);
    const RecordStep step = CUSTOMER_FILE_ORDER[state.range(0)];
    MemoryBlockSink sink;
    sink.bytes.reserve(96 * 1024);
    long bytes = 0;
    for (auto _ : state) {
        sink.bytes.clear();
        RecordWriter writer;
        writer.begin_records(sink);
        write_record(writer, ctx, step.type, step.arg);
        bytes = writer.bytes_written();
        writer.end_stream();
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.SetLabel(std::string(1, static_cast<char>(step.type)));
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteRecord)->DenseRange(0, CUSTOMER_FILE_ORDER_COUNT - 1);

void BM_ReadRecord(benchmark::State& state) {
    Whole w;
    RecordContext ctx(w.db, w.cfg);
    const RecordStep step = CUSTOMER_FILE_ORDER[state.range(0)];
    MemoryBlockSink sink;
    RecordWriter writer;
    writer.begin_records(sink);
    write_record(writer, ctx, step.type, step.arg);
    const long bytes = writer.bytes_written();
    writer.end_stream();
    auto back = std::make_unique<CustomerDatabase>();
    SystemConfig cfg = w.cfg;
    for (auto _ : state) {
        RecordContext rctx(*back, cfg);
        MemoryBlockSource source(sink.bytes);
        benchmark::DoNotOptimize(read_records(source, rctx));
    }
    state.SetLabel(std::string(1, static_cast<char>(step.type)));
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadRecord)->DenseRange(0, CUSTOMER_FILE_ORDER_COUNT - 1);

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
