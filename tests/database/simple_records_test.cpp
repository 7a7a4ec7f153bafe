// The plain record types: bytes worked out by hand, and every table written
// and read back under the nations and levels that change the records.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"
#include "records_test_support.h"

namespace velda {
namespace {

using test::Bytes;
using test::read_stream;
using test::whole_stream;

// Encodes tables as records and compares the bytes with ones assembled independently, then reads
// streams back and compares the tables. In the byte tests record_bytes gives what the writer
// produced and framed builds what it must produce from plain line contents. The round trip fills a
// database from a seed, writes it, reads it into a fresh one and compares that with
// expected_after_read, which allows for what the nation and level leave out. One SystemConfig
// serves both directions, because it decides which records and how many fields travel. Other tests
// decode over preset marker values, so that cleared, kept and defaulted fields can be told apart.
Bytes record_bytes(CustomerDatabase& db, SystemConfig& cfg, uint8_t type, int arg = 0) {
    return test::record_bytes(RecordContext(db, cfg), type, arg);
}

// RECORD_START "!" type, then each line, then RECORD_END.
Bytes framed(uint8_t type, const std::vector<Bytes>& lines) {
    // Each line costs its own length plus one LINE_START, and the frame costs four bytes more. A
    // record without lines is therefore four bytes long, and one with a single line is five bytes
    // longer than that line.
    Bytes out = {RECORD_START, CLASS_DATA, type};
    for (const Bytes& l : lines) {
        out.push_back(LINE_START);
        out.insert(out.end(), l.begin(), l.end());
    }
    out.push_back(RECORD_END);
    return out;
}

// Copies the characters without a terminating 0, so the result can be joined directly with mark
// and filler bytes.
Bytes str(std::string_view s) { return Bytes(s.begin(), s.end()); }
// Takes a by value and extends that copy, so nested calls build a line from left to right without
// changing the pieces they are given.
Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes repeat(uint8_t b, int n) { return Bytes(static_cast<size_t>(n), b); }

// One database serves all the steps, so what an earlier step stored is still there later. Each
// record is compared right after its own table is set.
TEST(SimpleRecords, BytesWorkedOutByHand) {
    CustomerDatabase db;
    SystemConfig cfg;
    cfg.nation_code = 17;
    cfg.ksu_version_level = 2;

    // A port travels as its value plus 0x20: 5 gives 0x25 and 7 gives 0x27. The 46 bytes of 0xFF
    // are the other 23 pairs, two unassigned ports each.
    db.exec_secretary.pairs[0] = {5, 7};
    EXPECT_EQ(record_bytes(db, cfg, '"'), framed('"', {cat({0x25, 0x27}, repeat(0xFF, 46))}));

    // An empty code takes a single 0xFF, while a stored one is padded to six characters. So code 0
    // is one byte, code 1 is "12345 ", and the 598 codes after it give one byte each.
    set_slot_text(db.auth_codes.codes[1], "12345");
    EXPECT_EQ(record_bytes(db, cfg, '%'),
              framed('%', {cat(cat({0xFF}, str("12345 ")), repeat(0xFF, 598))}));

    // The first option selects how the port is written. While it is 1, port 191 goes out as 191 +
    // 0x20 = 0xDF; the options themselves are marked with 0x80, so 4 becomes 0x84.
    db.modem_assignment.options = {1, 4, 1};
    db.modem_assignment.port = 191;
    EXPECT_EQ(record_bytes(db, cfg, '('), framed('(', {{0x81, 0x84, 0x81, 0xDF}}));
    // With the first option 0 the port is written as 0x80 + (port - 1), so 5 gives 0x84.
    db.modem_assignment.options[0] = 0;
    db.modem_assignment.port = 5;
    EXPECT_EQ(record_bytes(db, cfg, '('), framed('(', {{0x80, 0x84, 0x81, 0x84}})) << "mode clear: value - 1, marked";
    // 255 stands for no port and goes out as 0xFF, outside the value - 1 rule, which would have
    // given 0x80 + 254 and not fitted a byte.
    db.modem_assignment.port = 255;
    EXPECT_EQ(record_bytes(db, cfg, '('), framed('(', {{0x80, 0x84, 0x81, 0xFF}}));

    // The line has no fixed width per contact: type 0 takes two bytes ('0', 0x23) and type 2 only
    // one ('2'). A reader has to look at the type to know whether a port byte follows.
    db.ext_contacts.contacts[0] = {0, 3};
    db.ext_contacts.contacts[1] = {2, 9};  // the port travels with type 0 only
    db.ext_contacts.contacts[2] = {0, -1};
    EXPECT_EQ(record_bytes(db, cfg, ')'), framed(')', {{'0', 0x23, '2', '0', 0xFF, 0xFF, 0xFF, 0xFF}}));

    // Both slot values are written as value + 0x30, which goes past the digits: 3 is '3' and 12 is
    // 0x3C, '<'. The 34 bytes of 0xFF are 17 unassigned slots.
    db.slot_assignment.slots[0] = {3, 12};
    EXPECT_EQ(record_bytes(db, cfg, '\''), framed('\'', {cat({'3', '<'}, repeat(0xFF, 34))}));

    // The first two fields take three digits each, the third is marked with 0x80, and the last two
    // are ports offset by 0x20. Hence 400, 999, 1, 0, 191 become "400999", 0x81, 0x20, 0xDF.
    db.speed_dial.speed_zones[0] = {400, 999, 1, 0, 191};
    // A field of -1 shrinks from three digits to a single 0xFF, so this zone is two bytes shorter
    // than the one before it. A port gives the same 0xFF for -1 and for 255.
    db.speed_dial.speed_zones[1] = {7, -1, 0, -1, 255};
    Bytes zones = cat(str("400999"), {0x81, 0x20, 0xDF});
    zones = cat(zones, cat(str("007"), {0xFF, 0x80, 0xFF, 0xFF}));
    // An untouched zone is five bytes: both number fields and both ports unassigned, and the third
    // field at 0, marked as 0x80.
    for (int z = 2; z < SPEED_ZONES; ++z) zones = cat(zones, {0xFF, 0xFF, 0x80, 0xFF, 0xFF});
    EXPECT_EQ(record_bytes(db, cfg, '7'), framed('7', {zones}));

    // The dialed part is padded with 'E' to two characters and the inserted part to four, and the
    // group follows marked. The "p" goes out in upper case, and group 3 becomes 0x83. Unused
    // entries carry their default group 1, hence 0x81.
    set_slot_text(db.dialing.digit_insert[0].dialed, "9");
    set_slot_text(db.dialing.digit_insert[0].inserted, "0p1");
    db.dialing.digit_insert[0].co_group = 3;
    const Bytes empty_insert = {'E', 'E', 'E', 'E', 'E', 'E', 0x81};
    EXPECT_EQ(record_bytes(db, cfg, 'a'),
              framed('a', {{'9', 'E', '0', 'P', '1', 'E', 0x83}, empty_insert, empty_insert, empty_insert,
                           empty_insert}));

    // Each lookup byte is split into two marked halves, high half first: 0xA7 gives 0x8A, 0x87.
    // Entries from 125 on fill the first line and entries from 0 the second, so the order on the
    // stream differs from the order in the array.
    db.lcr.lcr_lookup[125] = 0xA7;
    db.lcr.lcr_lookup[0] = 0x01;
    const Bytes lookup = record_bytes(db, cfg, 0x40);
    ASSERT_EQ(lookup.size(), 3u + 1 + 24 + 1 + 250 + 1);
    EXPECT_EQ(Bytes(lookup.begin() + 4, lookup.begin() + 6), (Bytes{0x8A, 0x87})) << "line 1: the zero set";
    EXPECT_EQ(Bytes(lookup.begin() + 29, lookup.begin() + 31), (Bytes{0x80, 0x81})) << "line 2: the other set";

    // The first field is sent one higher than stored, so 0 becomes 0x81 just as the 1 after it
    // does. The last field, 127, gives 0xFF, the same byte that 255 gives in the field before it.
    db.lcr.ars_list[0] = {0, 1, 2, 255, 127};
    const Bytes ars = record_bytes(db, cfg, 'H');
    EXPECT_EQ(Bytes(ars.begin(), ars.begin() + 9), (Bytes{0x03, '!', 'H', 0x07, 0x81, 0x81, 0x82, 0xFF, 0xFF}));

    // Eight values of three digits each with no separator, so leading zeros are needed: 50 must go
    // out as "050" for the next value to start in its place.
    db.acnr.cadences = {50, 100, 25, 25, 12, 12, 70, 0};
    EXPECT_EQ(record_bytes(db, cfg, ':'), framed(':', {str("050100025025012012070000")}));
}

// The rest of the plain types, one table entry each: what the database holds
// and the record it must give.
struct RecordCase {
    // Printed when the comparison fails; all the cases share one assertion, so this is what tells
    // them apart.
    const char* name;
    uint8_t type;
    int nation, level;
    // A plain function pointer, so the lambdas in the table must not capture anything. It receives
    // a fresh database and needs to set only what differs from the defaults.
    void (*setup)(CustomerDatabase&);
    std::vector<Bytes> lines;
};

std::vector<Bytes> lines_of(int n, const Bytes& line) { return std::vector<Bytes>(static_cast<size_t>(n), line); }
// Replaces lines from the front and keeps the total count. The list given must not be longer than
// lines, because the index is not checked.
std::vector<Bytes> with_first(std::vector<Bytes> lines, std::initializer_list<Bytes> first) {
    size_t i = 0;
    for (const Bytes& b : first) lines[i++] = b;
    return lines;
}
// Pads each value with zeros to w digits, so 5 with w = 3 becomes "005". A value must not have
// more than w digits or be negative: the padding count is unsigned and would wrap.
Bytes digits_of(std::initializer_list<int> values, int w) {
    Bytes out;
    for (int v : values) {
        std::string d = std::to_string(v);
        out = cat(out, str(std::string(static_cast<size_t>(w) - d.size(), '0') + d));
    }
    return out;
}

// Gives every row its own value, so a skipped or swapped timer changes the digits. The last one
// sent, row 42, is 882 and still fits three digits.
void timers_by_row(CustomerDatabase& db) {
    for (int i = 0; i < TIMER_COUNT; ++i) db.timer_options.timers[static_cast<size_t>(i)] = static_cast<int16_t>(i * 21);
}
// Works out the digits that timers_by_row must lead to, without using the record code. Row 5 is
// 105 and gives '1', '0', '5'. The step of 21 must be the same in both functions.
Bytes timer_line(int count) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        const int v = i * 21;
        out.push_back(static_cast<uint8_t>('0' + v / 100));
        out.push_back(static_cast<uint8_t>('0' + v / 10 % 10));
        out.push_back(static_cast<uint8_t>('0' + v % 10));
    }
    return out;
}
// Values run from 0 to 8 and start again, so neighbouring options differ. Row 26 holds 26 % 9 = 8,
// which option_line expects as 0x88.
void options_by_row(CustomerDatabase& db) {
    for (int i = 0; i < FEATURE_OPTION_COUNT; ++i)
        db.timer_options.feature_options[static_cast<size_t>(i)] = static_cast<int16_t>(i % 9);
}
Bytes option_line(int count) {
    Bytes out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(0x80 + i % 9));
    return out;
}

