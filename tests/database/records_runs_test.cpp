// The run lines of CO lines, stations and buttons: hand-worked bytes, how
// runs are found, modified-only writing, and the decoder spreading a run.
#include <gtest/gtest.h>

#include <utility>

#include "database/records/layout_records.h"
#include "records_test_support.h"

namespace velda {
namespace {

using test::Bytes;
using test::RecordRig;

// Every CO line gets the same values, so a test can change a single field and know that any split
// of the runs comes from that change.
void set_plain_co_lines(CoLineTables& t) {
    for (int co = 0; co < CO_LINES; ++co) {
        t.co_attributes1[co] = {1, 1, 0, 1, 1, 0, 0, 0, 1};
        t.co_attributes2[co] = {0, 0, 10, 0, 0, 0, 0};
        t.co_attributes3[co] = {0, 0, 0};
        t.ac15_attributes[co] = {0, 1};
        CoRingRecord& r = t.ring_table[co];
        r.day_hunt = r.night_hunt = 0;
        r.day_ring.fill(0xFF);
        r.night_ring.fill(0xFF);
        // A ring byte holds two stations at four bits each, so 96 bytes cover 192 ports. In 0xF0
        // one of the pair is set to 0 and the other is unassigned.
        r.day_ring[0] = r.night_ring[0] = 0xF0;
    }
}

Bytes expected_plain_co_line(bool uk) {
    // The first two bytes are the run, 0 and 95, each with the high bit set. The 10 in
    // co_attributes2 goes as 10 + 32 = 0x2A.
    Bytes b{0x80, 0xDF, 0xE1, 0x80, 0x81, 0x80, 0x80, 0x80, 0x80, 0x2A, 0x80, 0x80, 0x80, 0x80};
    // Nation 17 puts the two AC15 values, 0 and 1, between the fixed fields and the ring data,
    // which moves everything after them by two bytes.
    if (uk) b.insert(b.end(), {0x80, 0x81});
    // Day comes first, then night, each with a hunt group byte and 96 ring bytes. The stored 0xF0
    // plus 32 wraps round to 0x10, and 0xFF to 0x1F. That makes 14 + 2 * 97 = 208 bytes, or 210
    // with the AC15 values.
    for (int period = 0; period < 2; ++period) {
        b.push_back(0x80);
        b.push_back(0x10);
        b.insert(b.end(), 95, 0x1F);
    }
    return b;
}

TEST(CoLineRuns, NinetySixIdenticalLinesAreOneRunLine) {
    for (int nation : {1, 17}) {
        RecordRig rig;
        rig.config.nation_code = nation;
        set_plain_co_lines(rig.db.co_lines);
        const auto lines = rig.lines('*');
        ASSERT_EQ(lines.size(), 1u) << nation;
        EXPECT_EQ(lines[0], expected_plain_co_line(nation == 17)) << nation;
        EXPECT_EQ(lines[0].size(), nation == 17 ? 210u : 208u);
    }
}

using Runs = std::vector<std::pair<int, int>>;

// CO lines write the ends of a run with the high bit set, stations and buttons write them plus 32:
// entry 5 is 0x85 in one form and 0x25 in the other. The caller has to say which form applies, as
// the bytes do not tell.
Runs runs_of(const std::vector<Bytes>& lines, bool marked) {
    Runs out;
    for (const Bytes& l : lines) {
        if (marked) out.emplace_back(l[0] & 0x7F, l[1] & 0x7F);
        else out.emplace_back(l[0] - 32, l[1] - 32);
    }
    return out;
}

TEST(CoLineRuns, RunsEndBeforeTheFirstDifferentLine) {
    struct Case {
        const char* name;
        std::vector<int> different;  // CO lines given another Line Group
        int count;
        Runs runs;
    };
    const Case cases[] = {
        {"all equal", {}, 96, {{0, 95}}},
        {"a block in the middle", {5, 6, 7, 8, 9}, 96, {{0, 4}, {5, 9}, {10, 95}}},
        {"only the last", {95}, 96, {{0, 94}, {95, 95}}},
        {"only the first", {0}, 96, {{0, 0}, {1, 95}}},
        {"two single lines apart", {3, 5}, 96, {{0, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 95}}},
        {"fewer CO lines configured", {}, 10, {{0, 9}}},
        {"a difference beyond the configured lines", {12}, 10, {{0, 9}}},
        {"one CO line", {}, 1, {{0, 0}}},
    };
    for (const Case& c : cases) {
        RecordRig rig;
        rig.config.co_line_count = c.count;
        set_plain_co_lines(rig.db.co_lines);
        // The plain value of this field is 1, so 7 makes the line differ in one field only.
        for (int co : c.different) rig.db.co_lines.co_attributes1[co][3] = 7;
        EXPECT_EQ(runs_of(rig.lines('*'), true), c.runs) << c.name;
    }
}

TEST(CoLineRuns, EveryTransmittedFieldSplitsARun) {
    // One change per table that the line carries; each must end the run.
    using Edit = void (*)(CoLineTables&);
    const Edit edits[] = {
        [](CoLineTables& t) { t.co_attributes1[40][0] = 0; },
        [](CoLineTables& t) { t.co_attributes1[40][8] = 0; },
        [](CoLineTables& t) { t.co_attributes2[40][5] = 1; },
        [](CoLineTables& t) { t.co_attributes2[40][2] = 20; },
        [](CoLineTables& t) { t.co_attributes3[40][2] = 1; },
        [](CoLineTables& t) { t.co_attributes3[40][0] = 3; },
        [](CoLineTables& t) { t.ring_table[40].night_hunt = 4; },
        [](CoLineTables& t) { set_ring_nibble(t.ring_table[40].day_ring, 191, 3); },
    };
    for (size_t k = 0; k < std::size(edits); ++k) {
        RecordRig rig;
        set_plain_co_lines(rig.db.co_lines);
        edits[k](rig.db.co_lines);
        EXPECT_EQ(runs_of(rig.lines('*'), true), (Runs{{0, 39}, {40, 40}, {41, 95}})) << k;
    }
    // The AC15 fields count only where they are sent.
    for (int nation : {1, 17}) {
        RecordRig rig;
        rig.config.nation_code = nation;
        set_plain_co_lines(rig.db.co_lines);
        // Under nation 1 the AC15 values are not on the line, so this difference must leave the
        // single run whole.
        rig.db.co_lines.ac15_attributes[40][1] = 2;
        EXPECT_EQ(rig.lines('*').size(), nation == 17 ? 3u : 1u) << nation;
    }
}

TEST(CoLineRuns, DecoderStoresTheRunIntoEveryLineOfIt) {
    RecordRig source;
    set_plain_co_lines(source.db.co_lines);
    source.db.co_lines.co_attributes2[0] = {3, 12, 25, 2, 7, 1, 4};
    source.db.co_lines.ring_table[0].day_hunt = 12;
    set_ring_nibble(source.db.co_lines.ring_table[0].night_ring, 77, 9);
    Bytes line = source.lines('*')[0];
    line[0] = 0x80 | 5;
    line[1] = 0x80 | 9;

    RecordRig target;
    set_plain_co_lines(target.db.co_lines);
    // The copy taken before decoding serves to show that lines outside the run keep their values.
    const CoLineTables before = target.db.co_lines;
    target.decode(RecordRig::make_record('*', {line}));
    for (int co = 0; co < CO_LINES; ++co) {
        const bool in_run = co >= 5 && co <= 9;
        EXPECT_EQ(target.db.co_lines.co_attributes2[co], in_run ? source.db.co_lines.co_attributes2[0]
                                                                 : before.co_attributes2[co]) << co;
        EXPECT_EQ(target.db.co_lines.ring_table[co], in_run ? source.db.co_lines.ring_table[0]
                                                             : before.ring_table[co]) << co;
    }
}

TEST(CoLineRuns, RingBytesMoveByThirtyTwoAndNeverUseTheUnassignedForm) {
    RecordRig rig;
    set_plain_co_lines(rig.db.co_lines);
    rig.db.co_lines.ring_table[0].day_ring[1] = 0x12;
    rig.db.co_lines.ring_table[0].day_ring[2] = 0xDF;
    const Bytes line = rig.lines('*')[0];
    // The offset is made of 14 fixed bytes, the day hunt group byte and the index in day_ring.
    EXPECT_EQ(line[14 + 1 + 1], 0x32);
    EXPECT_EQ(line[14 + 1 + 2], 0xFF);
    EXPECT_EQ(line[14 + 1 + 3], 0x1F);  // a stored 0xFF
    RecordRig back;
    back.decode(RecordRig::make_record('*', {line}));
    EXPECT_EQ(back.db.co_lines.ring_table[0].day_ring, rig.db.co_lines.ring_table[0].day_ring);
}

TEST(RunLines, EntriesWithDifferentFieldsAreNotJoinedEvenWhenTheirBytesMatch) {
    // Station field 38 is not sent outside nation 17, a LOOP_KEY's value never
    // is: each still ends a run.
    RecordRig stations;
    // The bytes of port 50 are the same as its neighbours' here, so only a comparison of the
    // stored fields can end the run.
    stations.db.stations.station_attributes1[50][SA_COS_FOR_ARS] = 6;
    EXPECT_EQ(runs_of(stations.lines(','), false), (Runs{{0, 49}, {50, 50}, {51, 191}}));
    RecordRig buttons;
    // Both -1 and 255 are sent as 0xFF for type 41. Port 7 is still kept apart because its stored
    // value differs.
    for (auto& port : buttons.db.buttons.buttons) port[0] = {41, -1};
    buttons.db.buttons.buttons[7][0] = {41, 255};
    EXPECT_EQ(runs_of(buttons.lines('+'), false), (Runs{{0, 6}, {7, 7}, {8, 191}}));
    // And the bytes: a second tenant flag is sent although the tenant group
    // (the compared field) is the same.
    RecordRig flags;
    // This is the reverse case: the compared fields agree and the bytes do not. A run therefore
    // needs both to match, or port 9 would receive the flags of port 8.
    flags.db.stations.tenant_flags[9][3] = 1;
    EXPECT_EQ(runs_of(flags.lines(','), false), (Runs{{0, 8}, {9, 9}, {10, 191}}));
}

TEST(StationRuns, IdleLineModDependsOnIdleLineSelect) {
    struct Case {
        int select, mod;
        uint8_t byte;
    };
    // Under select 2 or 3 the value is sent plus 48, so 1 is 0x31. Under the other values shown it
    // is sent plus 47: 1 is 0x30, 24 is 0x47 and 5 is 0x34. A value of -1 goes as 0xFF.
    const Case cases[] = {{2, 1, 0x31}, {3, 1, 0x31}, {1, 1, 0x30}, {0, 24, 0x47}, {255, 5, 0x34}, {1, -1, 0xFF}};
    for (const Case& c : cases) {
        RecordRig rig;
        rig.db.stations.station_attributes1[0][SA_IDLE_LINE_SELECT] = static_cast<int16_t>(c.select);
        rig.db.stations.station_attributes1[0][SA_IDLE_LINE_MOD] = static_cast<int16_t>(c.mod);
        const auto lines = rig.lines(',');
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0][13], c.byte) << c.select << " " << c.mod;
        RecordRig back;
        back.decode(RecordRig::make_record(',', {lines[0]}));
        // The byte alone is not enough to get the value back: 0x31 is 1 under select 2 but would
        // be 2 under select 1. The decoder needs the select value from the same line.
        EXPECT_EQ(back.db.stations.station_attributes1[0][SA_IDLE_LINE_MOD], c.mod) << c.select;
    }
}

