// The Korean call-charging record: present for nation 8 only, six lines whose
// shape depends on the KSU level, the long code tables still one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "records_test_support.h"

namespace velda {
namespace {

using test::Bytes;
using test::RecordRig;

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

void fill_charging(ChargingTables& t) {
    int v = 1;
    for (auto& month : t.holidays)
        for (int16_t& d : month) d = static_cast<int16_t>(v++ % 32);
    t.holidays[11][5] = -1;
    t.my_area_code = 51;
    t.dom_unit_time = {{{1800, 2580}, {360, 520}, {230, 330}, {100, 140}}};
    t.dom_charge = {40, 41, 42, 25};
    t.isd_unit_time = 60;
    for (auto& fee : t.isd_fee) fee = {static_cast<int16_t>(v++), static_cast<int16_t>(9000 + v)};
    for (size_t k = 0; k < t.dom_codes.size(); ++k) t.dom_codes[k] = {static_cast<int16_t>(10 + k * 3), static_cast<uint8_t>(k % 5)};
    for (size_t k = 0; k < t.isd_codes.size(); ++k) t.isd_codes[k] = {static_cast<int16_t>(1000 + k * 7), static_cast<uint8_t>(10 + k % 9)};
    t.isd_codes[189].code = CHARGE_CODE_END;
    const char* hours[] = {"00", "08", "12", "13", "18", "24"};
    int h = 0;
    for (auto& period : t.discount_times)
        for (DiscountRange& r : period) {
            set_slot_text(r.start, hours[h++ % 6]);
            set_slot_text(r.end, hours[h++ % 6]);
        }
    t.discount_rates = {30, 35, 100};
}

TEST(ChargingRecord, OnlyForKorea) {
    for (int nation : {1, 8, 17, 19}) {
        RecordRig rig;
        rig.config.nation_code = nation;
        EXPECT_EQ(rig.record('>').empty(), nation != 8) << nation;
    }
}

TEST(ChargingRecord, LineLengthsByLevel) {
    struct Case {
        int level;
        std::vector<size_t> lengths;
    };
    const Case cases[] = {{0, {40, 64, 750, 950, 15, 72}}, {2, {40, 64, 750, 950, 15, 72}},
                          {3, {32, 64, 750, 950, 55, 72}}};
    for (const Case& c : cases) {
        RecordRig rig;
        rig.config.nation_code = 8;
        rig.config.ksu_version_level = c.level;
        fill_charging(rig.db.charging);
        const Bytes record = rig.record('>');
        // The code tables go in pieces but stay one line each.
        EXPECT_EQ(std::count(record.begin(), record.end(), LINE_START), 6) << c.level;
        std::vector<size_t> lengths;
        for (const Bytes& l : rig.lines('>')) lengths.push_back(l.size());
        EXPECT_EQ(lengths, c.lengths) << c.level;
    }
}

TEST(ChargingRecord, CodesAndLevelThreeTailByHand) {
    RecordRig rig;
    rig.config.nation_code = 8;
    rig.config.ksu_version_level = 3;
    fill_charging(rig.db.charging);
    rig.db.charging.dom_codes[0] = {21, 1};
    rig.db.charging.dom_codes[1] = {CHARGE_CODE_END, 0};
    const auto lines = rig.lines('>');
    EXPECT_EQ(Bytes(lines[2].begin(), lines[2].begin() + 10), (Bytes{'0', '0', '2', '1', 0x81, '?', '?', '?', '?', 0x80}));
    const std::string tail(lines[4].begin() + 36, lines[4].end());
    EXPECT_EQ(tail, std::string("\x3E\x43\x84") + "040041042025" + "060" + "c");
    const std::string head(lines[4].begin(), lines[4].begin() + 8);
    EXPECT_EQ(head, "00081213");
}

TEST(ChargingRecord, ReadsBackAtEveryLevel) {
    for (int level : {0, 1, 2, 3}) {
        RecordRig rig;
        rig.config.nation_code = 8;
        rig.config.ksu_version_level = level;
        fill_charging(rig.db.charging);
        RecordRig back;
        back.config = rig.config;
        back.decode(rig.record('>'));
        ChargingTables expected = rig.db.charging;
        if (level < 3) {
            // The older line 5 has only the first two weekday ranges and the
            // first rate, and no charges per unit.
            for (size_t p = 0; p < DISCOUNT_PERIODS; ++p)
                for (size_t r = 0; r < DISCOUNT_RANGES; ++r)
                    if (p > 0 || r > 1) expected.discount_times[p][r] = back.db.charging.discount_times[p][r];
            expected.discount_rates[1] = back.db.charging.discount_rates[1];
            expected.discount_rates[2] = back.db.charging.discount_rates[2];
            expected.dom_charge = back.db.charging.dom_charge;
            EXPECT_NE(back.db.charging.dom_charge, rig.db.charging.dom_charge) << level;
        }
        EXPECT_EQ(back.db.charging, expected) << level;
    }
}

// Below level 3 the record has no place for the charges per unit or the later
// discount ranges and rates: reading it stores what it carries and leaves
// those as they were; nothing is cleared.
TEST(ChargingRecord, OlderRecordLeavesWhatItDoesNotCarry) {
    for (int level : {0, 1, 2}) {
        RecordRig rig;
        rig.config.nation_code = 8;
        rig.config.ksu_version_level = level;
        fill_charging(rig.db.charging);
        RecordRig back;
        back.config = rig.config;
        ChargingTables& held = back.db.charging;
        held.dom_charge = {7, 8, 9, 10};
        for (auto& period : held.discount_times)
            for (DiscountRange& r : period) {
                set_slot_text(r.start, "01");
                set_slot_text(r.end, "02");
            }
        held.discount_rates = {1, 2, 3};
        const ChargingTables before = held;
        back.decode(rig.record('>'));

        ChargingTables expected = rig.db.charging;
        expected.dom_charge = before.dom_charge;
        for (size_t p = 0; p < DISCOUNT_PERIODS; ++p)
            for (size_t r = 0; r < DISCOUNT_RANGES; ++r)
                if (p > 0 || r > 1) expected.discount_times[p][r] = before.discount_times[p][r];
        expected.discount_rates[1] = 2;
        expected.discount_rates[2] = 3;
        EXPECT_EQ(held, expected) << level;
    }
}

// An older KSU's first line has a fifth unit-time pair no editor shows: one
// that differs from the fourth class is kept and goes back as it came; one
// equal to it (what this program sends when it knows none) keeps following it.
TEST(ChargingRecord, OlderKsuFifthUnitTimeGoesBackAsItCame) {
    const Bytes first_line = text("18002580" "03600520" "02300330" "01000140" "07770888");
    RecordRig rig;
    rig.config.nation_code = 8;
    rig.config.ksu_version_level = 2;
    rig.ctx.origin = RecordOrigin::ksu;
    rig.decode(RecordRig::make_record('>', {first_line}));
    EXPECT_EQ(rig.db.charging.dom_unit_time,
              (std::array<std::array<int16_t, 2>, DOM_CLASSES>{{{1800, 2580}, {360, 520}, {230, 330}, {100, 140}}}));
    EXPECT_EQ(rig.db.charging.older_fifth_unit_time, (std::array<int16_t, 2>{777, 888}));
    EXPECT_EQ(rig.lines('>')[0], first_line);
    rig.db.charging.dom_unit_time[3] = {120, 150};  // the fourth class edited
    EXPECT_EQ(rig.lines('>')[0], text("18002580" "03600520" "02300330" "01200150" "07770888"));

    RecordRig same;
    same.config = rig.config;
    same.decode(RecordRig::make_record('>', {text("18002580" "03600520" "02300330" "01000140" "01000140")}));
    EXPECT_EQ(same.db.charging.older_fifth_unit_time, (std::array<int16_t, 2>{-1, -1}));
    same.db.charging.dom_unit_time[3] = {120, 150};
    EXPECT_EQ(same.lines('>')[0], text("18002580" "03600520" "02300330" "01200150" "01200150"));

    // A line cut inside the fifth pair leaves what was kept.
    rig.decode(RecordRig::make_record('>', {text("18002580" "03600520" "02300330" "01000140" "0555")}));
    EXPECT_EQ(rig.db.charging.older_fifth_unit_time, (std::array<int16_t, 2>{777, 888}));
}

}  // namespace
}  // namespace velda