// Entries that set little or nothing also pin defaults: the station speed settings start as 0 and
// 999, and an access code left alone is "131". Tables of fixed length send their empty lines too,
// which is why lines_of gives the full count and only some lines are replaced.
const RecordCase RECORD_CASES[] = {
    {"timers at level 0: 41 of width 3", ' ', 1, 0, timers_by_row, {timer_line(41)}},
    {"timers from level 1: 43", ' ', 1, 1, timers_by_row, {timer_line(43)}},
    {"feature options at level 1: 27 marked", '!', 1, 1, options_by_row, {option_line(27)}},
    {"feature options from level 2: 30", '!', 1, 2, options_by_row, {option_line(30)}},
    {"canned toll table 2", '3', 1, 2,
     [](CustomerDatabase& db) {
         set_slot_text(db.toll.canned_toll_codes[1][0], "1900");
         set_slot_text(db.toll.canned_toll_codes[1][1], "*#d");
     },
     {str("1900"), str("*#d")}},
    {"tie routing: 30 lines of 6 offset bytes", '5', 1, 2,
     [](CustomerDatabase& db) { db.dialing.tie_routes[0] = {0, 5, 95, -1, -1, -1}; },
     with_first(lines_of(30, repeat(0xFF, 6)), {{0x20, 0x25, 0x7F, 0xFF, 0xFF, 0xFF}})},
    {"directory dial: 192 lines, upper case", '6', 1, 2,
     [](CustomerDatabase& db) {
         set_slot_text(db.dialing.directory_names[0], "ab.c");
         set_slot_text(db.dialing.directory_names[2], "Zed");
     },
     with_first(lines_of(192, {}), {str("AB.C"), {}, str("ZED")})},
    {"VM suffix table: at most 8 entries", '9', 1, 2,
     [](CustomerDatabase& db) {
         // Fills the whole list, yet the record must hold only eight lines. The lower case "p" is
         // sent as it stands here, unlike in the digit insert record.
         for (auto& e : db.dialing.vm_dial_strings[1]) set_slot_text(e, "p#1");
     },
     lines_of(8, str("p#1"))},
    {"station speed settings", '<', 1, 2, [](CustomerDatabase&) {}, {str("000999")}},
    {"LCR options: 10 marked bytes", '?', 17, 2,
     [](CustomerDatabase& db) { db.lcr.lcr_options = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1}; },
     {{0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x81, 0x80, 0x80, 0x81}}},
    {"ARS table 2: 40 lines", 'B', 17, 2,
     [](CustomerDatabase& db) {
         set_slot_text(db.lcr.ars_tables[1][0], "12");
         // The last entry, after 38 empty ones, shows that empty lines are sent and keep each code
         // at its index.
         set_slot_text(db.lcr.ars_tables[1][39], "9999");
     },
     [] {
         auto l = lines_of(40, {});
         l[0] = str("12");
         l[39] = str("9999");
         return l;
     }()},
    {"AC15 table 1: 5 lines of up to 16", 'C', 17, 2,
     [](CustomerDatabase& db) { set_slot_text(db.lcr.ac15_tables[0][1], "1234567890123456"); },
     with_first(lines_of(5, {}), {{}, str("1234567890123456")})},
    {"AC15 alternative table 2", 'F', 17, 2,
     [](CustomerDatabase& db) { set_slot_text(db.lcr.ac15_alt_tables[1][4], "12345"); },
     [] {
         auto l = lines_of(5, {});
         l[4] = str("12345");
         return l;
     }()},
    {"new MCL standard table: 60 lines", 'G', 17, 2,
     [](CustomerDatabase& db) { set_slot_text(db.lcr.mcl_std_table[0], "0171"); },
     with_first(lines_of(60, {}), {str("0171")})},
    {"LCR timers: 3 of width 3", 'I', 17, 2, [](CustomerDatabase& db) { db.lcr.lcr_timers = {5, 15, 1}; },
     {digits_of({5, 15, 1}, 3)}},
    {"LCR access codes: 3 lines", 'J', 17, 2,
     [](CustomerDatabase& db) { set_slot_text(db.lcr.lcr_access_codes[2], "9"); },
     {str("131"), str("131"), str("9")}},
    {"LCR authorization codes: MCL, ROUTE 3, ROUTE 4, ten each", 'K', 17, 2,
     [](CustomerDatabase& db) {
         set_slot_text(db.lcr.lcr_autho_codes[0][0], "0123456789");
         set_slot_text(db.lcr.lcr_autho_codes[1][0], "31");
         set_slot_text(db.lcr.lcr_autho_codes[2][9], "7");
     },
     [] {
         auto l = lines_of(30, {});
         l[0] = str("0123456789");
         l[10] = str("31");
         l[29] = str("7");
         return l;
     }()},
    {"CO line names: 10 lines, upper case", 0x60, 1, 2,
     [](CustomerDatabase& db) { set_slot_text(db.dialing.co_line_names[9], "sales.2"); },
     [] {
         auto l = lines_of(10, {});
         l[9] = str("SALES.2");
         return l;
     }()},
};

