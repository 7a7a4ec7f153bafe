#include <gtest/gtest.h>

#include <vector>

#include "ui/char_class.h"
#include "ui/group_codes.h"
#include "ui/station_index.h"
#include "ui_test_support.h"

namespace velda {
namespace {

using test::station_slots;

// Ports 0..6: 105, none, 101, none (255 slot), 0100, 100, 110.
StationIndex sample_index() {
    return test::station_index_of({"105", "", "101", "\xff", "0100", "100", "110"});
}

TEST(StationIndex, BuildSortsNumberedEntriesFirstAndEndsWithTheSentinel) {
    const StationIndex ix = sample_index();
    EXPECT_EQ(count_numbered_stations(ix), 5);
    const uint16_t expected[] = {100, 100, 101, 105, 110};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ix.entries[i].number, expected[i]) << i;
    for (int i = 5; i < INDEX_PORTS; ++i) EXPECT_EQ(ix.entries[i].number, NO_STATION_NUMBER) << i;
    EXPECT_EQ(ix.entries[INDEX_PORTS], (StationIndexEntry{NO_STATION_NUMBER, 192}));
    // Every port appears exactly once.
    std::vector<int> seen(INDEX_PORTS, 0);
    for (int i = 0; i < INDEX_PORTS; ++i) ++seen.at(ix.entries[i].port);
    for (int p = 0; p < INDEX_PORTS; ++p) EXPECT_EQ(seen[p], 1) << p;
}

TEST(StationIndex, PortOfNumber) {
    const StationIndex ix = sample_index();
    const struct {
        const char* what;
        int number;
        int port;
    } cases[] = {
        {"assigned", 101, 2},      {"assigned, last", 110, 6}, {"assigned, middle", 105, 0},
        {"between", 102, -2},      {"between", 106, -2},       {"below all", 99, -2},
        {"below all", 0, -2},      {"above all", 111, -2},     {"above all", 9999, -2},
        {"empty number", -1, -1},  {"negative", -5, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(port_of_number(ix, c.number), c.port) << c.what << " " << c.number;
        const int position = position_of_number(ix, c.number);
        if (c.port >= 0) {
            EXPECT_EQ(port_at_position(ix, position), c.port) << c.number;
        } else {
            EXPECT_EQ(position, c.port) << c.number;
        }
    }
    // "100" and "0100" are both station 100: either port answers for it.
    const int p = port_of_number(ix, 100);
    EXPECT_TRUE(p == 4 || p == 5) << p;
}

TEST(StationIndex, EverySearchTerminatesAndAgreesWithTheSlots) {
    std::vector<std::vector<CodeSlot>> shapes;
    shapes.push_back(station_slots({}));
    shapes.push_back(station_slots({"500"}));
    shapes.push_back(station_slots({"", "", "9999", "0"}));
    std::vector<CodeSlot> full(INDEX_PORTS, CodeSlot{});
    for (int p = 0; p < INDEX_PORTS; ++p) set_slot_text(full[p], std::to_string(100 + 2 * p));
    shapes.push_back(full);
    std::vector<CodeSlot> same(INDEX_PORTS, CodeSlot{});
    for (auto& s : same) set_slot_text(s, "200");
    shapes.push_back(same);

    for (size_t shape = 0; shape < shapes.size(); ++shape) {
        StationIndex ix;
        build_station_index(ix, shapes[shape]);
        std::vector<int> holders(10000, 0);
        for (int p = 0; p < INDEX_PORTS; ++p)
            if (number_of_port(ix, p) >= 0) ++holders[number_of_port(ix, p)];
        for (int n = 0; n < 10000; ++n) {
            const int port = port_of_number(ix, n);
            if (holders[n]) {
                ASSERT_GE(port, 0) << "shape " << shape << " number " << n;
                EXPECT_EQ(number_of_port(ix, port), n);
            } else {
                ASSERT_EQ(port, -2) << "shape " << shape << " number " << n;
            }
        }
    }
}

TEST(StationIndex, PortAndPositionLookUps) {
    const StationIndex ix = sample_index();
    const struct {
        int port;
        int number;
        const char* text;
    } ports[] = {
        {0, 105, "105"}, {4, 100, "0100"}, {1, -1, ""}, {3, -1, ""},
        {7, -1, ""},     {255, -1, ""},    {-1, -1, ""}, {192, -1, ""},
    };
    for (const auto& c : ports) {
        EXPECT_EQ(number_of_port(ix, c.port), c.number) << c.port;
        EXPECT_EQ(number_text_of_port(ix, c.port), c.text) << c.port;
    }
    const struct {
        int position;
        int port;
        int number;
    } positions[] = {
        {2, 2, 101}, {4, 6, 110}, {5, -3, -1}, {255, 255, -1}, {192, -2, -2}, {300, -2, -2}, {-1, -2, -1},
    };
    for (const auto& c : positions) {
        if (c.port != -3) {
            EXPECT_EQ(port_at_position(ix, c.position), c.port) << c.position;
        }
        EXPECT_EQ(number_at_position(ix, c.position), c.number) << c.position;
    }
}

TEST(StationIndex, InsertOpensAGapAndRemoveClosesIt) {
    StationIndex ix = sample_index();
    const StationIndex before = ix;
    index_insert(ix, 1, 5);  // entries 1..4 move up; entry 5 is overwritten
    EXPECT_EQ(ix.entries[0], before.entries[0]);
    EXPECT_EQ(ix.entries[1], (StationIndexEntry{NO_STATION_NUMBER, 255}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ix.entries[i + 1], before.entries[i]) << i;
    EXPECT_EQ(ix.entries[6], before.entries[6]);

    index_remove(ix, 1, INDEX_PORTS);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ix.entries[i], before.entries[i]) << i;
    // The copy stopped after the first entry without a number.
    EXPECT_EQ(ix.entries[5], before.entries[6]);
    EXPECT_EQ(ix.entries[6], before.entries[6]);
    EXPECT_EQ(ix.entries[7], before.entries[7]);
}

TEST(GroupCodes, LookUpsBothWays) {
    std::vector<CodeSlot> codes(HUNT_GROUPS, CodeSlot{});
    set_slot_text(codes[0], "21");
    codes[1] = CodeSlot{255, '2', '2', 0, 0};
    set_slot_text(codes[2], "0021");
    set_slot_text(codes[29], "49");
    const struct {
        int group, code;
    } by_group[] = {{1, 21}, {2, 255}, {3, 21}, {30, 49}, {0, 255}, {31, 255}, {255, 255}, {4, 255}};
    for (const auto& c : by_group) EXPECT_EQ(code_of_group(codes, c.group), c.code) << c.group;
    EXPECT_EQ(group_of_code(codes, 21), 1);
    EXPECT_EQ(group_of_code(codes, 49), 30);
    EXPECT_EQ(group_of_code(codes, 22), 255);  // a code emptied with 255 is gone
    EXPECT_EQ(group_of_code_text(codes, "0021"), 3);
    EXPECT_EQ(group_of_code_text(codes, "21"), 1);
    EXPECT_EQ(group_of_code_text(codes, "22"), -2);
    EXPECT_EQ(group_of_code_text(codes, ""), -2);
}

TEST(CharClass, Members) {
    const struct {
        int c;
        bool digits, dial, letters, alnum;
    } cases[] = {
        {'0', 1, 1, 0, 1}, {'9', 1, 1, 0, 1}, {'*', 0, 1, 0, 0}, {'#', 0, 1, 0, 0}, {'a', 0, 0, 1, 1},
        {'Z', 0, 0, 1, 1}, {' ', 0, 0, 0, 0}, {'-', 0, 0, 0, 0}, {'@', 0, 0, 0, 0}, {200, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(char_in_class(c.c, CLASS_DIGITS) != 0, c.digits) << c.c;
        EXPECT_EQ(char_in_class(c.c, CLASS_DIAL) != 0, c.dial) << c.c;
        EXPECT_EQ(char_in_class(c.c, CLASS_LETTERS) != 0, c.letters) << c.c;
        EXPECT_EQ(char_in_class(c.c, CLASS_ALNUM) != 0, c.alnum) << c.c;
        EXPECT_EQ(char_in_class(c.c, 4), 0) << c.c;
    }
}

}  // namespace
}  // namespace velda
