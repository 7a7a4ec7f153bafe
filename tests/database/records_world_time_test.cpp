// The world time record: its line by hand, and the two ways of reading its
// 4-character fields (as the KSU sends them, and as this program wrote them).
#include <gtest/gtest.h>

#include <string>

#include "records_test_support.h"

namespace velda {
namespace {

using test::Bytes;
using test::RecordRig;

TEST(WorldTimeRecord, LineByHand) {
    RecordRig rig;
    for (WorldTimeEntry& e : rig.db.world_time.entries) e = WorldTimeEntry{};
    WorldTimeEntry& first = rig.db.world_time.entries[0];
    first.nation_number = 82;
    first.area_number = 2010;
    first.time_offset = 9;
    first.temperature[0] = -99;
    first.temperature[1] = 127;
    rig.db.world_time.entries[19].area_number = -1;
    const auto lines = rig.lines(';');
    ASSERT_EQ(lines.size(), 1u);
    // Three 4-character fields per city: 82, 2010 and 9 give "0082" "2010" "0009".
    std::string fields = "008220100009";
    for (int k = 1; k < 20; ++k) fields += "????????0000";
    Bytes expected(fields.begin(), fields.end());
    // Without their top bits, the two bytes of a temperature are a sign and a magnitude: -99 gives
    // 1 and 99, 127 gives 0 and 127.
    expected.insert(expected.end(), {0x81, 0xE3, 0x80, 0xFF});
    for (int k = 2; k < 240; ++k) expected.insert(expected.end(), {0x80, 0x80});
    EXPECT_EQ(lines[0], expected);
}

TEST(WorldTimeRecord, KsuFieldsAreAdjustedFileFieldsAreNot) {
    struct Case {
        const char* field;
        int32_t from_ksu, from_file;
    };
    // A KSU's "0020" reads as 10 and its "2010" as 900, while "0009" and "0123" read the same from
    // either origin.
    const Case cases[] = {
        {"0020", 10, 20},   {"0380", 370, 380}, {"2010", 900, 2010}, {"0009", 9, 9},
        {"0123", 123, 123}, {"????", WORLD_TIME_EMPTY, WORLD_TIME_EMPTY},
    };
    for (const Case& c : cases) {
        std::string fields;
        // Field 1 is the area number of city 0; the "0001" before it shows that its neighbour is
        // not disturbed.
        for (int k = 0; k < 60; ++k) fields += k == 1 ? c.field : "0001";
        Bytes line(fields.begin(), fields.end());
        line.insert(line.end(), 480, 0x80);
        for (RecordOrigin origin : {RecordOrigin::ksu, RecordOrigin::file}) {
            RecordRig rig;
            rig.ctx.origin = origin;
            rig.decode(RecordRig::make_record(';', {line}));
            EXPECT_EQ(rig.db.world_time.entries[0].area_number,
                      origin == RecordOrigin::ksu ? c.from_ksu : c.from_file) << c.field;
            EXPECT_EQ(rig.db.world_time.entries[0].nation_number, 1) << c.field;
        }
    }
}

TEST(WorldTimeRecord, WhatThisProgramWroteReadsBackUnchanged) {
    RecordRig rig;
    int v = 0;
    for (int k = 0; k < WORLD_TIME_CITIES; ++k) {
        WorldTimeEntry& e = rig.db.world_time.entries[k];
        e.nation_number = (k * 37) % 1000;
        // Even cities get values such as 20 and 380, which reading as KSU data would change.
        e.area_number = k % 2 ? 2010 + k * 10 : 20 + k * 180;
        e.time_offset = k + 4;
        // The remainder runs from 0 to 226, so the temperatures span -99 to 127.
        for (int16_t& t : e.temperature) t = static_cast<int16_t>((v++ * 13) % 227 - 99);
    }
    rig.db.world_time.entries[3].nation_number = WORLD_TIME_EMPTY;
    RecordRig back;
    back.decode(rig.record(';'));
    EXPECT_EQ(back.db.world_time, rig.db.world_time);
}

TEST(WorldTimeRecord, ShortLineKeepsTheRest) {
    RecordRig rig;
    rig.db.world_time.entries[1].nation_number = 5;
    // "0044" fills the nation; the two characters left are no whole field, so the area stays empty
    // instead of becoming 0.
    rig.decode(RecordRig::make_record(';', {Bytes{'0', '0', '4', '4', '0', '0'}}));
    EXPECT_EQ(rig.db.world_time.entries[0].nation_number, 44);
    EXPECT_EQ(rig.db.world_time.entries[0].area_number, WORLD_TIME_EMPTY);
    EXPECT_EQ(rig.db.world_time.entries[1].nation_number, 5);
}

}  // namespace
}  // namespace velda