TEST(SimpleRecords, EveryOtherTypeWorkedOutByHand) {
    for (const RecordCase& c : RECORD_CASES) {
        // A new database for each case, so no setup can affect the record of the next one.
        CustomerDatabase db;
        SystemConfig cfg;
        cfg.nation_code = c.nation;
        cfg.ksu_version_level = c.level;
        c.setup(db);
        EXPECT_EQ(record_bytes(db, cfg, c.type), framed(c.type, c.lines)) << c.name;
    }
}

// Slot values come raw from the KSU's memory monitor; one whose digit byte
// would be a mark (0xD4 + 0x30 is STREAM_END) must not cut the file short.
TEST(SimpleRecords, SlotValueWithoutADigitFormTravelsAsNotAssigned) {
    CustomerDatabase db;
    SystemConfig cfg;
    cfg.ksu_version_level = 3;
    // The sums wrap in a byte: 0xD4 + 0x30 is 0x04 and 0xD0 + 0x30 is 0x00. The next slot would
    // give 0x05 and 0x07, which are RECORD_END and LINE_START. All four must go out as 0xFF
    // instead.
    db.slot_assignment.slots[0] = {0xD4, 0xD0};
    db.slot_assignment.slots[1] = {0xD5, 0xD7};
    db.slot_assignment.slots[2] = {2, 0xD3};  // 0x03 inside a line is harmless
    EXPECT_EQ(record_bytes(db, cfg, '\''),
              framed('\'', {cat({0xFF, 0xFF, 0xFF, 0xFF, '2', 0x03}, repeat(0xFF, 30))}));

    // A marker in a record that comes after the slots: it can be read back only if no slot byte
    // ended the stream early.
    db.acnr.cadences[0] = 77;
    CustomerDatabase back;
    EXPECT_EQ(read_stream(whole_stream(db, cfg), back, cfg), READ_STREAM_END);
    EXPECT_EQ(back.acnr.cadences[0], 77) << "the records after the slots arrive";
    // The replaced value is lost and reads as 255, not 0xD4. The 0x03 below does come back, since
    // 0x03 - 0x30 wraps to 0xD3.
    EXPECT_EQ(back.slot_assignment.slots[0][0], 255);
    EXPECT_EQ(back.slot_assignment.slots[2][1], 0xD3);
}

