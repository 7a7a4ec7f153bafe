// The simulator's own database: records it was given by uploads, and the
// KSU's defaults for everything else.
#include <cstdio>
#include <map>

#include "ksu_sim.h"
#include "link/transfer_items.h"
#include "link/version_text.h"

namespace velda::sim {

namespace {
constexpr char RECORD_START = 0x03, LINE_START = 0x07, RECORD_END = 0x05;

std::string marked(int v) { return std::string(1, static_cast<char>(0x80 | (v & 0x7F))); }
std::string decimal(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

class DefaultSimDatabase final : public SimDatabase {
public:
    explicit DefaultSimDatabase(const SimOptions& o)
        : nation_(o.nation), level_(version_level(o.version)), stations_(o.stations) {}

    std::string records_for(uint8_t code) override {
        std::string out;
        for (const PlannedRecord& r : download_plan(code, nation_, level_)) out += record_of(r.type);
        return out;
    }

    std::string configuration_record() override {
        std::string rec{RECORD_START, '$', ' '};
        auto line = [&rec](const std::string& payload) { rec += LINE_START + payload; };
        std::string timers;
        for (int i = 0; i < (level_ == 0 ? 41 : 43); ++i) timers += decimal(1 + i % 30, 3);
        line(timers);
        std::string options;
        for (int i = 0; i < (level_ <= 1 ? 28 : 31); ++i) options += marked(i % 2);
        line(options);
        line(std::string(6, static_cast<char>(0x80)));
        std::string co;
        for (int i = 0; i < 16; ++i) co += marked(i % 3);
        line(co);
        line(station_defaults());
        line(numbering_defaults());
        if (nation_ == 17) {
            line(std::string(10, static_cast<char>(0x81)));
            line(decimal(10, 3) + decimal(20, 3) + decimal(30, 3));
        }
        rec += RECORD_END;
        return rec;
    }

    void take_upload(const std::string& stream) override {
        for (const StreamRecord& r : split_records(stream))
            if (r.record_class == '!' || r.record_class == '#') stored_[r.type] = r.bytes;
    }

private:
    std::string record_of(uint8_t type) const {
        if (const auto it = stored_.find(type); it != stored_.end()) return it->second;
        // Nothing known of this table yet: a record without lines, which
        // leaves the PC's table as it is.
        return std::string{RECORD_START, '!', static_cast<char>(type), RECORD_END};
    }

    static std::string station_defaults() {
        std::string s;
        for (int f = 0; f < 40; ++f) {
            if (f == 13 || f == 18 || f == 25)
                s += static_cast<char>(0xFF);
            else if (f == 22)
                s += static_cast<char>(0x30);
            else
                s += marked(f == 7 || f == 8 ? 1 : 0);
        }
        return s;
    }

    std::string numbering_defaults() const {
        std::string s;
        for (int e = 0; e < 539; ++e) {
            std::string code = e < stations_ && e < 192 ? std::to_string(100 + e) : std::string();
            s += decimal(e, 3);
            if (code.empty())
                s += ' ';
            else
                s += code + (code.size() < 4 ? " " : "");
        }
        return s;
    }

    int nation_, level_, stations_;
    std::map<uint8_t, std::string> stored_;
};
}  // namespace

std::unique_ptr<SimDatabase> make_default_database(const SimOptions& options) {
    return std::make_unique<DefaultSimDatabase>(options);
}

}  // namespace velda::sim
