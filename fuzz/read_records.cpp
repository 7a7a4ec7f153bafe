// Any byte sequence as a record stream, under every nation, level, size and
// origin: decoding must stay in bounds, writing the tables it produced must
// too, and a file made from them must read back into the same file.
//
// The checks after the decode cover the record types the input carried: the
// tables of every other type are still the defaults, whose round trip is
// checked in full once for each nation and level. That keeps a run at a fraction of a
// millisecond, so a ten-minute campaign is millions of inputs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"

using namespace velda;

namespace {

// The data record types a stream holds.
class TypesMet final : public LineHandler {
public:
    bool met[256] = {};
    void on_line(uint8_t, uint8_t, const uint8_t*, int, int) override {}
    void on_record(uint8_t cls, uint8_t type) override {
        if (cls == CLASS_DATA || cls == CLASS_DATA_ALT) met[type] = true;
    }
};

// The records of the customer file's order whose type is in `types` (all when
// null), up to and with STREAM_END, into `out` (its room kept from run to run:
// an allocation this size is a system call every time).
const std::vector<uint8_t>& stream_of(CustomerDatabase& db, SystemConfig& cfg, const bool* types, MemoryBlockSink& out) {
    RecordContext ctx(db, cfg);
    out.bytes.clear();
    RecordWriter w;
    w.begin_records(out);
    for (int i = 0; i < CUSTOMER_FILE_ORDER_COUNT; ++i)
        if (!types || types[CUSTOMER_FILE_ORDER[i].type])
            write_record(w, ctx, CUSTOMER_FILE_ORDER[i].type, CUSTOMER_FILE_ORDER[i].arg);
    const long n = w.bytes_written();
    w.end_stream();
    if (out.bytes.size() % RECORD_BLOCK_SIZE != 0) __builtin_trap();
    out.bytes.resize(static_cast<size_t>(n) + 1);
    return out.bytes;
}

void read_file(const std::vector<uint8_t>& bytes, CustomerDatabase& db, SystemConfig& cfg) {
    RecordContext ctx(db, cfg);
    MemoryBlockSource file(bytes);
    if (read_records(file, ctx) != READ_STREAM_END) __builtin_trap();
}

// Built once: a database is 200 KiB, and a copy is cheaper than a construction.
struct Tables {
    CustomerDatabase pristine, db, once, twice;
    SystemConfig pristine_config;  // its construction builds the default numbering plan
    MemoryBlockSink first, second, third;
};

// Saved and read back, the file is what a further save and read gives:
// whatever was decoded, a customer file never drifts from one save to the
// next. (The first save may differ from the second in its runs: entries that
// differ only in what a run line does not carry are joined once read back.)
void check_no_drift_from(Tables& t, const std::vector<uint8_t>& saved, SystemConfig& cfg, const bool* types) {
    t.once = t.pristine;
    read_file(saved, t.once, cfg);
    const std::vector<uint8_t>& saved_once = stream_of(t.once, cfg, types, t.second);
    t.twice = t.pristine;
    read_file(saved_once, t.twice, cfg);
    if (stream_of(t.twice, cfg, types, t.third) != saved_once) __builtin_trap();
}

void check_no_drift(Tables& t, CustomerDatabase& db, SystemConfig& cfg, const bool* types) {
    check_no_drift_from(t, stream_of(db, cfg, types, t.first), cfg, types);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static const auto tables = std::make_unique<Tables>();
    SystemConfig cfg = tables->pristine_config;
    cfg.nation_code = data[0] % 20;
    cfg.ksu_version_level = data[1] % 4;
    cfg.co_line_count = 1 + data[2] % 96;
    cfg.station_count = 1 + data[3] % 192;
    // The default tables, every record type, once per nation and level.
    static bool defaults_checked[20][4] = {};
    if (!defaults_checked[cfg.nation_code][cfg.ksu_version_level]) {
        defaults_checked[cfg.nation_code][cfg.ksu_version_level] = true;
        tables->db = tables->pristine;
        check_no_drift(*tables, tables->db, cfg, nullptr);
    }

    CustomerDatabase& db = tables->db;
    db = tables->pristine;
    ChangeTracker changes;
    RecordContext ctx(db, cfg);
    ctx.changes = &changes;
    ctx.origin = (data[1] & 0x80) ? RecordOrigin::ksu : RecordOrigin::file;
    std::vector<uint8_t> config_out;
    if (data[1] & 0x40) ctx.config_file_out = &config_out;

    MemoryBlockSource source(data + 4, size - 4);
    read_records(source, ctx);
    TypesMet types;
    RecordDecoder scan(types);
    scan.feed(data + 4, static_cast<int>(size - 4));

    // What was decoded goes out again, in full and as modified-only runs,
    // and reads back without trouble.
    MemoryBlockSink& sink = tables->first;
    sink.bytes.clear();
    RecordWriter w;
    w.begin_records(sink);
    for (int i = 0; i < CUSTOMER_FILE_ORDER_COUNT; ++i)
        if (types.met[CUSTOMER_FILE_ORDER[i].type])
            write_record(w, ctx, CUSTOMER_FILE_ORDER[i].type, CUSTOMER_FILE_ORDER[i].arg);
    const long written = w.bytes_written();
    if (data[2] & 0x80) {
        changes.set_all_modified_flags();
        for (const uint8_t type : {'*', ',', '+'})
            if (types.met[type]) write_record(w, ctx, type, WRITE_MODIFIED);
        if (types.met[static_cast<uint8_t>('&')]) write_record(w, ctx, '&', TEXTS_AS_SPACES);
    }
    w.end_stream();
    if (sink.bytes.size() % RECORD_BLOCK_SIZE != 0) __builtin_trap();
    if (data[2] & 0x80) {
        tables->once = tables->pristine;
        read_file(sink.bytes, tables->once, cfg);
        check_no_drift(*tables, db, cfg, types.met);
    } else {
        // The stream just written is the file a save makes: the first step
        // of the drift check.
        sink.bytes.resize(static_cast<size_t>(written) + 1);
        check_no_drift_from(*tables, sink.bytes, cfg, types.met);
    }
    return 0;
}