TEST(SimpleRecords, ListTablesSendStoredEntriesOnly) {
    CustomerDatabase db;
    SystemConfig cfg;
    // Only the second exception table is filled, so the first shows the empty form of the same
    // kind of record.
    set_slot_text(db.toll.exception_codes[1][0], "911");
    set_slot_text(db.toll.exception_codes[1][1], "0");
    EXPECT_EQ(record_bytes(db, cfg, '.'), framed('.', {})) << "an empty table is a record without lines";
    EXPECT_EQ(record_bytes(db, cfg, '/'), framed('/', {str("911"), str("0")}));

    // A gap inside the list travels as an empty line, so the entries after it keep their places.
    set_slot_text(db.dialing.vm_dial_strings[0][0], "P#");
    db.dialing.vm_dial_strings[0][1].fill(0);
    set_slot_text(db.dialing.vm_dial_strings[0][2], "P#*0P");
    EXPECT_EQ(record_bytes(db, cfg, '8'), framed('8', {str("P#"), {}, str("P#*0P")}));
}

TEST(SimpleRecords, TimerAndOptionCountsFollowTheLevel) {
    CustomerDatabase db;
    SystemConfig cfg;
    const struct {
        int level;
        size_t timer_line;
        size_t option_line;
    } cases[] = {{0, 41 * 3, 27}, {1, 43 * 3, 27}, {2, 43 * 3, 30}, {3, 43 * 3, 30}};
    for (const auto& c : cases) {
        cfg.ksu_version_level = c.level;
        // The 5 is the three header bytes, LINE_START and RECORD_END. At level 0 the timer record
        // is 5 + 41 * 3 = 128 bytes long.
        EXPECT_EQ(record_bytes(db, cfg, ' ').size(), 5 + c.timer_line) << "level " << c.level;
        EXPECT_EQ(record_bytes(db, cfg, '!').size(), 5 + c.option_line) << "level " << c.level;
    }
}

// --- round trip ---------------------------------------------------------------

