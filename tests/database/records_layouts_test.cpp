// Hand-worked lines of the hunt group, SMDR, attendant, speed dial, station
// speed dial and flexible numbering records, and their decoders.
#include <gtest/gtest.h>

#include <string>

#include "database/numbering_plan.h"
#include "database/records/layout_records.h"
#include "records_test_support.h"

namespace velda {
namespace {

using test::Bytes;
using test::operator+;
using test::RecordRig;

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Only the first two members are assigned; the others are -1. Among the attributes, rows 0 to 5
// are numbers, rows 6 to 11 are three pairs of kind and value, and the last pair is left empty.
HuntGroup ucd_group() {
    HuntGroup g;
    g.hunt_type = 3;
    for (HuntMember& m : g.members) m = {-1, 0};
    g.members[0] = {5, 1};
    g.members[1] = {7, 2};
    g.attributes = {15, 0, 30, 0, 2, 0, 1, 5, 2, 3, 0, -1, 0, 4, 12, 1, 2};
    return g;
}

TEST(HuntGroupRecord, UcdGroupByHand) {
    RecordRig rig;
    rig.db.hunt_groups.groups[0] = ucd_group();
    const auto lines = rig.lines('#');
    // Every group has its line, used or not, so a line's place in the record is what names the
    // group.
    ASSERT_EQ(lines.size(), 30u);
    // Type 3 is sent as 0x83. Member 5 with extra value 1 becomes 0x25 (5 + 32) and 0x31 (1 + 48),
    // and the 62 unassigned members take a single 0xFF each. Rows 0 to 5 follow as three digits
    // apiece. Station 5 is then 0x25, group 3 is 0xCA (3 + 199), and the 12 near the end is 0x3C
    // (12 + 48).
    const Bytes expected = Bytes{0x83, 0x25, 0x31, 0x27, 0x32} + Bytes(62, 0xFF) + text("015000030000002000") +
                           Bytes{0x25, 0xCA, 0xFF, 0xFF, 0x84, 0x3C, 0x81, 0x82};
    EXPECT_EQ(lines[0], expected);

    RecordRig back;
    back.decode(rig.record('#'));
    EXPECT_EQ(back.db.hunt_groups.groups[0], ucd_group());
}

TEST(HuntGroupRecord, EveryTypeSendsItsOwnAttributes) {
    struct Case {
        int type;
        size_t attribute_bytes;
        std::vector<int16_t> attributes;  // the type's rows; the rest are not carried
    };
    // In the type 10 row, 191 - 24 is 167, the highest station port that still reads back as a
    // station, since 167 + 32 is 199 and the group bytes start at 200.
    const Case cases[] = {
        {1, 16, {15, 999, 2, 600, 1, 150, 9, 1, -1}},
        {6, 16, {99, 0, 999, 0, 2, 30, 0, 0, -1}},
        {2, 14, {15, 999, 2, 0, 0, -1, 3}},
        {7, 14, {1, 2, 3, 4, 2, 1, 0}},
        {4, 16, {15, 999, 2, 0, 1, 0, 5, 1, 2}},
        {9, 16, {0, 0, 2, 0, 0, -1, 0, 4, -1}},
        {5, 5, {600, 2, 12, 2}},
        {10, 5, {0, 1, 191 - 24, 0}},
        {12, 1, {1}},
        {3, 26, {999, 999, 999, 600, 999, 999, 1, 0, 2, 30, 1, 44, 9, 9, 99, 1, 2}},
        {8, 26, {0, 0, 0, 0, 2, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0}},
        {11, 0, {}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        RecordRig rig;
        HuntGroup& g = rig.db.hunt_groups.groups[4];
        g.hunt_type = static_cast<int16_t>(c.type);
        // Members 0, 3, 6 up to 63 are left empty. That is 22 of 64, which leaves 42 assigned.
        for (int m = 0; m < HUNT_MEMBER_COUNT; ++m) g.members[m] = {static_cast<int16_t>(m % 3 ? m : -1), 0};
        // Rows the type does not use are expected as -1 after the round trip, so they have to hold
        // -1 here as well.
        g.attributes.fill(-1);
        for (size_t k = 0; k < c.attributes.size(); ++k) g.attributes[k] = c.attributes[k];
        const bool ucd = c.type == 3 || c.type == 8;
        // Types 3 and 8 send one more byte for each assigned member, 42 in this group, and none
        // for an empty one. The length of such a line therefore depends on how many members it
        // has.
        const size_t member_bytes = HUNT_MEMBER_COUNT + (ucd ? 42 : 0);
        EXPECT_EQ(rig.lines('#')[4].size(), 1 + member_bytes + c.attribute_bytes) << c.type;

        RecordRig back;
        // The 77 stands in every attribute row beforehand. The comparison below succeeds only if
        // the decoder also resets the rows that the received type does not carry, up to all 17 for
        // types 0 and 11.
        back.db.hunt_groups.groups[4].attributes.fill(77);
        back.decode(rig.record('#'));
        EXPECT_EQ(back.db.hunt_groups.groups[4], g) << c.type;
    }
}

TEST(HuntGroupRecord, DestinationsShareOneByte) {
    // Kind 1 (a station) is port + 32, kind 2 (a group) is group + 199, so the
    // stations from port 168 on read back as groups; an empty destination has no kind.
    struct Case {
        int16_t kind, value;
        uint8_t byte;
        int16_t kind_back, value_back;
    };
    // Station port 170 shows the overlap: 170 + 32 is 202, which the decoder takes as group 202 -
    // 199 = 3. Port 167 gives 199 and is still a station, so group numbers can only begin at 1.
    // Kind 0 with a value and kind 2 without one both collapse to 0xFF and return as kind 0, value
    // -1.
    const Case cases[] = {{1, 0, 0x20, 1, 0}, {1, 167, 199, 1, 167}, {2, 1, 200, 2, 1}, {2, 30, 229, 2, 30},
                          {1, 170, 202, 2, 3}, {0, 5, 0xFF, 0, -1}, {2, -1, 0xFF, 0, -1}};
    for (const Case& c : cases) {
        RecordRig rig;
        HuntGroup& g = rig.db.hunt_groups.groups[0];
        g.hunt_type = 5;
        g.attributes[1] = c.kind;
        g.attributes[2] = c.value;
        // The destination byte follows the type byte, 64 member bytes and the three digits of row
        // 0. Type 5 has no extra member bytes, so this offset is the same however many members are
        // assigned.
        EXPECT_EQ(rig.lines('#')[0][1 + 64 + 3], c.byte) << c.kind << " " << c.value;
        RecordRig back;
        back.decode(rig.record('#'));
        EXPECT_EQ(back.db.hunt_groups.groups[0].attributes[1], c.kind_back) << c.kind << " " << c.value;
        EXPECT_EQ(back.db.hunt_groups.groups[0].attributes[2], c.value_back) << c.kind << " " << c.value;
    }
}

TEST(HuntGroupRecord, ShortLineLeavesTheRestOfTheGroup) {
    RecordRig rig;
    rig.db.hunt_groups.groups[0] = ucd_group();
    const Bytes line = rig.lines('#')[0];
    RecordRig back;
    // The target begins with the same group, and then two places get values the line does not
    // contain. A decoder that read past the cut or cleared the rest would change {9, 9} or 444.
    back.db.hunt_groups.groups[0] = ucd_group();
    back.db.hunt_groups.groups[0].members[1] = {9, 9};
    back.db.hunt_groups.groups[0].attributes[0] = 444;
    // Up to the first member's extra value: the second member and the attributes stay.
    back.decode(RecordRig::make_record('#', {Bytes(line.begin(), line.begin() + 3)}));
    EXPECT_EQ(back.db.hunt_groups.groups[0].members[0], (HuntMember{5, 1}));
    EXPECT_EQ(back.db.hunt_groups.groups[0].members[1], (HuntMember{9, 9}));
    EXPECT_EQ(back.db.hunt_groups.groups[0].attributes[0], 444);
}

TEST(SmdrRecord, OptionsSettingAndTexts) {
    RecordRig rig;
    int written = 0;
    // The context only points at the counter, so the variable has to outlive the calls that write
    // the record.
    rig.ctx.smdr_record_written = &written;
    Smdr& s = rig.db.smdr;
    s.options = {0, 0, 1, 5, 0, 0, 9};
    s.numeric_setting = 123456;
    set_slot_text(s.text, "ab");
    const char* shorts[] = {"12", "3", "", "ab", "XY"};
    for (int k = 0; k < 5; ++k) set_slot_text(s.short_texts[k], shorts[k]);
    const auto lines = rig.lines('$');
    ASSERT_EQ(lines.size(), 1u);
    // Each option is sent with the high bit set. The main text is turned to upper case and padded
    // to three characters, while the short texts are padded to two and keep their case: "3"
    // becomes "3 ", the empty one two spaces, and "ab" stays as it is.
    EXPECT_EQ(lines[0], (Bytes{0x80, 0x80, 0x81, 0x85, 0x80, 0x80, 0x89} + text("123456AB 123   abXY")));
    // The count is taken here, before the further encodings below run with the same context.
    EXPECT_EQ(written, 1);

    RecordRig back;
    back.decode(rig.record('$'));
    Smdr expected = s;
    // Only the main text loses its lower case on the way; the short text "ab" is expected back
    // unchanged.
    set_slot_text(expected.text, "AB");
    EXPECT_EQ(back.db.smdr, expected);

    set_slot_text(s.text, "");
    const Bytes empty_text = rig.lines('$')[0];
    // The text begins at byte 13, after seven options and six digits.
    EXPECT_EQ(Bytes(empty_text.begin() + 13, empty_text.begin() + 16), text("   "));
    // The target still holds "AB" from the first decode, so this also shows that three spaces
    // clear a text instead of leaving it alone.
    back.decode(rig.record('$'));
    EXPECT_TRUE(slot_empty(back.db.smdr.text));
}

TEST(AttendantRecord, LayoutByLevelWithAndWithoutTexts) {
    // Attendants go as port + 32, with 0xFF for none. The text is five DID texts of two
    // characters, the extra text in four, and the first digit option: "12", "3 ", two spaces,
    // "45", "6 ", then "AB  " and "3".
    const Bytes head = Bytes{0x21, 0xFF, 0x25, 0xFF, 0xFF} + text("123   456 AB  3");
    struct Case {
        int level;
        int with_texts;
        Bytes tail;
    };
    // Below level 3, digit options 1 to 4 are packed two to a byte (1, 2 is 0x12) and the last two
    // are plain digits; level 3 sends all six as digits. From level 1 on, six characters of date,
    // four of time and ten DID digits follow. The DID digits are packed in the same way below
    // level 3. Without texts, ten spaces keep the place of the date and time, so the DID digits do
    // not move.
    const Case cases[] = {
        {0, WITH_TEXTS, Bytes{0x12, 0x34} + text("56")},
        {1, WITH_TEXTS, Bytes{0x12, 0x34} + text("563112260740") + Bytes{0x12, 0x34, 0x56, 0x78, 0x90}},
        {2, TEXTS_AS_SPACES, Bytes{0x12, 0x34} + text("56          ") + Bytes{0x12, 0x34, 0x56, 0x78, 0x90}},
        {3, WITH_TEXTS, text("1234563112260740") + text("1234567890")},
        {3, TEXTS_AS_SPACES, text("123456          1234567890")},
    };
    for (const Case& c : cases) {
        RecordRig rig;
        rig.config.ksu_version_level = c.level;
        AttendantDid& a = rig.db.attendant;
        a.attendants = {1, -1, 5, -1, -1};
        const char* dids[] = {"12", "3", "", "45", "6"};
        for (int k = 0; k < 5; ++k) set_slot_text(a.did_texts[k], dids[k]);
        set_slot_text(a.extra_text, "AB");
        a.digit_options = {3, 1, 2, 3, 4, 5, 6};
        set_slot_text(a.date_text, "311226");
        set_slot_text(a.time_text, "0740");
        a.did_digits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
        const auto lines = rig.lines('&', c.with_texts);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], head + c.tail) << c.level << " " << c.with_texts;

        RecordRig back;
        back.config.ksu_version_level = c.level;
        back.decode(rig.record('&', c.with_texts));
        AttendantDid expected = a;
        // A level 0 line ends after the digit options, so the date, time and DID digits keep the
        // empty state of the fresh target.
        if (c.level == 0) {
            expected.date_text = {};
            expected.time_text = {};
            expected.did_digits = {};
        } else if (!c.with_texts) {
            // The ten spaces are read as an empty date and an empty time.
            expected.date_text = {};
            expected.time_text = {};
        }
        EXPECT_EQ(back.db.attendant, expected) << c.level << " " << c.with_texts;
    }
}

TEST(AttendantRecord, NibblePairsWithoutAByteKeepTheirSecondValue) {
    // Below level 3 a pair (0, 0), (0, 4), (0, 5) or (0, 7) would be a 0 or a
    // mark; it goes with 15 first, so the stream and the second value survive.
    RecordRig rig;
    rig.config.ksu_version_level = 2;
    AttendantDid& a = rig.db.attendant;
    a.digit_options = {3, 0, 0, 0, 4, 5, 6};
    a.did_digits = {0, 5, 0, 7, 1, 2, 0, 1, 15, 0};
    // Options 1 to 4 are the pairs (0, 0) and (0, 4), which go as 0xF0 and 0xF4. Among the DID
    // digits (0, 5) and (0, 7) become 0xF5 and 0xF7, but (0, 1) stays 0x01, as that byte is no
    // mark. The real pair (15, 0) is also 0xF0.
    const Bytes expected = Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF} + text(std::string(14, ' ') + "3") +
                           Bytes{0xF0, 0xF4} + text("56" + std::string(10, ' ')) +
                           Bytes{0xF5, 0xF7, 0x12, 0x01, 0xF0};
    EXPECT_EQ(rig.lines('&', WITH_TEXTS)[0], expected);
    rig.db.smdr.numeric_setting = 4321;
    // The SMDR record is placed behind the attendant record to show that no packed byte ended the
    // stream early.
    const Bytes stream = rig.record('&', WITH_TEXTS) + rig.record('$');

