/*
 * Runs the three list screens for timers, feature options and tone cadences with scripted keys and
 * checks the drawing, the stored values and the change flags. The rig fills the database with
 * known values, so a test can tell which entry moved. Typed digits and steps through a choice stay
 * on the screen until Enter stores them, while F2 stores the default at once. Whether a table
 * counts as changed is judged on leaving, by comparison with its values on entry. The cursor
 * position stays in the rig's state, where a later run picks it up if resume is set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editors/editor_context.h"
#include "editors/system/system_parameters.h"
#include "platform/keyboard.h"
#include "support/screen_rig.h"
#include "texts/system_texts.h"
#include "texts/shell_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

// The list window is (7, 7)-(73, 21): line L is screen row 6 + L; the value
// column 55 is screen column 61, its bracket column 60.
constexpr int LIST_TOP = 6;
constexpr int LABEL_COLUMN = 7;
constexpr int VALUE_COLUMN = 61;

struct ScreenRig : test::ScreenRig {
    // The timers and feature options begin equal to the default columns, so F2 on an untouched row
    // changes nothing and a whole table can be compared with its defaults.
    ScreenRig() {
        db.timer_options.timers = config.default_columns.timers;
        db.timer_options.feature_options = config.default_columns.feature_options;
        db.acnr.cadences = {50, 100, 25, 25, 12, 12, 70, 0};
    }
    // The default range covers the full width of the list window, divider included; callers pass
    // 57 to begin behind the divider.
    std::string line(int l, int from = LABEL_COLUMN, int to = 73) const { return row(LIST_TOP + l, from, to); }
    std::string label_on(int l) const { return row(LIST_TOP + l, LABEL_COLUMN, 50); }
    // Looks one column inside the label.
    uint8_t label_attr(int l) const { return attr(LABEL_COLUMN + 1, LIST_TOP + l); }
    // The line whose label is highlighted, 0 when none.
    int highlighted_line() const {
        // Goes over the fifteen visible lines from the top and answers with the first highlighted
        // one, so a second highlight further down would not show here.
        for (int l = 1; l <= 15; ++l)
            if (label_attr(l) == 0x1F) return l;
        return 0;
    }
};


TEST(ParameterScreens, TimersScreenIsDrawnExactly) {
    ScreenRig rig;
    EXPECT_EQ(rig.run(timers_screen, F10), key::F10);

    std::string keys_line = "  F1: Help  F2: Default  F10: Menu  \x18: Previous-item  \x19: Next-item";
    EXPECT_EQ(trimmed(rig.row(25)), keys_line);
    EXPECT_EQ(rig.attr(1, 25), 0x70);
    EXPECT_EQ(rig.row(3, 29, 49), "[ SYSTEM PARAMETERS ]");
    EXPECT_EQ(rig.attr(29, 3), 0x1F);
    EXPECT_EQ(rig.row(4, 9, 16), " TIMERS ");
    EXPECT_EQ(rig.attr(9, 4), 0x75);

    // The frame spans columns 2 to 79 and rows 3 to 23, with a rule on row 5 and a divider in
    // column 56. The points where they meet have characters of their own, such as 194 where the
    // divider starts and 207 where it reaches the bottom edge.
    const struct {
        int x, y;
        uint8_t ch;
    } frame[] = {
        {2, 3, 201},  {79, 3, 187}, {2, 23, 200},  {79, 23, 188}, {40, 23, 205}, {2, 12, 186},  {79, 12, 186},
        {2, 5, 199},  {3, 5, 196},  {55, 5, 196},  {78, 5, 196},  {79, 5, 182},  {56, 5, 194},  {56, 6, 179},
        {56, 14, 179}, {56, 22, 179}, {56, 23, 207},
    };
    for (const auto& f : frame) EXPECT_EQ(rig.con.cell(f.x, f.y).ch, f.ch) << f.x << "," << f.y;
    EXPECT_EQ(rig.attr(56, 12), 0x30);

    // Fifteen rows, the first highlighted, each value at its column.
    for (int l = 1; l <= 15; ++l) EXPECT_EQ(rig.label_on(l), text::TIMER_LABELS[l - 1]) << l;
    EXPECT_EQ(trimmed(rig.label_on(16)), "");
    EXPECT_EQ(trimmed(rig.line(16, 57)), "");
    EXPECT_EQ(rig.highlighted_line(), 1);
    EXPECT_EQ(rig.attr(VALUE_COLUMN, LIST_TOP + 1), 0x1F);
    EXPECT_EQ(rig.attr(VALUE_COLUMN, LIST_TOP + 2), 0x30);
    // The brackets tell the kind of field: square for a number, angled for a single digit, round
    // for a choice. A number is padded to its width inside them, so 30 in three columns leaves one
    // blank.
    EXPECT_EQ(rig.row(LIST_TOP + 1, 60, 64), "[30 ]");
    EXPECT_EQ(rig.row(LIST_TOP + 5, 60, 63), "[1 ]");     // row 4, width 2
    EXPECT_EQ(rig.row(LIST_TOP + 6, 60, 62), "<3>");      // row 5, a digit
    EXPECT_EQ(rig.row(LIST_TOP + 12, 60, 65), "(Yes) ");  // row 11, a choice
    EXPECT_EQ(rig.row(LIST_TOP + 10, 60, 64), "[180]");
    // The cursor waits just after the digits of the row being edited.
    EXPECT_EQ(rig.con.cursor_col(), VALUE_COLUMN + 2);
    EXPECT_EQ(rig.con.cursor_row(), LIST_TOP + 1);
}

TEST(ParameterScreens, CursorRestsOnADigitAndAfterAnEmptyNumber) {
    ScreenRig rig;
    // A value of -1 is shown as an empty number.
    rig.db.timer_options.timers[1] = -1;
    // Row 5 is a digit field, where the cursor stands on the digit itself and not behind it as in
    // a number. An empty number has no digits to stand behind, so the cursor is in the same column
    // there.
    rig.run(timers_screen, repeat(DOWN, 5) + F10);
    EXPECT_EQ(rig.con.cursor_col(), VALUE_COLUMN);
    EXPECT_EQ(rig.con.cursor_row(), LIST_TOP + 6);
    rig.run(timers_screen, DOWN + F10);
    EXPECT_EQ(rig.row(LIST_TOP + 2, 60, 64), "[   ]");
    EXPECT_EQ(rig.con.cursor_col(), VALUE_COLUMN);
}

TEST(ParameterScreens, TimerKeys) {
    // The first digit typed replaces the old value: 45 on a row with 30 gives 45. Backspace edits
    // the old value instead, so two of them empty it, and Enter then refuses the entry. A refused
    // entry keeps the cursor on its row, an accepted one moves it down.
    const struct {
        const char* what;
        std::string keys;
        int row;        // the timer row checked
        int16_t value;  // its value afterwards
        int cursor_line;
        // Compares the values on leaving with those on entry, so storing 45 and then 30 again is
        // no change.
        bool changed;
    } cases[] = {
        {"301 refused, then 300 accepted and the cursor moves on", "301\r300\r" + F10, 0, 300, 2, true},
        {"301 refused keeps the old value and the row", "301\r" + F10, 0, 30, 1, false},
        {"an emptied number is out of range", "\b\b\r" + F10, 0, 30, 1, false},
        {"Up on row 0 stays", UP + UP + F10, 0, 30, 1, false},
        {"Left moves up too", DOWN + LEFT + F10, 0, 30, 1, false},
        {"Right and Enter move down", RIGHT + "\r" + F10, 0, 30, 3, false},
        {"typing the same value is no change", "30\r" + F10, 0, 30, 2, false},
        {"changed and changed back is no change", "45\r" + UP + "30\r" + F10, 0, 30, 2, false},
        {"digits typed and left with Down are dropped", "45" + DOWN + F10, 0, 30, 2, false},
        {"digits typed and left with F10 are dropped", "45" + F10, 0, 30, 1, false},
        {"Tab edits the same row again", "5\t" + F10, 0, 30, 1, false},
        {"ESC does nothing", "5\x1b\x1b" + F10, 0, 30, 1, false},
        {"PgDn outside a walk beeps and stays", "7" + PGDN + F10, 0, 30, 1, false},
        {"F2 restores the default", "45\r" + UP + F2 + F10, 0, 30, 1, false},
        {"a digit row refuses a digit below its range", repeat(DOWN, 5) + "2\r" + F10, 5, 3, 6, false},
        {"a digit row takes a digit in range", repeat(DOWN, 5) + "9\r" + F10, 5, 9, 7, true},
        {"a choice row steps on Space", repeat(DOWN, 11) + " \r" + F10, 11, 0, 13, true},
        {"the widest range", repeat(DOWN, 9) + "900\r" + F10, 9, 900, 11, true},
        {"below a minimum above zero", repeat(DOWN, 9) + "59\r" + F10, 9, 180, 10, false},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        EXPECT_EQ(rig.run(timers_screen, c.keys), key::F10) << c.what;
        EXPECT_EQ(rig.db.timer_options.timers[c.row], c.value) << c.what;
        EXPECT_EQ(rig.highlighted_line(), c.cursor_line) << c.what;
        EXPECT_EQ(rig.changes.modified(MOD_TIMERS), c.changed) << c.what;
        // The saved mark is withdrawn only for a real change.
        EXPECT_EQ(rig.changes.database_saved, c.changed ? 0 : 1) << c.what;
        // Nothing else of the database moved.
        auto others = rig.db.timer_options.timers;
        // The checked row is set back to its default, so one comparison covers the other rows.
        others[c.row] = rig.config.default_columns.timers[c.row];
        EXPECT_EQ(others, rig.config.default_columns.timers) << c.what;
    }
}

TEST(ParameterScreens, OutOfRangeMessageForTwoSecondsThenTheKeyLineIsBack) {
    ScreenRig rig;
    // 300 is the highest value this row takes, so 301 is the nearest one refused.
    rig.run(timers_screen, "301\r" + F10);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    EXPECT_TRUE(rig.saw("  ERROR: "));
    // An exact sum: one more wait anywhere in the run would fail here.
    EXPECT_EQ(rig.clock.total_slept(), 500u + 2000u);
    EXPECT_EQ(trimmed(rig.row(25)), text::PARAMETER_KEYS);
    EXPECT_EQ(rig.row(LIST_TOP + 1, 60, 64), "[30 ]");
}

TEST(ParameterScreens, ScrollingAtTheEdges) {
    const struct {
        const char* what;
        std::string keys;
        int top_row;  // timer row on line 1
        int cursor_line;
    } cases[] = {
        {"fifteen lines without scrolling", repeat(DOWN, 14), 0, 15},
        {"past line 15 the list scrolls", repeat(DOWN, 15), 1, 15},
        {"to the last row", repeat(DOWN, 42), 28, 15},
        {"Down on row 42 stays", repeat(DOWN, 45), 28, 15},
        {"back up inside the window", repeat(DOWN, 42) + repeat(UP, 14), 28, 1},
        {"Up on line 1 scrolls back", repeat(DOWN, 42) + repeat(UP, 15), 27, 1},
        {"all the way back", repeat(DOWN, 42) + repeat(UP, 50), 0, 1},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.run(timers_screen, c.keys + F10);
        for (int l = 1; l <= 15; ++l) {
            EXPECT_EQ(rig.label_on(l), text::TIMER_LABELS[c.top_row + l - 1]) << c.what << " line " << l;
            // The divider scrolls with the window; every line scrolled in has it back.
            EXPECT_EQ(rig.con.cell(56, LIST_TOP + l).ch, 179) << c.what << " line " << l;
            EXPECT_EQ(rig.attr(56, LIST_TOP + l), 0x30) << c.what << " line " << l;
        }
        EXPECT_EQ(rig.highlighted_line(), c.cursor_line) << c.what;
    }
    // The row scrolled in shows its value.
    ScreenRig rig;
    rig.run(timers_screen, repeat(DOWN, 42) + F10);
    EXPECT_EQ(rig.row(LIST_TOP + 15, 60, 62), "<3>");
    EXPECT_EQ(rig.row(LIST_TOP + 1, 60, 64), "[10] ");  // row 28, width 2
}

TEST(ParameterScreens, ExitKeys) {
    const struct {
        const char* what;
        int walk;
        // A page key that leaves during a walk ends its script, so those rows have no F10.
        std::string keys;
        // The key that left the screen. The first row gives F10's value as a plain number, so a
        // changed key constant would be noticed.
        int result;
        // One for each refused page key; ESC is ignored without a sound.
        int beeps;
    } cases[] = {
        {"F10 leaves with 24", 0, F10, 24, 0},
        {"PgDn in a walk leaves", 1, DOWN + PGDN, key::PGDN, 0},
        {"PgUp in a walk leaves", 1, PGUP, key::PGUP, 0},
        {"PgUp and PgDn outside a walk beep", 0, PGUP + PGDN + F10, key::F10, 2},
        {"ESC is no way out", 0, "\x1b\x1b" + F10, key::F10, 0},
        {"nor in a walk", 1, "\x1b" + PGDN, key::PGDN, 0},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.ui.all_walk_active = c.walk;
        EXPECT_EQ(rig.run(timers_screen, c.keys), c.result) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps) << c.what;
    }
}

TEST(ParameterScreens, HelpTopicsFollowTheRow) {
    const struct {
        EditorScreen screen;
        std::string keys;
        // The timers begin at topic 1 and the feature options at 44, with the row added: row 42
        // gives 43 and row 30 gives 74. The cadence rows share topic 104.
        std::vector<int> topics;
    } cases[] = {
        {timers_screen, F1 + DOWN + DOWN + F1 + repeat(DOWN, 40) + F1, {1, 3, 43}},
        {feature_options_screen, F1 + repeat(DOWN, 30) + F1, {44, 74}},
        {acnr_cadence_screen, F1 + repeat(DOWN, 7) + F1, {104, 104}},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.run(c.screen, c.keys + F10);
        EXPECT_EQ(rig.help_topics, c.topics);
        // Back in the list window after help: the next row drawn lands in it.
        EXPECT_EQ(rig.con.win_left(), 7);
        EXPECT_EQ(rig.con.win_top(), 7);
    }
}

TEST(ParameterScreens, LeavingWithoutChangesKeepsDatabaseSaved) {
    const EditorScreen screens[] = {timers_screen, feature_options_screen, acnr_cadence_screen};
    for (EditorScreen s : screens) {
        ScreenRig rig;
        // Walks over the rows and edits one again with Tab, but stores nothing.
        rig.run(s, DOWN + DOWN + UP + "\t" + F10);
        EXPECT_EQ(rig.changes.database_saved, 1);
        EXPECT_FALSE(rig.changes.any_modified());
    }
}

TEST(ParameterScreens, ChangesMarkOnlyTheirOwnFlag) {
    const struct {
        EditorScreen screen;
        std::string keys;
        int flag;
    } cases[] = {
        {timers_screen, "12\r", MOD_TIMERS},
        {feature_options_screen, " \r", MOD_FEATURE_OPTIONS},
        {acnr_cadence_screen, "7\r", MOD_ACNR_CADENCE},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.run(c.screen, c.keys + F10);
        EXPECT_EQ(rig.changes.database_saved, 0);
        // Flags are numbered from 1. The loop asks for the screen's own flag to be set and the
        // others to be clear.
        for (int f = 1; f <= MODIFIED_FLAG_COUNT; ++f) EXPECT_EQ(rig.changes.modified(f), f == c.flag) << f;
    }
}

TEST(ParameterScreens, FeatureOptions) {
    // Five choices wrap around: from 1, four Spaces go through 2, 3 and 4 to 0.
    const struct {
        const char* what;
        std::string keys;
        int row;
        int16_t before, after;
        int line;           // where the row is afterwards
        // What stands on the screen at the end, which may differ from the table: after one Space
        // it reads Exclus while the stored value is still 1.
        const char* shown;  // from the bracket column
    } cases[] = {
        {"F2 on row 22 gives No", repeat(DOWN, 22) + F2, 22, 1, 0, 15, "(No) "},
        {"F2 on row 23 gives Celcious", repeat(DOWN, 23) + F2, 23, 0, 1, 15, "(Celcious  )"},
        {"Space shows Exclus but does not store", " ", 0, 1, 1, 1, "(Exclus)"},
        {"Space twice shows System again", "  ", 0, 1, 1, 1, "(System)"},
        {"Space and Enter store Exclus", " \r" + UP, 0, 1, 0, 1, "(Exclus)"},
        {"leaving the row with Up drops the step", " " + DOWN + UP, 0, 1, 1, 1, "(System)"},
        {"row 19 texts", repeat(DOWN, 19) + " ", 19, 0, 0, 15, "(60|40)"},
        {"row 19 stored", repeat(DOWN, 19) + " \r" + UP, 19, 0, 1, 14, "(60|40)"},
        {"row 4 keeps its spelling", repeat(DOWN, 4) + " ", 4, 1, 1, 5, "(One busrt)"},
        {"five-way choice wraps", repeat(DOWN, 8) + "    \r" + UP, 8, 1, 0, 9, "(0)"},
        {"row 27 takes 8", repeat(DOWN, 27) + "8\r" + UP, 27, 0, 8, 14, "<8>"},
        {"row 27 takes 3 despite its label", repeat(DOWN, 27) + "3\r" + UP, 27, 0, 3, 14, "<3>"},
        {"row 27 refuses 9", repeat(DOWN, 27) + "9\r", 27, 0, 0, 15, "<0>"},
        {"row 29 refuses 3", repeat(DOWN, 29) + "3\r", 29, 0, 0, 15, "<0>"},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        // The value has to be set before the run, because the screen takes what it shows from the
        // table.
        rig.db.timer_options.feature_options[c.row] = c.before;
        rig.run(feature_options_screen, c.keys + F10);
        EXPECT_EQ(rig.db.timer_options.feature_options[c.row], c.after) << c.what;
        EXPECT_EQ(rig.label_on(c.line), text::FEATURE_OPTION_LABELS[c.row]) << c.what;
        // Reads as many columns as the expected text has, its trailing blanks included. "(No) "
        // covers columns 60 to 64 and so proves that the longer "(Yes)" was wiped.
        const std::string shown = rig.row(LIST_TOP + c.line, 60, 59 + static_cast<int>(std::strlen(c.shown)));
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST(ParameterScreens, FeatureOptionsScreenTexts) {
    ScreenRig rig;
    rig.run(feature_options_screen, repeat(DOWN, 30) + F10);
    EXPECT_EQ(rig.row(4, 9, 25), " FEATURE OPTIONS ");
    for (int l = 1; l <= 15; ++l) EXPECT_EQ(rig.label_on(l), text::FEATURE_OPTION_LABELS[15 + l]);
    EXPECT_EQ(rig.label_on(4), " Dial Pulse Break/Make Ratio  [60|40/66|33] ");
}

TEST(ParameterScreens, AcnrRefuses256OnEveryRow) {
    for (int r = 0; r < 8; ++r) {
        ScreenRig rig;
        const auto before = rig.db.acnr.cadences;
        // The limit is tried from both sides: 256 is refused, and 255 is accepted below in a rig
        // of its own.
        rig.run(acnr_cadence_screen, repeat(DOWN, r) + "256\r" + F10);
        // Comparing the whole table shows that a refused entry didn't land in another row either.
        EXPECT_EQ(rig.db.acnr.cadences, before) << r;
        EXPECT_TRUE(rig.saw(" Out of Range... ")) << r;
        EXPECT_EQ(rig.highlighted_line(), r + 1) << r;
        EXPECT_FALSE(rig.changes.modified(MOD_ACNR_CADENCE)) << r;

        ScreenRig ok;
        ok.run(acnr_cadence_screen, repeat(DOWN, r) + "255\r" + F10);
        EXPECT_EQ(ok.db.acnr.cadences[r], 255) << r;
    }
}

TEST(ParameterScreens, AcnrScreen) {
    ScreenRig rig;
    // The rig starts this row at 100, which is also its default. It needs another value for F2 to
    // make a change.
    rig.db.acnr.cadences[1] = 9;
    // Nine steps down from row 1 are more than the table has, so the cursor must stop on row 7.
    rig.run(acnr_cadence_screen, DOWN + F2 + repeat(DOWN, 9) + F10);
    EXPECT_EQ(rig.db.acnr.cadences[1], 100);  // F2 gives the row's default, stored at once
    EXPECT_TRUE(rig.changes.modified(MOD_ACNR_CADENCE));
    EXPECT_EQ(rig.changes.database_saved, 0);
    EXPECT_EQ(rig.row(4, 9, 27), " ACNR TONE CADENCE ");
    EXPECT_EQ(rig.row(3, 29, 49), "[ SYSTEM PARAMETERS ]");
    EXPECT_EQ(rig.con.cell(56, 23).ch, 207);
    for (int l = 1; l <= 8; ++l) EXPECT_EQ(rig.row(LIST_TOP + l, 7, 44), text::ACNR_CADENCE_LABELS[l - 1]);
    EXPECT_EQ(trimmed(rig.label_on(9)), "");
    EXPECT_EQ(trimmed(rig.line(9, 57)), "");
    EXPECT_EQ(rig.highlighted_line(), 8);  // Down stops on the last of the eight
    EXPECT_EQ(rig.row(LIST_TOP + 2, 60, 64), "[100]");
    EXPECT_EQ(trimmed(rig.row(25)), text::PARAMETER_KEYS);
}

TEST(ParameterScreens, ResumeKeepsTheCursorAndTheScreen) {
    ScreenRig rig;
    rig.run(timers_screen, repeat(DOWN, 20) + F10);
    // A mark that a full drawing would wipe out. It survives the resumed run and is gone after the
    // fresh one.
    rig.con.set_cell(3, 22, Cell{'#', 0x30});  // inside the frame, outside the list

    rig.resume = 1;
    rig.run(timers_screen, F10);
    EXPECT_EQ(rig.highlighted_line(), 15);
    EXPECT_EQ(rig.label_on(15), text::TIMER_LABELS[20]);
    EXPECT_EQ(rig.con.cell(3, 22).ch, '#');  // not drawn again

    // A resumed run still edits the table as it is now.
    rig.db.timer_options.timers[20] = 44;
    rig.run(timers_screen, F10);
    EXPECT_EQ(rig.row(LIST_TOP + 15, 60, 63), "[44]");

    // Without resume the screen is drawn again from row 0, whatever the state still holds.
    rig.resume = 0;
    rig.run(timers_screen, F10);
    EXPECT_EQ(rig.highlighted_line(), 1);
    EXPECT_EQ(rig.label_on(1), text::TIMER_LABELS[0]);
    EXPECT_EQ(rig.con.cell(3, 22).ch, ' ');
}

TEST(ParameterScreens, FirstRunResumedIsDrawnFresh) {
    ScreenRig rig;
    // Nothing has been drawn in this rig yet, so there is no screen to go back to and resume has
    // to be passed over.
    rig.resume = 1;
    rig.run(timers_screen, F10);
    EXPECT_EQ(rig.row(4, 9, 16), " TIMERS ");
    EXPECT_EQ(rig.highlighted_line(), 1);
}

TEST(ParameterScreens, NationFifteenPauseTimerFromOneForTheRun) {
    ScreenRig rig;
    rig.config.nation_code = 15;
    // Row 5 normally starts at 3, so 1 is accepted only because of the nation code.
    rig.run(timers_screen, repeat(DOWN, 5) + "1\r" + F10);
    EXPECT_EQ(rig.db.timer_options.timers[5], 1);
    EXPECT_EQ(rig.label_on(6), text::TIMER_PAUSE_LABEL_NATION_15);

    rig.config.nation_code = 1;  // as after LOAD CONFIG: the row stays as it was
    // 2 lies below the normal range as well. Accepting it shows that the wider range stays along
    // with the label.
    rig.run(timers_screen, repeat(DOWN, 5) + "2\r" + F10);
    EXPECT_EQ(rig.db.timer_options.timers[5], 2);
    EXPECT_EQ(rig.label_on(6), text::TIMER_PAUSE_LABEL_NATION_15);

    // A new rig starts without the wider range, so it is kept with the rig's state and not for the
    // whole program.
    ScreenRig other;
    other.run(timers_screen, repeat(DOWN, 5) + "1\r" + F10);
    EXPECT_EQ(other.db.timer_options.timers[5], 3);
    EXPECT_EQ(other.label_on(6), text::TIMER_LABELS[5]);
}

TEST(ParameterScreens, DefaultsComeFromTheAppliedKsuDefaults) {
    ScreenRig rig;
    rig.config.ksu_defaults.timers[0] = 99;
    rig.config.ksu_defaults.feature_options[22] = 1;
    // F2 reads the default columns, not the KSU defaults, so the changes above have no effect
    // until they are copied here. The database was filled by the rig's constructor and still holds
    // the old values.
    apply_ksu_defaults(rig.config.ksu_defaults, rig.config.default_columns);
    rig.run(timers_screen, F2 + F10);
    EXPECT_EQ(rig.db.timer_options.timers[0], 99);
    // Set to something other than the expected default, so that the 1 below can only come from F2.
    rig.db.timer_options.feature_options[22] = 0;
    rig.run(feature_options_screen, repeat(DOWN, 22) + F2 + F10);
    EXPECT_EQ(rig.db.timer_options.feature_options[22], 1);
}

// F2 gives the default column as the sign-on left it. The sign-on copies the
// KSU's defaults into it, and the built-in KSU defaults have World Timer Disp
// on and the temperature in Fahrenheit: there F2 on row 22 gives Yes, not the
// editor's own No.
TEST(ParameterScreens, FeatureDefaultsBeforeAndAfterTheKsuDefaults) {
    const struct {
        const char* what;
        bool applied;
        int16_t row22, row23;
    } cases[] = {
        {"the editor's own column", false, 0, 1},
        {"after the built-in KSU defaults", true, 1, 0},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        if (c.applied) apply_ksu_defaults(rig.config);
        // 7 is neither of the two expected values, so a row that F2 failed to reach would stand
        // out.
        rig.db.timer_options.feature_options[22] = 7;
        rig.db.timer_options.feature_options[23] = 7;
        // F2 stays on its row, so one Down is needed to get from row 22 to 23.
        rig.run(feature_options_screen, repeat(DOWN, 22) + F2 + DOWN + F2 + F10);
        EXPECT_EQ(rig.db.timer_options.feature_options[22], c.row22) << c.what;
        EXPECT_EQ(rig.db.timer_options.feature_options[23], c.row23) << c.what;
    }
}

TEST(ParameterScreens, ForeignValuesAreShownWithoutStrayTexts) {
    ScreenRig rig;
    rig.db.timer_options.feature_options[0] = 7;   // no such choice
    rig.db.timer_options.feature_options[1] = -1;
    // Passes over both rows without Enter; a value outside the choices is not corrected by being
    // shown or visited.
    rig.run(feature_options_screen, DOWN + DOWN + F10);
    // Reads beyond the closing bracket to catch text that doesn't belong to the value.
    EXPECT_EQ(rig.row(LIST_TOP + 1, 60, 67), "()      ");
    EXPECT_EQ(rig.row(LIST_TOP + 2, 60, 64), "()   ");
    EXPECT_EQ(rig.db.timer_options.feature_options[0], 7);  // untouched rows stay as loaded
}

}  // namespace
}  // namespace velda
