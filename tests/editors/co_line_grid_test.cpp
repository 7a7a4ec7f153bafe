// The CO line grid through its four screens: CO LINE ATTRIBUTES 1-3 and AC15.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "database/record_memory.h"
#include "database/record_registry.h"
#include "editors/co/co_attributes.h"
#include "editors/lcr/ac15_attributes.h"
#include "support/screen_rig.h"
#include "texts/co_texts.h"
#include "ui/box_chars.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

constexpr int UNITED_KINGDOM = 17;
// The colour of the cell being edited; GridRig::cursor finds the current cell by it.
constexpr uint8_t EDIT_ATTR = 0x1F;

// Where a screen's grid stands: the window of its CO lines (rows 10-21) and its columns.
struct Geometry {
    const char* what;
    EditorScreen screen;
    const char* title;
    // left and right are the first and last screen columns inside the box, width is the distance
    // from one value to the next, and topic_base is the help topic of the first column.
    int left, right, width, columns, topic_base;
    // For ATTR1, value 0 stands at 8 - 1 + 7 = 14 and value 3 at 14 + 3 * 7 = 35. The line before
    // a value is two columns to its left.
    int value_x(int n) const { return left - 1 + 7 + n * width; }  // screen column of value n
    int line_x(int n) const { return left - 1 + 5 + n * width; }   // the line before value n
};
// The numbers must fit together: line_x(columns) has to fall on right + 1, here 12 + 9 * 7 = 75.
// The help topics of the three attribute screens follow on from each other, 107 + 9 = 116 and 116
// + 7 = 123, so another column would shift the bases behind it.
const Geometry ATTR1{"attributes 1", co_attributes1_screen, " CO LINE ATTRIBUTES 1", 8, 74, 7, 9, 107};
const Geometry ATTR2{"attributes 2", co_attributes2_screen, " CO LINE ATTRIBUTES 2", 7, 73, 9, 7, 116};
const Geometry ATTR3{"attributes 3", co_attributes3_screen, " CO LINE ATTRIBUTES 3", 8, 38, 9, 3, 123};
const Geometry AC15{"AC15", ac15_attributes_screen, " AC15 ATTRIBUTES ", 27, 54, 12, 2, 239};
const Geometry SCREENS[] = {ATTR1, ATTR2, ATTR3, AC15};

// Every CO line as database initialisation leaves it, nation 17 so AC15 is there.
struct GridRig : test::ScreenRig {
    GridRig() {
        config.nation_code = UNITED_KINGDOM;
        for (int co = 0; co < CO_LINES; ++co) {
            db.co_lines.co_attributes1[co] = config.default_columns.co_attributes1;
            db.co_lines.co_attributes2[co] = config.default_columns.co_attributes2;
            db.co_lines.co_attributes3[co] = config.default_columns.co_attributes3;
            db.co_lines.ac15_attributes[co] = config.default_columns.ac15_attributes;
        }
    }
    std::string line_text(const Geometry& g, int line) const { return row(9 + line, g.left, g.right); }
    // The cell in the edit colour as (CO line, column); (-1, -1) when none is.
    std::pair<int, int> cursor(const Geometry& g) const {
        // The CO number is read from the screen only on the line that has the edit colour. Lines
        // past the configured count have a blank number, on which std::stoi would throw. The
        // result counts CO lines from 0.
        for (int line = 1; line <= 12; ++line)
            for (int n = 0; n < g.columns; ++n)
                if (attr(g.value_x(n), 9 + line) == EDIT_ATTR)
                    return {std::stoi(row(9 + line, g.left + 1, g.left + 2)) - 1, n};
        return {-1, -1};
    }
    // Counts from 1 as shown on the screen, unlike cursor.
    int first_co_shown(const Geometry& g) const { return std::stoi(row(10, g.left + 1, g.left + 2)); }
    // True when no CO line is marked, no modified flag is set and the database still counts as
    // saved.
    bool nothing_marked() const {
        for (int16_t m : changes.co_line_changed)
            if (m) return false;
        return changes.database_saved == 1 && !changes.any_modified();
    }
};

// The text of a CO line row as the test writes it: '#' a double line, '|' a single one.
std::string cp437(std::string s) {
    // One character replaces one character, so the columns in a test's text match those on the
    // screen.
    for (char& c : s) {
        if (c == '#') c = static_cast<char>(box::DOUBLE_V);
        if (c == '|') c = static_cast<char>(box::LIGHT_V);
    }
    return s;
}

