/*
 * Checks the help viewer at three levels: reading one topic's bytes out of a help file, breaking
 * the text into a title and pages, and showing those pages in a window over a console held in
 * memory. Help files are built as byte strings, damaged where a case needs it, and written to a
 * temporary directory. For the window tests the viewer runs to its end on scripted keys while the
 * keyboard copies the console before handing over each group, so the checks examine those copies
 * afterwards. Beeps are counted to tell refused keys from accepted ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "shell/help_viewer.h"
#include "support/test_support.h"
#include "texts/help_texts.h"
#include "ui/screen.h"

namespace velda {
namespace {

using test::TempDir;

// A help file laid out as the viewer expects: index, zero password field, texts.
std::string help_image(const std::vector<std::string>& topics) {
    std::string file(HELP_TEXT_START, '\0');
    for (int n = 0; n < HELP_TOPIC_COUNT; ++n) {
        const uint32_t at = static_cast<uint32_t>(file.size());
        // Index entries are file offsets, four bytes each, lowest byte first. Topics beyond the
        // given ones get the offset of the end of the file, so they start and end at the same
        // place and are empty.
        for (int i = 0; i < 4; ++i) file[4 * n + i] = static_cast<char>((at >> (8 * i)) & 0xFF);
        if (n < static_cast<int>(topics.size())) file += topics[n];
    }
    return file;
}

// Overwrites one index entry in place and leaves the texts alone, so a test can break a single
// offset. The string must already reach past byte 4 * topic + 3.
void set_entry(std::string& file, int topic, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[4 * topic + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string write_file(const TempDir& dir, const std::string& bytes) {
    // The name is fixed, so a second write into the same directory replaces the first file.
    const std::string path = dir.file("velda.hlp");
    // Binary mode keeps a line feed one byte long; a translated one would shift the texts away
    // from their index offsets.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string body_lines(int count) {
    std::string s;
    char line[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(line, sizeof line, "line %02d\n", i);
        s += line;
    }
    return s;
}

// Hands over one group of keys each time the viewer waits, and keeps a copy
// of the screen as it was at that moment.
class SteppedKeyboard final : public Keyboard {
public:
    SteppedKeyboard(const Console& con, std::vector<std::string> steps) : con_(con), steps_(steps.begin(), steps.end()) {}
    std::vector<Console> seen;

protected:
    bool fill(int) override {
        // The copy is taken before the keys are queued, so seen[i] shows the effect of steps 0 to
        // i - 1. It is also taken when no step is left, so a viewer that asks once too often makes
        // seen longer than the script.
        seen.push_back(con_);
        if (steps_.empty()) return false;
        for (char c : steps_.front()) queue_.push_back(static_cast<uint8_t>(c));
        steps_.pop_front();
        return true;
    }
    int exhausted() override {
        ADD_FAILURE() << "the viewer read past the keys of the test";
        // After recording the failure, ESC lets the viewer close instead of asking for keys
        // forever.
        return KEY_ESC_BYTE;
    }
    bool live() const override { return false; }

private:
    const Console& con_;
    std::deque<std::string> steps_;
};

// An extended key is a zero byte followed by its scan code. The explicit length 2 is needed
// because a plain C string would end at that zero.
const std::string PGDN{"\0\x51", 2};
const std::string PGUP{"\0\x49", 2};
const std::string F1_KEY{"\0\x3B", 2};
const std::string ESC{"\x1B"};

struct Viewer {
    // Must stay declared before path, whose initialiser writes the file into this directory.
    TempDir dir;
    Console con;
    FakeClock clock;
    Speaker speaker;
    std::string path;
    std::vector<Console> seen;

    explicit Viewer(const std::string& file_bytes) : path(write_file(dir, file_bytes)) {}

    // Runs the viewer on a topic; seen[i] is the screen before step i.
    void run(int topic, std::vector<std::string> steps) {
        // The keyboard and the UI context share the same console by reference, which is why the
        // copies show what the viewer has drawn.
        SteppedKeyboard keys(con, std::move(steps));
        UiContext ui{con, keys, clock, speaker, {}};
        show_help_file(ui, path.c_str(), topic);
        // The keyboard dies with this call, so its copies are kept in the fixture for the checks.
        seen = keys.seen;
    }
    int beeps() const {
        const auto& p = speaker.played();
        return static_cast<int>(std::count(p.begin(), p.end(), Sound::pattern_a));
    }
};

std::string text_at(const Console& c, int y, int x1, int x2) { return c.row_text(y, x1, x2); }

TEST(HelpViewer, DrawsWindowTitleAndFirstPage) {
    Viewer v(help_image({"  ABC  \nfirst body line\nsecond\n"}));
    v.run(0, {ESC});
    // One copy for one step: the viewer waited once and closed on the first ESC.
    ASSERT_EQ(v.seen.size(), 1u);
    const Console& s = v.seen[0];
    EXPECT_EQ(text_at(s, 25, 1, 51), text::HELP_KEYS_LINE);
    EXPECT_EQ(s.cell(1, 25).attr, 0x70);
    EXPECT_EQ(s.cell(9, 4).ch, 201);
    EXPECT_EQ(s.cell(71, 4).ch, 187);
    EXPECT_EQ(s.cell(9, 22).ch, 200);
    EXPECT_EQ(s.cell(71, 22).ch, 188);
    EXPECT_EQ(s.cell(9, 10).ch, 186);
    EXPECT_EQ(s.cell(9, 4).attr, 0x1F);
    EXPECT_EQ(text_at(s, 4, 36, 43), "< Help >");
    // Title "ABC": window column (57 - 2) / 2 = 27, screen column 36.
    EXPECT_EQ(text_at(s, 5, 10, 70), std::string(26, ' ') + "ABC" + std::string(32, ' '));
    EXPECT_EQ(s.cell(36, 5).attr, 0x5E);
    EXPECT_EQ(s.cell(10, 6).attr, 0x5E);
    EXPECT_EQ(s.cell(70, 21).attr, 0x5E);
    EXPECT_EQ(text_at(s, 7, 11, 25), "first body line");
    EXPECT_EQ(text_at(s, 8, 11, 16), "second");
    EXPECT_EQ(s.cell(11, 7).attr, 0x5F);
    EXPECT_EQ(s.cell(69, 21).attr, 0x5F);
    EXPECT_EQ(s.cursor_shape(), CursorShape::hidden);
    EXPECT_EQ(v.beeps(), 0);
}

TEST(HelpViewer, TitleIsCentredOnItsTrimmedLength) {
    // The column follows from (57 - (length - 1)) / 2 in the window, and the screen column is 9
    // more. A one-letter title gets 28 and so appears at 37.
    struct Case { std::string title; int screen_column; };
    const Case cases[] = {
        {"A", 37},                       // (57 - 0) / 2 = 28
        {std::string(20, 'T'), 28},      // (57 - 19) / 2 = 19
        {"\t  TIMER  \t", 35},           // "TIMER": (57 - 4) / 2 = 26
        {std::string(58, 'W'), 10},      // column 0 is no column: the window's first
    };
    for (const Case& c : cases) {
        Viewer v(help_image({c.title + "\nbody\n"}));
        v.run(0, {ESC});
        std::string trimmed = c.title;
        trimmed.erase(0, trimmed.find_first_not_of(" \t"));
        trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
        // The last column is inclusive: TIMER starts at 35 and ends at 35 + 5 - 1 = 39.
        const int end = c.screen_column + static_cast<int>(trimmed.size()) - 1;
        EXPECT_EQ(text_at(v.seen[0], 5, c.screen_column, end), trimmed) << c.title;
        // For the 58-letter title this range runs from 10 to 9 and has to compare equal to an
        // empty string.
        EXPECT_EQ(text_at(v.seen[0], 5, 10, c.screen_column - 1), std::string(c.screen_column - 10, ' '))
            << c.title;
    }
}

TEST(HelpViewer, TitleTooLongForTheWindowStaysOnItsLine) {
    Viewer v(help_image({std::string(70, 'L') + "\nbody\n"}));
    v.run(0, {ESC});
    // The window is 61 columns wide inside its frame (10 to 70), so 9 of the 70 letters are
    // dropped. Row 6 must stay blank, as a wrapped title would show there.
    EXPECT_EQ(text_at(v.seen[0], 5, 10, 70), std::string(61, 'L'));
    EXPECT_EQ(text_at(v.seen[0], 6, 10, 70), std::string(61, ' '));
    EXPECT_EQ(text_at(v.seen[0], 7, 11, 14), "body");
}

TEST(HelpViewer, SinglePageBeepsOnPgDnPgUpAndOtherKeys) {
    // Fourteen lines fill exactly one page, rows 7 to 20. Row 21 still belongs to the window but
    // never carries body text.
    Viewer v(help_image({"SHORT\n" + body_lines(14)}));
    v.run(0, {PGDN, PGUP, F1_KEY, "x", ESC});
    ASSERT_EQ(v.seen.size(), 5u);
    EXPECT_EQ(v.beeps(), 4);
    // Copies 1 to 4 each follow one refused key; the page must not have moved after any of them.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(text_at(v.seen[i], 7, 11, 17), "line 01") << i;
        EXPECT_EQ(text_at(v.seen[i], 20, 11, 17), "line 14") << i;
        EXPECT_EQ(text_at(v.seen[i], 21, 11, 17), "       ") << i;
    }
}

TEST(HelpViewer, PagesForwardAndBackAndBeepsAtBothEnds) {
    Viewer v(help_image({"LONG\n" + body_lines(30)}));
    v.run(0, {PGUP, PGDN, PGDN, PGDN, PGUP, ESC});
    ASSERT_EQ(v.seen.size(), 6u);
    auto first_line = [&](size_t i) { return text_at(v.seen[i], 7, 11, 17); };
    EXPECT_EQ(first_line(0), "line 01");
    EXPECT_EQ(first_line(1), "line 01");  // PgUp on the first page
    EXPECT_EQ(first_line(2), "line 15");
    EXPECT_EQ(text_at(v.seen[2], 20, 11, 17), "line 28");
    EXPECT_EQ(first_line(3), "line 29");
    EXPECT_EQ(text_at(v.seen[3], 8, 11, 17), "line 30");
    EXPECT_EQ(text_at(v.seen[3], 9, 11, 69), std::string(59, ' '));  // the rest of the page cleared
    EXPECT_EQ(first_line(4), "line 29");  // PgDn on the last page
    EXPECT_EQ(first_line(5), "line 15");
    EXPECT_EQ(v.beeps(), 2);
    // The title stays while the pages change.
    EXPECT_EQ(text_at(v.seen[3], 5, 36, 39), "LONG");
}

TEST(HelpViewer, LineWithoutBlanksIsCutAt58OnTheScreen) {
    Viewer v(help_image({"CUT\n" + std::string(58, 'x') + "yy\nnext\n"}));
    v.run(0, {ESC});
    const Console& s = v.seen[0];
    // The text area has 59 columns (11 to 69) but a line holds at most 58 characters, so the last
    // column stays blank.
    EXPECT_EQ(text_at(s, 7, 11, 69), std::string(58, 'x') + " ");
    EXPECT_EQ(text_at(s, 8, 11, 13), "yy ");
    EXPECT_EQ(text_at(s, 9, 11, 15), "next ");
}

TEST(HelpViewer, EscRestoresTheScreenExactly) {
    Viewer v(help_image({"T\nbody\n"}));
    // An editor screen with its key-help line, a blinking cell and the menu bar.
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            v.con.set_cell(x, y, Cell{static_cast<uint8_t>('A' + (x + y) % 26), static_cast<uint8_t>((x * y) & 0xFF)});
    v.con.window(3, 6, 78, 22);
    // Coordinates are relative to the window just set: column 3 + 12 - 1 = 14 and row 6 + 4 - 1 =
    // 9, the absolute position expected back at the end.
    v.con.gotoxy(12, 4);
    v.con.text_attribute(0x1F);
    const Console before = v.con;
    // PgDn is refused on this single page, so the restore is also checked after a key that did not
    // close the viewer.
    v.run(0, {PGDN, ESC});
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_EQ(v.con.cell(x, y), before.cell(x, y)) << x << "," << y;
    EXPECT_EQ(v.con.cursor_shape(), CursorShape::normal);
    EXPECT_EQ(v.con.win_left(), 3);
    EXPECT_EQ(v.con.win_bottom(), 22);
    EXPECT_EQ(v.con.cursor_col(), 14);
    EXPECT_EQ(v.con.cursor_row(), 9);
    EXPECT_EQ(v.con.text_attribute(), 0x1F);
}

// Cases of the line breaking: body text and the lines it shows.
TEST(HelpLayout, BreaksLinesAtWidthAndBlanks) {
    struct Case { const char* what; std::string body; std::vector<std::string> lines; };
    // The lengths sit around the 58-character limit. After 56 letters the blank is character 57
    // and is dropped at the break; after 57 letters it is character 58, so the line is already
    // full and keeps it.
    const std::string a56(56, 'a'), a57(57, 'a'), x58(58, 'x');
    const Case cases[] = {
        {"58 without blanks is cut; its line feed ends an empty line", x58 + "\nNEXT\n", {x58, "", "NEXT"}},
        {"60 without blanks: 58 and the rest", std::string(60, 'y') + "\n", {std::string(58, 'y'), "yy"}},
        {"the word after the last blank moves on", std::string(50, 'a') + " " + "bbbbbbbbbb\n",
         {std::string(50, 'a'), "bbbbbbbbbb"}},
        {"a blank at column 57 still breaks", a56 + " cc\n", {a56, "cc"}},
        {"a blank at column 58 does not", a57 + " dd\n", {a57 + " ", "dd"}},
        {"tabs show as blanks", "a\tb\n", {"a b"}},
        {"a carriage return stays in the line", "ab\r\ncd\n", {"ab\r", "cd"}},
        {"no final line feed", "end", {"end"}},
        {"empty lines are kept", "a\n\nb\n", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        // The first line of a topic becomes its title, so one is put in front to make the case
        // text start the body.
        const HelpTopic t = layout_help_topic("TITLE\n" + c.body);
        ASSERT_EQ(t.pages.size(), 1u) << c.what;
        EXPECT_EQ(t.pages[0], c.lines) << c.what;
        for (const std::string& l : t.pages[0]) EXPECT_LE(l.size(), 58u) << c.what;
    }
}

TEST(HelpLayout, PagesHoldFourteenLines) {
    struct Case { int lines; size_t pages; size_t last_page_lines; };
    // A body without lines still yields one empty page, so there is a page to show. 28 lines give
    // two full pages and no empty third.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{14, 1, 14}, Case{15, 2, 1}, Case{28, 2, 14},
                          Case{29, 3, 1}}) {
        const HelpTopic t = layout_help_topic("T\n" + body_lines(c.lines));
        ASSERT_EQ(t.pages.size(), c.pages) << c.lines;
        EXPECT_EQ(t.pages.back().size(), c.last_page_lines) << c.lines;
    }
    // Without any line feed the whole text is the title, trimmed at both ends.
    const HelpTopic only_title = layout_help_topic("  JUST A TITLE ");
    EXPECT_EQ(only_title.title, "JUST A TITLE");
    ASSERT_EQ(only_title.pages.size(), 1u);
    EXPECT_TRUE(only_title.pages[0].empty());
}

TEST(HelpFileRead, TopicRunsToTheNextEntryAndIsCappedAt8000) {
    TempDir dir;
    const std::string big = "BIG\n" + std::string(9000, 'z');
    const std::string path = write_file(dir, help_image({"zero\n", big, "two\n"}));
    EXPECT_EQ(read_help_topic(path.c_str(), 0), "zero\n");
    // The topic is 4 + 9000 bytes long; the cap counts the title line too, leaving 7996 letters of
    // the body.
    EXPECT_EQ(read_help_topic(path.c_str(), 1), big.substr(0, 8000));
    EXPECT_EQ(read_help_topic(path.c_str(), 2), "two\n");
    EXPECT_EQ(read_help_topic(path.c_str(), 3), "");
}

TEST(HelpFileRead, LastTopicIsReadToTheEndOfTheFile) {
    TempDir dir;
    std::vector<std::string> topics(HELP_TOPIC_COUNT, "t\n");
    topics.back() = "LAST\nends here\n";
    const std::string path = write_file(dir, help_image(topics));
    // Topic 242 is the last in the index, so no following topic marks its end and the end of the
    // file does. Topic 241 still stops where 242 begins.
    EXPECT_EQ(read_help_topic(path.c_str(), 242), "LAST\nends here\n");
    EXPECT_EQ(read_help_topic(path.c_str(), 241), "t\n");
}

TEST(HelpFileRead, BadFilesAndTopicsGiveNoText) {
    TempDir dir;
    const std::string good = help_image({"zero\n", "one\n", "two\n"});
    struct Case { const char* what; std::string file; int topic; };
    std::string backwards = good;
    set_entry(backwards, 1, 5000);
    std::string beyond = good;
    // Start and end are in order and 15 bytes apart, so only a comparison with the file size can
    // reject them.
    set_entry(beyond, 0, 0x7FFFFFF0u);
    set_entry(beyond, 1, 0x7FFFFFFFu);
    std::string into_header = good;
    // The index takes 4 * 243 = 972 bytes, so offset 100 points into it.
    set_entry(into_header, 0, 100);
    std::string huge = good;
    // Both offsets would turn negative in a signed 32-bit integer, yet they too must give no text.
    set_entry(huge, 0, 0xFFFFFFF0u);
    set_entry(huge, 1, 0xFFFFFFFFu);
    const Case cases[] = {
        {"negative topic", good, -1},
        {"topic past the index", good, 243},
        {"file shorter than the index entry", good.substr(0, 6), 2},
        {"file without the next entry", good.substr(0, 6), 1},
        {"next entry before the start", backwards, 1},
        {"start past the end of the file", beyond, 0},
        {"start inside the index", into_header, 0},
        {"offsets at the top of the range", huge, 0},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        const std::string path = write_file(dir, c.file);
        EXPECT_EQ(read_help_topic(path.c_str(), c.topic), "") << c.what;
    }
    EXPECT_EQ(read_help_topic(dir.file("missing.hlp").c_str(), 0), "");
}

TEST(HelpFileRead, TextEndsAtANul) {
    TempDir dir;
    // The length 17 is given because the literal contains a zero byte. Reading stops there after 9
    // bytes, although the index entry runs on to the next topic.
    const std::string path = write_file(dir, help_image({std::string("T\nvisible\0hidden\n", 17), "next\n"}));
    EXPECT_EQ(read_help_topic(path.c_str(), 0), "T\nvisible");
}

TEST(HelpViewer, UnreadableTopicShowsAnEmptyWindowAndCloses) {
    Viewer v("");
    v.con.set_cell(40, 12, Cell{'Q', 0x30});
    // The file is empty and topic 300 lies past the index, yet the window must open, beep on PgDn
    // and close on ESC.
    v.run(300, {PGDN, ESC});
    ASSERT_EQ(v.seen.size(), 2u);
    EXPECT_EQ(text_at(v.seen[0], 4, 36, 43), "< Help >");
    EXPECT_EQ(text_at(v.seen[0], 12, 11, 69), std::string(59, ' '));
    EXPECT_EQ(v.beeps(), 1);
    // This cell lay under the window, where row 12 was blank while it was open.
    EXPECT_EQ(v.con.cell(40, 12).ch, 'Q');
}

}  // namespace
}  // namespace velda
