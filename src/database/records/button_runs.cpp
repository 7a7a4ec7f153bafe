// "+": one line per run of stations with the same 48 buttons, each button its
// type code and its value in the type's byte form.
#include "database/records/layout_records.h"
#include "database/records/run_lines.h"

namespace velda {

namespace {

// How a type's value travels: value + bias, OR mask; a type without a value
// sends 0xFF. Types 21..24 carry a bin 0..999 in one byte, the type telling
// its hundreds band.
struct ValueForm {
    int16_t bias = 32;
    uint8_t mask = 0;
    bool none = false;
};
constexpr auto VALUE_FORMS = [] {
    std::array<ValueForm, 256> t{};
    t.fill(ValueForm{32, 0, false});
    t[13] = t[32] = {31, 0, false};
    t[21] = {-168, 0, false};
    t[22] = {-368, 0, false};
    t[23] = {-568, 0, false};
    t[24] = {-768, 0, false};
    t[31] = {32, 0x80, false};
    t[41] = t[42] = t[BUTTON_EMPTY] = {0, 0, true};
    return t;
}();

const ValueForm& form_of(int feature) {
    static constexpr ValueForm OTHER{};
    return feature >= 0 && feature <= 255 ? VALUE_FORMS[static_cast<size_t>(feature)] : OTHER;
}

}  // namespace

// Bin 255 is a value like any other for type 21, not "none".
uint8_t button_value_byte(int feature, int value) {
    const ValueForm& f = form_of(feature);
    if (f.none || value == -1 || (value == 255 && feature != 21)) return UNASSIGNED;
    return static_cast<uint8_t>((value + f.bias) | f.mask);
}

int button_value_of_byte(int feature, uint8_t b) {
    const ValueForm& f = form_of(feature);
    if (f.none) return 255;
    if (b == UNASSIGNED) return -1;
    return f.mask ? (b - f.bias) & 0x7F : b - f.bias;
}

namespace {

constexpr int LINE_DATA = 2 * BUTTONS_PER_STATION;

void encode_buttons(LineBuilder& b, const ButtonTables& t, int port) {
    const auto& buttons = t.buttons[static_cast<size_t>(port)];
    uint8_t* out = b.extend(LINE_DATA);
    for (const Button& k : buttons) {
        const uint8_t type = k.feature == BUTTON_EMPTY ? UNASSIGNED : static_cast<uint8_t>(k.feature);
        const uint8_t value = button_value_byte(k.feature, k.value);
        if (out) {
            *out++ = type;
            *out++ = value;
        } else {
            b.byte(type).byte(value);
        }
    }
}

void decode_buttons(LineReader& r, ButtonTables& t, int port) {
    auto& buttons = t.buttons[static_cast<size_t>(port)];
    const uint8_t* in = r.take_bytes(LINE_DATA);
    for (Button& k : buttons) {
        uint8_t type, value;
        if (in) {
            type = *in++;
            value = *in++;
        } else if (!r.byte(type) || !r.byte(value)) {
            return;
        }
        k.feature = type == UNASSIGNED ? BUTTON_EMPTY : type;
        k.value = static_cast<int16_t>(button_value_of_byte(k.feature, value));
    }
}

void write_button_runs(RecordWriter& w, const RecordContext& ctx, int mode) {
    const int16_t* markers = run_markers(mode, ctx.changes, &ChangeTracker::station_buttons_changed);
    const ButtonTables& t = ctx.db.buttons;
    auto same = [&t](int a, int b) { return t.buttons[static_cast<size_t>(a)] == t.buttons[static_cast<size_t>(b)]; };
    w.begin_record('+');
    write_run_lines(w, station_count(ctx.config), RunIndexForm::offset,
                    [&](LineBuilder& b, int port) { encode_buttons(b, t, port); }, same, markers);
    w.end_record();
}

void decode_button_runs(RecordContext& ctx, LineReader& line, int) {
    // Ports beyond the configured stations are clipped away.
    read_run_line(line, RunIndexForm::offset, station_count(ctx.config),
                  [&](LineReader& r, int port) { decode_buttons(r, ctx.db.buttons, port); });
}

}  // namespace

void register_button_record(RecordRegistry& reg) {
    reg.set('+', {write_button_runs, decode_button_runs, ANY_CONFIG});
}

}  // namespace velda
