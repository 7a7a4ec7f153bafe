// Any byte sequence as a record stream, under every nation, level, size and
// origin: decoding must stay in bounds, writing the tables it produced must
// too, and a file made from them must read back into the same file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"

using namespace velda;

namespace {

// The whole record stream of a database, up to and with its STREAM_END.
std::vector<uint8_t> whole_stream(CustomerDatabase& db, SystemConfig& cfg) {
    RecordContext ctx(db, cfg);
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, ctx);
    const long n = w.bytes_written();
    w.end_stream();
    sink.bytes.resize(static_cast<size_t>(n) + 1);
    return sink.bytes;
}

void read_file(const std::vector<uint8_t>& bytes, CustomerDatabase& db, SystemConfig& cfg) {
    RecordContext ctx(db, cfg);
    MemoryBlockSource file(bytes);
    read_records(file, ctx);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    CustomerDatabase db;
    SystemConfig cfg;
    cfg.nation_code = data[0] % 20;
    cfg.ksu_version_level = data[1] % 4;
    cfg.co_line_count = 1 + data[2] % 96;
    cfg.station_count = 1 + data[3] % 192;
    ChangeTracker changes;
    RecordContext ctx(db, cfg);
    ctx.changes = &changes;
    ctx.origin = (data[1] & 0x80) ? RecordOrigin::ksu : RecordOrigin::file;
    std::vector<uint8_t> config_out;
    if (data[1] & 0x40) ctx.config_file_out = &config_out;

    MemoryBlockSource source(data + 4, size - 4);
    read_records(source, ctx);

    // What was decoded goes out again, in full and as modified-only runs.
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, ctx);
    if (data[2] & 0x80) {
        changes.set_all_modified_flags();
        write_record(w, ctx, '*', WRITE_MODIFIED);
        write_record(w, ctx, ',', WRITE_MODIFIED);
        write_record(w, ctx, '+', WRITE_MODIFIED);
        write_record(w, ctx, '&', TEXTS_AS_SPACES);
    }
    w.end_stream();
    if (sink.bytes.size() % RECORD_BLOCK_SIZE != 0) __builtin_trap();

    // And reads back without trouble.
    CustomerDatabase again;
    RecordContext ctx2(again, cfg);
    MemoryBlockSource back(sink.bytes);
    if (read_records(back, ctx2) != READ_STREAM_END) __builtin_trap();

    // Saved and read back, the tables are what a further save and read gives:
    // whatever was decoded, a customer file never drifts from one save to the
    // next. (The streams may differ in their runs: entries that differ only
    // in what a run line does not carry are joined once read back.)
    CustomerDatabase once, twice;
    read_file(whole_stream(db, cfg), once, cfg);
    read_file(whole_stream(once, cfg), twice, cfg);
    if (!(once == twice)) __builtin_trap();
    return 0;
}
