// The simulator's own database: a customer database with the KSU's defaults,
// changed by every upload, written out for every download request, as the
// KSU keeps its programming.
#include <cstring>

#include "database/init_database.h"
#include "database/record_memory.h"
#include "database/record_registry.h"
#include "database/version.h"
#include "ksu_sim.h"
#include "link/monitor_link.h"
#include "link/transfer_items.h"

namespace velda::sim {

namespace {

// Returns the stream without its end mark and whatever follows it, because KsuSimulator appends
// the mark itself before sending.
std::string stream_bytes(const MemoryBlockSink& sink) {
    const auto* p = reinterpret_cast<const char*>(sink.bytes.data());
    const std::string all(p, sink.bytes.size());
    const auto end = all.find(static_cast<char>(STREAM_END));
    return end == std::string::npos ? all : all.substr(0, end);
}

// Uploads are decoded into db_, and downloads are written from db_ afresh on each request, so a
// download reflects the uploads before it. configuration_record() instead reads the defaults held
// in config_.
class TableSimDatabase final : public SimDatabase {
public:
    explicit TableSimDatabase(const SimOptions& o) {
        config_.nation_code = o.nation;
        config_.ksu_version_text = o.version;
        config_.ksu_version_level = ksu_version_level(o.version);
        config_.co_line_count = o.co_lines;
        config_.station_count = o.stations;
        // Comes last because it is handed config_, which must already carry the nation, version
        // and line counts.
        init_database(db_, config_);
    }

    std::string records_for(uint8_t code) override {
        MemoryBlockSink sink;
        RecordWriter w;
        w.begin_records(sink);
        RecordContext ctx(db_, config_);
        // The plan depends on the request code, the nation and the version level, so the same code
        // may bring different records on another KSU. All of them go into a single stream.
        for (const PlannedRecord& r : download_plan(code, config_.nation_code, config_.ksu_version_level))
            write_record(w, ctx, r.type, record_writer_arg(r));
        w.end_stream();
        return stream_bytes(sink);
    }

    std::string configuration_record() override {
        const KsuDefaults& k = config_.ksu_defaults;
        const int level = config_.ksu_version_level;
        RecordWriter w;
        MemoryBlockSink sink;
        w.begin_records(sink);
        w.begin_record(CLASS_CONFIG, ' ');
        LineBuilder b;
        // The value 255 is written as the letters FFF instead of as a number.
        auto three = [&b](int v) {
            if (v == 255) b.byte('F').byte('F').byte('F');
            else b.decimal(v, 3);
        };
        b.clear();
        // The number of values follows the version level: 41 timers at level 0, 43 above it. The
        // feature options below change at another point, with 28 up to level 1 and 31 from level
        // 2.
        for (int i = 0; i < (level == 0 ? 41 : 43); ++i) three(k.timers[static_cast<size_t>(i)]);
        w.put_line(b);
        b.clear();
        for (int i = 0; i < (level <= 1 ? 28 : 31); ++i) b.marked(k.feature_options[static_cast<size_t>(i)]);
        w.put_line(b);
        b.clear();
        for (int i = 0; i < 6; ++i) b.marked(k.smdr_options[static_cast<size_t>(i)]);
        w.put_line(b);
        b.clear();
        // Both attribute sets share one line, the second following the first directly.
        for (int v : k.co_attributes1) b.marked(v);
        for (int v : k.co_attributes2) b.marked(v);
        w.put_line(b);
        b.clear();
        // Most of the 40 fields are written alike, but five positions have their own form. In
        // field 22 a negative value means unassigned; otherwise 0x2F is added, so 1 becomes the
        // character "0".
        for (int f = 0; f < 40; ++f) {
            const int v = k.station_attributes1[static_cast<size_t>(f)];
            if (f == 13 || f == 18) b.offset_or_none(v);
            else if (f == 21 || f == 25) b.marked_or_none(v);
            else if (f == 22) b.byte(v < 0 ? UNASSIGNED : static_cast<uint8_t>(v + 0x2F));
            else b.marked(v);
        }
        w.put_line(b);
        b.clear();
        // Each entry is its index followed by its code. An empty slot gives a single blank, and a
        // code shorter than four characters is closed by one: "450" gets a blank, "4501" does not.
        for (int e = 0; e < PLAN_SIZE; ++e) {
            b.decimal(e, 3);
            const CodeSlot& slot = k.numbering_plan[static_cast<size_t>(e)];
            const std::string_view code = slot_is_empty(slot) ? std::string_view() : slot_text(slot);
            if (code.empty()) b.byte(' ');
            else {
                b.text(code);
                if (code.size() < 4) b.byte(' ');
            }
        }
        w.put_line(b);
        // Nation 17 gets two further lines at the end of the record; for other nations the record
        // stops after the numbering plan.
        if (config_.nation_code == 17) {
            b.clear();
            for (int v : k.lcr_options) b.marked(v);
            w.put_line(b);
            b.clear();
            for (int v : k.lcr_timers) three(v);
            w.put_line(b);
        }
        w.end_record();
        w.end_stream();
        return stream_bytes(sink);
    }

    // The stream is decoded over the existing tables with the same kind of context that
    // records_for() uses for writing.
    void take_upload(const std::string& stream) override {
        RecordContext ctx(db_, config_);
        decode_record_bytes(reinterpret_cast<const uint8_t*>(stream.data()), static_cast<int>(stream.size()), ctx);
    }

    // Builds a sparse image with one map entry per byte, holding only the tables below; the
    // monitor shows other addresses as 0. Apart from the slot table, the addresses depend on the
    // version text.
    std::map<uint32_t, uint8_t> memory_image() override {
        std::map<uint32_t, uint8_t> m;
        const std::string& v = config_.ksu_version_text;
        uint8_t did[ISDN_DID_BYTES];
        pack_isdn_did(db_.monitor.isdn_did_numbers, did);
        // The numbers are packed into a buffer first, then spread over consecutive addresses.
        for (int i = 0; i < ISDN_DID_BYTES; ++i) m[monitor_address(MONITOR_ISDN_DID, v) + static_cast<uint32_t>(i)] = did[i];
        m[monitor_address(MONITOR_ACD_PRINT, v)] = static_cast<uint8_t>(db_.monitor.acd_print_interval);
        for (int port = 0; port < ISDN_STATION_PORTS; ++port) {
            const auto& f = db_.monitor.isdn_options[static_cast<size_t>(port)];
            // The two options of a port are combined into one byte, at an address worked out for
            // that port.
            m[monitor_address(MONITOR_ISDN_STATION, v, port)] = isdn_station_byte(f[0], f[1]);
        }
        // Slots lie one after another, each with SLOT_VALUES bytes: value 2 of slot 1 is at offset
        // SLOT_VALUES + 2.
        for (int s = 0; s < SLOT_COUNT; ++s)
            for (int k = 0; k < SLOT_VALUES; ++k)
                m[SLOT_ASSIGNMENT_ADDRESS + static_cast<uint32_t>(s * SLOT_VALUES + k)] =
                    db_.slot_assignment.slots[static_cast<size_t>(s)][static_cast<size_t>(k)];
        return m;
    }

private:
    CustomerDatabase db_;
    SystemConfig config_;
};

}  // namespace

// The options are read only while the database is being built; changing them afterwards has no
// effect on it.
std::unique_ptr<SimDatabase> make_default_database(const SimOptions& options) {
    return std::make_unique<TableSimDatabase>(options);
}

}  // namespace velda::sim