TEST(StationRuns, LineLayoutByHand) {
    RecordRig rig;
    rig.config.station_count = 1;
    auto& a = rig.db.stations.station_attributes1[0];
    a.fill(0);
    a[SA_DND] = 1;                    // byte 2 bit 5
    a[SA_AUTOMATIC_HOLD] = 1;         // byte 3 bit 5
    a[SA_OVERRIDE_PRIVILEGE] = 1;     // byte 4 bit 4
    a[SA_PREPAID_CALL] = 1;           // byte 5 bit 0
    a[SA_COS_DAY] = 3;
    a[SA_COS_NIGHT] = 7;
    a[SA_STATION_ID] = 1;
    a[SA_DSS_ASS_STATION] = 40;
    a[SA_SPEAKERPHONE_HEADSET] = 1;
    a[SA_PRESET_FORWARD] = -1;
    a[SA_IDLE_LINE_SELECT] = 255;
    a[SA_IDLE_LINE_MOD] = -1;
    a[SA_SMDR_ACCOUNT] = 99;
    a[SA_RING_TYPE] = 4;
    a[SA_COS_FOR_ARS] = 2;
    a[SA_MCL_AUTHO_CODE_GRP] = 10;
    auto& t = rig.db.stations;
    t.paging_zones[0].fill(0);
    // Flags are packed six to a byte from bit 6 down. Flag 19 is the second in the fourth byte,
    // which covers 18 to 23, so it is bit 5, and with the high bit the byte is 0xA0.
    t.paging_zones[0][0] = t.paging_zones[0][19] = 1;
    t.co_group_access[0].fill(1);
    t.tenant_flags[0].fill(0);
    // Tenant flags are packed five to a byte. Flag 2 is the third, bit 4, which gives 0x90.
    t.tenant_flags[0][2] = 1;
    t.tenant_group[0] = 3;
    t.access_area_flags[0].fill(0);
    // Flag 9 is the fifth in the second byte, bit 2, which gives 0x84.
    t.access_area_flags[0][9] = 1;
    // The sub-attendant belongs to the tenant group and not to the station. The station is in
    // group 3, counted from 1, so its last byte comes from tenant_groups[2]: 17 + 32 is 0x31.
    t.tenant_groups[2].subattendant = 17;
    // Apart from the port range, small values have the high bit set, such as 99 as 0xE3, while the
    // DSS station is a port and goes as 40 + 32 = 0x48. The three 0xFF bytes are fields without a
    // value.
    const Bytes common{0x20, 0x20, 0xA0, 0xA0, 0x90, 0x81, 0x83, 0x87, 0x81, 0x48, 0x81, 0xFF, 0xFF, 0xFF, 0xE3, 0x84};
    // Six flags a byte use bits 6..1, five use bits 6..2.
    const Bytes flags{0xC0, 0x80, 0x80, 0xA0,                          // zones 1 and 20
                      0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE,  // CO groups
                      0x90, 0x80,                                      // tenant group 3
                      0x80, 0x84,                                      // access area 10
                      0x31};                                           // sub-attendant port 17
    Bytes plain = common;
    plain.insert(plain.end(), flags.begin(), flags.end());
    Bytes uk = common;
    // The two fields of nation 17, here 2 and 10, stand between the common bytes and the flags, so
    // the flags begin at byte 18 instead of 16.
    uk.insert(uk.end(), {0x82, 0x8A});
    uk.insert(uk.end(), flags.begin(), flags.end());
    EXPECT_EQ(rig.lines(',')[0], plain);
    EXPECT_EQ(plain.size(), 33u);
    rig.config.nation_code = 17;
    EXPECT_EQ(rig.lines(',')[0], uk);
    EXPECT_EQ(uk.size(), 35u);
}