TEST(CoLineGrid, AttributesOneIsDrawnExactly) {
    GridRig rig;
    EXPECT_EQ(rig.run(co_attributes1_screen, F10), key::F10);
    EXPECT_EQ(trimmed(rig.row(25)), "  F1:Help  F2:Def  F3:Copy");
    EXPECT_EQ(rig.row(3, 34, 44), "[ CO LINE ]");
    EXPECT_EQ(rig.row(4, 9, 29), " CO LINE ATTRIBUTES 1");
    EXPECT_EQ(rig.attr(9, 4), 0x75);
    EXPECT_EQ(rig.row(7, 8, 75), cp437("Line#DTMF/ | CO/  | UNA  |Line  | Line | Acnt |Flash | DID  |VOICE #"));
    EXPECT_EQ(rig.row(8, 8, 75), cp437(" No.#Pulse | PBX  |      |Group | COS  | Flag | Type | Type |/DATA #"));
    EXPECT_EQ(rig.line_text(ATTR1, 1), cp437(" 01 #(DTMF)| CO   | No   | 1    | 1    | No   | Loop | IMDT | VCE  "));
    EXPECT_EQ(rig.line_text(ATTR1, 12), cp437(" 12 # DTMF | CO   | No   | 1    | 1    | No   | Loop | IMDT | VCE  "));
    EXPECT_EQ(rig.cursor(ATTR1), std::make_pair(0, 0));

    // The joints follow from the geometry: column 12 is line_x(0), a double line, so it needs
    // double crossings; 19 and 68 are line_x(1) and line_x(8), which are light.
    const struct {
        int x, y;
        uint8_t ch;
    } joints[] = {
        {7, 6, box::DOUBLE_DOWN_RIGHT},    {75, 6, box::DOUBLE_DOWN_LEFT},     {7, 22, box::DOUBLE_UP_RIGHT},
        {75, 22, box::DOUBLE_UP_LEFT},     {12, 6, box::DOUBLE_H_DOWN},        {12, 9, box::LIGHT_H_CROSS_DOUBLE},
        {12, 22, box::DOUBLE_H_UP},        {19, 6, box::DOUBLE_H_DOWN_LIGHT},  {19, 9, box::LIGHT_CROSS},
        {68, 22, box::DOUBLE_H_UP_LIGHT},  {7, 9, box::DOUBLE_V_LIGHT_RIGHT},  {75, 9, box::DOUBLE_V_LIGHT_LEFT},
        {40, 9, box::LIGHT_CROSS},         {13, 9, box::LIGHT_H},              {12, 21, box::DOUBLE_V},
    };
    for (const auto& j : joints) EXPECT_EQ(rig.con.cell(j.x, j.y).ch, j.ch) << j.x << "," << j.y;
}

// Each screen's window and columns: the line before each value, the box just
// outside the window, CO numbers at its left.
TEST(CoLineGrid, EveryScreenKeepsItsCellsBetweenItsLines) {
    for (const Geometry& g : SCREENS) {
        GridRig rig;
        // The longest text tried here goes into the last column, where an overrun would overwrite
        // the right side of the box.
        rig.db.co_lines.co_attributes2[0][6] = 4;  // "SingPol": longer than its cell
        EXPECT_EQ(rig.run(g.screen, F10), key::F10) << g.what;
        EXPECT_EQ(rig.row(4, 9, 8 + static_cast<int>(std::string(g.title).size())), g.title) << g.what;
        for (int line = 1; line <= 12; ++line) {
            EXPECT_EQ(rig.con.cell(g.left - 1, 9 + line).ch, box::DOUBLE_V) << g.what << " line " << line;
            EXPECT_EQ(rig.con.cell(g.right + 1, 9 + line).ch, box::DOUBLE_V) << g.what << " line " << line;
            EXPECT_EQ(rig.con.cell(g.line_x(0), 9 + line).ch, box::DOUBLE_V) << g.what;
            // Starts at 1, because the line before value 0 is the double one checked above.
            for (int n = 1; n < g.columns; ++n) EXPECT_EQ(rig.con.cell(g.line_x(n), 9 + line).ch, box::LIGHT_V) << g.what;
            char number[4];
            std::snprintf(number, sizeof number, "%02d", line);
            EXPECT_EQ(rig.row(9 + line, g.left + 1, g.left + 2), number) << g.what;
        }
        EXPECT_EQ(g.line_x(g.columns), g.right + 1) << g.what;
    }
    GridRig rig;
    rig.db.co_lines.co_attributes2[0][6] = 4;
    rig.run(co_attributes2_screen, F10);
    // Six letters fit between the space after the light line and the space before the box, so
    // "SingPol" loses its last letter.
    EXPECT_EQ(rig.row(10, ATTR2.value_x(6) - 1, ATTR2.right + 1), cp437(" SingPo #"));
}