    // Read back, from a customer file or from the KSU, the 15 is the 0 it
    // stood for; a real 15 in front of a 0, 4, 5 or 7 makes the same byte and
    // comes back as 0.
    for (RecordOrigin origin : {RecordOrigin::file, RecordOrigin::ksu}) {
        RecordRig back;
        back.config.ksu_version_level = 2;
        back.ctx.origin = origin;
        back.decode(stream);
        EXPECT_EQ(back.db.attendant.digit_options, (std::array<int16_t, 7>{3, 0, 0, 0, 4, 5, 6}));
        EXPECT_EQ(back.db.attendant.did_digits, (std::array<int16_t, 10>{0, 5, 0, 7, 1, 2, 0, 1, 0, 0}));
        EXPECT_EQ(back.db.smdr.numeric_setting, 4321) << "the stream goes on";
    }
    // A 15 before any other digit is a value of its own.
    RecordRig back;
    back.config.ksu_version_level = 1;
    back.decode(RecordRig::make_record('&', {Bytes(5, 0xFF) + text(std::string(14, ' ') + "3") +
                                             Bytes{0xF1, 0xF9} + text("56" + std::string(10, ' ')) +
                                             Bytes{0xFF, 0x12, 0x34, 0x56, 0x78}}));
    EXPECT_EQ(back.db.attendant.digit_options, (std::array<int16_t, 7>{3, 15, 1, 15, 9, 5, 6}));
    EXPECT_EQ(back.db.attendant.did_digits, (std::array<int16_t, 10>{15, 15, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SpeedDialRecord, BinsByHand) {
    RecordRig rig;
    SpeedDialTables& t = rig.db.speed_dial;
    // The line of bin 1 starts with the CO line selection as 0x20, then the CO line as 5 + 31 =
    // 0x24, then the length of the number as 4 with the high bit set. The name has no length of
    // its own and runs to the end of the line, and both texts go out in upper case.
    t.bin_line_kind[1] = LINE_KIND_CO_LINE;
    t.bin_co_line[1] = 5;
    set_slot_text(t.bin_number[1], "12p#");
    set_slot_text(t.bin_name[1], "Home");
    t.bin_line_kind[2] = LINE_KIND_POOL;
    set_slot_text(t.bin_number[2], "9");
    // A name without a number is not sent.
    set_slot_text(t.bin_name[3], "LOST");
    const auto lines = rig.lines('-');
    // There is one line for each bin, so the bin number is given by position and empty bins need
    // their two-byte line to keep the count.
    ASSERT_EQ(lines.size(), 800u);
    EXPECT_EQ(lines[0], (Bytes{0xFF, 0x1F}));
    EXPECT_EQ(lines[1], (Bytes{0x20, 0x24, 0x84} + text("12P#HOME")));
    // A pool bin sends 0x21 as its second byte; the station speed dial record puts 0x1F there
    // instead.
    EXPECT_EQ(lines[2], (Bytes{0x1F, 0x21, 0x81} + text("9")));
    EXPECT_EQ(lines[3], (Bytes{0xFF, 0x1F}));

    RecordRig back;
    // An old number in the last bin shows that the two-byte line of an empty bin clears what was
    // stored.
    set_slot_text(back.db.speed_dial.bin_number[799], "old");
    back.decode(rig.record('-'));
    EXPECT_EQ(back.db.speed_dial.bin_co_line[1], 5);
    EXPECT_EQ(slot_text(back.db.speed_dial.bin_number[1]), "12P#");
    EXPECT_EQ(slot_text(back.db.speed_dial.bin_name[1]), "HOME");
    EXPECT_EQ(back.db.speed_dial.bin_line_kind[2], LINE_KIND_POOL);
    EXPECT_EQ(slot_text(back.db.speed_dial.bin_number[2]), "9");
    EXPECT_TRUE(slot_empty(back.db.speed_dial.bin_name[3]));
    EXPECT_TRUE(slot_empty(back.db.speed_dial.bin_number[799]));
}

TEST(SpeedDialRecords, SelectionCodeTravelsAsStored) {
    // A code the KSU sent that is neither POOL nor CO_LINE goes back as it came
    // (its CO line + 31); one with no byte form takes the code its CO line implies.
    struct Case {
        uint8_t kind;
        uint8_t co;
        Bytes head;       // "-" bytes 0 and 1
        uint8_t kind_back;
    };
    const Case cases[] = {
        {0x41, 3, {0x41, 0x22}, 0x41},
        {0x21, 0, {0x21, 0x1F}, 0x21},
        {0x04, 0, {0x1F, 0x21}, LINE_KIND_POOL},
        {0x00, 2, {0x20, 0x21}, LINE_KIND_CO_LINE},
        {0xFF, 2, {0x20, 0x21}, LINE_KIND_CO_LINE},
    };
    for (const Case& c : cases) {
        RecordRig rig;
        rig.db.speed_dial.bin_line_kind[0] = c.kind;
        rig.db.speed_dial.bin_co_line[0] = c.co;
        set_slot_text(rig.db.speed_dial.bin_number[0], "1");
        EXPECT_EQ(rig.lines('-')[0], (c.head + Bytes{0x81, '1'})) << int(c.kind);
        RecordRig back;
        back.decode(rig.record('-'));
        EXPECT_EQ(back.db.speed_dial.bin_line_kind[0], c.kind_back) << int(c.kind);
        EXPECT_EQ(slot_text(back.db.speed_dial.bin_number[0]), "1") << int(c.kind);
    }

    RecordRig rig;
    rig.db.station_speed.entries[1][0] = {5, 0x41};
    rig.db.station_speed.co_line[1][0] = 3;
    rig.db.station_speed.entries[1][1] = {6, 0x07};
    const auto lines = rig.lines('=');
    ASSERT_EQ(lines.size(), 3u);
    // The line holds the port + 32, the entry + 32, the pool place in three digits, the selection
    // code, the CO line + 31, and the lengths of number and name. Both texts are empty here, hence
    // 0x80 twice.
    EXPECT_EQ(lines[0], (Bytes{0x21, 0x20} + text("005") + Bytes{0x41, 0x22, 0x80, 0x80}));
    EXPECT_EQ(lines[1], (Bytes{0x21, 0x21} + text("006") + Bytes{0x1F, 0x1F, 0x80, 0x80}));
    RecordRig back;
    back.decode(rig.record('='));
    EXPECT_EQ(back.db.station_speed.entries[1][0], (StationSpeedEntry{5, 0x41}));
    EXPECT_EQ(back.db.station_speed.co_line[1][0], 3);
}

TEST(StationSpeedRecord, UsedEntriesThenAnEmptyLine) {
    RecordRig rig;
    StationSpeedDial& s = rig.db.station_speed;
    // An entry holds a place in the shared pool and a selection code. The number and name are
    // stored in the pool, while the CO line is kept in a separate table under the same two
    // indexes.
    s.entries[3][2] = {17, LINE_KIND_CO_LINE};
    s.co_line[3][2] = 4;
    set_slot_text(s.pool[17].number, "555p");
    set_slot_text(s.pool[17].name, "Bob");
    // Place 999 with an empty number and name still counts as used: what decides is whether the
    // place lies inside the pool.
    s.entries[0][19] = {999, LINE_KIND_POOL};
    // Outside the pool, whatever the selection code: not used.
    s.entries[5][4] = {STATION_SPEED_POOL, LINE_KIND_POOL};
    s.entries[5][5] = {-1, LINE_KIND_CO_LINE};
    s.entries[7][8] = {-5, 40};
    const auto lines = rig.lines('=');
    // The two used entries and the closing empty line make three. They come in port order, so
    // station 0 precedes station 3 although it was filled later.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Bytes{0x20, 0x33} + text("999") + Bytes{0x1F, 0x1F, 0x80, 0x80}));
    EXPECT_EQ(lines[1], (Bytes{0x23, 0x22} + text("017") + Bytes{0x20, 0x23, 0x84} + text("555P") + Bytes{0x83} + text("BOB")));
    EXPECT_TRUE(lines[2].empty());

    // Both entries in one line; whatever the table held before is gone.
    RecordRig back;
    back.db.station_speed.entries[100][0] = {5, LINE_KIND_POOL};
    // Both texts carry their length in this record, so the decoder knows where one entry stops and
    // can find another right behind it in the same line.
    back.decode(RecordRig::make_record('=', {lines[0] + lines[1], {}}));
    EXPECT_EQ(back.db.station_speed.entries[3][2], (StationSpeedEntry{17, LINE_KIND_CO_LINE}));
    EXPECT_EQ(back.db.station_speed.co_line[3][2], 4);
    EXPECT_EQ(slot_text(back.db.station_speed.pool[17].number), "555P");
    EXPECT_EQ(slot_text(back.db.station_speed.pool[17].name), "BOB");
    EXPECT_EQ(back.db.station_speed.entries[0][19], (StationSpeedEntry{999, LINE_KIND_POOL}));
    EXPECT_EQ(back.db.station_speed.entries[100][0], StationSpeedEntry{});

    RecordRig none;
    // With no used entry the closing empty line is still sent, which shows as a LINE_START with
    // nothing after it.
    EXPECT_EQ(none.record('='), (Bytes{RECORD_START, CLASS_DATA, '=', LINE_START, RECORD_END}));
}

TEST(NumberingPlanRecord, EntriesCodesAndSpaces) {
    RecordRig rig;
    NumberingTables& t = rig.db.numbering;
    set_slot_text(t.station_numbers[1], "1234");
    // The first character alone marks the slot as empty, so the leftover digits behind it must not
    // be sent.
    t.station_numbers[2] = {SLOT_NO_CODE, '1', '0', '2', 0};  // emptied, old characters behind
    t.feature_codes[0] = {0, 0, 0, 0, 0};
    const auto lines = rig.lines('4');
    ASSERT_EQ(lines.size(), 1u);
    const std::string line(lines[0].begin(), lines[0].end());
    // An entry is three digits of number and up to four characters of code. A code shorter than
    // four is closed by one space, and a full one such as "1234" is followed directly by the next
    // entry number. An empty code is just the space, as in "002 ".
    EXPECT_EQ(line.substr(0, 18), "000100 0011234002 ");
    // Entry 309 is the first IND CO code, "8801". It has four characters, so 310 follows without a
    // space.
    EXPECT_NE(line.find("3098801310"), std::string::npos);
    // The feature codes start at entry 501, so feature code 23 is entry 524, and the last one, 37,
    // is entry 538.
    EXPECT_NE(line.find("5248## "), std::string::npos);
    EXPECT_NE(line.find("501 502"), std::string::npos);
    EXPECT_EQ(line.substr(line.size() - 6), "538*9 ");

    RecordRig back;
    back.decode(rig.record('4'));
    const NumberingTables& n = back.db.numbering;
    EXPECT_EQ(slot_text(n.station_numbers[1]), "1234");
    // An empty code is stored differently by table: a station number gets SLOT_NO_CODE in front
    // and zeros behind, a feature code becomes zeros throughout.
    EXPECT_EQ(n.station_numbers[2], (CodeSlot{SLOT_NO_CODE, 0, 0, 0, 0}));
    EXPECT_EQ(n.feature_codes[0], (CodeSlot{}));
    EXPECT_EQ(slot_text(n.ind_co_codes[0]), "8801");
    EXPECT_EQ(slot_text(n.feature_codes[23]), "8##");
    EXPECT_EQ(n.numbering_plan, assemble_numbering_plan(t));
}

TEST(NumberingPlan, BuildAndSplitTurnTheEmptyForms) {
    NumberingTables t = builtin_numbering_tables();
    // Three tables get the same kind of emptied slot. The plan takes the station number and the
    // feature code as zeros but keeps the station group code as it stands, old digits included.
    t.station_numbers[0] = {SLOT_NO_CODE, '1', '0', '0', 0};
    t.feature_codes[5] = {SLOT_NO_CODE, '4', '8', 0, 0};
    t.station_group_codes[3] = {SLOT_NO_CODE, '6', '2', '3', 0};
    t.station_numbers[1] = {};
    build_numbering_plan(t);
    EXPECT_EQ(t.numbering_plan[0], CodeSlot{});
    EXPECT_EQ(t.numbering_plan[PLAN_FEATURE + 5], CodeSlot{});
    EXPECT_EQ(t.numbering_plan[PLAN_STATION_GROUP + 3], t.station_group_codes[3]);

    // Splitting goes the other way. Zeros in the plan become SLOT_NO_CODE in the station numbers,
    // also for station 1, which was all zeros before, while the feature code stays zero.
    split_numbering_plan(t);
    EXPECT_EQ(t.station_numbers[0][0], SLOT_NO_CODE);
    EXPECT_EQ(t.station_numbers[1][0], SLOT_NO_CODE);
    EXPECT_EQ(t.feature_codes[5], CodeSlot{});
    EXPECT_EQ(t.station_group_codes[3][0], SLOT_NO_CODE);
    EXPECT_EQ(slot_text(t.rtrv_co_codes[95]), "8#96");
}

TEST(NumberingPlanRecord, ShortLineLeavesTheCodesItDoesNotReach) {
    RecordRig rig;
    NumberingTables& t = rig.db.numbering;
    // These two changes are made in the separate tables only. If the decoder split the plan as it
    // stood, the old codes in it would replace "777" and "*7", so the plan has to be assembled
    // from the tables before the received codes go in.
    set_slot_text(t.station_numbers[5], "777");   // changed since the buffer was filled
    set_slot_text(t.feature_codes[37], "*7");
    rig.decode(RecordRig::make_record('4', {text("0004321")}));
    EXPECT_EQ(slot_text(t.station_numbers[0]), "4321");
    EXPECT_EQ(slot_text(t.station_numbers[5]), "777");
    EXPECT_EQ(slot_text(t.feature_codes[37]), "*7");
    EXPECT_EQ(t.numbering_plan, assemble_numbering_plan(t));
}

TEST(NumberingPlanRecord, HostileEntryNumbersAreSkipped) {
    RecordRig rig;
    const NumberingTables before = rig.db.numbering;
    // The code of a skipped entry is still read to its end, or the next number would be looked for
    // in the wrong place. After 999 the code "777 " is passed over, then "53\xFF" with the code
    // "12 ", and " ab" is left.
    rig.decode(RecordRig::make_record('4', {text("999777 53") + Bytes{0xFF} + text("12  ab")}));
    // Entry 999 is beyond the plan; "53\xFF" and " ab" are no entry numbers.
    EXPECT_EQ(rig.db.numbering.station_numbers, before.station_numbers);
    EXPECT_EQ(rig.db.numbering.feature_codes, before.feature_codes);
}

// Each number either side of the digits, and bytes with the high bit set,
// read a word at a time as well as at the line's end.
TEST(NumberingPlanRecord, OnlyThreeDigitsNameAnEntry) {
    // The characters "/" and ":" lie directly below "0" and above "9". 0xB0 is "0" with the high
    // bit set, which a test that masks or subtracts across a whole word could let through.
    const Bytes not_numbers[] = {text("/00"), text("00:"), text("0") + Bytes{0xB0} + text("0"),
                                 Bytes{0xC0} + text("00"), text("0") + Bytes{0x7F} + text("0"), text("5 1")};
    for (const Bytes& number : not_numbers) {
        for (const bool at_end : {false, true}) {
            RecordRig rig;
            NumberingTables before = rig.db.numbering;
            const Bytes entry = number + text("77 ");
            const Bytes good = text("00043210014444");
            // In front, the bad entry must be passed over with its code so that the good ones are
            // still found; behind, the bad number is read close to the end of the line.
            rig.decode(RecordRig::make_record('4', {at_end ? good + entry : entry + good}));
            NumberingTables& t = rig.db.numbering;
            EXPECT_EQ(slot_text(t.station_numbers[0]), "4321") << at_end;
            EXPECT_EQ(slot_text(t.station_numbers[1]), "4444") << at_end;
            // The two codes that were meant to change are put back and both plans are built anew.
            // The tables are then equal as a whole only if the bad entry touched nothing.
            t.station_numbers[0] = before.station_numbers[0];
            t.station_numbers[1] = before.station_numbers[1];
            build_numbering_plan(t);
            build_numbering_plan(before);
            EXPECT_EQ(t, before) << "a number of " << number.size() << " bytes taken, at the end: " << at_end;
        }
    }
}

}  // namespace
}  // namespace velda
