/*
 * Checks the cursor arithmetic behind lists and grids: moving through slots laid out in rows or
 * columns, line by line in a scrolling window, by whole pages, and keeping an index inside a view.
 * The move functions take the position by reference and return 1 for a key they know, even if
 * nothing could move, and -2 for one they do not. Only the line-by-line move touches the screen,
 * so it alone is given a rig.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/keys.h"
#include "ui/list_move.h"
#include "ui_test_support.h"

namespace velda {
namespace {

// A grid of 12 slots, 7 of them used, 4 slots per row (or per column).
TEST(ListMove, RowsAndColumns) {
    // The cursor may go as far as the first free slot, here 7, so that a new entry can be placed
    // there; on a full grid it stops at the last slot, 11. Down from 4 would reach 8 and is held
    // at 7, while Up from 3 would fall below 0 and stays. In columns the roles swap: Up and Down
    // step by 1, Left and Right by 4.
    const struct {
        const char* what;
        bool rows;  // move_in_rows, else move_in_columns
        int key, from, capacity, used, to, result;
    } cases[] = {
        {"rows Left", true, key::LEFT, 3, 12, 7, 2, 1},
        {"rows Left at 0", true, key::LEFT, 0, 12, 7, 0, 1},
        {"rows Right", true, key::RIGHT, 3, 12, 7, 4, 1},
        {"rows Right onto the first free slot", true, key::RIGHT, 6, 12, 7, 7, 1},
        {"rows Right not past it", true, key::RIGHT, 7, 12, 7, 7, 1},
        {"rows Right at the last slot", true, key::RIGHT, 11, 12, 12, 11, 1},
        {"rows Enter as Right", true, key::ENTER, 2, 12, 7, 3, 1},
        {"rows Up", true, key::UP, 5, 12, 7, 1, 1},
        {"rows Up on the first row", true, key::UP, 3, 12, 7, 3, 1},
        {"rows Down", true, key::DOWN, 1, 12, 7, 5, 1},
        {"rows Down past the used slots", true, key::DOWN, 4, 12, 7, 7, 1},
        {"rows Down on a full grid", true, key::DOWN, 9, 12, 12, 11, 1},
        {"rows Home", true, key::HOME, 6, 12, 7, 0, 1},
        {"rows End", true, key::END, 0, 12, 7, 7, 1},
        {"rows End on a full grid", true, key::END, 0, 12, 12, 11, 1},
        {"rows End on an empty grid", true, key::END, 0, 12, 0, 0, 1},
        {"rows other key", true, key::F1, 3, 12, 7, 3, -2},
        {"columns Up", false, key::UP, 3, 12, 7, 2, 1},
        {"columns Up at 0", false, key::UP, 0, 12, 7, 0, 1},
        {"columns Down", false, key::DOWN, 3, 12, 7, 4, 1},
        {"columns Down not past the first free slot", false, key::DOWN, 7, 12, 7, 7, 1},
        {"columns Enter as Down", false, key::ENTER, 6, 12, 7, 7, 1},
        {"columns Left", false, key::LEFT, 5, 12, 7, 1, 1},
        {"columns Left in the first column", false, key::LEFT, 3, 12, 7, 3, 1},
        {"columns Right", false, key::RIGHT, 1, 12, 7, 5, 1},
        {"columns Right past the used slots", false, key::RIGHT, 5, 12, 7, 7, 1},
        {"columns Home", false, key::HOME, 5, 12, 7, 0, 1},
        {"columns End", false, key::END, 1, 12, 12, 11, 1},
        {"columns other key", false, key::TAB, 1, 12, 7, 1, -2},
    };
    for (const auto& c : cases) {
        int position = c.from;
        const int r = c.rows ? move_in_rows(c.key, position, c.capacity, c.used, 4)
                             : move_in_columns(c.key, position, c.capacity, c.used, 4);
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_EQ(position, c.to) << c.what;
    }
}

// A list of 6 entries "0".."5" in a window of 3 lines.
struct ScrollRig : test::Rig {
    ScrollRig() {
        // Screen rows 5 to 7. Each digit goes to the window's first column, which is screen column
        // 10, the one lines() reads back.
        con.window(10, 5, 20, 7);
        for (int line = 1; line <= 3; ++line) {
            con.gotoxy(1, line);
            con.put_text(std::to_string(line - 1));
        }
    }
    std::string lines() const { return row(5, 10, 10) + row(6, 10, 10) + row(7, 10, 10); }
};

// index is the entry counted from 0, line the window line counted from 1. At an edge the window
// shifts by one and the line that comes free stays blank, as in "12 " or " 01"; drawing the new
// entry is left to the caller. The digits are only markers for the shift, so they need not match
// the index of a row.
TEST(ListMove, ScrollListMoveScrollsOnlyAtTheWindowEdges) {
    const struct {
        const char* what;
        int key, index, line, index_after, line_after;
        const char* window;  // first column of the three lines afterwards
    } cases[] = {
        {"Down inside", key::DOWN, 0, 1, 1, 2, "012"},
        {"Down on the last line scrolls up", key::DOWN, 2, 3, 3, 3, "12 "},
        {"Enter as Down", key::ENTER, 2, 3, 3, 3, "12 "},
        {"Right as Down", key::RIGHT, 1, 2, 2, 3, "012"},
        {"Down on the last entry stays", key::DOWN, 5, 3, 5, 3, "012"},
        {"Up inside", key::UP, 2, 3, 1, 2, "012"},
        {"Up on the first line scrolls down", key::UP, 3, 1, 2, 1, " 01"},
        {"Left as Up", key::LEFT, 3, 1, 2, 1, " 01"},
        {"Up on the first entry stays", key::UP, 0, 1, 0, 1, "012"},
    };
    for (const auto& c : cases) {
        // Built anew for each row, since a scroll changes the digits that the next row starts
        // from.
        ScrollRig rig;
        int index = c.index, line = c.line;
        EXPECT_EQ(scroll_list_move(rig.ui, c.key, index, line, 6, 3), 1) << c.what;
        EXPECT_EQ(index, c.index_after) << c.what;
        EXPECT_EQ(line, c.line_after) << c.what;
        EXPECT_EQ(rig.lines(), c.window) << c.what;
    }
    ScrollRig rig;
    int index = 1, line = 2;
    EXPECT_EQ(scroll_list_move(rig.ui, key::F2, index, line, 6, 3), -2);
    EXPECT_EQ(index, 1);

    // A list shorter than its window never scrolls and stops on its last entry.
    int i = 1, l = 2;
    EXPECT_EQ(scroll_list_move(rig.ui, key::DOWN, i, l, 2, 3), 1);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(l, 2);
}

TEST(ListMove, PageListMoveKeepsTheLineAndStaysInTheList) {
    // 90 entries in 15 lines: pages start at 0, 15, ... 75.
    const struct {
        const char* what;
        int key, index, line, index_after, line_after;
    } cases[] = {
        {"PgDn a page on", key::PGDN, 3, 4, 18, 4},
        {"PgDn on the last page stays", key::PGDN, 80, 6, 80, 6},
        {"PgDn stops on the last page", key::PGDN, 70, 1, 75, 1},
        {"PgUp a page back", key::PGUP, 20, 2, 5, 2},
        {"PgUp stops on the first page", key::PGUP, 7, 1, 0, 1},
        {"Home to the first page", key::HOME, 50, 3, 2, 3},
        {"End to the last page", key::END, 5, 6, 80, 6},
    };
    for (const auto& c : cases) {
        int index = c.index, line = c.line;
        EXPECT_EQ(page_list_move(c.key, index, line, 90, 15), 1) << c.what;
        EXPECT_EQ(index, c.index_after) << c.what;
        EXPECT_EQ(line, c.line_after) << c.what;
    }
    int index = 2, line = 3;
    EXPECT_EQ(page_list_move(key::DOWN, index, line, 90, 15), -2);
    // A list shorter than its window has one page; the cursor stays on an entry.
    index = 4, line = 5;
    // Five entries in 15 lines leave 0 as the only top, so End changes nothing.
    EXPECT_EQ(page_list_move(key::END, index, line, 5, 15), 1);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(line, 5);
}

// 33 of 192 entries are visible, top to top + 32. Index 33 is one below a view at 0, so the top
// becomes 1; 40 needs 8. An index above the view becomes the top itself, as 3 does from 10. The
// last entry, 191, gives 159, the highest top that still fills the view.
TEST(ListMove, KeepInViewMovesTheViewAsLittleAsItTakes) {
    const struct {
        int index, top, top_after;
    } cases[] = {{5, 0, 0}, {33, 0, 1}, {40, 0, 8}, {3, 10, 3}, {191, 100, 159}, {0, 170, 0}};
    for (const auto& c : cases) {
        int top = c.top;
        keep_in_view(c.index, top, 33, 192);
        EXPECT_EQ(top, c.top_after) << c.index << " from " << c.top;
    }
}

}  // namespace
}  // namespace velda
