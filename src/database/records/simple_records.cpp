/*
 * Converts the plainer database tables to stream records and back, and registers a writer and a
 * reader for each record type. A writer collects fields in a LineBuilder or a local buffer, then
 * passes the guarded line on between begin_record and end_record. A reader gets one line with its
 * number and must take the fields in the writer's order and form, since nothing in the line names
 * them. When a line ends early, the remaining values mostly stay as they were; timers and feature
 * options take defaults instead. Text lists sent only up to their last entry also have a function
 * that clears them.
 */
#include "database/records/simple_records.h"

#include <algorithm>
#include <cstring>

#include "database/records/line_guard.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

// --- shared shapes ------------------------------------------------------
// Every line goes out guarded: a value that reached a table from outside the
// editors (the slot assignment comes raw from the KSU's memory monitor) and
// has no byte form of its own travels as 0xFF, never as a mark.

// One line per entry, every entry (empty ones as empty lines).
template <size_t N, size_t M>
void write_all_text_lines(RecordWriter& w, uint8_t type, const std::array<TextSlot<N>, M>& list, bool upper) {
    w.begin_record(type);
    LineBuilder b;
    for (const auto& slot : list) {
        // The builder keeps what was added before, so without this each line would repeat the
        // texts of the earlier entries.
        b.clear();
        b.text(slot, upper);
        put_guarded_line(w, b);
    }
    w.end_record();
}

// One line per stored entry: entries up to the last one that holds a text
// (a gap inside travels as an empty line, so positions survive); none at all
// for an empty list.
template <size_t N, size_t M>
void write_stored_text_lines(RecordWriter& w, uint8_t type, const std::array<TextSlot<N>, M>& list, int count) {
    // Stays -1 when no entry holds a text, and the record then has no lines. With texts in entries
    // 0 and 2 only, last becomes 2 and three lines go out, the middle one empty.
    int last = -1;
    for (int i = 0; i < count && i < static_cast<int>(M); ++i)
        if (!slot_empty(list[static_cast<size_t>(i)])) last = i;
    w.begin_record(type);
    LineBuilder b;
    for (int i = 0; i <= last; ++i) {
        b.clear();
        b.text(list[static_cast<size_t>(i)]);
        put_guarded_line(w, b);
    }
    w.end_record();
}

// The line number is the entry index, which is why the writers keep gaps as empty lines. A line
// beyond count or beyond the list itself is ignored.
template <size_t N, size_t M>
void read_text_line(std::array<TextSlot<N>, M>& list, LineReader& r, int index, int count) {
    if (index < 0 || index >= count || index >= static_cast<int>(M)) return;
    get_text_slot(r, list[static_cast<size_t>(index)]);
}

// Needed for the lists sent by write_stored_text_lines: entries after the last text have no line,
// so a reader alone would leave old texts standing there. It has to run before the record's first
// line is read, or it would wipe what was just stored.
template <size_t N, size_t M>
void clear_list(std::array<TextSlot<N>, M>& list) {
    for (auto& s : list) s.fill(0);
}

// --- " " timers, "!" feature options --------------------------------------

int timers_sent(const SystemConfig& c) { return c.ksu_version_level == 0 ? 41 : 43; }
// Writer and reader both take the count from here, so they agree on the length: 27 options below
// level 2, 30 from level 2 on. The result must not exceed FEATURE_OPTION_COUNT, as it bounds the
// indexing of the table.
int options_sent(const SystemConfig& c) { return c.ksu_version_level >= 2 ? 30 : 27; }

// Three digits per timer and no separators: 41 timers make 123 characters, 43 make 129.
void write_timers(RecordWriter& w, const RecordContext& ctx, int) {
    LineBuilder b;
    const auto& t = ctx.db.timer_options.timers;
    for (int i = 0; i < timers_sent(ctx.config); ++i) b.decimal(t[static_cast<size_t>(i)], 3);
    w.begin_record(' ');
    put_guarded_line(w, b);
    w.end_record();
}

