/*
 * Checks the search that tells which holder in the numbering plan a code would clash with, the
 * message texts built from its result, and the lookups between station groups and their codes. Two
 * codes clash when one is a prefix of the other or they are equal. Most cases use a small
 * hand-made plan that mixes both forms of empty slot, and the built-in tables serve to show that
 * the defaults do not clash.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/numbering/numbering_lookups.h"

namespace velda {
namespace {

// A plan small enough to read: port 0 "100", port 1 "101", port 5 "55", every
// other port and every feature empty; page zones "401" "0-form" "403" and then
// a 255 slot hiding "409" behind it; station groups "620" "621" with the rest
// of the 0 form; the other tables empty (255 from their first slot); feature 0
// "*8" and feature 1 "*9", feature 36 "*7".
NumberingTables small_plan() {
    // The braces zero the tables, which puts their slots in the 0 form. The calls to none below
    // then change the listed tables to the 255 form and leave the station groups out on purpose,
    // so that both forms occur.
    NumberingTables t{};
    auto none = [](auto& table) {
        for (CodeSlot& s : table) s = {SLOT_NO_CODE, 0, 0, 0, 0};
    };
    none(t.station_numbers);
    none(t.page_zone_codes);
    none(t.call_park_codes);
    none(t.co_group_codes);
    none(t.ind_co_codes);
    none(t.rtrv_co_codes);
    none(t.feature_codes);
    set_slot_text(t.station_numbers[0], "100");
    set_slot_text(t.station_numbers[1], "101");
    set_slot_text(t.station_numbers[5], "55");
    set_slot_text(t.page_zone_codes[0], "401");
    t.page_zone_codes[1] = {0, '4', '0', '2', 0};  // cleared: passed over, its old text ignored
    set_slot_text(t.page_zone_codes[2], "403");
    t.page_zone_codes[3] = {SLOT_NO_CODE, '4', '0', '9', 0};  // the scan ends here
    set_slot_text(t.page_zone_codes[4], "411");               // never reached
    set_slot_text(t.station_group_codes[0], "620");
    set_slot_text(t.station_group_codes[1], "621");
    set_slot_text(t.feature_codes[0], "*8");
    set_slot_text(t.feature_codes[1], "*9");
    set_slot_text(t.feature_codes[36], "*7");
    return t;
}

constexpr int NONE = -1;
constexpr int F0 = PLAN_FEATURE, F1 = PLAN_FEATURE + 1, F36 = PLAN_FEATURE + 36, F37 = PLAN_FEATURE + 37;

TEST(FindCodeConflict, AgainstEveryKindOfHolder) {
    const NumberingTables t = small_plan();
    const struct {
        const char* what;
        // The plan index of whoever wants the code. A port or a feature leaves out just its own
        // entry, so port 0 asking for 10 skips its own 100 and meets 101 at port 1. The first
        // index of a group or CO table leaves out that whole table.
        int self;
        std::string code;
        // Ports and features are reported by their exact index, but a match in another table gives
        // that table's first index: 403 stands in the third page zone slot and still yields
        // PLAN_PAGE_ZONE. The permission to repeat a code runs one way, from features 36 and 37 to
        // 0 and 1.
        int expected;
    } cases[] = {
        {"a prefix of a station number", 7, "1", 0},
        {"a station number is a prefix of it", 7, "1001", 0},
        {"equal to a station number", 7, "101", 1},
        {"100 and 101 do not clash", 0, "100", NONE},
        {"its own port is not compared", 0, "10", 1},
        {"another port's number", 0, "55", 5},
        {"0100 is not 100", 7, "0100", NONE},
        {"an empty code (255 form)", 7, "\xff", NONE},
        {"an empty code (0 form)", 7, "", NONE},
        {"a 255 station slot holds nothing", 7, "\xff" "00", NONE},
        {"a page zone", 7, "401", PLAN_PAGE_ZONE},
        {"a page zone prefix", 7, "40", PLAN_PAGE_ZONE},
        {"a 0 slot is passed over, its text ignored", 7, "402", NONE},
        {"the zone after a 0 slot is still scanned", 7, "403", PLAN_PAGE_ZONE},
        {"the 255 slot ends the scan, its old text ignored", 7, "409", NONE},
        {"a zone after the 255 slot is not reached", 7, "411", NONE},
        {"a table is not compared with itself", PLAN_PAGE_ZONE, "401", NONE},
        {"a station group", PLAN_PAGE_ZONE, "62", PLAN_STATION_GROUP},
        {"a station group while generating groups", PLAN_STATION_GROUP, "62", NONE},
        {"a feature", 7, "*", F0},
        {"a feature's own code", F0, "*8", NONE},
        {"feature 36 may repeat feature 0", F36, "*8", NONE},
        {"feature 37 may repeat feature 1", F37, "*9", NONE},
        {"feature 0 may not repeat feature 36", F0, "*7", F36},
        {"feature 36 against feature 1", F36, "*9", F1},
        {"a station number against a feature", 7, "*8", F0},
        {"nothing", 7, "7", NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(find_code_conflict(t, c.self, c.code).with, c.expected) << c.what;
}

// The holders are listed from the last one scanned to the first, and each 81 stays in place for
// the following rounds. Every new holder must therefore win over all those before it, so the order
// of this list is part of the test.
TEST(FindCodeConflict, NamesTheFirstHolderInScanOrder) {
    // "8" clashes with every table below; the scan order picks who is named.
    NumberingTables t = small_plan();
    const struct {
        CodeSlot* slot;
        int holder;
    } holders[] = {
        {&t.feature_codes[20], PLAN_FEATURE + 20},  {&t.call_park_codes[0], PLAN_CALL_PARK},
        {&t.rtrv_co_codes[0], PLAN_RTRV_CO},        {&t.ind_co_codes[0], PLAN_IND_CO},
        {&t.co_group_codes[0], PLAN_CO_GROUP},      {&t.station_group_codes[2], PLAN_STATION_GROUP},
        {&t.page_zone_codes[0], PLAN_PAGE_ZONE},    {&t.station_numbers[9], 9},
    };
    for (const auto& h : holders) {
        set_slot_text(*h.slot, "81");
        EXPECT_EQ(find_code_conflict(t, 7, "8").with, h.holder);
    }
    // A slotted code too: first byte 255 means no code at all.
    EXPECT_FALSE(find_code_conflict(t, 7, CodeSlot{SLOT_NO_CODE, '8', 0, 0, 0}).found());
    EXPECT_EQ(find_code_conflict(t, 7, CodeSlot{'8', 0, 0, 0, 0}).with, 9);
}

TEST(FindCodeConflict, TheDefaultPlanHoldsNoConflict) {
    const NumberingTables t = builtin_numbering_tables();
    for (int p = 0; p < 192; ++p) EXPECT_FALSE(find_code_conflict(t, p, t.station_numbers[p]).found()) << p;
    for (int f = 0; f < FEATURE_CODE_COUNT; ++f)
        EXPECT_FALSE(find_code_conflict(t, PLAN_FEATURE + f, t.feature_codes[f]).found()) << f;
    // Each pair is a table's first plan index and its slot count. The first index is passed as
    // self for every slot, because that is what excludes the whole table, while plan_slot finds
    // the slot itself from first + k.
    const int tables[][2] = {{PLAN_PAGE_ZONE, PAGE_ZONE_CODES},       {PLAN_CALL_PARK, CALL_PARK_CODES},
                             {PLAN_STATION_GROUP, STATION_GROUP_CODES}, {PLAN_CO_GROUP, CO_GROUP_CODES},
                             {PLAN_IND_CO, CO_LINE_CODES},             {PLAN_RTRV_CO, CO_LINE_CODES}};
    for (const auto& [first, slots] : tables)
        for (int k = 0; k < slots; ++k)
            EXPECT_FALSE(find_code_conflict(t, first, *plan_slot(t, first + k)).found()) << first + k;
}

// Ports are named by their index counted from 0. The padding blanks belong to the texts, and both
// feature names checked here are 52 characters long.
TEST(ConflictTexts, NameTheHolderAsTheMessagesDo) {
    EXPECT_EQ(conflict_message({0}), "Same code with (0-th port)");
    EXPECT_EQ(conflict_message({191}), "Same code with (191-th port)");
    EXPECT_EQ(conflict_message({PLAN_CO_GROUP}), "Same code with CO GROUP ACC  ");
    EXPECT_EQ(conflict_message({PLAN_IND_CO}), "Same code with  IND CO ");
    EXPECT_EQ(conflict_holder_text({PLAN_FEATURE}), " Program mode selection (SLT only)                  ");
    EXPECT_EQ(conflict_holder_text({PLAN_FEATURE + 37}).size(), 52u);
}

// Groups count from 1 and slots from 0, so emptying slot 2 takes the code away from group 3. Its
// old code 622 then belongs to nobody and gives -2, and group 31, past the last one, gives an
// empty text.
TEST(GroupCodes, ReadTheStationGroupTable) {
    NumberingTables t = builtin_numbering_tables();
    t.station_group_codes[2][0] = SLOT_NO_CODE;
    EXPECT_EQ(group_code_text(t, 1), "620");
    EXPECT_EQ(group_code_text(t, 3), "");
    EXPECT_EQ(group_code_text(t, 31), "");
    EXPECT_EQ(code_of_group(t, 30), 649);
    EXPECT_EQ(group_of_code(t, 649), 30);
    EXPECT_EQ(group_of_code_text(t, "622"), -2);
}

}  // namespace
}  // namespace velda