template <size_t N>
void random_text(std::mt19937& rng, TextSlot<N>& slot, int max_len, const char* alphabet) {
    // The length starts at 1, so a slot passed in here is not left empty; callers that want empty
    // slots skip the call.
    const int len = std::uniform_int_distribution<int>(1, max_len)(rng);
    const int k = static_cast<int>(std::char_traits<char>::length(alphabet));
    std::string s;
    for (int i = 0; i < len; ++i) s.push_back(alphabet[std::uniform_int_distribution<int>(0, k - 1)(rng)]);
    set_slot_text(slot, s);
}

constexpr char DIAL[] = "0123456789*#P";
// No lower case letters, because directory and CO line names are sent in upper case and would not
// come back equal.
constexpr char NAME[] = "ABCXYZ0129 -&/";

// Every field of the plain tables away from its default, within what its editor allows.
void fill_plain_tables(CustomerDatabase& db, unsigned seed) {
    // All values come from one generator in sequence, so adding or moving a draw changes
    // everything filled after it.
    std::mt19937 rng(seed);
    auto num = [&](int lo, int hi) { return static_cast<int16_t>(std::uniform_int_distribution<int>(lo, hi)(rng)); };
    // About one port in ten is unassigned. The rest go up to 191, which is 0xDF on the stream and
    // cannot be taken for the 0xFF of an unassigned port.
    auto port_or_none = [&] { return num(0, 9) == 0 ? int16_t(-1) : num(0, 191); };
    for (auto& t : db.timer_options.timers) t = num(0, 600);
    for (auto& o : db.timer_options.feature_options) o = num(0, 9);
    for (auto& p : db.exec_secretary.pairs) p = {port_or_none(), port_or_none()};
    for (auto& c : db.auth_codes.codes)
        if (num(0, 3)) random_text(rng, c, 5, "0123456789");
    for (auto& s : db.slot_assignment.slots) s = {static_cast<uint8_t>(num(0, 15)), num(0, 4) ? static_cast<uint8_t>(num(0, 15)) : uint8_t(255)};
    // Has to follow the loop that writes the slots directly, because the comparison later covers
    // slot_assignment as a whole and not just its slots.
    recount_slot_cards(db.slot_assignment);
    // The first option stays 1 so that every port up to 191 can travel. With 0 the port is sent as
    // 0x80 + (port - 1), and 191 would not fit a byte.
    db.modem_assignment.options = {1, num(0, 127), num(0, 127)};
    db.modem_assignment.port = num(0, 191);
    for (auto& c : db.ext_contacts.contacts) {
        // A port is drawn only for type 0. For other types it is not sent, so it must equal the -1
        // that the fresh database read into already holds.
        c.contact_type = num(-1, 3);
        c.contact_port = c.contact_type == 0 ? port_or_none() : int16_t(-1);
    }
    // Entries are filled from the front without gaps, and a count of 0 leaves the list empty, so
    // both the empty and the full list can occur.
    for (auto& list : db.toll.exception_codes)
        for (int i = 0, n = num(0, EXCEPTION_ENTRIES); i < n; ++i) random_text(rng, list[static_cast<size_t>(i)], 8, DIAL);
    for (auto& list : db.toll.canned_toll_codes)
        for (int i = 0, n = num(0, CANNED_ENTRIES); i < n; ++i) random_text(rng, list[static_cast<size_t>(i)], 8, DIAL);
    for (auto& r : db.dialing.tie_routes)
        for (auto& v : r) v = num(0, 5) ? num(0, 95) : int16_t(-1);
    for (auto& n : db.dialing.directory_names)
        if (num(0, 2)) random_text(rng, n, 7, NAME);
    for (auto& z : db.speed_dial.speed_zones) z = {num(400, 999), num(-1, 999), num(0, 1), port_or_none(), port_or_none()};
    // The second list is filled only up to VM_SUFFIX_ENTRIES: its record sends no more, and
    // entries past that would be missing after the read.
    for (int l = 0; l < VM_LISTS; ++l)
        for (int i = 0; i < (l ? VM_SUFFIX_ENTRIES : VM_ENTRIES); ++i)
            if (num(0, 3)) random_text(rng, db.dialing.vm_dial_strings[static_cast<size_t>(l)][static_cast<size_t>(i)], 12, DIAL);
    for (auto& c : db.acnr.cadences) c = num(0, 255);
    db.station_speed.settings = {num(0, 999), num(0, 999)};
    for (auto& o : db.lcr.lcr_options) o = num(0, 1);
    for (auto& b : db.lcr.lcr_lookup) b = static_cast<uint8_t>(num(0, 255));
    for (auto& t : db.lcr.ars_tables)
        for (auto& e : t) random_text(rng, e, 4, DIAL);
    for (auto& t : db.lcr.ac15_tables)
        for (auto& e : t) random_text(rng, e, 16, DIAL);
    for (auto& t : db.lcr.ac15_alt_tables)
        for (auto& e : t) random_text(rng, e, 5, DIAL);
    for (auto& e : db.lcr.mcl_std_table) random_text(rng, e, 4, "0123456789");
    // The marked fields stop at 126 because 127 would become 0xFF, the byte also used for 255.
    for (auto& e : db.lcr.ars_list) e = {static_cast<uint8_t>(num(0, 99)), static_cast<uint8_t>(num(0, 126)), 255, static_cast<uint8_t>(num(0, 3)), static_cast<uint8_t>(num(0, 126))};
    for (auto& t : db.lcr.lcr_timers) t = num(0, 255);
    for (auto& c : db.lcr.lcr_access_codes) random_text(rng, c, 3, "0123456789");
    for (auto& g : db.lcr.lcr_autho_codes)
        for (auto& c : g) random_text(rng, c, 10, "0123456789");
    for (auto& n : db.dialing.co_line_names) random_text(rng, n, 12, NAME);
    for (auto& e : db.dialing.digit_insert) {
        random_text(rng, e.dialed, 2, "0123456789*#");
        random_text(rng, e.inserted, 4, "0123456789*#P");
        e.co_group = num(1, 48);
    }
}