// Timers the line does not hold take the KSU's defaults.
void read_timers(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    auto& t = ctx.db.timer_options.timers;
    const int sent = timers_sent(ctx.config);
    int i = 0;
    // The index carries over into the next loop, so the timer that could not be read is the first
    // to get its default. If 40 timers are read, the defaults begin at index 40.
    for (; i < sent && r.decimal(t[static_cast<size_t>(i)], 3); ++i) {}
    for (; i < TIMER_COUNT; ++i) t[static_cast<size_t>(i)] = ctx.config.ksu_defaults.timers[static_cast<size_t>(i)];
}

void write_options(RecordWriter& w, const RecordContext& ctx, int) {
    LineBuilder b;
    const auto& o = ctx.db.timer_options.feature_options;
    for (int i = 0; i < options_sent(ctx.config); ++i) b.marked(o[static_cast<size_t>(i)]);
    w.begin_record('!');
    put_guarded_line(w, b);
    w.end_record();
}

// Works like read_timers: options are taken until the line or the sent count ends, and the rest,
// including those this level does not send, come from the KSU defaults.
void read_options(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    auto& o = ctx.db.timer_options.feature_options;
    const int sent = options_sent(ctx.config);
    int i = 0;
    for (; i < sent && r.marked(o[static_cast<size_t>(i)]); ++i) {}
    for (; i < FEATURE_OPTION_COUNT; ++i)
        o[static_cast<size_t>(i)] = ctx.config.ksu_defaults.feature_options[static_cast<size_t>(i)];
}

// --- "\"" executive/secretary pairs ----------------------------------------

void write_exec_secretary(RecordWriter& w, const RecordContext& ctx, int) {
    // Two bytes per pair, executive first. An unset half still takes its byte, so the pairs after
    // it keep their place.
    LineBuilder b;
    for (const auto& p : ctx.db.exec_secretary.pairs) b.offset_or_none(p.executive).offset_or_none(p.secretary);
    w.begin_record('"');
    put_guarded_line(w, b);
    w.end_record();
}

// A short line ends the reading at once; the pairs it does not reach are left unchanged.
void read_exec_secretary(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    for (auto& p : ctx.db.exec_secretary.pairs)
        if (!r.offset_or_none(p.executive, NONE_VALUE) || !r.offset_or_none(p.secretary, NONE_VALUE)) return;
}

// --- "%" authorization codes ------------------------------------------------

// A code is its characters (at most 6) padded with spaces to 6, a word at a
// time; the two bytes past it are written over by the next code.
constexpr int AUTH_CODE_WIDTH = 6;
// Eight space characters in one word, used both to pad a code and, by XOR, to turn spaces into
// zero bytes that zero_bytes can find.
constexpr uint64_t SPACES = 0x2020202020202020ull;
// The slot has room for the six characters and a closing 0. read_auth_codes counts on it when it
// stores AUTH_CODE_SLOT bytes from a word holding at most six characters.
static_assert(AUTH_CODE_SLOT == AUTH_CODE_WIDTH + 1);

void write_auth_codes(RecordWriter& w, const RecordContext& ctx, int) {
    // The 8 spare bytes are needed because each code is copied as a full word while o moves on by
    // 6; the last copy runs two bytes past the final code.
    uint8_t line[AUTH_CODE_COUNT * AUTH_CODE_WIDTH + 8];
    uint8_t* o = line;
    for (const auto& code : ctx.db.auth_codes.codes) {
        // An empty code is a single 0xFF instead of six characters, so codes have no fixed offset
        // in the line and must be read in sequence.
        if (slot_empty(code)) {
            *o++ = UNASSIGNED;
            continue;
        }
        const uint64_t chars = load_bytes(reinterpret_cast<const uint8_t*>(code.data()), AUTH_CODE_WIDTH);
        // The two bytes above the code are forced to 0xFF, so that only a 0 among the six
        // characters counts as the end.
        const uint64_t zero = zero_bytes(chars | ~low_bytes(AUTH_CODE_WIDTH));
        // For "123" the first 0 is at byte 3, so three bytes are kept and the line gets "123"
        // followed by three spaces. A code of six characters has no 0 and is kept whole.
        const uint64_t kept = low_bytes(zero ? first_byte_of(zero) : AUTH_CODE_WIDTH);
        const uint64_t padded = (chars & kept) | (SPACES & ~kept);
        std::memcpy(o, &padded, sizeof padded);
        o += AUTH_CODE_WIDTH;
    }
    w.begin_record('%');
    w.put_guarded_line(line, static_cast<int>(o - line));
    w.end_record();
}

