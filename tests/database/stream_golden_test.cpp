// The record stream, pinned byte for byte: the streams of a set of databases
// (empty, initialised, filled from fixed seeds; nations 1, 8, 17; levels 0-3;
// a small system; modified-only writes) and what reading them, and hostile
// variants of them, leaves in the tables. Any change to the writers or the
// decoders that is meant to change nothing must leave every digest as it is.
//
// The digests are in data/stream_digests.txt; VELDA_GOLDEN_WRITE=1 rewrites
// them (only when a format change is intended). With VELDA_GOLDEN_DIR set,
// the tables read are also kept there (as patches over the tables read into)
// on a first run and compared field by field, padding aside, on later runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/filled_database.h"
#include "database/init_database.h"
#include "database/record_memory.h"
#include "database/record_registry.h"

namespace velda {
namespace {

using Bytes = std::vector<uint8_t>;

uint64_t digest(const uint8_t* p, size_t n, uint64_t h = 0xcbf29ce484222325ull) {
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}
uint64_t digest(const Bytes& b) { return digest(b.data(), b.size()); }

SystemConfig config_of(int nation, int level, int stations = STATION_PORTS, int co_lines = CO_LINES) {
    SystemConfig c;
    c.nation_code = nation;
    c.ksu_version_level = level;
    c.station_count = stations;
    c.co_line_count = co_lines;
    return c;
}

Bytes stream_of(CustomerDatabase& db, SystemConfig& cfg, const ChangeTracker* changes = nullptr) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    RecordContext ctx(db, cfg);
    if (changes) {
        ctx.changes = const_cast<ChangeTracker*>(changes);
        std::vector<RecordStep> steps(CUSTOMER_FILE_ORDER, CUSTOMER_FILE_ORDER + CUSTOMER_FILE_ORDER_COUNT);
        for (RecordStep& s : steps)
            if (s.type == '*' || s.type == ',' || s.type == '+') s.arg = WRITE_MODIFIED;
        write_records(w, ctx, steps.data(), static_cast<int>(steps.size()));
    } else {
        write_all_records(w, ctx);
    }
    w.end_stream();
    return sink.bytes;
}

// Reads bytes into a copy of `into`; the tables read.
std::unique_ptr<CustomerDatabase> read_into(const Bytes& bytes, const CustomerDatabase& into, SystemConfig cfg) {
    auto db = std::make_unique<CustomerDatabase>(into);
    RecordContext ctx(*db, cfg);
    MemoryBlockSource src(bytes);
    (void)read_records(src, ctx);
    return db;
}

// The tables read, kept as the runs of bytes that differ from the tables read
// into, under VELDA_GOLDEN_DIR.
class TableGoldens {
public:
    explicit TableGoldens(const std::string& name) {
        const char* dir = std::getenv("VELDA_GOLDEN_DIR");
        if (!dir) return;
        path_ = std::string(dir) + "/" + name + ".tables";
        std::ifstream in(path_, std::ios::binary);
        if (in) {
            stored_.assign(std::istreambuf_iterator<char>(in), {});
            reading_ = true;
        }
        active_ = true;
    }
    ~TableGoldens() {
        if (active_ && !reading_) {
            std::ofstream out(path_, std::ios::binary);
            out.write(reinterpret_cast<const char*>(written_.data()), static_cast<std::streamsize>(written_.size()));
        }
    }
    void check(const CustomerDatabase& base, const CustomerDatabase& read, const std::string& where) {
        if (!active_) return;
        const auto* b = reinterpret_cast<const uint8_t*>(&base);
        const auto* r = reinterpret_cast<const uint8_t*>(&read);
        if (!reading_) {
            uint32_t i = 0, runs = 0;
            const size_t at = written_.size();
            put32(0);
            while (i < sizeof(CustomerDatabase)) {
                if (b[i] == r[i]) { ++i; continue; }
                uint32_t j = i;
                while (j < sizeof(CustomerDatabase) && b[j] != r[j]) ++j;
                put32(i);
                put32(j - i);
                written_.insert(written_.end(), r + i, r + j);
                ++runs;
                i = j;
            }
            std::memcpy(written_.data() + at, &runs, 4);
            return;
        }
        auto expected = std::make_unique<CustomerDatabase>();
        std::memcpy(static_cast<void*>(expected.get()), b, sizeof(CustomerDatabase));
        auto* e = reinterpret_cast<uint8_t*>(expected.get());
        uint32_t runs = get32();
        for (uint32_t k = 0; k < runs && pos_ <= stored_.size(); ++k) {
            const uint32_t off = get32(), len = get32();
            ASSERT_LE(size_t{off} + len, sizeof(CustomerDatabase)) << where;
            ASSERT_LE(pos_ + len, stored_.size()) << where;
            std::memcpy(e + off, stored_.data() + pos_, len);
            pos_ += len;
        }
        EXPECT_TRUE(*expected == read) << "tables read differ: " << where;
    }

private:
    void put32(uint32_t v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        written_.insert(written_.end(), p, p + 4);
    }
    uint32_t get32() {
        uint32_t v = 0;
        if (pos_ + 4 <= stored_.size()) std::memcpy(&v, stored_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    std::string path_;
    bool active_ = false, reading_ = false;
    Bytes stored_, written_;
    size_t pos_ = 0;
};

// name -> digest, as data/stream_digests.txt holds them.
class Digests {
public:
    Digests() : path_(std::string(VELDA_SOURCE_DIR) + "/tests/database/data/stream_digests.txt") {
        writing_ = std::getenv("VELDA_GOLDEN_WRITE") != nullptr;
        std::ifstream in(path_);
        std::string name, hex;
        while (in >> name >> hex) stored_[name] = std::stoull(hex, nullptr, 16);
    }
    ~Digests() {
        if (!writing_) return;
        std::ofstream out(path_);
        for (const auto& [name, d] : written_) {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d));
            out << name << ' ' << hex << '\n';
        }
    }
    void check(const std::string& name, uint64_t d) {
        if (writing_) {
            if (written_.empty()) written_ = stored_;  // the other tests' digests stay
            written_[name] = d;
            return;
        }
        auto it = stored_.find(name);
        ASSERT_NE(it, stored_.end()) << name << " has no digest";
        EXPECT_EQ(it->second, d) << name;
    }

private:
    std::string path_;
    bool writing_;
    std::map<std::string, uint64_t> stored_, written_;
};

struct Case {
    std::string name;
    std::unique_ptr<CustomerDatabase> db;
    SystemConfig cfg;
    std::unique_ptr<ChangeTracker> changes;  // a modified-only write when set
};

std::vector<Case> cases() {
    std::vector<Case> out;
    auto add = [&out](std::string name, CustomerDatabase db, SystemConfig cfg, bool modified = false) {
        Case c{std::move(name), std::make_unique<CustomerDatabase>(db), cfg, nullptr};
        if (modified) {
            c.changes = std::make_unique<ChangeTracker>();
            test::Gen g(7);
            for (auto& m : c.changes->co_line_changed) m = static_cast<int16_t>(g(0, 2) == 0);
            for (auto& m : c.changes->station_attrs_changed) m = static_cast<int16_t>(g(0, 2) == 0);
            for (auto& m : c.changes->station_buttons_changed) m = static_cast<int16_t>(g(0, 2) == 0);
        }
        out.push_back(std::move(c));
    };
    add("empty", CustomerDatabase{}, config_of(1, 0));
    for (int nation : {1, 8, 17})
        for (int level = 0; level <= 3; ++level) {
            const std::string at = "n" + std::to_string(nation) + "l" + std::to_string(level);
            SystemConfig cfg = config_of(nation, level);
            CustomerDatabase initialised;
            init_database(initialised, cfg);
            add("defaults_" + at, initialised, cfg);
            add("filled_" + at, test::filled_database(static_cast<unsigned>(nation * 10 + level)), cfg);
        }
    add("small_n1l2", test::filled_database(3), config_of(1, 2, 24, 8));
    add("small_n17l3", test::filled_database(4), config_of(17, 3, 40, 12));
    add("modified_n17l3", test::filled_database(5), config_of(17, 3), true);
    add("modified_n1l1", test::filled_database(6), config_of(1, 1), true);
    add("modified_n8l3_small", test::filled_database(8), config_of(8, 3, 64, 24), true);
    return out;
}

TEST(StreamGolden, StreamsAndTablesReadAreAsPinned) {
    Digests digests;
    TableGoldens tables("round_trip");
    const auto other = std::make_unique<CustomerDatabase>(test::filled_database(99));
    for (Case& c : cases()) {
        const Bytes stream = stream_of(*c.db, c.cfg, c.changes.get());
        digests.check(c.name + ".stream", digest(stream));
        // Read over other values, so what a record leaves alone shows too.
        const auto back = read_into(stream, *other, c.cfg);
        SystemConfig cfg = c.cfg;
        digests.check(c.name + ".read", digest(stream_of(*back, cfg)));
        tables.check(*other, *back, c.name);
    }
}

// Bytes overwritten (often with marks), cut out, or marks put in; and streams
// of random bytes.
Bytes mutant(const Bytes& s, test::Gen& g) {
    Bytes m = s;
    static constexpr uint8_t SPECIAL[] = {0, 1, 3, 4, 5, 7, 0x1F, 0x20, 0x30, 0x3F, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    auto value = [&g] { return g(0, 1) ? SPECIAL[g(0, sizeof SPECIAL - 1)] : static_cast<uint8_t>(g(0, 255)); };
    const int ops = g(1, 6);
    for (int k = 0; k < ops && !m.empty(); ++k) {
        const size_t at = static_cast<size_t>(g(0, static_cast<int>(m.size()) - 1));
        switch (g(0, 3)) {
        case 0: m[at] = value(); break;
        case 1: {
            const size_t n = std::min(m.size() - at, static_cast<size_t>(g(1, 40)));
            m.erase(m.begin() + static_cast<long>(at), m.begin() + static_cast<long>(at + n));
            break;
        }
        case 2: m.insert(m.begin() + static_cast<long>(at), value()); break;
        default: m.resize(at); break;
        }
    }
    return m;
}

TEST(StreamGolden, HostileStreamsLeaveTheTablesAsPinned) {
    Digests digests;
    TableGoldens tables("hostile");
    for (int nation : {1, 8, 17}) {
        SystemConfig cfg = config_of(nation, 3);
        const auto base = std::make_unique<CustomerDatabase>(test::filled_database(static_cast<unsigned>(40 + nation)));
        const Bytes stream = stream_of(*base, cfg);
        // Read into other tables than the stream's, so every field a bad line
        // leaves alone shows up.
        const auto into = std::make_unique<CustomerDatabase>(test::filled_database(static_cast<unsigned>(60 + nation)));
        // Kept as what differs from reading the stream whole (small patches).
        const auto whole = read_into(stream, *into, cfg);
        test::Gen g(static_cast<unsigned>(nation));
        uint64_t d = 0xcbf29ce484222325ull;
        for (int k = 0; k < 150; ++k) {
            Bytes bad = k < 130 ? mutant(stream, g) : Bytes{};
            if (k >= 130) {
                bad.resize(static_cast<size_t>(g(100, 4000)));
                for (uint8_t& b : bad) b = static_cast<uint8_t>(g(0, 9) == 0 ? RECORD_START : g(0, 9) == 0 ? LINE_START : g(0, 255));
            }
            const auto back = read_into(bad, *into, cfg);
            SystemConfig c2 = cfg;
            const Bytes again = stream_of(*back, c2);
            d = digest(again.data(), again.size(), d);
            tables.check(*whole, *back, "nation " + std::to_string(nation) + " mutant " + std::to_string(k));
        }
        digests.check("hostile_n" + std::to_string(nation), d);
    }
}

}  // namespace
}  // namespace velda