TEST(CoLineGrid, AcFifteenIsThereOnlyForTheUnitedKingdom) {
    GridRig other;
    other.config.nation_code = 1;
    other.con.gotoxy(1, 1);
    // No keys are queued: the screen has to return before it reads one.
    EXPECT_EQ(other.run(ac15_attributes_screen, ""), code_of(ScreenResult::unavailable));
    EXPECT_EQ(trimmed(other.row(3)), "");
    EXPECT_EQ(trimmed(other.row(25)), "");

    GridRig uk;
    EXPECT_EQ(uk.run(ac15_attributes_screen, F10), key::F10);
    EXPECT_EQ(uk.row(3, 34, 44), "[ CO LINE ]");
    EXPECT_EQ(uk.row(7, 27, 55), cp437("Line# DELAY     |PRESENDING #"));
    EXPECT_EQ(uk.row(8, 27, 55), cp437(" No.# DIAL      | PAUSE     #"));
    EXPECT_EQ(uk.line_text(AC15, 1), cp437(" 01 #(No )      |  800      "));
}

TEST(CoLineGrid, AcFifteenDefaultOfThePauseIsEightHundred) {
    GridRig rig;
    // The fields hold choices, not milliseconds: stored value 1 of the pause is shown as 800. It
    // starts at 2, so F2 has to change it, and the 1 in the first field must survive.
    rig.db.co_lines.ac15_attributes[0] = {1, 2};
    rig.run(ac15_attributes_screen, RIGHT + F2 + F10);
    EXPECT_EQ(rig.db.co_lines.ac15_attributes[0][1], 1);
    EXPECT_EQ(rig.row(10, AC15.value_x(1) - 1, AC15.value_x(1) + 4), "( 800)");
    EXPECT_EQ(rig.db.co_lines.ac15_attributes[0][0], 1);
}