// With a word of the line left, a code is read from one load: its
// characters up to the first space of its 6.
void read_auth_codes(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    constexpr uint64_t CODE_BYTES = 0x0000808080808080ull;  // bytes 0..5
    for (auto& code : ctx.db.auth_codes.codes) {
        // Codes the line does not reach keep their old values; only a 0xFF empties one.
        if (r.at_end()) return;
        // Tested before the word is loaded, because the empty form is one byte long and what
        // follows it belongs to the next code.
        if (r.peek() == UNASSIGNED) {
            r.skip(1);
            code.fill(0);
            continue;
        }
        // The load takes 8 bytes although a code has 6, so codes too near the end of the line go
        // through get_padded_slot below.
        if (r.remaining() >= 8) {
            const uint64_t word = load_word(r.data() + r.position());
            // The mask drops matches in bytes 6 and 7, which belong to the next code. For "123"
            // and three spaces the first match is byte 3, so three characters are kept and the
            // rest of the slot becomes 0.
            const uint64_t space = zero_bytes(word ^ SPACES) & CODE_BYTES;
            store_bytes(reinterpret_cast<uint8_t*>(code.data()),
                        word & low_bytes(space ? first_byte_of(space) : AUTH_CODE_WIDTH), AUTH_CODE_SLOT);
            // The field is six wide whatever the length of the code, so the padding is passed over
            // too.
            r.skip(AUTH_CODE_WIDTH);
            continue;
        }
        if (!get_padded_slot(r, code, AUTH_CODE_WIDTH)) return;
    }
}

// --- "'" slot assignment, "(" modem assignment, ")" external contacts --------

void write_slots(RecordWriter& w, const RecordContext& ctx, int) {
    // Slot by slot, one digit byte per value and no separators; an unset value still fills its
    // place.
    LineBuilder b;
    for (const auto& slot : ctx.db.slot_assignment.slots)
        for (uint8_t v : slot) b.digit_or_none(v);
    w.begin_record('\'');
    put_guarded_line(w, b);
    w.end_record();
}

void read_slots(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    SlotAssignment& s = ctx.db.slot_assignment;
    // Once a value cannot be read, the loops run on without touching the remaining values.
    // Returning from inside them would skip the recount below.
    bool more = true;
    for (auto& slot : s.slots)
        for (uint8_t& v : slot)
            if (more) more = r.digit_or_none(v, NONE_BYTE);
    // Called after the last value is stored, and also when the line was short, so that it works
    // from the slots as they now stand.
    recount_slot_cards(s);
}

// The options go first because the form of the port depends on options[0], and the reader must
// know that value before it meets the port byte. With options[0] set the port travels in the
// offset form, otherwise as a marked byte one lower: port 5 goes as 4.
void write_modem(RecordWriter& w, const RecordContext& ctx, int) {
    const ModemAssignment& m = ctx.db.modem_assignment;
    LineBuilder b;
    for (int16_t v : m.options) b.marked(v);
    if (is_unassigned(m.port))
        b.unassigned();
    else if (m.options[0] != 0)
        b.offset(m.port);
    else
        b.marked(m.port - 1);
    w.begin_record('(');
    put_guarded_line(w, b);
    w.end_record();
}

void read_modem(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    ModemAssignment& m = ctx.db.modem_assignment;
    // If an option is missing the port is left alone, since its form cannot be decided.
    for (int16_t& v : m.options)
        if (!r.marked(v)) return;
    uint8_t b;
    if (!r.byte(b)) return;
    // Checked before either form is undone; as a number, 0xFF would give port 223 in the offset
    // form and 128 in the marked one.
    if (b == UNASSIGNED)
        m.port = NONE_BYTE;
    else if (m.options[0] != 0)
        m.port = static_cast<int16_t>(b - 32);
    else
        m.port = static_cast<int16_t>((b & 0x7F) + 1);
}

// Only a contact of type 0 is followed by a port byte, so contacts take one or two bytes and can
// only be read in order.
void write_contacts(RecordWriter& w, const RecordContext& ctx, int) {
    LineBuilder b;
    for (const ExtContact& c : ctx.db.ext_contacts.contacts) {
        b.digit_or_none(c.contact_type);
        if (c.contact_type == 0) b.offset_or_none(c.contact_port);
    }
    w.begin_record(')');
    put_guarded_line(w, b);
    w.end_record();
}