TEST(StationRuns, DecoderFillsTenantGroupAndClearsUkFieldsElsewhere) {
    RecordRig source;
    source.config.station_count = 4;
    auto& s = source.db.stations;
    for (int p = 0; p < 4; ++p) {
        s.tenant_flags[p].fill(0);
        s.tenant_flags[p][4] = 1;
        s.tenant_group[p] = 5;
        s.access_area_flags[p].fill(0);
        s.access_area_flags[p][6] = 1;
    }
    s.tenant_groups[4].subattendant = 2;
    s.tenant_groups[4].access_area = 7;
    const auto lines = source.lines(',');
    ASSERT_EQ(lines.size(), 1u);

    RecordRig target;
    for (int p = 0; p < 4; ++p) {
        // The target is not set to nation 17 and the line does not carry these fields. They start
        // as 5 and 6 so that a decoder which just left them alone would be noticed.
        target.db.stations.station_attributes1[p][SA_COS_FOR_ARS] = 5;
        target.db.stations.station_attributes1[p][SA_MCL_AUTHO_CODE_GRP] = 6;
    }
    target.decode(RecordRig::make_record(',', lines));
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(target.db.stations.tenant_group[p], 5) << p;
        EXPECT_EQ(target.db.stations.station_attributes1[p][SA_COS_FOR_ARS], 0) << p;
        EXPECT_EQ(target.db.stations.station_attributes1[p][SA_MCL_AUTHO_CODE_GRP], 0) << p;
    }
    // The sub-attendant and access area arrive on station lines but are stored once for the tenant
    // group. Flag 4 is group 5, kept at index 4, and area flag 6 is stored as 7.
    EXPECT_EQ(target.db.stations.tenant_groups[4].subattendant, 2);
    EXPECT_EQ(target.db.stations.tenant_groups[4].access_area, 7);
}

