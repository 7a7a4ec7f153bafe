#include "ui/table_box.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "ui/box_chars.h"

namespace velda::test {
namespace {

std::string chars(std::initializer_list<uint8_t> c) { return std::string(c.begin(), c.end()); }

// A grid box: the double and single inner lines meet each edge and the
// heading line with their own junctions; the heading line follows the rows above it.
TEST(TableBox, DoubleAndSingleSeparatorsJoinEveryLineUnderTwoHeadingRows) {
    Rig rig;
    static constexpr int SINGLES[] = {3}, DOUBLES[] = {5};
    draw_table_box(rig.ui, {.left = 1, .top = 1, .right = 7, .bottom = 6, .separators = SINGLES,
                            .double_separators = DOUBLES, .heading_rows = 2});
    using namespace box;
    const std::string inner = chars({DOUBLE_V, ' ', LIGHT_V, ' ', DOUBLE_V, ' ', DOUBLE_V});
    const std::string expected[] = {
        chars({DOUBLE_DOWN_RIGHT, DOUBLE_H, DOUBLE_H_DOWN_LIGHT, DOUBLE_H, DOUBLE_H_DOWN, DOUBLE_H, DOUBLE_DOWN_LEFT}),
        inner,
        inner,
        chars({DOUBLE_V_LIGHT_RIGHT, LIGHT_H, LIGHT_CROSS, LIGHT_H, LIGHT_H_CROSS_DOUBLE, LIGHT_H, DOUBLE_V_LIGHT_LEFT}),
        inner,
        chars({DOUBLE_UP_RIGHT, DOUBLE_H, DOUBLE_H_UP_LIGHT, DOUBLE_H, DOUBLE_H_UP, DOUBLE_H, DOUBLE_UP_LEFT}),
    };
    for (int y = 1; y <= 6; ++y) EXPECT_EQ(rig.con.row_text(y, 1, 7), expected[y - 1]) << "row " << y;
    EXPECT_EQ(table_first_row({.left = 1, .top = 1, .right = 7, .bottom = 6, .heading_rows = 2}), 5);
}

}  // namespace
}  // namespace velda::test