// Moves stop at the configured CO lines; PgDn pages on while there is a CO
// line to land on.
TEST(CoLineGrid, MovesStopAtTheLastConfiguredCoLine) {
    // co counts from 0 and first_shown from 1. The window has 12 lines, so stopping at index 19 of
    // 20 shows CO 09 to 20. PgDn adds 12 to the top line: from the first page it lands on index
    // 12, while a second press with 20 lines would need index 24 and does nothing. Fourteen Downs
    // leave CO 04 at the top, and PgUp from index 14 then lands on 2 with CO 03 at the top.
    const struct {
        const char* what;
        int count;
        std::string keys;
        int co, column, first_shown;
    } cases[] = {
        {"Down past the end", 20, repeat(DOWN, 30), 19, 0, 9},
        {"Right past the end", 14, repeat(DOWN, 13) + repeat(RIGHT, 12), 13, 8, 3},
        {"Enter past the end", 14, repeat(DOWN, 13) + repeat(RIGHT, 8) + ENTER, 13, 8, 3},
        {"Right wraps to the next line", 96, repeat(RIGHT, 9), 1, 0, 1},
        {"Left wraps back", 96, DOWN + LEFT, 0, 8, 1},
        {"Left and Up stop at CO 01", 96, LEFT + UP, 0, 0, 1},
        {"Down below the page scrolls one line", 96, repeat(DOWN, 12), 12, 0, 2},
        {"Up above the page scrolls back", 96, repeat(DOWN, 13) + repeat(UP, 12), 1, 0, 2},
        {"PgDn with fewer CO lines still pages", 20, PGDN, 12, 0, 13},
        {"PgDn keeps the column", 20, RIGHT + RIGHT + PGDN, 12, 2, 13},
        {"no page without a CO line to land on", 20, PGDN + PGDN, 12, 0, 13},
        {"PgDn from 72 on goes to the page from 85", 96, repeat(PGDN, 6) + DOWN + PGDN, 84, 0, 85},
        {"PgDn on the last page stays", 96, repeat(PGDN, 8), 84, 0, 85},
        {"PgUp goes back 12", 96, repeat(PGDN, 7) + PGUP, 72, 0, 73},
        {"PgUp below 12 does nothing", 96, repeat(DOWN, 11) + PGUP, 11, 0, 1},
        {"PgUp from a scrolled window", 96, repeat(DOWN, 14) + PGUP, 2, 0, 3},
    };
    for (const auto& c : cases) {
        GridRig rig;
        rig.config.co_line_count = c.count;
        rig.run(co_attributes1_screen, c.keys + F10);
        EXPECT_EQ(rig.cursor(ATTR1), std::make_pair(c.co, c.column)) << c.what;
        EXPECT_EQ(rig.first_co_shown(ATTR1), c.first_shown) << c.what;
        // A move that cannot go further is ignored silently; the beep is for keys the screen does
        // not take.
        EXPECT_EQ(rig.beeps(), 0) << c.what;
        // The screen must have cleared this again by the time it returns, or it would still hold
        // for the next screen.
        EXPECT_EQ(rig.ui.screen_pages_itself, 0) << c.what;
    }
    // The CO lines the system does not have are shown empty.
    GridRig rig;
    rig.config.co_line_count = 20;
    rig.run(co_attributes1_screen, PGDN + F10);
    EXPECT_EQ(rig.line_text(ATTR1, 8), cp437(" 20 #") + rig.line_text(ATTR1, 8).substr(5));
    EXPECT_EQ(rig.line_text(ATTR1, 9), cp437("    #      |      |      |      |      |      |      |      |      "));
}

// During a walk these keys no longer page inside the grid; they end the screen and are returned to
// the caller.
TEST(CoLineGrid, InAWalkPgUpAndPgDnLeave) {
    for (const std::string& k : {PGUP, PGDN}) {
        GridRig rig;
        rig.ui.all_walk_active = 1;
        EXPECT_EQ(rig.run(co_attributes2_screen, k), k == PGUP ? key::PGUP : key::PGDN);
        EXPECT_EQ(rig.ui.screen_pages_itself, 0);
    }
}

// Column 3 starts with the default 1. Backspace clears it before typing, so the "" case really
// enters an empty field, and a refused entry must leave the 1 stored.
TEST(CoLineGrid, LineGroupTakesZeroToFortyNine) {
    const struct {
        std::string typed;
        int16_t stored;
        bool refused;
    } cases[] = {{"0", 0, false}, {"49", 49, false}, {"50", 1, true}, {"", 1, true}, {"-1", 1, true}};
    for (const auto& c : cases) {
        GridRig rig;
        rig.run(co_attributes1_screen, repeat(RIGHT, 3) + BACKSPACE + c.typed + ENTER + F10);
        EXPECT_EQ(rig.db.co_lines.co_attributes1[0][3], c.stored) << c.typed;
        EXPECT_EQ(rig.saw(" Out of Range... "), c.refused) << c.typed;
        // Stored: on to the next column; refused: the same cell again.
        EXPECT_EQ(rig.cursor(ATTR1), std::make_pair(0, c.refused ? 3 : 4)) << c.typed;
    }
}

// After the refusal the cursor is still in the same cell, so 5 goes into column 4 and not into the
// next one.
TEST(CoLineGrid, ADigitOutsideItsRangeIsRefused) {
    GridRig rig;
    rig.run(co_attributes1_screen, repeat(RIGHT, 4) + "7" + ENTER + "5" + ENTER + F10);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    EXPECT_EQ(rig.db.co_lines.co_attributes1[0][4], 5);
}

