#pragma once
// The record types by type character: one writer, one decoder and the
// nation / version condition of each; the configuration record's line
// decoders; writing in the file order and reading a whole stream.
//
//   RecordContext ctx{db, config};            ctx.changes = &tracker; ctx.origin = ...
//   write_record(w, ctx, '&', WITH_TEXTS);    one record (nothing when its condition fails)
//   write_all_records(w, ctx);                every record in the customer file's order
//   read_records(source, ctx);                READ_STREAM_END / READ_SOURCE_END / failure code
//
// Families register themselves in record_registry() (record_registry.cpp):
//   database/records/simple_records.h   register_simple_records(RecordRegistry&)
//   database/records/layout_records.h   register_layout_records(RecordRegistry&)
//   database/records/config_records.h   register_config_records(RecordRegistry&)
#include <cstdint>
#include <vector>

#include "database/block_io.h"
#include "database/change_tracker.h"
#include "database/customer_database.h"
#include "database/record_stream.h"
#include "database/system_config.h"

namespace velda {

// Where a stream being decoded came from: a few decoders treat the KSU's
// records differently from the ones this program wrote to a file.
enum class RecordOrigin { file, ksu };

struct RecordContext {
    CustomerDatabase& db;
    SystemConfig& config;
    // The change markers (modified-only writers read them); may be null.
    ChangeTracker* changes = nullptr;
    RecordOrigin origin = RecordOrigin::file;
    // While the KSU's configuration record arrives, its line decoders append
    // what the configuration file keeps (LINE_START and the payload; 0x05 0x04
    // after line 5). Null when nothing is to be kept.
    std::vector<uint8_t>* config_file_out = nullptr;
    // Set to 1 whenever the SMDR record is written; never cleared. May be null.
    int* smdr_record_written = nullptr;

    RecordContext(CustomerDatabase& d, SystemConfig& c) : db(d), config(c) {}
};

// Writer arguments.
inline constexpr int WRITE_ALL = 0;       // CO lines, stations, buttons: runs over all entries
inline constexpr int WRITE_MODIFIED = 1;  // only entries whose change marker is set, one per line
inline constexpr int TEXTS_AS_SPACES = 0; // "&": spaces in place of its two texts
inline constexpr int WITH_TEXTS = 1;      // "&": with its two texts

// A writer writes its whole record (RECORD_START .. RECORD_END); failures
// are kept by the writer (RecordWriter::first_failure).
using RecordWriteFn = void (*)(RecordWriter& w, const RecordContext& ctx, int arg);
// A decoder gets one line; line_index counts the lines of the record from 0.
using RecordDecodeFn = void (*)(RecordContext& ctx, LineReader& line, int line_index);

// Called when a data record of the type begins, before its lines: list
// tables empty themselves here, so a record with no lines leaves them empty.
using RecordBeginFn = void (*)(RecordContext& ctx);

enum RecordCondition : uint8_t {
    ANY_CONFIG = 0,
    KOREA_ONLY,         // nation_code 8
    UNITED_KINGDOM_ONLY,// nation_code 17
    LEVEL_2_UP,         // ksu_version_level >= 2
};
bool condition_met(RecordCondition c, const SystemConfig& config);

struct RecordTypeEntry {
    RecordWriteFn write = nullptr;
    RecordDecodeFn decode = nullptr;
    RecordCondition condition = ANY_CONFIG;
    RecordBeginFn begin = nullptr;
};

class RecordRegistry {
public:
    static constexpr int CONFIG_LINES = 8;

    // Types " " (0x20) .. "K" (0x4B), 0x60 and "a"; other types are refused (false).
    bool set(uint8_t type, RecordTypeEntry entry);
    // The entry of a type, or null for a type outside the catalogue.
    const RecordTypeEntry* find(uint8_t type) const;
    // Line n (1..8) of the configuration record.
    bool set_config_decoder(int line, RecordDecodeFn fn);
    RecordDecodeFn config_decoder(int line) const;

private:
    static int slot(uint8_t type);
    RecordTypeEntry entries_[0x2C + 2]{};
    RecordDecodeFn config_[CONFIG_LINES]{};
};

// Every family registered, built once.
const RecordRegistry& record_registry();

// One record by type: nothing when the type has no writer or its condition is
// not met. Returns 1 when the writer ran, 0 otherwise.
int write_record(RecordWriter& w, const RecordContext& ctx, uint8_t type, int arg = 0,
                 const RecordRegistry& reg = record_registry());

struct RecordStep {
    uint8_t type;
    int arg;
};
// The steps in order (each as write_record). Returns w.first_failure().
int write_records(RecordWriter& w, const RecordContext& ctx, const RecordStep* steps, int count,
                  const RecordRegistry& reg = record_registry());

// The customer file's order (nation and level conditions applied). Does not
// end the stream. Returns w.first_failure().
int write_all_records(RecordWriter& w, const RecordContext& ctx,
                      const RecordRegistry& reg = record_registry());
// The order itself, for callers that list it.
extern const RecordStep CUSTOMER_FILE_ORDER[];
extern const int CUSTOMER_FILE_ORDER_COUNT;

// Decodes a whole stream into the tables: class "!" / "#" by type (with the
// conditions), class "$" by line number; everything else is ignored.
// Returns READ_STREAM_END, READ_SOURCE_END, or the source's failure code.
int read_records(BlockSource& source, RecordContext& ctx,
                 const RecordRegistry& reg = record_registry());

// What a read met: records handed to a decoder of the running configuration,
// and records skipped for having no decoder (an unknown type or class).
// Records whose nation or version condition is not met count as neither.
struct RecordReadCounts {
    int known = 0;
    int skipped = 0;
    // The stream's first byte was RECORD_START, as in every file this program writes.
    bool starts_with_record = false;
};
int read_records_counted(BlockSource& source, RecordContext& ctx, RecordReadCounts& counts,
                         const RecordRegistry& reg = record_registry());

// The same dispatch for bytes already in memory (tests, the fuzzer).
// Returns true when STREAM_END was met.
bool decode_record_bytes(const uint8_t* data, int n, RecordContext& ctx,
                         const RecordRegistry& reg = record_registry());

}  // namespace velda