// What a fresh database holds after reading the stream of `original` under
// cfg: the original, except what the records do not carry there.
CustomerDatabase expected_after_read(const CustomerDatabase& original, const SystemConfig& cfg) {
    // Supplies the defaults for tables whose records are not sent, since the reader also starts
    // from a fresh database.
    CustomerDatabase fresh;
    CustomerDatabase e = original;
    const int timers = cfg.ksu_version_level == 0 ? 41 : 43;
    const int options = cfg.ksu_version_level >= 2 ? 30 : 27;
    // Timers past the sent count come from cfg.ksu_defaults and not from a fresh database, because
    // reading a short timer line fills the rest from there. At level 0 this covers everything from
    // timer 41 on.
    for (int i = timers; i < TIMER_COUNT; ++i) e.timer_options.timers[static_cast<size_t>(i)] = cfg.ksu_defaults.timers[static_cast<size_t>(i)];
    for (int i = options; i < FEATURE_OPTION_COUNT; ++i)
        e.timer_options.feature_options[static_cast<size_t>(i)] = cfg.ksu_defaults.feature_options[static_cast<size_t>(i)];
    // The LCR records travel under nation 17 only, so elsewhere the reader's own LCR tables stay
    // untouched.
    if (cfg.nation_code != 17) e.lcr = fresh.lcr;
    if (cfg.ksu_version_level < 2) {
        e.dialing.co_line_names = fresh.dialing.co_line_names;
        e.dialing.digit_insert = fresh.dialing.digit_insert;
    }
    return e;
}

// Compares table by table so that a failure names the table. Anything not listed goes unchecked: a
// table added to fill_plain_tables needs a line here as well.
void expect_plain_tables_equal(const CustomerDatabase& got, const CustomerDatabase& want, const std::string& where) {
    EXPECT_EQ(got.timer_options.timers, want.timer_options.timers) << where;
    EXPECT_EQ(got.timer_options.feature_options, want.timer_options.feature_options) << where;
    EXPECT_TRUE(got.exec_secretary == want.exec_secretary) << where;
    EXPECT_TRUE(got.auth_codes == want.auth_codes) << where;
    EXPECT_TRUE(got.slot_assignment == want.slot_assignment) << where;
    EXPECT_TRUE(got.modem_assignment == want.modem_assignment) << where;
    EXPECT_TRUE(got.ext_contacts == want.ext_contacts) << where;
    EXPECT_TRUE(got.toll == want.toll) << where;
    EXPECT_EQ(got.dialing.tie_routes, want.dialing.tie_routes) << where;
    EXPECT_EQ(got.dialing.directory_names, want.dialing.directory_names) << where;
    EXPECT_EQ(got.dialing.vm_dial_strings, want.dialing.vm_dial_strings) << where;
    EXPECT_EQ(got.dialing.co_line_names, want.dialing.co_line_names) << where;
    EXPECT_TRUE(got.dialing.digit_insert == want.dialing.digit_insert) << where;
    EXPECT_EQ(got.speed_dial.speed_zones, want.speed_dial.speed_zones) << where;
    EXPECT_EQ(got.acnr.cadences, want.acnr.cadences) << where;
    EXPECT_EQ(got.station_speed.settings, want.station_speed.settings) << where;
    EXPECT_TRUE(got.lcr == want.lcr) << where;
}

TEST(SimpleRecords, RoundTripUnderEveryNationAndLevel) {
    for (int nation : {1, 8, 17})
        for (int level = 0; level <= 3; ++level) {
            SystemConfig cfg;
            cfg.nation_code = nation;
            cfg.ksu_version_level = level;
            CustomerDatabase original;
            // A different seed for each pair, such as 82 for nation 8 at level 2, so each
            // combination is tested with other data.
            fill_plain_tables(original, static_cast<unsigned>(nation * 10 + level));
            RecordContext wctx(original, cfg);
            MemoryBlockSink sink;
            RecordWriter w;
            w.begin_records(sink);
            write_all_records(w, wctx);
            // The writer's status is checked only here, after end_stream, and the sink's bytes are
            // not read before that.
            ASSERT_EQ(w.end_stream(), RECORD_OK);

            CustomerDatabase back;
            RecordContext rctx(back, cfg);
            MemoryBlockSource src(sink.bytes);
            ASSERT_EQ(read_records(src, rctx), READ_STREAM_END);
            expect_plain_tables_equal(back, expected_after_read(original, cfg),
                                      "nation " + std::to_string(nation) + " level " + std::to_string(level));
        }
}

