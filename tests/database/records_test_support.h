#pragma once
// Writing one record into memory and taking it apart, decoding bytes back.
#include <cstdint>
#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"

namespace velda::test {

using Bytes = std::vector<uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The whole stream of a database in the customer file's order, with
// STREAM_END and the last block's filler.
inline Bytes whole_stream(CustomerDatabase& db, SystemConfig& cfg) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, RecordContext(db, cfg));
    w.end_stream();
    return sink.bytes;
}

// The stream of a single record, without STREAM_END and block filler.
inline Bytes record_bytes(const RecordContext& ctx, uint8_t type, int arg = 0) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_record(w, ctx, type, arg);
    const long n = w.bytes_written();
    w.end_stream();
    return Bytes(sink.bytes.begin(), sink.bytes.begin() + n);
}

// Reads a stream into the tables; the result of read_records.
inline int read_stream(const Bytes& bytes, CustomerDatabase& into, SystemConfig& cfg) {
    RecordContext rctx(into, cfg);
    MemoryBlockSource src(bytes);
    return read_records(src, rctx);
}

// A database with its configuration and change markers, joined by a context.
struct RecordRig {
    CustomerDatabase db;
    SystemConfig config;
    ChangeTracker changes;
    RecordContext ctx{db, config};
    RecordRig() { ctx.changes = &changes; }
    RecordRig(const RecordRig&) = delete;
    RecordRig& operator=(const RecordRig&) = delete;

    // The stream of a single record, without STREAM_END and block filler.
    Bytes record(uint8_t type, int arg = 0) const { return record_bytes(ctx, type, arg); }

    // The payloads of the record's lines (empty when it was not written).
    std::vector<Bytes> lines(uint8_t type, int arg = 0) const {
        const Bytes r = record(type, arg);
        std::vector<Bytes> out;
        for (size_t i = 3; i + 1 < r.size(); ++i) {
            if (r[i] == LINE_START) out.emplace_back();
            else if (!out.empty()) out.back().push_back(r[i]);
        }
        return out;
    }

    // Decodes the bytes (STREAM_END appended) into this rig's tables.
    void decode(Bytes bytes) {
        bytes.push_back(STREAM_END);
        decode_record_bytes(bytes.data(), static_cast<int>(bytes.size()), ctx);
    }
    // One record of class "!" and the given lines.
    static Bytes make_record(uint8_t type, const std::vector<Bytes>& lines) {
        Bytes r{RECORD_START, CLASS_DATA, type};
        for (const Bytes& l : lines) {
            r.push_back(LINE_START);
            r.insert(r.end(), l.begin(), l.end());
        }
        r.push_back(RECORD_END);
        return r;
    }
};

}  // namespace velda::test
