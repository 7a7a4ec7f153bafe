#include "database/config_record.h"

#include "database/records/config_records.h"

namespace velda {
namespace {

constexpr uint8_t NONE_FORM = UNASSIGNED;

// Bounds-checked reading over one line's payload.
class Cursor {
public:
    Cursor(const uint8_t* p, int n) : p_(p), n_(0) {
        if (p == nullptr || n < 0) n = 0;
        while (n_ < n && p_[n_] != 0) ++n_;
    }
    bool has(int k) const { return n_ - pos_ >= k; }
    int size() const { return n_; }
    const uint8_t* data() const { return p_; }
    uint8_t take() { return p_[pos_++]; }  // callers check has()
    // One marked byte.
    bool marked(int16_t& out) {
        if (!has(1)) return false;
        out = static_cast<int16_t>(take() & 0x7F);
        return true;
    }
    // 3 characters: "F" first is 255, else the leading digits as a number.
    bool field3(int16_t& out) {
        if (!has(3)) return false;
        const uint8_t* f = p_ + pos_;
        pos_ += 3;
        if (f[0] == 'F') {
            out = 255;
            return true;
        }
        int v = 0;
        for (int i = 0; i < 3 && f[i] >= '0' && f[i] <= '9'; ++i) v = v * 10 + (f[i] - '0');
        out = static_cast<int16_t>(v);
        return true;
    }

private:
    const uint8_t* p_;
    int n_;
    int pos_ = 0;
};

template <size_t N>
void read_fields3(Cursor& c, std::array<int16_t, N>& out, int count, const std::array<int16_t, N>& builtin) {
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (!c.field3(out[static_cast<size_t>(i)])) out[static_cast<size_t>(i)] = builtin[static_cast<size_t>(i)];
    for (size_t i = static_cast<size_t>(count); i < N; ++i) out[i] = builtin[i];
}

template <size_t N>
void read_marked(Cursor& c, std::array<int16_t, N>& out, int count) {
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (!c.marked(out[static_cast<size_t>(i)])) return;
}

void decode_timers(Cursor& c, KsuDefaults& d, int level) {
    read_fields3(c, d.timers, level == 0 ? 41 : TIMER_COUNT, KsuDefaults{}.timers);
}

void decode_feature_options(Cursor& c, KsuDefaults& d, int level) {
    const KsuDefaults builtin;
    const int count = level < 2 ? 28 : FEATURE_OPTION_COUNT;
    for (int i = 0; i < FEATURE_OPTION_COUNT; ++i) {
        auto& v = d.feature_options[static_cast<size_t>(i)];
        if (i >= count || !c.marked(v)) v = builtin.feature_options[static_cast<size_t>(i)];
    }
}

void decode_station_defaults(Cursor& c, KsuDefaults& d, int nation_code) {
    auto& s = d.station_attributes1;
    for (int f = 0; f < STATION_ATTR_FIELDS; ++f) {
        if (!c.has(1)) break;
        const uint8_t b = c.take();
        int v;
        switch (f) {
        case SA_DSS_ASS_STATION:
        case SA_PRESET_FORWARD: v = b == NONE_FORM ? 255 : b - 32; break;
        case SA_IDLE_LINE_SELECT: v = b == NONE_FORM ? 255 : b & 0x7F; break;
        case SA_IDLE_LINE_MOD:
            // Only a port or number 0..191 can be a default; anything else,
            // sent on in every station line, could turn into a mark byte.
            v = b == NONE_FORM ? -1 : b - 0x2F;
            if (v < 0 || v >= STATION_PORTS) v = -1;
            break;
        case SA_SMDR_ACCOUNT: v = b == NONE_FORM ? -1 : b & 0x7F; break;
        default: v = b & 0x7F; break;
        }
        s[static_cast<size_t>(f)] = static_cast<int16_t>(v);
    }
    if (nation_code == 17) {
        s[SA_COS_FOR_ARS] = 1;
        s[SA_MCL_AUTHO_CODE_GRP] = 1;
    }
}

void decode_numbering_defaults(Cursor& c, KsuDefaults& d, NumberingTables* numbering) {
    std::array<bool, PLAN_SIZE> seen{};
    parse_numbering_line(c.data(), c.size(), d.numbering_plan, seen);
    if (numbering == nullptr) return;
    for (int i = 0; i < PLAN_SIZE; ++i) {
        if (!seen[static_cast<size_t>(i)]) continue;
        const CodeSlot& code = d.numbering_plan[static_cast<size_t>(i)];
        numbering->numbering_plan[static_cast<size_t>(i)] = code;
        CodeSlot* slot = plan_slot(*numbering, i);
        *slot = code;
        if (i < PLAN_PAGE_ZONE && slot_is_empty(code)) (*slot)[0] = SLOT_NO_CODE;
    }
}

}  // namespace

int parse_numbering_line(const uint8_t* payload, int size, std::array<CodeSlot, PLAN_SIZE>& plan,
                         std::array<bool, PLAN_SIZE>& seen) {
    Cursor c(payload, size);
    int entries = 0;
    while (c.has(3)) {
        int index = 0;
        for (int i = 0; i < 3; ++i) {
            const uint8_t b = c.take();
            if (b < '0' || b > '9') return entries;
            index = index * 10 + (b - '0');
        }
        CodeSlot code{};
        int n = 0;
        while (c.has(1) && n < CODE_MAX_CHARS) {
            const uint8_t b = c.take();
            if (b == ' ') break;
            code[static_cast<size_t>(n++)] = b;
        }
        // A four-character code has no space after it; a shorter one had its
        // space taken above.
        if (index < PLAN_SIZE) {
            plan[static_cast<size_t>(index)] = code;
            seen[static_cast<size_t>(index)] = true;
        }
        ++entries;
    }
    return entries;
}

void decode_config_line(int line, const uint8_t* payload, int size, ConfigLineTarget& target) {
    if (line < 1 || line > CONFIG_RECORD_LINES) return;
    Cursor c(payload, size);
    SystemConfig& cfg = target.config;
    KsuDefaults& d = cfg.ksu_defaults;
    const bool uk = cfg.nation_code == 17;
    switch (line) {
    case 1: decode_timers(c, d, cfg.ksu_version_level); break;
    case 2: decode_feature_options(c, d, cfg.ksu_version_level); break;
    case 3: read_marked(c, d.smdr_options, 6); break;
    case 4:
        read_marked(c, d.co_attributes1, CO_ATTR1_FIELDS);
        read_marked(c, d.co_attributes2, CO_ATTR2_FIELDS);
        break;
    case 5: decode_station_defaults(c, d, cfg.nation_code); break;
    case 6: decode_numbering_defaults(c, d, target.numbering); break;
    case 7:
        if (uk) read_marked(c, d.lcr_options, LCR_OPTION_COUNT);
        break;
    case 8:
        if (uk) read_fields3(c, d.lcr_timers, LCR_TIMER_COUNT, d.lcr_timers);
        break;
    }
    if (target.file_out != nullptr) {
        auto& out = *target.file_out;
        out.push_back(LINE_START);
        out.insert(out.end(), c.data(), c.data() + c.size());
        if (line == 5) {
            out.push_back(RECORD_END);
            out.push_back(STREAM_END);
        }
    }
}

namespace {

template <int LINE>
void decode_config_record_line(RecordContext& ctx, LineReader& line, int) {
    ConfigLineTarget target{ctx.config, &ctx.db.numbering, ctx.config_file_out};
    decode_config_line(LINE, line.data(), line.size(), target);
}

}  // namespace

void register_config_records(RecordRegistry& reg) {
    reg.set_config_decoder(1, decode_config_record_line<1>);
    reg.set_config_decoder(2, decode_config_record_line<2>);
    reg.set_config_decoder(3, decode_config_record_line<3>);
    reg.set_config_decoder(4, decode_config_record_line<4>);
    reg.set_config_decoder(5, decode_config_record_line<5>);
    reg.set_config_decoder(6, decode_config_record_line<6>);
    reg.set_config_decoder(7, decode_config_record_line<7>);
    reg.set_config_decoder(8, decode_config_record_line<8>);
}

}  // namespace velda