// The type just read decides whether a port byte follows. For other types the stored contact_port
// is not touched.
void read_contacts(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    for (ExtContact& c : ctx.db.ext_contacts.contacts) {
        if (!r.digit_or_none(c.contact_type, NONE_VALUE)) return;
        if (c.contact_type == 0 && !r.offset_or_none(c.contact_port, NONE_VALUE)) return;
    }
}

// --- "." "/" "0" "1" exception tables, "2" "3" canned toll tables ------------

template <int LIST>
void write_exception(RecordWriter& w, const RecordContext& ctx, int) {
    // The type byte is counted up from '.', whose successors in ASCII are '/', '0' and '1'. LIST
    // must stay within 0 to 3, as the next character, '2', is the first canned toll table.
    write_stored_text_lines(w, static_cast<uint8_t>('.' + LIST), ctx.db.toll.exception_codes[LIST], EXCEPTION_ENTRIES);
}
template <int LIST>
void read_exception(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.toll.exception_codes[LIST], r, line, EXCEPTION_ENTRIES);
}
// Goes with read_exception: it empties the list so that entries dropped from its end do not
// survive a new record.
template <int LIST>
void begin_exception(RecordContext& ctx) {
    clear_list(ctx.db.toll.exception_codes[LIST]);
}

template <int LIST>
void write_canned(RecordWriter& w, const RecordContext& ctx, int) {
    // Gives '2' and '3'; the next character, '4', is the type of the numbering plan record.
    write_stored_text_lines(w, static_cast<uint8_t>('2' + LIST), ctx.db.toll.canned_toll_codes[LIST], CANNED_ENTRIES);
}
template <int LIST>
void read_canned(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.toll.canned_toll_codes[LIST], r, line, CANNED_ENTRIES);
}
template <int LIST>
void begin_canned(RecordContext& ctx) {
    clear_list(ctx.db.toll.canned_toll_codes[LIST]);
}

// --- "5" tie routing, "6" directory dial -------------------------------------

void write_tie_routes(RecordWriter& w, const RecordContext& ctx, int) {
    // One line per route, including routes with nothing set, so the line number alone tells the
    // reader which route it has.
    w.begin_record('5');
    LineBuilder b;
    for (const auto& route : ctx.db.dialing.tie_routes) {
        b.clear();
        for (int16_t v : route) b.offset_or_none(v);
        put_guarded_line(w, b);
    }
    w.end_record();
}

// The check on the line number protects the index below. A short line changes only the values it
// holds.
void read_tie_routes(RecordContext& ctx, LineReader& r, int line) {
    if (line < 0 || line >= TIE_ROUTES) return;
    for (int16_t& v : ctx.db.dialing.tie_routes[static_cast<size_t>(line)])
        if (!r.offset_or_none(v, NONE_VALUE)) return;
}

void write_directory(RecordWriter& w, const RecordContext& ctx, int) {
    write_all_text_lines(w, '6', ctx.db.dialing.directory_names, true);
}
void read_directory(RecordContext& ctx, LineReader& r, int line) {
    // Line numbers are limited by 192 and, inside read_text_line, by the size of the list as well.
    read_text_line(ctx.db.dialing.directory_names, r, line, 192);
}

// --- "7" speed zones ----------------------------------------------------------

void write_speed_zones(RecordWriter& w, const RecordContext& ctx, int) {
    LineBuilder b;
    for (const auto& z : ctx.db.speed_dial.speed_zones) {
        for (int k = 0; k < 2; ++k) {
            // The first two values have two forms of different length: one 0xFF byte when unset,
            // else three digits. An unset first value and a second of 45 give 0xFF followed by
            // "045".
            if (is_unassigned(z[static_cast<size_t>(k)]))
                b.unassigned();
            else
                b.decimal(z[static_cast<size_t>(k)], 3);
        }
        b.marked(z[2]).offset_or_none(z[3]).offset_or_none(z[4]);
    }
    w.begin_record('7');
    put_guarded_line(w, b);
    w.end_record();
}

