#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "texts/ui_texts.h"
#include "ui/range_list.h"
#include "ui_test_support.h"

namespace velda {
namespace {

using test::ext;

// Stations 100..110 on ports 0..10, 120 on port 20, 130 on port 30 and 125 on port 40.
StationIndex range_index() {
    std::vector<CodeSlot> slots(INDEX_PORTS, CodeSlot{});
    for (int p = 0; p <= 10; ++p) set_slot_text(slots[p], std::to_string(100 + p));
    set_slot_text(slots[20], "120");
    set_slot_text(slots[30], "130");
    set_slot_text(slots[40], "125");
    StationIndex ix;
    build_station_index(ix, slots);
    return ix;
}

using Pairs = std::vector<std::pair<int, int>>;

Pairs pairs_of(const StationRangeTable& t) {
    Pairs out;
    for (const auto& r : t) {
        if (r.first == NO_PORT) break;
        out.emplace_back(r.first, r.last);
    }
    return out;
}

using CodePairs = std::vector<std::pair<std::string, std::string>>;

CodePairs pairs_of(const CodeRangeTable& t) {
    CodePairs out;
    for (const auto& r : t) {
        if (r.first[0] == SLOT_NO_CODE) break;
        out.emplace_back(std::string(slot_text(r.first)),
                         r.last[0] == SLOT_NO_CODE ? std::string() : std::string(slot_text(r.last)));
    }
    return out;
}

std::string repeated(const char* entry, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(entry);
    return s;
}

TEST(StationRanges, Lists) {
    const StationIndex ix = range_index();
    const struct {
        const char* what;
        std::string line;
        bool accepted;
        Pairs pairs;
    } cases[] = {
        {"range and single", "100-107, 110", true, {{0, 7}, {10, 255}}},
        {"one station", "105", true, {{5, 255}}},
        {"blanks anywhere", "  100 - 102 ,104  ", true, {{0, 2}, {4, 255}}},
        {"leading zero", "0100", true, {{0, 255}}},
        {"a range of one", "103-103", true, {{3, 3}}},
        {"ports, not numbers, are compared", "130-125", true, {{30, 40}}},
        {"forty entries", repeated("101", 40), true, Pairs(40, {1, 255})},
        {"forty-one entries", repeated("101", 41), false, {}},
        {"ends in a dash", "100-", false, {}},
        {"ends in a comma", "100,", false, {}},
        {"empty line", "", false, {}},
        {"blanks only", "   ", false, {}},
        {"two numbers apart", "100 101", false, {}},
        {"range of a range", "100-102-104", false, {}},
        {"starts with a dash", "-100", false, {}},
        {"starts with a comma", ",100", false, {}},
        {"double dash", "100--102", false, {}},
        {"double comma", "100,,102", false, {}},
        {"reversed ports", "107-100", false, {}},
        {"unknown first", "115", false, {}},
        {"unknown last", "100-115", false, {}},
        {"beyond any number", "99999999", false, {}},
        {"a stray character", "100;101", false, {}},
    };
    for (const auto& c : cases) {
        StationRangeTable t;
        t[0] = {1, 2};  // whatever was there before goes
        EXPECT_EQ(parse_station_ranges(c.line.c_str(), ix, t), c.accepted ? 1 : 0) << c.what;
        EXPECT_EQ(pairs_of(t), c.pairs) << c.what;
    }
}

TEST(CodeRanges, Lists) {
    const struct {
        const char* what;
        const char* line;
        bool accepted;
        CodePairs pairs;
    } cases[] = {
        {"plain range", "21-25", true, {{"21", "25"}}},
        {"single codes", "7, *1,#9", true, {{"7", ""}, {"*1", ""}, {"#9", ""}}},
        {"star before the numeric rests", "2*1-2*5", true, {{"2*1", "2*5"}}},
        {"four digits", "1200-1299", true, {{"1200", "1299"}}},
        {"equal codes are one code", "21-21", true, {{"21", "21"}}},
        {"equal codes with a star", "*5-*5", true, {{"*5", "*5"}}},
        {"lengths differ", "21-3", false, {}},
        {"star after the first difference", "21*-25*", false, {}},
        {"hash in the rest", "2#-3#", false, {}},
        {"last below first", "25-21", false, {}},
        {"five characters", "12345", false, {}},
        {"five characters as last", "1234-12345", false, {}},
        {"ends in a dash", "21-", false, {}},
        {"empty", "", false, {}},
        {"two codes apart", "21 22", false, {}},
        {"a letter", "2a", false, {}},
    };
    for (const auto& c : cases) {
        CodeRangeTable t;
        EXPECT_EQ(parse_code_ranges(c.line, t), c.accepted ? 1 : 0) << c.what;
        EXPECT_EQ(pairs_of(t), c.pairs) << c.what;
    }
}

// The range readers as their callers use them: a 46-column window on row 14.
struct RangeRig : test::Rig {
    RangeRig() { con.window(23, 14, 68, 14); }
    std::vector<std::string> messages;  // row 25 while each pause runs
    void watch() {
        clock.on_sleep = [this](uint64_t) { messages.push_back(con.row_text(25)); };
    }
};

TEST(StationRanges, RefusedLineIsShownAgainAsTypedAndCorrected) {
    const StationIndex ix = range_index();
    RangeRig rig;
    rig.watch();
    // Fails on the unknown 115; End keeps the text, five Backspaces cut ", 115".
    rig.keys.type("100-107, 115\r").type(ext(scan::END)).type("\b\b\b\b\b\r");
    StationRangeTable t;
    EXPECT_EQ(read_station_ranges(rig.ui, ix, 46, t), 1);
    EXPECT_EQ(pairs_of(t), (Pairs{{0, 7}}));
    ASSERT_FALSE(rig.messages.empty());
    EXPECT_NE(rig.messages.front().find(std::string("  ERROR: ") + text::CHECK_SYNTAX_OR_RANGE), std::string::npos)
        << rig.messages.front();
    EXPECT_EQ(rig.clock.total_slept(), 500u + 3000u);  // the beep and the message
    EXPECT_EQ(rig.con.win_left(), 23);
    EXPECT_EQ(rig.con.win_top(), 14);
    EXPECT_EQ(rig.con.win_right(), 68);
    EXPECT_EQ(rig.row(14, 23, 30), "100-107 ");
}

TEST(StationRanges, RetypedLineReplacesTheFailedOneAndEscGivesUp) {
    const StationIndex ix = range_index();
    {
        RangeRig rig;
        rig.keys.type("100-\r105\r");  // the first key of the retry replaces the text
        StationRangeTable t;
        EXPECT_EQ(read_station_ranges(rig.ui, ix, 46, t), 1);
        EXPECT_EQ(pairs_of(t), (Pairs{{5, 255}}));
    }
    {
        RangeRig rig;
        rig.keys.type("100-\r").esc();
        StationRangeTable t;
        EXPECT_EQ(read_station_ranges(rig.ui, ix, 46, t), -1);
        EXPECT_TRUE(pairs_of(t).empty());
    }
}

TEST(CodeRanges, RefusedThenAccepted) {
    RangeRig rig;
    rig.watch();
    rig.keys.type("21-3\r").type("21-25\r");
    CodeRangeTable t;
    EXPECT_EQ(read_code_ranges(rig.ui, 46, t), 1);
    EXPECT_EQ(pairs_of(t), (CodePairs{{"21", "25"}}));
    ASSERT_FALSE(rig.messages.empty());
    EXPECT_NE(rig.messages.front().find(text::CHECK_SYNTAX_OR_RANGE), std::string::npos);
}

}  // namespace
}  // namespace velda