TEST(StationRuns, TenantGroupIsTheFirstFlagOnAndItsAccessAreaTheLast) {
    struct Case {
        std::vector<int> tenants, areas;  // flags on, 0-based
        uint8_t group, area;              // as decoded (area: of that group)
    };
    // With tenants 7 and 8 on, the first gives group 8; with areas 2 to 7 on, the last gives area
    // 8. A group without an area flag gets NONE_BYTE.
    const Case cases[] = {
        {{1, 3}, {0, 9}, 2, 10},
        {{9}, {8}, 10, 9},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 1, NONE_BYTE},
        {{7, 8}, {2, 3, 4, 5, 6, 7}, 8, 8},
        {{}, {4}, NONE_BYTE, 0},
    };
    for (const Case& c : cases) {
        RecordRig source;
        source.config.station_count = 1;
        auto& s = source.db.stations;
        s.tenant_flags[0].fill(0);
        for (int g : c.tenants) s.tenant_flags[0][static_cast<size_t>(g)] = 1;
        s.access_area_flags[0].fill(0);
        for (int a : c.areas) s.access_area_flags[0][static_cast<size_t>(a)] = 1;
        RecordRig target;
        // Zero is none of the expected areas for a named group, so a value left over from the
        // start would show as a failure.
        for (auto& g : target.db.stations.tenant_groups) g.access_area = 0;
        target.decode(RecordRig::make_record(',', source.lines(',')));
        EXPECT_EQ(target.db.stations.tenant_group[0], c.group) << c.group;
        // A station without a tenant flag names no group, so there is no table row to look up.
        if (c.group != NONE_BYTE) {
            EXPECT_EQ(target.db.stations.tenant_groups[c.group - 1].access_area, c.area) << c.group;
        }
    }
}

