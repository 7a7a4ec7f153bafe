// SMDR, ATTENDANT/DID ASSIGN, SLOT ASSIGNMENT and MODEM ASSIGNMENT: each a
// parameter list over every value its record carries. The ranges are those
// that come back unchanged through the record at every KSU level: marked
// bytes 0..126 (127 would be 0xFF, "not assigned"), digits 0..9 (a nibble pair of them never makes a stream mark),
// texts without blanks (a padded text ends at its first blank), offset bytes
// for ports. The slot values travel as digit bytes or, from KSU 3.0, raw
// through the monitor link: 0..15 survive both.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "database/init_database.h"
#include "editors/shapes/parameter_screen.h"
#include "editors/system/system_screens.h"
#include "texts/system_other_texts.h"
#include "texts/system_texts.h"
#include "ui/char_class.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui/system_other_values.h"

namespace velda {

namespace {

// Lets the user edit four system records as parameter lists. Each screen copies its record into
// flat values and, where it has them, text buffers, lets run_parameter_screen edit the copies
// under a constant row table, and writes them back whatever result the list returned. Rows, values
// and texts are matched by their order, so a change to one sequence needs the same change in the
// others. Defaults, where a screen has them, come from running the initialisation on an empty
// table. The modem screen adds callbacks, as the meaning of its port row depends on its first row.
constexpr int16_t D = FIELD_DIGIT, N = FIELD_NUMBER, S = FIELD_STATION, C = FIELD_CHOICE,
                  T = PARAMETER_DIGIT_STRING;
constexpr int SMDR_TOPIC = 77, ATTENDANT_TOPIC = 78, SLOT_TOPIC = 79, MODEM_TOPIC = 80;

// F2 gives what initialisation gives: each table as init_database sets it.
template <class Table, void (*INIT)(Table&, const KsuDefaults&)>
Table initial_table(const EditorContext& ctx) {
    // Works on a table of its own, so the record in the database is not touched. The result
    // depends on the KSU defaults of the current configuration, so it is made on each call instead
    // of being a constant.
    Table t{};
    INIT(t, ctx.config.ksu_defaults);
    return t;
}

// --- SMDR ("$") -------------------------------------------------------------

constexpr ParameterRow option_row(const char* label) {
    return {.label = label, .kind = N, .minimum = 0, .maximum = 126, .width = 3};
}
constexpr ParameterRow text_row(const char* label, int16_t width, int16_t char_class = CLASS_DIGITS) {
    // width counts characters, and the buffer handed over for the row needs one more for the end
    // mark: width 6 goes with numeric[7], 3 with the 4-byte text and 2 with the 3-byte ones.
    return {.label = label, .kind = T, .minimum = 0, .maximum = 0, .width = width, .text_class = char_class};
}

const auto& L = text::SMDR_LABELS;
// Seven options come first, then the texts in the order in which SmdrTexts::buffers returns them:
// the numeric setting, the 3-character text and the five short ones.
const ParameterRow SMDR_ROWS[] = {
    option_row(L[0]), option_row(L[1]), option_row(L[2]), option_row(L[3]), option_row(L[4]), option_row(L[5]),
    option_row(L[6]), text_row(L[7], 6), text_row(L[8], 3, CLASS_ALNUM), text_row(L[9], 2, CLASS_DIAL),
    text_row(L[10], 2, CLASS_DIAL), text_row(L[11], 2, CLASS_DIAL), text_row(L[12], 2, CLASS_DIAL),
    text_row(L[13], 2, CLASS_DIAL),
};
const ParameterScreen SMDR{.menu_name = text::SYSTEM_PARAMETERS_TITLE, .title = text::SMDR_SUBTITLE,
                           .rows = SMDR_ROWS, .topic_base = SMDR_TOPIC, .fixed_topic = true,
                           .modified_flag = MOD_SMDR};

// --- ATTENDANT/DID ("&") -------------------------------------------------------

constexpr ParameterRow station_row(const char* label) {
    // The value is a port, 0..191, but the field takes the station's number, so the width does not
    // follow from the maximum.
    return {.label = label, .kind = S, .minimum = 0, .maximum = 191, .width = 4, .default_value = -1};
}
constexpr ParameterRow digit_row(const char* label) {
    return {.label = label, .kind = D, .minimum = 0, .maximum = 9, .width = 1};
}
const auto& A = text::ATTENDANT_LABELS;
// Level 0 carries neither the date nor the time nor the ten DID digits: they
// are the last rows, left out below level 1.
const ParameterRow ATTENDANT_ROWS[] = {
    station_row(A[0]), station_row(A[1]), station_row(A[2]), station_row(A[3]), station_row(A[4]),
    text_row(A[5], 2, CLASS_DIAL), text_row(A[6], 2, CLASS_DIAL), text_row(A[7], 2, CLASS_DIAL),
    text_row(A[8], 2, CLASS_DIAL), text_row(A[9], 2, CLASS_DIAL), text_row(A[10], 4, CLASS_DIAL),
    digit_row(A[11]), digit_row(A[12]), digit_row(A[13]), digit_row(A[14]), digit_row(A[15]), digit_row(A[16]),
    digit_row(A[17]), text_row(A[18], 6), text_row(A[19], 4), digit_row(A[20]), digit_row(A[21]),
    digit_row(A[22]), digit_row(A[23]), digit_row(A[24]), digit_row(A[25]), digit_row(A[26]), digit_row(A[27]),
    digit_row(A[28]), digit_row(A[29]),
};
const ParameterScreen ATTENDANT{.menu_name = text::SYSTEM_PARAMETERS_TITLE, .title = text::ATTENDANT_SUBTITLE,
                                .rows = ATTENDANT_ROWS, .topic_base = ATTENDANT_TOPIC, .fixed_topic = true,
                                .modified_flag = MOD_ATTENDANT,
                                .style = {.empty_number = EmptyNumber::none}};

// --- SLOT ASSIGNMENT ("'") -------------------------------------------------------

constexpr ParameterRow slot_row(const char* label) {
    // -1 lies outside the range on purpose: it stands for a slot value that is not assigned.
    return {.label = label, .kind = N, .minimum = 0, .maximum = 15, .width = 2, .default_value = -1};
}
template <size_t... I>
constexpr std::array<ParameterRow, sizeof...(I)> slot_rows(std::index_sequence<I...>) {
    // Makes one row per label, in index order. Row i is value i % SLOT_VALUES of slot i /
    // SLOT_VALUES, the same split that the screen uses when it writes back.
    return {slot_row(text::SLOT_LABELS[I])...};
}
constexpr auto SLOT_ROWS = slot_rows(std::make_index_sequence<SLOT_COUNT * SLOT_VALUES>{});
// no_defaults goes with slot_assignment_screen, which hands over no default column.
const ParameterScreen SLOTS{.menu_name = text::SYSTEM_PARAMETERS_TITLE, .title = text::SLOT_SUBTITLE,
                            .rows = SLOT_ROWS, .topic_base = SLOT_TOPIC, .fixed_topic = true,
                            .modified_flag = MOD_SLOT_ASSIGN,
                            .style = {.empty_number = EmptyNumber::none, .no_defaults = true}};

// --- MODEM ASSIGNMENT ("(") -------------------------------------------------------

// A marked byte of port - 1; 128 would make 0xFF, "not assigned".
constexpr int16_t MODEM_PORT_MAX = 127;

// The port row follows the kind flag: a station, or a port number 1..127.
void prepare_modem_port(ParameterScreenState& state, bool station) {
    // Changes the list's working copy, as MODEM_ROWS is constant. The value in the row is left
    // alone, so after a change of kind it may not fit until modem_assignment_screen tests it.
    ParameterRecord& r = state.records[MODEM_PORT_ROW];
    state.labels[MODEM_PORT_ROW] = station ? text::MODEM_STATION_LABEL : text::MODEM_PORT_LABEL;
    r.kind = station ? S : N;
    // Station ports count from 0 and port numbers from 1, so 0 is accepted only for a station.
    r.minimum = station ? 0 : 1;
    r.maximum = station ? STATION_PORTS - 1 : MODEM_PORT_MAX;
    r.width = station ? 4 : 3;
}

void adjust_modem_port(EditorContext& ctx, ParameterScreenState& state) {
    // MODEM_ROWS describes the port row as a station, so a record whose kind flag is 0 needs the
    // row changed before it is shown.
    prepare_modem_port(state, ctx.db.modem_assignment.options[0] != 0);
}

// Initialisation's port means a port only under initialisation's kind.
int16_t modem_port_default(const ModemAssignment& initial, bool station) {
    const auto v = modem_values(initial);
    // If initialisation gave kind 0 and port 5, the answer would be 5 for a port number but -1 for
    // a station, as 5 would then mean an unrelated station port.
    return (v[0] != 0) == station ? v[MODEM_PORT_ROW] : int16_t{-1};
}

// A stored kind re-prepares the port row at once, so what is typed there next
// is read as the kind the row shows.
void modem_kind_stored(EditorContext& ctx, ParameterScreenState& state, int row) {
    if (row != 0) return;
    // The kind is read from the list's record, because the database keeps the old one until the
    // screen ends.
    const bool station = state.records[0].value != 0;
    prepare_modem_port(state, station);
    // The default has to follow the kind too, or F2 would put in a port of the other kind.
    state.records[MODEM_PORT_ROW].default_value =
        modem_port_default(initial_table<ModemAssignment, init_modem_assignment>(ctx), station);
}

// The kind must stay at index 0 and the port at index MODEM_PORT_ROW, as the callbacks and the
// write-back address them by these positions.
const ParameterRow MODEM_ROWS[] = {
    {.label = text::MODEM_LABELS[0], .kind = C, .minimum = 0, .maximum = 1, .width = 7,
     .choice_texts = text::MODEM_MODES},
    {.label = text::MODEM_LABELS[1], .kind = N, .minimum = 0, .maximum = 126, .width = 3},
    {.label = text::MODEM_LABELS[2], .kind = N, .minimum = 0, .maximum = 126, .width = 3},
    station_row(text::MODEM_STATION_LABEL),
};
const ParameterScreen MODEM{.menu_name = text::SYSTEM_PARAMETERS_TITLE, .title = text::MODEM_SUBTITLE,
                            .rows = MODEM_ROWS, .topic_base = MODEM_TOPIC, .fixed_topic = true,
                            .modified_flag = MOD_MODEM_ASSIGN, .style = {.empty_number = EmptyNumber::none},
                            .on_store = modem_kind_stored};

// Takes the characters up to the first zero byte, so the unused rest of a buffer does not get into
// the text.
std::string text_of(const char* buffer) { return buffer; }

// The SMDR texts as the list's buffers: the numeric setting as 6 digits.
struct SmdrTexts {
    explicit SmdrTexts(const Smdr& s) {
        const std::string digits = smdr_numeric_text(s.numeric_setting);
        // Copies seven bytes, the six digits and the end mark, so smdr_numeric_text must return no
        // fewer than six characters.
        std::copy_n(digits.c_str(), sizeof numeric, numeric);
        std::copy(s.text.begin(), s.text.end(), text.begin());
        for (int i = 0; i < SMDR_SHORT_TEXTS; ++i) shorts[static_cast<size_t>(i)] = s.short_texts[static_cast<size_t>(i)];
    }
    std::array<char*, 2 + SMDR_SHORT_TEXTS> buffers() {
        // The pointers lead into this object, which must stay in place for as long as the list
        // uses them.
        return {numeric, text.data(), shorts[0].data(), shorts[1].data(), shorts[2].data(), shorts[3].data(),
                shorts[4].data()};
    }
    char numeric[7] = {};
    std::array<char, 4> text{};
    std::array<std::array<char, 3>, SMDR_SHORT_TEXTS> shorts{};
};

}  // namespace

ScreenResult smdr_screen(EditorContext& ctx) {
    Smdr& s = ctx.db.smdr;
    const Smdr initial = initial_table<Smdr, init_smdr>(ctx);
    std::array<int16_t, SMDR_OPTION_COUNT> options = s.options;
    SmdrTexts texts(s), default_texts(initial);
    const auto buffers = texts.buffers();
    const auto default_buffers = default_texts.buffers();
    std::array<const char*, default_buffers.size()> defaults{};
    std::copy(default_buffers.begin(), default_buffers.end(), defaults.begin());
    const ScreenResult r = run_parameter_screen(
        ctx, ctx.state.system.smdr, SMDR,
        ParameterTable{.values = options, .defaults = initial.options, .texts = buffers, .default_texts = defaults});
    s.options = options;
    // atoi reads decimal whatever the leading zeros, so "000123" gives 123. A cleared text is
    // stored as 0.
    s.numeric_setting = texts.numeric[0] ? std::atoi(texts.numeric) : 0;
    set_slot_text(s.text, text_of(texts.text.data()));
    for (int i = 0; i < SMDR_SHORT_TEXTS; ++i)
        set_slot_text(s.short_texts[static_cast<size_t>(i)], text_of(texts.shorts[static_cast<size_t>(i)].data()));
    return r;
}

ScreenResult attendant_screen(EditorContext& ctx) {
    AttendantDid& a = ctx.db.attendant;
    const AttendantDid initial = initial_table<AttendantDid, init_attendant>(ctx);
    // One sequence holds the attendants, the digit options and the DID digits, in this order; the
    // copies after the run split it at the same places.
    auto values = attendant_values(a);
    const auto defaults = attendant_values(initial);
    auto did = a.did_texts;
    auto extra = a.extra_text;
    auto date = a.date_text;
    auto time = a.time_text;
    // The order is that of the text rows. Date and time must stay last, so that a shorter span can
    // leave them out.
    char* texts[] = {did[0].data(), did[1].data(), did[2].data(), did[3].data(), did[4].data(),
                     extra.data(),  date.data(),   time.data()};
    const auto& i = initial;
    // These point into initial, which therefore has to live until the list has returned.
    const char* default_texts[] = {i.did_texts[0].data(), i.did_texts[1].data(), i.did_texts[2].data(),
                                   i.did_texts[3].data(), i.did_texts[4].data(), i.extra_text.data(),
                                   i.date_text.data(),    i.time_text.data()};
    const bool full = attendant_full_table(ctx.config.ksu_version_level);
    // Without the full table the spans end early: 5 stations, 7 digit options and 6 texts cover
    // the first 18 rows, and the last 12 (date, time and ten digits) get nothing to edit.
    const size_t shown_values = full ? values.size() : ATTENDANT_COUNT + ATTENDANT_DIGIT_OPTIONS;
    const size_t shown_texts = full ? 8 : 6;
    const ScreenResult r = run_parameter_screen(
        ctx, ctx.state.system.attendant, ATTENDANT,
        ParameterTable{.values = std::span(values.data(), shown_values),
                       .defaults = std::span(defaults.data(), shown_values),
                       .texts = std::span(texts, shown_texts),
                       .default_texts = std::span(default_texts, shown_texts)});
    std::copy(values.begin(), values.begin() + ATTENDANT_COUNT, a.attendants.begin());
    std::copy(values.begin() + ATTENDANT_COUNT, values.begin() + ATTENDANT_COUNT + ATTENDANT_DIGIT_OPTIONS,
              a.digit_options.begin());
    // The digits are written back only when they were shown. Date and time need no such test: when
    // left out, their copies were not handed to the list and are still as read.
    if (full) std::copy(values.begin() + ATTENDANT_COUNT + ATTENDANT_DIGIT_OPTIONS, values.end(), a.did_digits.begin());
    a.did_texts = did;
    a.extra_text = extra;
    a.date_text = date;
    a.time_text = time;
    return r;
}

ScreenResult slot_assignment_screen(EditorContext& ctx) {
    SlotAssignment& s = ctx.db.slot_assignment;
    auto values = slot_values(s);
    const ScreenResult r = run_parameter_screen(ctx, ctx.state.system.slots, SLOTS, ParameterTable{.values = values});
    for (int i = 0; i < SLOT_COUNT * SLOT_VALUES; ++i) {
        const int16_t v = values[static_cast<size_t>(i)];
        // The list's -1 goes back as NONE_BYTE; the other values lie in 0..15 by the row's range
        // and fit the byte.
        s.slots[static_cast<size_t>(i / SLOT_VALUES)][static_cast<size_t>(i % SLOT_VALUES)] =
            v < 0 ? NONE_BYTE : static_cast<uint8_t>(v);
    }
    // Runs after the loop because it works on the record that the loop has just filled.
    recount_slot_cards(s);
    return r;
}

ScreenResult modem_assignment_screen(EditorContext& ctx) {
    ModemAssignment& m = ctx.db.modem_assignment;
    const ModemAssignment initial = initial_table<ModemAssignment, init_modem_assignment>(ctx);
    auto values = modem_values(m);
    auto defaults = modem_values(initial);
    // Kept so that the port is tested only after a change of kind. With the same kind a stored
    // port stays as it is, even if that station has no number now.
    const int16_t mode_before = values[0];
    // This default fits the kind on entry; modem_kind_stored replaces it when the kind changes
    // while the list is open.
    defaults[MODEM_PORT_ROW] = modem_port_default(initial, mode_before != 0);
    const ScreenResult r = run_parameter_screen(ctx, ctx.state.system.modem, MODEM,
                                                ParameterTable{.values = values, .defaults = defaults},
                                                adjust_modem_port);
    // The row took the new kind at once, but a port kept from before may not be one of it.
    const int16_t port = values[MODEM_PORT_ROW];
    if (values[0] != mode_before && port >= 0) {
        // After a change to port numbers, a station port of 0 or 150 does not fit and is cleared,
        // while 20 is kept as port number 20. The other way round, the number is kept only if the
        // station port of that value has a station number.
        const bool fits = values[0] != 0 ? number_of_port(ctx.state.stations, port) >= 0
                                         : port >= 1 && port <= MODEM_PORT_MAX;
        if (!fits) {
            values[MODEM_PORT_ROW] = -1;
            show_warning(ctx.ui, text::MODEM_PORT_CLEARED, 3, 2000, 1, 1);
            // The port is cleared after the list has ended, so the change is marked here.
            ctx.changes.mark(MOD_MODEM_ASSIGN);
        }
    }
    m.options = {values[0], values[1], values[2]};
    // Turns the list's -1 back into the mark that the record uses for no port.
    m.port = values[MODEM_PORT_ROW] < 0 ? int16_t{NONE_BYTE} : values[MODEM_PORT_ROW];
    return r;
}

}  // namespace velda