void read_speed_zones(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    for (auto& z : ctx.db.speed_dial.speed_zones) {
        for (int k = 0; k < 2; ++k) {
            if (r.at_end()) return;
            // The next byte is looked at without being taken, because it decides between the
            // one-byte and the three-digit form. No digit character equals 0xFF, so the two cannot
            // be confused.
            if (r.peek() == UNASSIGNED) {
                r.skip(1);
                z[static_cast<size_t>(k)] = NONE_VALUE;
            } else if (!r.decimal(z[static_cast<size_t>(k)], 3)) {
                return;
            }
        }
        // Same order and forms as in the writer: a marked byte, then two offset bytes that may be
        // unset.
        if (!r.marked(z[2]) || !r.offset_or_none(z[3], NONE_VALUE) || !r.offset_or_none(z[4], NONE_VALUE)) return;
    }
}

// --- "8" "9" VM dialing tables --------------------------------------------------

constexpr int VM_COUNTS[VM_LISTS] = {VM_ENTRIES, VM_SUFFIX_ENTRIES};

template <int LIST>
void write_vm(RecordWriter& w, const RecordContext& ctx, int) {
    // LIST selects three things that belong together: the type '8' or '9', the table and its entry
    // count in VM_COUNTS.
    write_stored_text_lines(w, static_cast<uint8_t>('8' + LIST), ctx.db.dialing.vm_dial_strings[LIST], VM_COUNTS[LIST]);
}
template <int LIST>
void read_vm(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.dialing.vm_dial_strings[LIST], r, line, VM_COUNTS[LIST]);
}
template <int LIST>
void begin_vm(RecordContext& ctx) {
    clear_list(ctx.db.dialing.vm_dial_strings[LIST]);
}

// --- decimal lines: ":" ACNR cadences, "<" station speed settings, "I" LCR timers

template <size_t M>
void write_decimals(RecordWriter& w, uint8_t type, const std::array<int16_t, M>& values) {
    // Shared by the records that are a plain row of numbers: one line, three digits per value, as
    // many values as the array has.
    LineBuilder b;
    for (int16_t v : values) b.decimal(v, 3);
    w.begin_record(type);
    put_guarded_line(w, b);
    w.end_record();
}

// The counterpart of write_decimals. The array's size sets how many fields are expected, and
// values after the first unreadable one keep what they had.
template <size_t M>
void read_decimals(std::array<int16_t, M>& values, LineReader& r, int line) {
    if (line != 0) return;
    for (int16_t& v : values)
        if (!r.decimal(v, 3)) return;
}

void write_acnr(RecordWriter& w, const RecordContext& ctx, int) { write_decimals(w, ':', ctx.db.acnr.cadences); }
void read_acnr(RecordContext& ctx, LineReader& r, int line) { read_decimals(ctx.db.acnr.cadences, r, line); }
void write_station_speed_settings(RecordWriter& w, const RecordContext& ctx, int) {
    write_decimals(w, '<', ctx.db.station_speed.settings);
}
void read_station_speed_settings(RecordContext& ctx, LineReader& r, int line) {
    read_decimals(ctx.db.station_speed.settings, r, line);
}
// The line is a row of three-digit values like those of ':' and '<'; only the type byte and the
// table differ.
void write_lcr_timers(RecordWriter& w, const RecordContext& ctx, int) { write_decimals(w, 'I', ctx.db.lcr.lcr_timers); }
void read_lcr_timers(RecordContext& ctx, LineReader& r, int line) { read_decimals(ctx.db.lcr.lcr_timers, r, line); }

// --- LCR: "?" options, 0x40 look-up table, "H" ARS list -------------------------

void write_lcr_options(RecordWriter& w, const RecordContext& ctx, int) {
    LineBuilder b;
    for (int16_t v : ctx.db.lcr.lcr_options) b.marked(v);
    w.begin_record('?');
    put_guarded_line(w, b);
    w.end_record();
}

// One marked byte per option, without an unset form; options the line does not reach stay
// unchanged.
void read_lcr_options(RecordContext& ctx, LineReader& r, int line) {
    if (line != 0) return;
    for (int16_t& v : ctx.db.lcr.lcr_options)
        if (!r.marked(v)) return;
}

