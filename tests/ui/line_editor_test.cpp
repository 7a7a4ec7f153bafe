/*
 * Exercises the one-line text editor through scripted keys: fresh, insert and overwrite typing, a
 * view that scrolls when the text is wider than it, the length limit, and the password form. The
 * editor works on a private state and gives the text back on Enter, so the tests read the caller's
 * buffer for the result and the console for what was shown on the way. LineRig must select its
 * window first, because the editor draws relative to it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/char_class.h"
#include "ui/line_editor.h"
#include "ui_test_support.h"

namespace velda {
namespace {

using test::ext;

const std::string LEFT = ext(scan::LEFT), RIGHT = ext(scan::RIGHT), HOME = ext(scan::HOME),
                  END = ext(scan::END), DEL = ext(scan::DEL), INS = ext(scan::INS), UP = ext(scan::UP),
                  F3 = ext(scan::F3);

// A one-line window at row 14 from column 23, as the callers select it.
struct LineRig : test::Rig {
    LineRig() { con.window(23, 14, 68, 14); }
    // 22 + width is the last column: view(6) reads columns 23 to 28.
    std::string view(int width) const { return con.row_text(14, 23, 22 + width); }
    // Relative to the window, so 1 means screen column 23.
    int cursor_column() const { return con.wherex(); }
    int beeps() const {
        int n = 0;
        for (Sound s : speaker.played()) n += s == Sound::pattern_a;
        return n;
    }
};

const int ENDING[] = {key::UP, 0};

struct Edit {
    int result;
    std::string text;
};

// Edits a copy of initial in a buffer of the full line length and returns the ending key with the
// text left there. The space and dash are allowed on top of the class; initial itself must fit the
// buffer.
Edit run(LineRig& rig, const char* initial, const std::string& keys, int view = 20, int max = 128,
         int char_class = CLASS_LETTERS) {
    char buffer[LINE_MAX_LENGTH + 1] = {};
    std::strcpy(buffer, initial);
    rig.keys.type(keys);
    const int k = edit_line(rig.ui, buffer, view, max, " -", ENDING, char_class, 0);
    return {k, buffer};
}

// A line starts fresh with the cursor behind its text: a typed character replaces everything and
// Del empties it, while Backspace or a cursor key keeps the text for editing. That is why many
// rows begin with END + HOME: it ends the fresh state and puts the cursor on the first character,
// so DEL takes only the a and leaves "bc".
TEST(LineEditor, Keys) {
    const struct {
        const char* what;
        const char* initial;
        std::string keys;
        int result;
        const char* text;
        int beeps;
    } cases[] = {
        {"fresh text is replaced", "abc", "X\r", key::ENTER, "X", 0},
        {"Backspace keeps the fresh text", "abc", "\bd\r", key::ENTER, "abd", 0},
        {"End ends freshness, typing appends", "abc", END + "d\r", key::ENTER, "abcd", 0},
        {"insert in the middle", "abc", END + HOME + "X\r", key::ENTER, "Xabc", 0},
        {"overwrite in the middle", "abc", END + HOME + INS + "X\r", key::ENTER, "Xbc", 0},
        {"overwrite at the end appends", "abc", END + INS + "de\r", key::ENTER, "abcde", 0},
        {"Ins twice is insert again", "abc", END + HOME + INS + INS + "X\r", key::ENTER, "Xabc", 0},
        {"Left then type", "abc", LEFT + "X\r", key::ENTER, "abXc", 0},
        {"Right at the end stays", "abc", RIGHT + RIGHT + "d\r", key::ENTER, "abcd", 0},
        {"Del on a fresh text empties it", "abc", DEL + "\r", key::ENTER, "", 0},
        {"Del under the cursor", "abc", END + HOME + DEL + "\r", key::ENTER, "bc", 0},
        {"Del at the end does nothing", "abc", END + DEL + "\r", key::ENTER, "abc", 0},
        {"Backspace at the start does nothing", "abc", HOME + "\b\r", key::ENTER, "abc", 0},
        {"Backspace on an empty line", "", "\b\bq\r", key::ENTER, "q", 0},
        {"allowed plain characters", "", "a-b c\r", key::ENTER, "a-b c", 0},
        {"characters outside the class beep", "", "a1b\r", key::ENTER, "ab", 1},
        {"unlisted extended key beeps", "abc", F3 + "\r", key::ENTER, "abc", 1},
        {"listed extended key ends, text kept", "abc", "xy" + UP, key::UP, "abc", 0},
        {"ESC keeps the caller's text", "abc", "xy\x1b", key::ESC, "abc", 0},
        {"Tab keeps the caller's text", "abc", "xy\t", key::TAB, "abc", 0},
        {"the text is read up to a CR", "ab\rcd", "\r", key::ENTER, "ab", 0},
    };
    for (const auto& c : cases) {
        LineRig rig;
        const Edit e = run(rig, c.initial, c.keys);
        EXPECT_EQ(e.result, c.result) << c.what;
        EXPECT_EQ(e.text, c.text) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps) << c.what;
        // Holds for the rows that end in overwrite mode too, so the editor has to put the normal
        // cursor back before it returns.
        EXPECT_EQ(rig.con.cursor_shape(), CursorShape::normal) << c.what;
    }
}

TEST(LineEditor, BlockCursorWhileOverwriting) {
    LineRig rig;
    std::vector<CursorShape> shapes;
    // Has to be in place before the run, as the shape is back to normal once the editor returns.
    rig.clock.on_sleep = [&](uint64_t) { shapes.push_back(rig.con.cursor_shape()); };
    // Each "1" beeps (not a letter), so its pause shows the shape in force.
    run(rig, "abc", "1" + INS + "1" + INS + "1\r");
    // ASSERT, because the lines below index three entries.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0], CursorShape::normal);
    EXPECT_EQ(shapes[1], CursorShape::block);
    EXPECT_EQ(shapes[2], CursorShape::normal);
}

// The cursor may stand one column behind the view, hence 6 in a width of 5. After eight letters
// the view starts at d; six Lefts bring the cursor to c and pull the view along, giving "cdefg"
// with the cursor in column 1. In the last row Backspace removes the c left of the view, so the
// same letters stay on screen.
TEST(LineEditor, ViewScrollsBeyondItsWidth) {
    const struct {
        const char* what;
        const char* initial;
        std::string keys;
        const char* shown;  // the 5 view columns and the one after
        int cursor;
    } cases[] = {
        {"typing past the width", "", "abcdefgh", "defgh ", 6},
        {"Home shows the start", "", "abcdefgh" + HOME, "abcde ", 1},
        {"End comes back", "", "abcdefgh" + HOME + END, "defgh ", 6},
        {"Left inside the view", "", "abcdefgh" + LEFT + LEFT, "defgh ", 4},
        {"Left past the view's start", "", "abcdefgh" + LEFT + LEFT + LEFT + LEFT + LEFT + LEFT, "cdefg ", 1},
        {"a long initial text", "abcdefgh", "", "abcde ", 6},
        {"Right past the view's end", "abcdefgh", RIGHT, "bcdef ", 6},
        {"Backspace at the view's start", "", "abcdefgh" + HOME + END + LEFT + LEFT + LEFT + LEFT + LEFT + "\b",
         "defgh ", 1},
    };
    for (const auto& c : cases) {
        LineRig rig;
        char buffer[LINE_MAX_LENGTH + 1] = {};
        std::strcpy(buffer, c.initial);
        rig.keys.type(c.keys);
        rig.keys.esc();
        // ESC returns without drawing, so the screen shows the view as it was.
        edit_line(rig.ui, buffer, 5, 128, nullptr, nullptr, CLASS_LETTERS, 0);
        // Six columns are read for a view of five: the last must stay blank.
        EXPECT_EQ(rig.view(6), c.shown) << c.what;
        EXPECT_EQ(rig.cursor_column(), c.cursor) << c.what;
    }
}

TEST(LineEditor, MaximumLengthBeepsAndDrops) {
    {
        LineRig rig;
        // The limit is 128 by default, so the last two of the 130 letters are dropped with a beep
        // each.
        const Edit e = run(rig, "", std::string(130, 'a') + "\r");
        EXPECT_EQ(e.text, std::string(128, 'a'));
        EXPECT_EQ(rig.beeps(), 2);
    }
    {
        LineRig rig;  // a full line in overwrite mode beeps too
        // X would replace the a without making the text longer, yet at the limit of 4 it is
        // refused and the text stays whole.
        const Edit e = run(rig, "abcd", END + HOME + INS + "X\r", 20, 4);
        EXPECT_EQ(e.text, "abcd");
        EXPECT_EQ(rig.beeps(), 1);
    }
    {
        LineRig rig;
        const Edit e = run(rig, "", "abcde\r", 20, 4);
        EXPECT_EQ(e.text, "abcd");
        EXPECT_EQ(rig.beeps(), 1);
    }
}

TEST(LineEditor, DrawsInTheWorkColourWithOffsetAndPasswordsAsStars) {
    LineRig rig;
    char buffer[LINE_MAX_LENGTH + 1] = {};
    rig.keys.type("Secret\r");
    // The buffer receives the real text; only the drawing uses stars. The last argument shifts the
    // colour: 1 gives 0x1F here, 0 gives 0x30 below.
    EXPECT_EQ(edit_password_line(rig.ui, buffer, 10, 20, nullptr, nullptr, CLASS_ALNUM, 1), key::ENTER);
    EXPECT_STREQ(buffer, "Secret");
    EXPECT_EQ(rig.view(10), "******    ");
    EXPECT_EQ(rig.attr(23, 14), 0x1F);

    LineRig plain;
    char b2[LINE_MAX_LENGTH + 1] = "abc";
    // ESC is the only key, so what is on screen was drawn before the first key was read.
    plain.keys.esc();
    edit_line(plain.ui, b2, 10, 20, nullptr, nullptr, CLASS_ALNUM, 0);
    EXPECT_EQ(plain.view(4), "abc ");
    EXPECT_EQ(plain.attr(23, 14), 0x30);
}

}  // namespace
}  // namespace velda
