/*
 * Checks how a typed list of code ranges becomes consecutive codes in one table of the numbering
 * plan, where generation stops and what it leaves behind. generate() parses the list and passes
 * the ranges on with the table's spec; codes_of() then reads the slots back through the plan as
 * strings, to be compared with a list put together from run(), emptied() and operator+. The
 * table-driven cases begin with fresh built-in tables, because a conflict depends on what the rest
 * of the plan holds.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "editors/numbering/generate_codes.h"

namespace velda {
namespace {

constexpr CodeTableSpec STATION_GROUPS = {PLAN_STATION_GROUP, STATION_GROUP_CODES, STATION_GROUP_CODES, true};
constexpr CodeTableSpec CO_GROUPS = {PLAN_CO_GROUP, CO_GROUP_CODES, CO_GROUP_CODES, true};
constexpr CodeTableSpec IND_CO = {PLAN_IND_CO, CO_LINE_CODES, CO_LINE_CODES, false};
constexpr CodeTableSpec RTRV_CO = {PLAN_RTRV_CO, CO_LINE_CODES, CO_LINE_CODES, false};

// "620", "\xff" "30" (emptied, old text kept), "" (cleared): one string per slot.
std::vector<std::string> codes_of(NumberingTables& t, const CodeTableSpec& table) {
    std::vector<std::string> out;
    for (int k = 0; k < table.slots; ++k) {
        const CodeSlot& s = *plan_slot(t, table.first_plan_index + k);
        // A first byte of 0 counts as empty whatever follows it, while 255 stays in the string.
        // The two empty forms therefore compare as different.
        out.emplace_back(s[0] == 0 ? std::string_view{} : slot_text(s));
    }
    return out;
}

// The format sets the fixed part and the width: "88%02d" from 1 with a count of 96 gives 8801 to
// 8896.
std::vector<std::string> run(const char* format, int first, int count) {
    std::vector<std::string> out;
    char text[16];
    for (int k = 0; k < count; ++k) {
        std::snprintf(text, sizeof text, format, first + k);
        out.emplace_back(text);
    }
    return out;
}

// The left side is taken by value and extended, so expected lists can be chained from temporaries.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The defaults' codes from slot `from` on, emptied (first byte 255, text kept).
std::vector<std::string> emptied(const char* format, int first, int from, int count) {
    // The count is the size of the whole table, not of the result: 620, from 10, count 30 gives
    // twenty strings, made from 630 to 649 with the first character replaced.
    std::vector<std::string> out = run(format, first + from, count - from);
    for (std::string& s : out) s[0] = '\xff';
    return out;
}

GenerateResult generate(NumberingTables& t, const CodeTableSpec& table, const char* list) {
    CodeRangeTable ranges;
    // The parser answers 1 for a list it accepts. This is EXPECT and not ASSERT because a fatal
    // assertion can't be used in a function that returns a value.
    EXPECT_EQ(parse_code_ranges(list, ranges), 1) << list;
    return generate_codes(t, table, ranges);
}

TEST(GenerateCodes, FillsTablesAsTheirListsSay) {
    // Whether the slots behind a range are emptied depends on the part that varies. 620-629 shares
    // 62 and ends in 9, below the 30 slots, so slots 10 to 29 are emptied. 6120-6135 shares 61 and
    // ends in 35, so slots 16 to 29 keep 636 to 649.
    const struct {
        const char* what;
        const CodeTableSpec& table;
        const char* list;
        std::vector<std::string> codes;
        // Counts slots passed, not codes written: in "850, 812-813" the single code uses up slot 0
        // without changing it, and two generated codes make it 3.
        int filled;
        bool park_emptied = false;  // the default call park codes hold 612 and 613
    } cases[] = {
        {"every station group", STATION_GROUPS, "620-649", run("%d", 620, 30), 30},
        {"one-digit suffix, the rest emptied", STATION_GROUPS, "620-629",
         run("%d", 620, 10) + emptied("%d", 620, 10, 30), 10},
        {"35 is not below 30: the rest stays", STATION_GROUPS, "6120-6135",
         run("%d", 6120, 16) + run("%d", 636, 14), 16, true},
        {"a single code passes its slot", CO_GROUPS, "801-848, 850", run("%d", 801, 48), 48},
        {"a single code keeps its slot's code", CO_GROUPS, "850, 812-813",
         run("%d", 801, 1) + run("%d", 812, 2) + emptied("%d", 801, 3, 48), 3},
        {"never beyond the last slot", CO_GROUPS, "801-899", run("%d", 801, 48), 48},
        {"8801-8896 gives the defaults", IND_CO, "8801-8896", run("88%02d", 1, 96), 96},
        {"half the retrieve codes", RTRV_CO, "8#01-8#48", run("8#%02d", 1, 48) + emptied("8#%02d", 1, 48, 96), 48},
        // Later entries go on from the slot after the last generated code.
        {"after an emptying range", STATION_GROUPS, "620-624, 640-642",
         run("%d", 620, 5) + run("%d", 640, 3) + emptied("%d", 620, 8, 30), 8},
        // An equal-ended range is its one code; high is 0, so the rest is emptied.
        {"an equal-ended range", STATION_GROUPS, "625-625", run("%d", 625, 1) + emptied("%d", 620, 1, 30), 1},
        {"equal-ended ranges in turn", IND_CO, "8805-8805, 8807-8807",
         run("88%02d", 5, 1) + run("88%02d", 7, 1) + emptied("88%02d", 1, 2, 96), 2},
    };
    for (const auto& c : cases) {
        NumberingTables t = builtin_numbering_tables();
        t.ind_co_codes[0] = {0, 0, 0, 0, 0};  // 8801-8896 must put it back
        if (c.park_emptied) t.call_park_codes[0][0] = SLOT_NO_CODE;
        const GenerateResult r = generate(t, c.table, c.list);
        EXPECT_EQ(r.end, GenerateEnd::complete) << c.what;
        EXPECT_EQ(r.filled, c.filled) << c.what;
        EXPECT_EQ(codes_of(t, c.table), c.codes) << c.what;
    }
}

TEST(GenerateCodes, StopsAtTheFirstConflictOrAnUnusableRange) {
    // A table's own old codes are no conflict: 640 goes into slot 0 while slot 20 still holds 640.
    // The run ends at slot 10, where 650 begins with feature 17's 65.
    const struct {
        const char* what;
        const CodeTableSpec& table;
        const char* list;
        // For a conflict the middle value is the plan index of the code that was met, so {0} is
        // the slot of port 0. The last value is the number of slots filled by then.
        GenerateResult result;
        int stored;  // codes generated before it stopped
    } cases[] = {
        {"6120 meets call park 612", STATION_GROUPS, "6120-6135", {GenerateEnd::conflict, {PLAN_CALL_PARK}, 0}, 0},
        {"100-119 meets port 0", STATION_GROUPS, "100-119", {GenerateEnd::conflict, {0}, 0}, 0},
        {"701-796 meets Directed Call Pick-Up", IND_CO, "701-796", {GenerateEnd::conflict, {PLAN_FEATURE + 21}, 0}, 0},
        {"650 meets feature 17's 65 after ten codes", STATION_GROUPS, "640-659",
         {GenerateEnd::conflict, {PLAN_FEATURE + 17}, 10}, 10},
        {"a CO group clashes with a page zone", CO_GROUPS, "401-402", {GenerateEnd::conflict, {PLAN_PAGE_ZONE}, 0}, 0},
        {"four characters sharing one", STATION_GROUPS, "6000-6999", {GenerateEnd::unusable_range, {}, 0}, 0},
        {"three characters sharing none", STATION_GROUPS, "700-899", {GenerateEnd::unusable_range, {}, 0}, 0},
        {"nothing after an unusable range", CO_GROUPS, "1000-1999, 801-802", {GenerateEnd::unusable_range, {}, 0}, 0},
    };
    for (const auto& c : cases) {
        NumberingTables t = builtin_numbering_tables();
        const NumberingTables before = t;
        const GenerateResult r = generate(t, c.table, c.list);
        EXPECT_EQ(r, c.result) << c.what;
        // What was generated stays; nothing else of the plan moved.
        NumberingTables expected = before;
        // The generated slots are taken over from the result itself, so the comparison below
        // speaks for the rest of the plan; the generated codes are checked by the last one, 640 +
        // 9.
        for (int k = 0; k < c.stored; ++k)
            *plan_slot(expected, c.table.first_plan_index + k) = *plan_slot(t, c.table.first_plan_index + k);
        EXPECT_TRUE(t == expected) << c.what;
        if (c.stored > 0) {
            EXPECT_EQ(codes_of(t, c.table)[c.stored - 1], "649") << c.what;
        }
    }
}

TEST(GenerateCodes, CoTablesTakeThreeCharacterRangesWithoutAPrefix) {
    NumberingTables t = builtin_numbering_tables();
    t.feature_codes[0].fill(0);  // "3" would stop 300 at once
    // 300 to 395 are 96 codes, one for each slot of the table.
    const GenerateResult r = generate(t, IND_CO, "300-395");
    EXPECT_EQ(r.end, GenerateEnd::complete);
    EXPECT_EQ(codes_of(t, IND_CO), run("%d", 300, 96));
    // Without the feature, 701-796 goes through.
    t.feature_codes[21].fill(0);
    EXPECT_EQ(generate(t, IND_CO, "701-796").end, GenerateEnd::complete);
    EXPECT_EQ(codes_of(t, IND_CO), run("%d", 701, 96));
}

TEST(GenerateCodes, ALeadingZeroKeepsEveryCodeOfTheRangeOneLength) {
    NumberingTables t = builtin_numbering_tables();
    // A first byte of 0 is enough to take a number out of the plan. Otherwise the codes from 100
    // on would meet the ports that have them.
    for (int p = 0; p < 100; ++p) t.station_numbers[static_cast<size_t>(p)][0] = 0;  // 100-199 free
    t.feature_codes[25].fill(0);                                                      // and "0"
    // No common prefix: the whole three characters vary, and 050 stays 050, not 50.
    EXPECT_EQ(generate(t, IND_CO, "050-149").end, GenerateEnd::complete);
    // The range has 100 codes for 96 slots, so the table ends at 145.
    EXPECT_EQ(codes_of(t, IND_CO), run("%03d", 50, 96));
}

}  // namespace
}  // namespace velda