TEST(ButtonRuns, ValueBytesByButtonType) {
    struct Case {
        int feature, value;
        uint8_t byte;
        int decoded;
    };
    // Types 21 to 24 share the byte range by taking off a different amount: 399 - 168 is 231 for
    // type 21, 450 - 368 is 82 for type 22, 1000 - 768 is 232 for type 24. Type 31 adds 160, types
    // 13 and 32 add 31, and types 10, 11 and 33 add 32. The byte 0xFF reads back as 255 for types
    // 41, 42 and an empty button, but as -1 for 10 and 28.
    const Case cases[] = {
        {22, 450, 0x52, 450}, {21, 200, 32, 200}, {21, 255, 87, 255}, {10, 255, 0xFF, -1}, {21, 399, 231, 399}, {23, 799, 231, 799},
        {24, 1000, 232, 1000}, {13, 5, 36, 5}, {32, 96, 127, 96}, {31, 1, 0xA1, 1}, {31, 48, 0xD0, 48},
        {10, 191, 223, 191}, {11, 0, 32, 0}, {33, 20, 52, 20},
        {41, -1, 0xFF, 255}, {42, 7, 0xFF, 255}, {BUTTON_EMPTY, -1, 0xFF, 255}, {28, -1, 0xFF, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(button_value_byte(c.feature, c.value), c.byte) << c.feature << " " << c.value;
        EXPECT_EQ(button_value_of_byte(c.feature, c.byte), c.decoded) << c.feature << " " << c.value;
    }
}

TEST(ButtonRuns, ATypeTwentyTwoButtonTravelsAsEightyTwo) {
    RecordRig rig;
    for (auto& port : rig.db.buttons.buttons) port.fill(Button{});
    rig.db.buttons.buttons[0][0] = {22, 450};
    const auto lines = rig.lines('+');
    // Port 0 differs from the others, so it has a line of its own and ports 1 to 191 share the
    // second.
    ASSERT_EQ(lines.size(), 2u);
    // Two bytes of run are followed by type and value for each of 48 buttons: 2 + 2 * 48 is 98.
    ASSERT_EQ(lines[0].size(), 98u);
    EXPECT_EQ(lines[0][0], 0x20);
    EXPECT_EQ(lines[0][1], 0x20);
    EXPECT_EQ(lines[0][2], 22);
    EXPECT_EQ(lines[0][3], 0x52);
    for (size_t k = 4; k < 98; ++k) EXPECT_EQ(lines[0][k], 0xFF) << k;
    EXPECT_EQ(lines[1][0], 0x21);
    EXPECT_EQ(lines[1][1], 0x20 + 191);

    RecordRig back;
    back.decode(RecordRig::make_record('+', lines));
    EXPECT_EQ(back.db.buttons.buttons[0][0], (Button{22, 450}));
    // An empty button is sent as two 0xFF bytes and comes back with the value 255, whatever value
    // it had before.
    EXPECT_EQ(back.db.buttons.buttons[100][0], (Button{BUTTON_EMPTY, 255}));
}

TEST(ButtonRuns, DecoderClipsPortsToTheStationCount) {
    RecordRig source;
    for (auto& port : source.db.buttons.buttons) port.fill(Button{32, 4});
    // One line carries the data for all ports; the cases below only replace its two run bytes.
    Bytes line = source.lines('+')[0];
    struct Case {
        int first, last, count;
        int lowest_changed, highest_changed;  // -1: nothing
    };
    // The station count cuts the run at its upper end: 95 to 150 with 100 stations reaches 95 to
    // 99. A run wholly beyond the count stores nothing, and neither does one whose first port lies
    // after its last.
    const Case cases[] = {{0, 191, 100, 0, 99}, {95, 150, 100, 95, 99}, {120, 130, 100, -1, -1}, {10, 5, 192, -1, -1}};
    for (const Case& c : cases) {
        RecordRig rig;
        rig.config.station_count = c.count;
        line[0] = static_cast<uint8_t>(c.first + 32);
        line[1] = static_cast<uint8_t>(c.last + 32);
        rig.decode(RecordRig::make_record('+', {line}));
        for (int p = 0; p < STATION_PORTS; ++p) {
            const bool changed = c.lowest_changed >= 0 && p >= c.lowest_changed && p <= c.highest_changed;
            // Button 20 stands for the whole port, as every button in the line is the same.
            EXPECT_EQ(rig.db.buttons.buttons[p][20] == (Button{32, 4}), changed) << c.first << "-" << c.last << " " << p;
        }
    }
}

TEST(RunLines, ModifiedOnlyWritesMarkedEntriesOneLineEach) {
    struct Case {
        uint8_t type;
        bool marked_index;
        // Each record type has its own array of change marks; this function picks the mark for one
        // entry, so the three types can share the test.
        int16_t* (*marker)(ChangeTracker&, int);
    };
    const Case cases[] = {
        {'*', true, [](ChangeTracker& c, int i) { return &c.co_line_changed[i]; }},
        {',', false, [](ChangeTracker& c, int i) { return &c.station_attrs_changed[i]; }},
        {'+', false, [](ChangeTracker& c, int i) { return &c.station_buttons_changed[i]; }},
    };
    for (const Case& c : cases) {
        RecordRig rig;
        EXPECT_TRUE(rig.lines(c.type, WRITE_MODIFIED).empty()) << c.type;
        // With nothing marked the record has no LINE_START at all, unlike an empty station speed
        // dial record, which still contains one empty line.
        EXPECT_EQ(rig.record(c.type, WRITE_MODIFIED), (Bytes{RECORD_START, CLASS_DATA, c.type, RECORD_END}));
        for (int i : {3, 7, 95}) *c.marker(rig.changes, i) = 1;
        const auto lines = rig.lines(c.type, WRITE_MODIFIED);
        EXPECT_EQ(runs_of(lines, c.marked_index), (Runs{{3, 3}, {7, 7}, {95, 95}})) << c.type;
        // The same data as a run line of the whole table carries.
        const Bytes all = rig.lines(c.type, WRITE_ALL)[0];
        // The first two bytes name the run and differ by design, so the comparison starts at the
        // data behind them.
        for (const Bytes& l : lines) EXPECT_TRUE(std::equal(l.begin() + 2, l.end(), all.begin() + 2)) << c.type;
    }
}

}  // namespace
}  // namespace velda
