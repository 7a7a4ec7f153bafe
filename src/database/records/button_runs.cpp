// "+": one line per run of stations with the same 48 buttons, each button its
// type code and its value in the type's byte form.
#include <cstring>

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

// Most buttons of a station are empty: BUTTON_EMPTY (255) travels as type
// 0xFF and value 0xFF, and a type 0xFF reads back as an empty button whatever
// its value byte, so these skip the type's form, four buttons at a time.
constexpr uint64_t TWO_FEATURES = 0x0000FFFF0000FFFFull;
constexpr uint64_t TWO_EMPTY = 0x0000000100000001ull * BUTTON_EMPTY;
constexpr uint64_t FOUR_TYPES = 0x00FF00FF00FF00FFull;  // in a line's 8 bytes, UNASSIGNED all

void put_button(uint8_t* out, const Button& k) {
    const bool empty = k.feature == BUTTON_EMPTY;
    out[0] = empty ? UNASSIGNED : static_cast<uint8_t>(k.feature);
    out[1] = empty ? UNASSIGNED : button_value_byte(k.feature, k.value);
}

void get_button(const uint8_t* in, Button& k) {
    k.feature = in[0];
    k.value = static_cast<int16_t>(in[0] == UNASSIGNED ? 255 : button_value_of_byte(in[0], in[1]));
}

void encode_buttons(LineBuilder& b, const ButtonTables& t, int port) {
    const auto& buttons = t.buttons[static_cast<size_t>(port)];
    static_assert(sizeof(Button) == 4 && BUTTONS_PER_STATION % 4 == 0);
    uint8_t* out = b.extend(LINE_DATA);
    if (!out) {
        for (const Button& k : buttons) {
            uint8_t two[2];
            put_button(two, k);
            b.byte(two[0]).byte(two[1]);
        }
        return;
    }
    for (size_t i = 0; i < buttons.size(); i += 4, out += 8) {
        uint64_t pair[2];
        std::memcpy(pair, &buttons[i], sizeof pair);
        if ((pair[0] & TWO_FEATURES) == TWO_EMPTY && (pair[1] & TWO_FEATURES) == TWO_EMPTY) {
            std::memset(out, UNASSIGNED, 8);
        } else {
            for (size_t k = 0; k < 4; ++k) put_button(out + 2 * k, buttons[i + k]);
        }
    }
}

void decode_buttons(LineReader& r, ButtonTables& t, int port) {
    auto& buttons = t.buttons[static_cast<size_t>(port)];
    const uint8_t* in = r.take_bytes(LINE_DATA);
    if (!in) {
        // A short line: the buttons it holds whole.
        for (Button& k : buttons) {
            const uint8_t* two = r.take_bytes(2);
            if (!two) return;
            get_button(two, k);
        }
        return;
    }
    for (size_t i = 0; i < buttons.size(); i += 4, in += 8) {
        if ((load_word(in) & FOUR_TYPES) == FOUR_TYPES) {
            buttons[i] = buttons[i + 1] = buttons[i + 2] = buttons[i + 3] = Button{BUTTON_EMPTY, 255};
        } else {
            for (size_t k = 0; k < 4; ++k) get_button(in + 2 * k, buttons[i + k]);
        }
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