// Line 1 carries the zero set (bytes 125..136), line 2 the other (0..124).
void write_lcr_lookup(RecordWriter& w, const RecordContext& ctx, int) {
    const auto& t = ctx.db.lcr.lcr_lookup;
    w.begin_record(0x40);
    LineBuilder b;
    // The upper part of the table goes out first, so the line order is the reverse of the storage
    // order. read_lcr_lookup undoes this by choosing its range from the line number.
    for (int i = LCR_LOOKUP_ZERO_SET; i < LCR_LOOKUP_BYTES; ++i) b.split_byte(t[static_cast<size_t>(i)]);
    put_guarded_line(w, b);
    b.clear();
    for (int i = 0; i < LCR_LOOKUP_ZERO_SET; ++i) b.split_byte(t[static_cast<size_t>(i)]);
    put_guarded_line(w, b);
    w.end_record();
}

void read_lcr_lookup(RecordContext& ctx, LineReader& r, int line) {
    auto& t = ctx.db.lcr.lcr_lookup;
    // The first line, number 0, fills bytes 125 to 136, and the second fills 0 to 124.
    const int from = line == 0 ? LCR_LOOKUP_ZERO_SET : 0;
    const int to = line == 0 ? LCR_LOOKUP_BYTES : LCR_LOOKUP_ZERO_SET;
    if (line > 1) return;
    for (int i = from; i < to; ++i)
        if (!r.split_byte(t[static_cast<size_t>(i)])) return;
}

void write_ars_list(RecordWriter& w, const RecordContext& ctx, int) {
    w.begin_record('H');
    LineBuilder b;
    for (const auto& entry : ctx.db.lcr.ars_list) {
        b.clear();
        // The first value travels one higher than it is stored: 4 goes out as a marked 5. Unset is
        // tested before the addition, so it is never counted up into an ordinary value.
        b.byte(entry[0] == NONE_BYTE ? UNASSIGNED : marked_byte(entry[0] + 1));
        for (int k = 1; k < ARS_LIST_VALUES; ++k) b.marked_or_none(entry[static_cast<size_t>(k)]);
        put_guarded_line(w, b);
    }
    w.end_record();
}

void read_ars_list(RecordContext& ctx, LineReader& r, int line) {
    if (line < 0 || line >= ARS_LIST_ENTRIES) return;
    auto& entry = ctx.db.lcr.ars_list[static_cast<size_t>(line)];
    uint8_t b;
    if (!r.byte(b)) return;
    // Takes the 1 off again, so a marked 5 becomes 4. 0xFF is tested first, because its low seven
    // bits would otherwise read as 126.
    entry[0] = b == UNASSIGNED ? NONE_BYTE : static_cast<uint8_t>((b & 0x7F) - 1);
    for (int k = 1; k < ARS_LIST_VALUES; ++k)
        if (!r.marked_or_none(entry[static_cast<size_t>(k)], NONE_BYTE)) return;
}

// --- LCR text tables: "A" "B" ARS, "C" "D" AC15, "E" "F" AC15 alternative,
// "G" new MCL standard, "J" access codes, "K" authorization codes -------------

template <int LIST>
void write_ars(RecordWriter& w, const RecordContext& ctx, int) {
    // Each entry has its line, even an empty one, so this record and the LCR text tables after it
    // are registered without a clearing function.
    write_all_text_lines(w, static_cast<uint8_t>('A' + LIST), ctx.db.lcr.ars_tables[LIST], false);
}
template <int LIST>
void read_ars(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.lcr.ars_tables[LIST], r, line, ARS_ENTRIES);
}
template <int LIST>
void write_ac15(RecordWriter& w, const RecordContext& ctx, int) {
    // Counted up from 'C', so LIST may be 0 or 1 only: the next letter, 'E', starts the
    // alternative tables.
    write_all_text_lines(w, static_cast<uint8_t>('C' + LIST), ctx.db.lcr.ac15_tables[LIST], false);
}
template <int LIST>
void read_ac15(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.lcr.ac15_tables[LIST], r, line, AC15_ENTRIES);
}
template <int LIST>
void write_ac15_alt(RecordWriter& w, const RecordContext& ctx, int) {
    write_all_text_lines(w, static_cast<uint8_t>('E' + LIST), ctx.db.lcr.ac15_alt_tables[LIST], false);
}
template <int LIST>
void read_ac15_alt(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.lcr.ac15_alt_tables[LIST], r, line, AC15_ENTRIES);
}
void write_mcl(RecordWriter& w, const RecordContext& ctx, int) {
    write_all_text_lines(w, 'G', ctx.db.lcr.mcl_std_table, false);
}
void read_mcl(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.lcr.mcl_std_table, r, line, MCL_STD_ENTRIES);
}
void write_access_codes(RecordWriter& w, const RecordContext& ctx, int) {
    write_all_text_lines(w, 'J', ctx.db.lcr.lcr_access_codes, false);
}
void read_access_codes(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.lcr.lcr_access_codes, r, line, LCR_ROUTES);
}