// The same stream with every record of class "#" reads into the same tables.
TEST(SimpleRecords, EveryRecordOfClassHashReadsAsClassBang) {
    for (int nation : {8, 17}) {
        SystemConfig cfg;
        cfg.nation_code = nation;
        cfg.ksu_version_level = 3;
        CustomerDatabase original;
        fill_plain_tables(original, 7);
        const Bytes plain_stream = whole_stream(original, cfg);
        Bytes hashed = plain_stream;
        int records = 0;
        // True only outside a record. A 0x03 can occur inside a line, as a slot value of 0xD3
        // shows, and must not be taken for the start of a record.
        bool between = true;
        for (size_t i = 0; i + 1 < hashed.size() && hashed[i] != STREAM_END; ++i) {
            if (between && hashed[i] == RECORD_START) {
                ASSERT_EQ(hashed[i + 1], CLASS_DATA);
                hashed[i + 1] = CLASS_DATA_ALT;
                ++records;
                between = false;
                // Together with the loop's own step this passes the start, class and type bytes,
                // so the search for RECORD_END begins behind the header.
                i += 2;
            } else if (!between && hashed[i] == RECORD_END) {
                between = true;
            }
        }
        // The difference of 12 is the records that travel only under nation 17.
        EXPECT_EQ(records, nation == 17 ? 45 : 33);  // every type of the file order
        CustomerDatabase plain, alt;
        ASSERT_EQ(read_stream(plain_stream, plain, cfg), READ_STREAM_END);
        ASSERT_EQ(read_stream(hashed, alt, cfg), READ_STREAM_END);
        EXPECT_TRUE(alt == plain) << nation;
        // Without this the test would also pass if both reads had stored nothing.
        EXPECT_FALSE(alt == CustomerDatabase{}) << nation;
    }
}

// The fields the records do not carry, each by name.
TEST(SimpleRecords, FieldsNotCarried) {
    SystemConfig cfg;
    // At level 2 the first 30 options are sent, so index 30 is the first one left out.
    cfg.ksu_version_level = 2;
    CustomerDatabase db;
    db.timer_options.feature_options[30] = 1;  // the 31st option never travels
    db.ext_contacts.contacts[0] = {2, 17};     // a contact port travels with type 0 only
    set_slot_text(db.dialing.digit_insert[0].inserted, "1p");  // "p" travels as "P"
    set_slot_text(db.dialing.directory_names[4], "Smith");     // upper case on the way
    set_slot_text(db.dialing.co_line_names[0], "sales");
    cfg.ksu_defaults.feature_options[30] = 0;

    CustomerDatabase back;
    // A port unlike both the stored 17 and the default shows whether the reader touched the field.
    back.ext_contacts.contacts[0].contact_port = 44;
    read_stream(whole_stream(db, cfg), back, cfg);

    EXPECT_EQ(back.timer_options.feature_options[30], 0) << "from the KSU defaults";
    EXPECT_EQ(back.ext_contacts.contacts[0].contact_type, 2);
    EXPECT_EQ(back.ext_contacts.contacts[0].contact_port, 44) << "left as it was";
    EXPECT_EQ(slot_text(back.dialing.digit_insert[0].inserted), "1P");
    EXPECT_EQ(slot_text(back.dialing.directory_names[4]), "SMITH");
    EXPECT_EQ(slot_text(back.dialing.co_line_names[0]), "SALES");
}

TEST(SimpleRecords, ReadingAListTableReplacesItEvenWhenEmpty) {
    SystemConfig cfg;
    CustomerDatabase db;
    for (int i = 0; i < 5; ++i) set_slot_text(db.toll.exception_codes[0][static_cast<size_t>(i)], "99");
    set_slot_text(db.dialing.vm_dial_strings[1][3], "OLD");
    // The literal is split after \x07 because a hex escape takes in all the hex digits that
    // follow, and "\x0712" would be one character. The stream holds table '.' without lines, '/'
    // with "12", and '9' with "#1".
    const std::string s = "\x03!.\x05\x03!/\x07" "12\x05\x03!9\x07" "#1\x05\x04";
    RecordContext ctx(db, cfg);
    decode_record_bytes(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()), ctx);
    for (const auto& e : db.toll.exception_codes[0]) EXPECT_TRUE(slot_empty(e)) << "the file said: no entries";
    EXPECT_EQ(slot_text(db.toll.exception_codes[1][0]), "12");
    EXPECT_EQ(slot_text(db.dialing.vm_dial_strings[1][0]), "#1");
    // The stream gave one entry for this list, so the old fourth entry must be cleared and not
    // left behind the new one.
    EXPECT_TRUE(slot_empty(db.dialing.vm_dial_strings[1][3]));
}

