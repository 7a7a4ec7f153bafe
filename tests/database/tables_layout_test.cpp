// The tables' fixed shapes and the built-in states the rest of the program
// relies on.
#include <gtest/gtest.h>

#include <string>

#include "database/customer_database.h"
#include "database/system_config.h"
#include "records_test_support.h"

namespace velda {
namespace {

std::string code_text(const CodeSlot& s) { return std::string(slot_text(s)); }

// The plan is one flat list reached in two ways, through plan_slot and through numbering_plan
// directly, and both must agree. The cases sit mainly at block ends, so a block of the wrong
// length shows up as a shifted code: indexes 0 to 191 must run from "100" to "291" before the page
// zones begin.
TEST(TablesLayout, PlanIndexCoversEveryCodeTableOnceInOrder) {
    NumberingTables t = builtin_numbering_tables();
    struct Case { int index; const char* code; };
    const Case cases[] = {
        {0, "100"}, {191, "291"}, {PLAN_PAGE_ZONE, "401"}, {PLAN_PAGE_ZONE + 19, "420"},
        {PLAN_CALL_PARK, "601"}, {PLAN_CALL_PARK + 18, "619"}, {PLAN_STATION_GROUP, "620"},
        {PLAN_STATION_GROUP + 29, "649"}, {PLAN_CO_GROUP, "801"}, {PLAN_CO_GROUP + 47, "848"},
        {PLAN_IND_CO, "8801"}, {PLAN_IND_CO + 95, "8896"}, {PLAN_RTRV_CO, "8#01"}, {PLAN_RTRV_CO + 95, "8#96"},
        {PLAN_FEATURE, "3"}, {PLAN_FEATURE + 23, "8##"}, {PLAN_FEATURE + 37, "*9"},
    };
    for (const auto& c : cases) {
        // ASSERT instead of EXPECT, because the next check dereferences the pointer.
        ASSERT_NE(plan_slot(t, c.index), nullptr) << c.index;
        EXPECT_EQ(code_text(*plan_slot(t, c.index)), c.code) << c.index;
        EXPECT_EQ(code_text(t.numbering_plan[static_cast<size_t>(c.index)]), c.code) << c.index;
    }
    // PLAN_SIZE is one past the last index, so both ends of the range answer null.
    EXPECT_EQ(plan_slot(t, -1), nullptr);
    EXPECT_EQ(plan_slot(t, PLAN_SIZE), nullptr);
    // Every slot distinct: no two plan indexes share storage.
    for (int i = 0; i < PLAN_SIZE; ++i)
        for (int j = i + 1; j < PLAN_SIZE; ++j) ASSERT_NE(plan_slot(t, i), plan_slot(t, j));
}

// Two ports share the byte at port / 2: the even port has the high nibble, the odd one the low
// nibble. Port 1 set to 0 turns ring[0] from 0xFF into 0xF0; port 190 set to 7 turns ring[95] into
// 0x7F while its neighbour 191 keeps 15.
TEST(TablesLayout, RingNibblesFollowPortParity) {
    std::array<uint8_t, RING_BYTES> ring{};
    ring.fill(0xFF);
    set_ring_nibble(ring, 1, 0);
    EXPECT_EQ(ring[0], 0xF0);
    set_ring_nibble(ring, 190, 7);
    EXPECT_EQ(ring[95], 0x7F);
    EXPECT_EQ(ring_nibble(ring, 190), 7);
    EXPECT_EQ(ring_nibble(ring, 191), 15);
    EXPECT_EQ(ring_nibble(ring, 1), 0);
}

// Codes count from 1, so the bit number is code - 1, lowest bit first: 999 gives 998 = 124 * 8 +
// 6, byte 124 with mask 0x40. The zero set begins at byte 125, after the 999 bits; its code 96
// gives 95 = 11 * 8 + 7, byte 136 with mask 0x80.
TEST(TablesLayout, LcrLookupBitAddressing) {
    std::array<uint8_t, LCR_LOOKUP_BYTES> t{};
    set_lcr_lookup_bit(t, 0, 1, true);
    set_lcr_lookup_bit(t, 0, 999, true);
    set_lcr_lookup_bit(t, LCR_LOOKUP_ZERO_SET, 96, true);
    EXPECT_EQ(t[0], 0x01);
    EXPECT_EQ(t[124], 0x40);
    EXPECT_EQ(t[136], 0x80);
    EXPECT_TRUE(lcr_lookup_bit(t, 0, 999));
    set_lcr_lookup_bit(t, 0, 999, false);
    EXPECT_FALSE(lcr_lookup_bit(t, 0, 999));
}

TEST(TablesLayout, CopiesCompareEqualAndOneChangedByteIsSeen) {
    CustomerDatabase a;
    CustomerDatabase b = a;
    EXPECT_EQ(a, b);
    b.lcr.ars_list[5][4] = 3;
    EXPECT_NE(a, b);
    // Made equal again first, so the second difference rests on the isdn_options byte alone.
    b = a;
    b.monitor.isdn_options[191][1] = 1;
    EXPECT_NE(a, b);
}

// Before any initialisation the LCR tables hold their start values, which
// differ from what F2 and initialisation give: 420 where the default has 426.
TEST(TablesLayout, LcrTablesStartWithTheirProgramStartValues) {
    const LcrTables l;
    for (int code = 1; code <= 999; ++code) {
        const bool want = code == 345 || code == 420 || code == 459 || code == 800 || code == 893 || code == 941;
        EXPECT_EQ(lcr_lookup_bit(l.lcr_lookup, 0, code), want) << code;
    }
    for (int code = 1; code <= 96; ++code) {
        const bool want = code == 33 || code == 34 || code == 36 || code == 37 || code == 39 || code == 55 ||
                          code == 66 || code == 77;
        EXPECT_EQ(lcr_lookup_bit(l.lcr_lookup, LCR_LOOKUP_ZERO_SET, code), want) << code;
    }
    for (const auto& code : l.lcr_access_codes) EXPECT_EQ(slot_text(code), "131");
    EXPECT_EQ(l.lcr_timers, (std::array<int16_t, LCR_TIMER_COUNT>{5, 5, 5}));
    for (int16_t v : l.lcr_options) EXPECT_EQ(v, 0);
    for (const auto& group : l.lcr_autho_codes)
        for (const auto& c : group) EXPECT_TRUE(slot_empty(c));
}

// A member slot starts empty with priority 0; only initialisation sets the
// priorities to -1.
TEST(TablesLayout, HuntMembersStartEmptyWithPriorityZero) {
    const HuntGroups h;
    for (const auto& g : h.groups) {
        EXPECT_EQ(g.hunt_type, 0);
        for (const auto& m : g.members) {
            EXPECT_EQ(m.port, -1);
            EXPECT_EQ(m.priority, 0);
        }
    }
}

// Port 191 is a station port, so the start state must have the mode flag
// set; with it clear the port would go out as a number 1..128 and come back
// as 63.
TEST(TablesLayout, ModemAssignmentStartsInTheFormItsPortNeeds) {
    test::RecordRig rig;
    const ModemAssignment start = rig.db.modem_assignment;
    EXPECT_EQ(start.options, (std::array<int16_t, MODEM_OPTION_COUNT>{1, 4, 1}));
    EXPECT_EQ(start.port, 191);
    const test::Bytes r = rig.record('(');
    // Other values go in after the record is taken, so the match at the end can only come from
    // decoding it.
    rig.db.modem_assignment = ModemAssignment{};
    rig.db.modem_assignment.port = 5;
    rig.decode(r);
    EXPECT_EQ(rig.db.modem_assignment, start);
}

// Indexes from outside the tables' ranges touch nothing.
TEST(TablesLayout, NibbleAndBitHelpersStayInsideTheirTables) {
    std::array<uint8_t, RING_BYTES> ring{};
    ring.fill(0xFF);
    // In C++ -1 / 2 is 0, so without a range check port -1 would reach byte 0. Port 192 is the
    // first one past the 96 bytes.
    for (int port : {-1, -2, 192, 193, 1000}) {
        set_ring_nibble(ring, port, 3);
        EXPECT_EQ(ring_nibble(ring, port), RING_NONE) << port;
    }
    EXPECT_EQ(ring, (filled<uint8_t, RING_BYTES>(0xFF)));

    std::array<uint8_t, LCR_LOOKUP_BYTES> t{};
    // A check against the array size alone would let some of these through: code 1000 is the spare
    // top bit of byte 124, and 1001 is bit 0 of byte 125, which belongs to code 1 of the zero set.
    const struct { int set; int code; } outside[] = {
        {0, 0}, {0, -7}, {0, 1000}, {0, 1001}, {LCR_LOOKUP_ZERO_SET, 0}, {LCR_LOOKUP_ZERO_SET, 97}, {LCR_LOOKUP_ZERO_SET, 200},
    };
    for (const auto& c : outside) {
        set_lcr_lookup_bit(t, c.set, c.code, true);
        EXPECT_FALSE(lcr_lookup_bit(t, c.set, c.code)) << c.set << "/" << c.code;
    }
    EXPECT_EQ(t, (std::array<uint8_t, LCR_LOOKUP_BYTES>{}));
}

}  // namespace
}  // namespace velda
