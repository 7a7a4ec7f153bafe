/*
 * Draws the screen frame, title, status line and bottom-line messages on a test console and reads
 * back characters and attributes. Columns and rows count from 1, and row ranges include both ends.
 * Bottom-line messages share row 25: some put back what they covered after their wait, others
 * leave their text, and the tests tell the two apart by the flags they pass. Time and sound come
 * from fakes, so waits can be measured and tones counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "support/test_support.h"
#include "texts/shell_texts.h"
#include "ui/screen.h"

namespace velda {
namespace {

using test::Rig;

TEST(ScreenFrame, TitleIsCentredWithoutItsBrackets) {
    struct Case { std::string title; int column; };
    // The text starts at 40 minus half its length rounded up, with the bracket two columns before
    // it. Twenty characters start at 30 with the bracket at 28; five and six characters both start
    // at 37 with the bracket at 35.
    for (const Case& c : {Case{std::string(20, 'T'), 28}, Case{"TIMERS", 35}, Case{"ABCDE", 35}}) {
        Rig r;
        draw_screen_frame(r.ui);
        draw_screen_title(r.ui, c.title);
        EXPECT_EQ(r.row(3, c.column, c.column + 1), "[ ") << c.title;
        EXPECT_EQ(r.row(3, c.column + 2, c.column + 1 + static_cast<int>(c.title.size())), c.title);
        EXPECT_EQ(r.attr(c.column, 3), 0x1F);
    }
}

TEST(ScreenFrame, FrameHasBarBoxDividerAndStatusLine) {
    Rig r;
    draw_screen_frame(r.ui);
    EXPECT_EQ(r.row(1), "  FILE  ALL  SYSTEM  CO  STATION  TABLES  FLEX NO  LCR  LOAD  CONFIG  REPORT    ");
    EXPECT_EQ(r.attr(80, 1), 0x70);
    EXPECT_EQ(r.con.cell(2, 3).ch, 201);
    EXPECT_EQ(r.con.cell(79, 23).ch, 188);
    EXPECT_EQ(r.con.cell(2, 5).ch, 199);
    EXPECT_EQ(r.con.cell(40, 5).ch, 196);
    EXPECT_EQ(r.con.cell(79, 5).ch, 182);
    EXPECT_EQ(r.attr(40, 10), 0x30);
    // The rig has set no version text, so the line shows 2.0xx.
    EXPECT_EQ(r.row(24, 5, 20), "<KSU ver. 2.0xx>");
    EXPECT_EQ(r.row(24, 65, 76), "[ OFF LINE ]");
    EXPECT_EQ(r.attr(5, 24), 0x5E);
}

TEST(ScreenFrame, StatusLineShowsVersionAndConnection) {
    Rig r;
    r.config.ksu_version_text = "3.1A";
    r.app.link.modem_connected = 1;
    draw_status_line(r.ui);
    EXPECT_EQ(r.row(24, 5, 19), "<KSU ver. 3.1A>");
    EXPECT_EQ(r.row(24, 65, 76), "[ ON  LINE ]");
}

TEST(BottomLine, ErrorWithKeepRestoresRow25Exactly) {
    Rig r;
    show_bottom_text(r.ui, " Enter: Store   ESC: Menu");
    // An odd cell in the last column catches a restore that stops one short or brings back
    // characters without their attributes.
    r.con.set_cell(80, 25, Cell{'x', 0x4E});
    // 80 cells of two bytes each, character and attribute.
    uint8_t before[160];
    r.con.save_rect(1, 25, 80, 25, before);
    show_error(r.ui, text::OUT_OF_RANGE, 3, 2000, 1);
    uint8_t after[160];
    r.con.save_rect(1, 25, 80, 25, after);
    EXPECT_EQ(0, std::memcmp(before, after, sizeof before));
    ASSERT_EQ(r.speaker.played().size(), 1u);
    EXPECT_EQ(r.speaker.played()[0], Sound::pattern_a);
    EXPECT_GE(r.clock.total_slept(), 2000u);
}

TEST(BottomLine, ErrorShowsBlinkingLabelThenText) {
    Rig r;
    // No wait and no restore, so the message is still there to be read. The label fills columns 3
    // to 11 and the text starts at 12.
    show_error(r.ui, " Out of Range... ", 3, 0, 0);
    EXPECT_EQ(r.row(25, 3, 28), "  ERROR:  Out of Range... ");
    EXPECT_EQ(r.attr(3, 25), 0x75 | 0x80);
    EXPECT_EQ(r.attr(12, 25), 0x70);
    EXPECT_EQ(r.row(25, 1, 2), "  ");
}

TEST(BottomLine, MessageLongerThanTheLineIsCutAtItsEndNotWrappedOntoItsStart) {
    const std::string path = "Can't open serial port /dev/serial/by-id/usb-FTDI_FT232R_A1B2C3-if00: no such device";
    // From column 3 there are 78 columns, and the label takes 9, leaving 69 for text. The
    // 70-character piece is thus the shortest that must be cut, by one character.
    for (const std::string& message : {path.substr(0, 70), path.substr(0, 71), path}) {
        Rig r;
        show_error(r.ui, message, 3, 0, 0);
        const std::string shown = "  ERROR: " + message;
        EXPECT_EQ(r.row(25, 1, 80), "  " + shown.substr(0, 78) + std::string(78 - std::min<size_t>(78, shown.size()), ' '))
            << message.size();
    }
}

TEST(BottomLine, WarningSoundsOnlyWhenAsked) {
    Rig r;
    show_warning(r.ui, "quiet", 3, 100, 0, 1);
    EXPECT_TRUE(r.speaker.played().empty());
    show_warning(r.ui, "loud", 3, 0, 1, 0);
    EXPECT_EQ(r.row(25, 3, 17), "  WARNING: loud");
    EXPECT_EQ(r.speaker.played().size(), 1u);
    show_notice(r.ui, "notice", 3, 10);
    EXPECT_EQ(r.speaker.played().back(), Sound::pattern_b);
    EXPECT_EQ(r.row(25, 3, 17), "  WARNING: loud");  // the notice restored the line
}

TEST(BottomLine, StatusTextSelectors) {
    struct Case { int selector; uint8_t attr; };
    // The lowest bit chooses 0x70 over 0x75, and 128 adds the blink bit 0x80, so 129 gives a
    // blinking 0x70.
    for (const Case& c : {Case{1, 0x70}, Case{128, 0x75 | 0x80}, Case{0, 0x75}, Case{129, 0x70 | 0x80}}) {
        Rig r;
        show_status_text(r.ui, "  write complete ....  ", 10, c.selector, 3000, 0);
        EXPECT_EQ(r.row(25, 10, 32), "  write complete ....  ");
        EXPECT_EQ(r.attr(12, 25), c.attr) << c.selector;
        EXPECT_EQ(r.attr(50, 25), 0x70);
        EXPECT_EQ(r.clock.total_slept(), 3000u);
    }
}

TEST(BottomLine, YesNoQuestionReadsUntilAnAnswer) {
    Rig r;
    // "x" and the extended key are no answers and must be read past; upper and lower case both
    // count.
    r.keys.type("x").ext(0x48).type("Y");
    EXPECT_EQ(ask_yes_no(r.ui, " Save ? [y/n] : "), Answer::yes);
    r.keys.type("n");
    EXPECT_EQ(read_yes_no(r.ui), Answer::no);
    r.keys.esc();
    EXPECT_EQ(read_yes_no(r.ui), Answer::cancel);
    EXPECT_EQ(r.keys.pending(), 0u);
}

}  // namespace
}  // namespace velda