// F3 copies the current screen's whole row of attributes from the CO line above, whatever column
// the cursor is in. The source rows hold values unlike the defaults, so a field left out would
// show.
TEST(CoLineGrid, CopyFromTheLineAbove) {
    GridRig rig;
    rig.db.co_lines.co_attributes1[0] = {0, 0, 1, 7, 3, 1, 1, 2, 0};  // pulse dialling, PBX, ...
    rig.db.co_lines.co_attributes2[0] = {4, 5, 6, 2, 3, 1, 5};        // a PolRev TIE
    rig.run(co_attributes1_screen, DOWN + F3 + F10);
    EXPECT_EQ(rig.db.co_lines.co_attributes1[1], rig.db.co_lines.co_attributes1[0]);
    // The text starts at the window's left edge: 5 characters of number and double line, then 6
    // for the first cell. From 11 on, the brackets of the current cell no longer make the two
    // lines differ.
    EXPECT_EQ(rig.line_text(ATTR1, 2).substr(11), rig.line_text(ATTR1, 1).substr(11));  // after the current cell
    rig.run(co_attributes2_screen, DOWN + F3 + F10);
    EXPECT_EQ(rig.db.co_lines.co_attributes2[1], rig.db.co_lines.co_attributes2[0]);
    EXPECT_EQ(rig.db.co_lines.co_attributes2[2], rig.config.default_columns.co_attributes2);

    GridRig top;
    // CO 01 has no line above it, so F3 does nothing there: no change, no mark and no beep.
    top.run(co_attributes1_screen, F3 + F10);
    EXPECT_TRUE(top.nothing_marked());
    EXPECT_EQ(top.beeps(), 0);
}

// Two Rights reach column 2, and F2 turns its 30 into the default 10. The other six values are
// also given here, so a default set for the whole row would be noticed.
TEST(CoLineGrid, DefaultOfTheCurrentCellOnly) {
    GridRig rig;
    rig.db.co_lines.co_attributes2[3] = {6, 20, 30, 3, 9, 1, 6};
    rig.run(co_attributes2_screen, repeat(DOWN, 3) + RIGHT + RIGHT + F2 + F10);
    const std::array<int16_t, CO_ATTR2_FIELDS> want = {6, 20, 10, 3, 9, 1, 6};
    EXPECT_EQ(rig.db.co_lines.co_attributes2[3], want);
}

TEST(CoLineGrid, AChangeChangedBackMarksNothing) {
    GridRig rig;
    // DTMF to Puls and back; a number retyped as it was.
    rig.run(co_attributes1_screen, " " + ENTER + LEFT + " " + ENTER + RIGHT + RIGHT + "1" + ENTER + F10);
    EXPECT_EQ(rig.db.co_lines.co_attributes1[0], rig.config.default_columns.co_attributes1);
    EXPECT_TRUE(rig.nothing_marked());
}

// Only the CO line that changed is marked, with the screen's own flag, and the
// modified-only CO line record (the "MODIFIED CO LINES" upload) carries it as
// one run of one.
TEST(CoLineGrid, OnlyTheChangedCoLineIsMarkedAndSent) {
    const struct {
        const Geometry& g;
        std::string keys;
        int flag;
    } cases[] = {
        {ATTR1, " " + ENTER, MOD_CO_ATTR1},
        {ATTR2, RIGHT + "7" + ENTER, MOD_CO_ATTR2},
        {ATTR3, RIGHT + " " + ENTER, MOD_CO_ATTR3},
        {AC15, RIGHT + " " + ENTER, MOD_AC15_ATTR},
    };
    for (const auto& c : cases) {
        GridRig rig;
        // Four Downs reach index 4, and the Up before F10 leaves it again: the mark must follow
        // the line that changed and not the one the cursor ends on.
        rig.run(c.g.screen, repeat(DOWN, 4) + c.keys + UP + F10);
        ChangeTracker want;
        want.mark(c.flag);
        want.co_line_changed[4] = 1;
        // Comparing the whole tracker also catches a flag or CO line marked in excess.
        EXPECT_TRUE(rig.changes == want) << c.g.what;

        RecordContext ctx(rig.db, rig.config);
        ctx.changes = &rig.changes;
        MemoryBlockSink sink;
        RecordWriter w;
        w.begin_records(sink);
        write_record(w, ctx, '*', WRITE_MODIFIED);
        // The length is taken before end_stream, so whatever closing the stream may add stays out
        // of the bytes checked below.
        const long n = w.bytes_written();
        w.end_stream();
        const std::vector<uint8_t> bytes(sink.bytes.begin(), sink.bytes.begin() + n);
        // RECORD_START "!" "*", one line from CO line index 4 to 4, RECORD_END.
        ASSERT_GE(bytes.size(), 7u) << c.g.what;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), LINE_START), 1) << c.g.what;
        EXPECT_EQ(bytes[3], LINE_START) << c.g.what;
        // A line index is written with the high bit set: 0x80 + 4 = 0x84. First and last are
        // equal, because the run covers one CO line.
        EXPECT_EQ(bytes[4], 0x84) << c.g.what;
        EXPECT_EQ(bytes[5], 0x84) << c.g.what;
        EXPECT_EQ(bytes.back(), RECORD_END) << c.g.what;
    }
}