// The two-level table is flattened into one run of lines: all codes of the first route, then all
// of the second, and so on. Empty codes get a line too, since the reader works out the position
// from the line number.
void write_lcr_autho(RecordWriter& w, const RecordContext& ctx, int) {
    w.begin_record('K');
    LineBuilder b;
    for (const auto& group : ctx.db.lcr.lcr_autho_codes)
        for (const auto& code : group) {
            b.clear();
            b.text(slot_text(code));
            put_guarded_line(w, b);
        }
    w.end_record();
}

void read_lcr_autho(RecordContext& ctx, LineReader& r, int line) {
    if (line < 0 || line >= LCR_ROUTES * LCR_AUTHO_GROUPS) return;
    // Division gives the route and the remainder the code within it: line LCR_AUTHO_GROUPS + 1 is
    // the second code of the second route.
    get_text_slot(r, ctx.db.lcr.lcr_autho_codes[static_cast<size_t>(line / LCR_AUTHO_GROUPS)]
                                           [static_cast<size_t>(line % LCR_AUTHO_GROUPS)]);
}

// --- 0x60 CO line names, "a" digit insert -----------------------------------------

void write_co_names(RecordWriter& w, const RecordContext& ctx, int) {
    write_all_text_lines(w, 0x60, ctx.db.dialing.co_line_names, true);
}
void read_co_names(RecordContext& ctx, LineReader& r, int line) {
    read_text_line(ctx.db.dialing.co_line_names, r, line, CO_LINE_NAMES);
}

// Fixed positions: a character 0 (past the text's end) travels as "E", and
// "p" as "P"; "E" comes back as 0.
template <size_t N>
void put_insert_chars(LineBuilder& b, const TextSlot<N>& slot, int width) {
    // The width is fixed and no length is sent. A slot holding "9p" with a width of 4 goes out as
    // "9PEE".
    for (int i = 0; i < width; ++i) {
        const char c = slot[static_cast<size_t>(i)];
        b.byte(static_cast<uint8_t>(c == 0 ? 'E' : c == 'p' ? 'P' : c));
    }
}

template <size_t N>
bool get_insert_chars(LineReader& r, TextSlot<N>& slot, int width) {
    // Checked before a byte is taken, so a field that is cut short leaves the slot as it was.
    // Width must not be larger than N, the size of the buffer below.
    if (r.remaining() < width) return false;
    char buf[N] = {};
    for (int i = 0; i < width; ++i) {
        uint8_t c = 0;
        r.byte(c);
        buf[i] = c == 'E' ? 0 : static_cast<char>(c);
    }
    // What follows a 0 is not part of the text.
    set_slot_text(slot, std::string_view(buf, static_cast<size_t>(width)));
    return true;
}

// Seven bytes per line: two dialed characters, four inserted ones and the marked CO group.
void write_digit_insert(RecordWriter& w, const RecordContext& ctx, int) {
    w.begin_record('a');
    LineBuilder b;
    for (const DigitInsertEntry& e : ctx.db.dialing.digit_insert) {
        b.clear();
        put_insert_chars(b, e.dialed, 2);
        put_insert_chars(b, e.inserted, 4);
        b.marked(e.co_group);
        put_guarded_line(w, b);
    }
    w.end_record();
}

void read_digit_insert(RecordContext& ctx, LineReader& r, int line) {
    if (line < 0 || line >= DIGIT_INSERT_ENTRIES) return;
    DigitInsertEntry& e = ctx.db.dialing.digit_insert[static_cast<size_t>(line)];
    // The chain keeps the order of the writer and stops at the first field that is incomplete:
    // with only four bytes in the line, the dialed characters are stored while the inserted ones
    // and the group stay as they were.
    if (get_insert_chars(r, e.dialed, 2) && get_insert_chars(r, e.inserted, 4)) r.marked(e.co_group);
}

}  // namespace

