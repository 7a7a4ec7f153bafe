/*
 * Drives a fresh console through window, cursor, text and line commands and reads the result back
 * from its cells. The window set last governs later writes: gotoxy counts from its corner, while
 * cell and row_text take screen positions. The last test checks the CP437 to Unicode mapping on
 * its own.
 */
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/cp437.h"

namespace velda {
namespace {

TEST(Console, WritingTheLastCellOfAWindowNeverScrolls) {
    Console con;
    con.window(1, 1, 80, 25);
    for (int y = 1; y <= 25; ++y) {
        con.gotoxy(1, y);
        con.put_char(static_cast<uint8_t>('A' + y - 1));
    }
    // Rows 1 to 25 now start with 'A' to 'Y'; a scroll after the 'Z' would move the 'A' off row 1.
    con.gotoxy(80, 25);
    con.put_char('Z');
    EXPECT_EQ(con.cell(1, 1).ch, 'A');
    EXPECT_EQ(con.cell(1, 25).ch, 'Y');
    EXPECT_EQ(con.cell(80, 25).ch, 'Z');
}

TEST(Console, WindowCoordinatesAreRelativeAndTextWrapsInside) {
    Console con;
    con.text_attribute(0x1F);
    con.window(10, 5, 14, 6);
    con.put_text("abcdefg");
    EXPECT_EQ(con.row_text(5, 10, 14), "abcde");
    // Columns 10 to 14 hold five characters, so "fg" continues on the next window row.
    EXPECT_EQ(con.row_text(6, 10, 11), "fg");
    EXPECT_EQ(con.cell(10, 5).attr, 0x1F);
    EXPECT_EQ(con.cell(15, 5).ch, ' ');
    con.clear_window();
    EXPECT_EQ(con.row_text(5, 10, 14), "     ");
}

TEST(Console, SaveAndRestoreARectangle) {
    Console con;
    con.put_text("hello");
    // Five cells at two bytes each.
    uint8_t buf[10];
    con.save_rect(1, 1, 5, 1, buf);
    con.window(1, 1, 80, 1);
    con.clear_window();
    con.restore_rect(1, 1, 5, 1, buf);
    EXPECT_EQ(con.row_text(1, 1, 5), "hello");
}

TEST(Console, InsertAndDeleteLineStayInsideTheWindow) {
    Console con;
    for (int y = 1; y <= 4; ++y) {
        con.gotoxy(1, y);
        con.put_char(static_cast<uint8_t>('0' + y));
    }
    con.window(1, 2, 80, 3);
    con.gotoxy(1, 1);
    // Pushes '2' down to row 3 and '3' out of the window; row 4 lies outside and keeps its '4'.
    con.insert_line();
    EXPECT_EQ(con.cell(1, 2).ch, ' ');
    EXPECT_EQ(con.cell(1, 3).ch, '2');
    EXPECT_EQ(con.cell(1, 4).ch, '4');
    // Brings '2' back up, but the lost '3' does not return, so row 3 is blank.
    con.delete_line();
    EXPECT_EQ(con.cell(1, 2).ch, '2');
    EXPECT_EQ(con.cell(1, 3).ch, ' ');
    EXPECT_EQ(con.cell(1, 1).ch, '1');
}

TEST(Cp437, LineDrawingAndArrowsMapToUnicode) {
    EXPECT_EQ(cp437_to_unicode(0xC9), U'\u2554');
    EXPECT_EQ(cp437_to_unicode(0xBA), U'\u2551');
    EXPECT_EQ(cp437_to_unicode(0xC7), U'\u255F');
    EXPECT_EQ(cp437_to_unicode(0xB6), U'\u2562');
    EXPECT_EQ(cp437_to_unicode(0xDA), U'\u250C');
    EXPECT_EQ(cp437_to_unicode(0x18), U'\u2191');
    EXPECT_EQ(cp437_to_unicode(0x19), U'\u2193');
    EXPECT_EQ(cp437_to_unicode(0x1E), U'\u25B2');
    EXPECT_EQ(cp437_to_unicode(0x1F), U'\u25BC');
    EXPECT_EQ(cp437_to_unicode(0xFF), U'\u00A0');
    EXPECT_EQ(cp437_to_unicode('A'), U'A');
}

}  // namespace
}  // namespace velda