// The CO line name and digit insert records exist from level 2: below it a
// stream that holds them anyway changes neither table.
TEST(SimpleRecords, CoLineNamesAndDigitInsertAreIgnoredBelowLevelTwo) {
    // The second record is "9E" for the dialed part, "12EE" for the inserted part and 0x85 for
    // group 5. The 'E' padding must be gone after reading.
    const Bytes stream = cat(cat(framed(0x60, {str("SALES"), str("NIGHT")}), framed('a', {cat(str("9E12EE"), {0x85})})),
                             {STREAM_END});
    for (int level = 0; level <= 3; ++level) {
        SystemConfig cfg;
        cfg.ksu_version_level = level;
        CustomerDatabase db;
        set_slot_text(db.dialing.co_line_names[0], "OLD");
        const CustomerDatabase before = db;
        RecordContext ctx(db, cfg);
        decode_record_bytes(stream.data(), static_cast<int>(stream.size()), ctx);
        if (level < 2) {
            // Compares the whole database, so the ignored records may not spill into another table
            // either.
            EXPECT_TRUE(db == before) << level;
            continue;
        }
        EXPECT_EQ(slot_text(db.dialing.co_line_names[0]), "SALES") << level;
        EXPECT_EQ(slot_text(db.dialing.co_line_names[1]), "NIGHT") << level;
        EXPECT_EQ(slot_text(db.dialing.digit_insert[0].dialed), "9") << level;
        EXPECT_EQ(slot_text(db.dialing.digit_insert[0].inserted), "12") << level;
        EXPECT_EQ(db.dialing.digit_insert[0].co_group, 5) << level;
    }
}

TEST(SimpleRecords, ShortLinesKeepTheRestOrTakeTheKsuDefaults) {
    SystemConfig cfg;
    cfg.ksu_version_level = 3;
    CustomerDatabase db;
    // A value that neither the stream nor the preset default holds, so a timer that was simply
    // left alone would be noticed.
    db.timer_options.timers.fill(777);
    db.exec_secretary.pairs[1] = {9, 9};
    cfg.ksu_defaults.timers[2] = 55;
    // Two timers, one and a half pairs.
    const std::string s = "\x03! \x07" "010020\x05\x03!\"\x07\x25\x26\x30\x05\x04";
    RecordContext ctx(db, cfg);
    decode_record_bytes(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()), ctx);
    EXPECT_EQ(db.timer_options.timers[0], 10);
    EXPECT_EQ(db.timer_options.timers[1], 20);
    EXPECT_EQ(db.timer_options.timers[2], 55) << "timers not sent take the KSU defaults";
    EXPECT_EQ(db.exec_secretary.pairs[0].executive, 5);
    EXPECT_EQ(db.exec_secretary.pairs[1].executive, 16);
    // The pair line ends after 0x30, the first port of pair 1, which reads as 16. Unlike the
    // timers, a missing port has no default and keeps its old 9.
    EXPECT_EQ(db.exec_secretary.pairs[1].secretary, 9) << "left unchanged";
}

// Six characters and fewer, characters behind a slot's 0, a space inside a
// code; read back a word at a time and, at the line's end, byte by byte.
TEST(AuthCodeRecord, CodesArePaddedToSixAndEndAtTheirFirstSpace) {
    test::RecordRig rig;
    auto& codes = rig.db.auth_codes.codes;
    set_slot_text(codes[0], "123456");
    set_slot_text(codes[1], "7");
    // Characters after the 0 are not part of the code, so the record must hold "12    " and not
    // the 9s.
    codes[2] = {'1', '2', 0, '9', '9', '9', 0};
    set_slot_text(codes[4], "12 34");
    set_slot_text(codes[599], "5 6");
    const auto lines = rig.lines('%');
    ASSERT_EQ(lines.size(), 1u);
    // Codes 0 to 2 take six bytes each and the empty code 3 takes one. The 594 bytes of 0xFF are
    // codes 5 to 598, and code 599 ends the line at full width.
    EXPECT_EQ(lines[0], cat(cat(cat(str("1234567     12    "), {0xFF}), cat(str("12 34 "), repeat(0xFF, 594))),
                            str("5 6   ")));

    test::RecordRig back;
    // Every slot starts with old text, so an empty code in the record has to clear its slot, as
    // the check of code 3 shows.
    for (auto& c : back.db.auth_codes.codes) set_slot_text(c, "999");
    back.decode(rig.record('%'));
    // A reference and not a copy, so the checks after the second decode see its result as well.
    const auto& got = back.db.auth_codes.codes;
    using Slot = TextSlot<AUTH_CODE_SLOT>;
    EXPECT_EQ(got[0], (Slot{'1', '2', '3', '4', '5', '6', 0}));
    EXPECT_EQ(got[1], (Slot{'7', 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(got[2], (Slot{'1', '2', 0, 0, 0, 0, 0})) << "what stood behind the 0 stays behind";
    EXPECT_EQ(got[3], Slot{});
    EXPECT_EQ(got[4], (Slot{'1', '2', 0, 0, 0, 0, 0})) << "a space ends a code";
    EXPECT_EQ(got[599], (Slot{'5', 0, 0, 0, 0, 0, 0})) << "the last code, read at the line's end";

    // A line that ends inside a code: the codes before it are read, the rest kept.
    back.decode(test::RecordRig::make_record('%', {str("11111122 2")}));
    // Ten characters hold one full code, "111111", and four of the next. The incomplete "22 2" is
    // dropped, and code 1 keeps the "7" from the read before.
    EXPECT_EQ(slot_text(got[0]), "111111");
    EXPECT_EQ(slot_text(got[1]), "7");
}

}  // namespace
}  // namespace velda
