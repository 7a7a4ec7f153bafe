#include "database/record_registry.h"

#include "database/records/config_records.h"
#include "database/records/layout_records.h"
#include "database/records/simple_records.h"

namespace velda {

bool condition_met(RecordCondition c, const SystemConfig& config) {
    switch (c) {
    case KOREA_ONLY: return config.nation_code == 8;
    case UNITED_KINGDOM_ONLY: return config.nation_code == 17;
    case LEVEL_2_UP: return config.ksu_version_level >= 2;
    default: return true;
    }
}

int RecordRegistry::slot(uint8_t type) {
    if (type >= 0x20 && type <= 0x4B) return type - 0x20;
    if (type == 0x60) return 0x2C;
    if (type == 0x61) return 0x2D;
    return -1;
}

bool RecordRegistry::set(uint8_t type, RecordTypeEntry entry) {
    const int s = slot(type);
    if (s < 0) return false;
    entries_[s] = entry;
    return true;
}

const RecordTypeEntry* RecordRegistry::find(uint8_t type) const {
    const int s = slot(type);
    return s < 0 ? nullptr : &entries_[s];
}

bool RecordRegistry::set_config_decoder(int line, RecordDecodeFn fn) {
    if (line < 1 || line > CONFIG_LINES) return false;
    config_[line - 1] = fn;
    return true;
}

RecordDecodeFn RecordRegistry::config_decoder(int line) const {
    return line >= 1 && line <= CONFIG_LINES ? config_[line - 1] : nullptr;
}

static RecordRegistry build_registry() {
    RecordRegistry reg;
    register_simple_records(reg);
    register_layout_records(reg);
    register_config_records(reg);
    return reg;
}

const RecordRegistry& record_registry() {
    static const RecordRegistry reg = build_registry();
    return reg;
}

int write_record(RecordWriter& w, const RecordContext& ctx, uint8_t type, int arg,
                 const RecordRegistry& reg) {
    const RecordTypeEntry* e = reg.find(type);
    if (!e || !e->write || !condition_met(e->condition, ctx.config)) return 0;
    e->write(w, ctx, arg);
    return 1;
}

int write_records(RecordWriter& w, const RecordContext& ctx, const RecordStep* steps, int count,
                  const RecordRegistry& reg) {
    for (int i = 0; i < count; ++i) write_record(w, ctx, steps[i].type, steps[i].arg, reg);
    return w.first_failure();
}

const RecordStep CUSTOMER_FILE_ORDER[] = {
    {' ', 0}, {'!', 0}, {'"', 0}, {'#', 0}, {'$', 0}, {'%', 0}, {'&', WITH_TEXTS},
    {'\'', 0}, {'(', 0}, {')', 0},
    {'*', WRITE_ALL}, {',', WRITE_ALL}, {'+', WRITE_ALL},
    {'-', 0}, {'.', 0}, {'/', 0}, {'0', 0}, {'1', 0}, {'2', 0}, {'3', 0},
    {'>', 0},
    {'4', 0}, {'5', 0}, {'6', 0}, {'7', 0}, {'8', 0}, {'9', 0}, {':', 0}, {';', 0},
    {'<', 0}, {'=', 0},
    {'?', 0}, {0x40, 0}, {'A', 0}, {'B', 0}, {'C', 0}, {'D', 0}, {'E', 0}, {'F', 0},
    {'G', 0}, {'H', 0}, {'I', 0}, {'J', 0}, {'K', 0},
    {0x60, 0}, {'a', 0},
};
const int CUSTOMER_FILE_ORDER_COUNT = static_cast<int>(sizeof CUSTOMER_FILE_ORDER / sizeof CUSTOMER_FILE_ORDER[0]);

int write_all_records(RecordWriter& w, const RecordContext& ctx, const RecordRegistry& reg) {
    return write_records(w, ctx, CUSTOMER_FILE_ORDER, CUSTOMER_FILE_ORDER_COUNT, reg);
}

namespace {

// Joins the decoder's lines to the table decoders.
class Dispatch final : public LineHandler {
public:
    Dispatch(RecordContext& ctx, const RecordRegistry& reg, RecordReadCounts* counts = nullptr)
        : ctx_(ctx), reg_(reg), counts_(counts) {}
    void on_line(uint8_t record_class, uint8_t, const uint8_t* payload, int size, int line_index) override {
        const RecordDecodeFn fn = record_class == CLASS_CONFIG ? reg_.config_decoder(line_index + 1) : data_fn_;
        if (!fn) return;
        LineReader line(payload, size, LineReader::NoZero{});
        fn(ctx_, line, line_index);
    }

    // The decoder of a data record is chosen once, as the record begins.
    void on_record(uint8_t record_class, uint8_t type) override {
        data_fn_ = nullptr;
        if (record_class != CLASS_DATA && record_class != CLASS_DATA_ALT) {
            if (counts_) ++(record_class == CLASS_CONFIG ? counts_->known : counts_->skipped);
            return;
        }
        const RecordTypeEntry* e = reg_.find(type);
        if (!e || !e->decode) {
            if (counts_) ++counts_->skipped;
            return;
        }
        if (!condition_met(e->condition, ctx_.config)) return;
        if (counts_) ++counts_->known;
        if (e->begin) e->begin(ctx_);
        data_fn_ = e->decode;
    }

private:
    RecordContext& ctx_;
    const RecordRegistry& reg_;
    RecordReadCounts* counts_;
    RecordDecodeFn data_fn_ = nullptr;
};

}  // namespace

int read_records(BlockSource& source, RecordContext& ctx, const RecordRegistry& reg) {
    Dispatch dispatch(ctx, reg);
    RecordDecoder decoder(dispatch);
    return decode_blocks(source, decoder);
}

int read_records_counted(BlockSource& source, RecordContext& ctx, RecordReadCounts& counts,
                         const RecordRegistry& reg) {
    counts = RecordReadCounts{};
    Dispatch dispatch(ctx, reg, &counts);
    RecordDecoder decoder(dispatch);
    const int r = decode_blocks(source, decoder);
    counts.starts_with_record = decoder.first_record_at() == 0;
    return r;
}

bool decode_record_bytes(const uint8_t* data, int n, RecordContext& ctx, const RecordRegistry& reg) {
    Dispatch dispatch(ctx, reg);
    RecordDecoder decoder(dispatch);
    return decoder.feed(data, n);
}

}  // namespace velda