// The character given here must be the one the writer passes to begin_record. For the templates
// this means that the LIST number and the character have to be changed together.
void register_simple_records(RecordRegistry& reg) {
    reg.set(' ', {write_timers, read_timers, ANY_CONFIG});
    reg.set('!', {write_options, read_options, ANY_CONFIG});
    reg.set('"', {write_exec_secretary, read_exec_secretary, ANY_CONFIG});
    reg.set('%', {write_auth_codes, read_auth_codes, ANY_CONFIG});
    reg.set('\'', {write_slots, read_slots, ANY_CONFIG});
    reg.set('(', {write_modem, read_modem, ANY_CONFIG});
    reg.set(')', {write_contacts, read_contacts, ANY_CONFIG});
    // The fourth member is the clearing function. It is given for the lists written only up to
    // their last text: '.', '/', '0' to '3', '8' and '9'.
    reg.set('.', {write_exception<0>, read_exception<0>, ANY_CONFIG, begin_exception<0>});
    reg.set('/', {write_exception<1>, read_exception<1>, ANY_CONFIG, begin_exception<1>});
    reg.set('0', {write_exception<2>, read_exception<2>, ANY_CONFIG, begin_exception<2>});
    reg.set('1', {write_exception<3>, read_exception<3>, ANY_CONFIG, begin_exception<3>});
    reg.set('2', {write_canned<0>, read_canned<0>, ANY_CONFIG, begin_canned<0>});
    reg.set('3', {write_canned<1>, read_canned<1>, ANY_CONFIG, begin_canned<1>});
    reg.set('5', {write_tie_routes, read_tie_routes, ANY_CONFIG});
    reg.set('6', {write_directory, read_directory, ANY_CONFIG});
    reg.set('7', {write_speed_zones, read_speed_zones, ANY_CONFIG});
    reg.set('8', {write_vm<0>, read_vm<0>, ANY_CONFIG, begin_vm<0>});
    reg.set('9', {write_vm<1>, read_vm<1>, ANY_CONFIG, begin_vm<1>});
    reg.set(':', {write_acnr, read_acnr, ANY_CONFIG});
    reg.set('<', {write_station_speed_settings, read_station_speed_settings, ANY_CONFIG});
    // From here to 'K' the LCR records are limited to the United Kingdom configuration.
    reg.set('?', {write_lcr_options, read_lcr_options, UNITED_KINGDOM_ONLY});
    reg.set(0x40, {write_lcr_lookup, read_lcr_lookup, UNITED_KINGDOM_ONLY});
    reg.set('A', {write_ars<0>, read_ars<0>, UNITED_KINGDOM_ONLY});
    reg.set('B', {write_ars<1>, read_ars<1>, UNITED_KINGDOM_ONLY});
    reg.set('C', {write_ac15<0>, read_ac15<0>, UNITED_KINGDOM_ONLY});
    reg.set('D', {write_ac15<1>, read_ac15<1>, UNITED_KINGDOM_ONLY});
    reg.set('E', {write_ac15_alt<0>, read_ac15_alt<0>, UNITED_KINGDOM_ONLY});
    reg.set('F', {write_ac15_alt<1>, read_ac15_alt<1>, UNITED_KINGDOM_ONLY});
    reg.set('G', {write_mcl, read_mcl, UNITED_KINGDOM_ONLY});
    reg.set('H', {write_ars_list, read_ars_list, UNITED_KINGDOM_ONLY});
    reg.set('I', {write_lcr_timers, read_lcr_timers, UNITED_KINGDOM_ONLY});
    reg.set('J', {write_access_codes, read_access_codes, UNITED_KINGDOM_ONLY});
    reg.set('K', {write_lcr_autho, read_lcr_autho, UNITED_KINGDOM_ONLY});
    // The last two records depend on the version level instead of the nation.
    reg.set(0x60, {write_co_names, read_co_names, LEVEL_2_UP});
    reg.set('a', {write_digit_insert, read_digit_insert, LEVEL_2_UP});
}

}  // namespace velda