// With 8 CO lines configured the last one is index 7, which seven Downs reach. A change there must
// still be noticed on leaving, so the comparison has to include the last configured line.
TEST(CoLineGrid, ChangesBeyondTheConfiguredCoLinesAreNotCompared) {
    GridRig rig;
    rig.config.co_line_count = 8;
    rig.run(co_attributes3_screen, repeat(DOWN, 7) + "3" + ENTER + F10);
    EXPECT_EQ(rig.db.co_lines.co_attributes3[7][0], 3);
    EXPECT_EQ(rig.changes.co_line_changed[7], 1);
    EXPECT_TRUE(rig.changes.modified(MOD_CO_ATTR3));
}

TEST(CoLineGrid, HelpTopicFollowsTheColumnAndTheScreenComesBack) {
    for (const Geometry& g : SCREENS) {
        GridRig rig;
        std::string k;
        // Help is called once in each column; Right then goes to the next, so topic n must be
        // topic_base + n.
        for (int n = 0; n < g.columns; ++n) k += F1 + RIGHT;
        rig.run(g.screen, k + F10);
        ASSERT_EQ(static_cast<int>(rig.help_topics.size()), g.columns) << g.what;
        for (int n = 0; n < g.columns; ++n) EXPECT_EQ(rig.help_topics[n], g.topic_base + n) << g.what;
        EXPECT_EQ(rig.row(3, 34, 44), "[ CO LINE ]") << g.what;
    }
}

// The range is shown while the cursor is in a column that takes a typed number. Columns 0 and 5
// switch between fixed choices and show none.
TEST(CoLineGrid, RangePromptForDigitAndNumberColumns) {
    const struct {
        std::string keys;
        const char* prompt;
    } cases[] = {{"", ""}, {repeat(RIGHT, 3), "Range [0-49]"}, {repeat(RIGHT, 4), "Range [1-5]"}, {repeat(RIGHT, 5), ""}};
    for (const auto& c : cases) {
        GridRig rig;
        rig.con.gotoxy(45, 4);
        rig.run(co_attributes1_screen, c.keys + F10);
        EXPECT_EQ(trimmed(rig.row(4, 45, 59)), c.prompt) << c.keys.size();
    }
}

TEST(CoLineGrid, KeysItDoesNotTakeBeep) {
    GridRig rig;
    rig.run(co_attributes1_screen, F4 + TAB + ESC + F5 + F10);
    // Four keys, four beeps: each of them is refused, and none ends the screen.
    EXPECT_EQ(rig.beeps(), 4);
    EXPECT_TRUE(rig.nothing_marked());
}

TEST(CoLineGrid, ResumeKeepsThePlace) {
    GridRig rig;
    // Fifteen Downs in a window of 12 leave CO 05 at the top and CO 16, index 15, at the bottom.
    // With resume set, both the cell and this scroll position must return; without it the screen
    // starts again at CO 01.
    rig.run(co_attributes1_screen, repeat(DOWN, 15) + RIGHT + F10);
    rig.resume = 1;
    rig.run(co_attributes1_screen, F10);
    EXPECT_EQ(rig.cursor(ATTR1), std::make_pair(15, 1));
    EXPECT_EQ(rig.first_co_shown(ATTR1), 5);
    rig.resume = 0;
    rig.run(co_attributes1_screen, F10);
    EXPECT_EQ(rig.cursor(ATTR1), std::make_pair(0, 0));
    // Each screen keeps its own place.
    rig.resume = 1;
    rig.run(co_attributes2_screen, F10);
    EXPECT_EQ(rig.cursor(ATTR2), std::make_pair(0, 0));
}

}  // namespace
}  // namespace velda
