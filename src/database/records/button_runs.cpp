// "+": one line per run of stations with the same 48 buttons, each button its
// type code and its value in the type's byte form.
#include "database/records/layout_records.h"
#include "database/records/run_lines.h"

namespace velda {

// Types 21..24 carry a bin 0..999 in one byte; the type tells its hundreds band.
// Bin 255 is a value like any other there, not "none".
uint8_t button_value_byte(int feature, int value) {
    if (feature == BUTTON_EMPTY || feature == 41 || feature == 42 || value == -1) return UNASSIGNED;
    if (value == 255 && feature != 21) return UNASSIGNED;
    switch (feature) {
    case 13: case 32: return static_cast<uint8_t>(value + 31);
    case 21: return static_cast<uint8_t>(value - 168);
    case 22: return static_cast<uint8_t>(value - 368);
    case 23: return static_cast<uint8_t>(value - 568);
    case 24: return static_cast<uint8_t>(value - 768);
    case 31: return static_cast<uint8_t>((value + 32) | 0x80);
    default: return offset_byte(value);
    }
}

int button_value_of_byte(int feature, uint8_t b) {
    if (feature == BUTTON_EMPTY || feature == 41 || feature == 42) return 255;
    if (b == UNASSIGNED) return -1;
    switch (feature) {
    case 13: case 32: return b - 31;
    case 21: return b + 168;
    case 22: return b + 368;
    case 23: return b + 568;
    case 24: return b + 768;
    case 31: return (b - 32) & 0x7F;
    default: return b - 32;
    }
}

namespace {

void encode_buttons(LineBuilder& b, const ButtonTables& t, int port) {
    for (const Button& k : t.buttons[static_cast<size_t>(port)]) {
        b.byte(k.feature == BUTTON_EMPTY ? UNASSIGNED : static_cast<uint8_t>(k.feature));
        b.byte(button_value_byte(k.feature, k.value));
    }
}

void decode_buttons(LineReader& r, ButtonTables& t, int port) {
    for (Button& k : t.buttons[static_cast<size_t>(port)]) {
        uint8_t type, value;
        if (!r.byte(type) || !r.byte(value)) return;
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
