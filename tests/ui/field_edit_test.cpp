/*
 * Plays scripted keys into the field editors on a headless console, then looks at what came back:
 * the ending key's code, the caller's value, the error beeps and the cells drawn. The rule running
 * through the editor tests is that Enter stores, while the other ending keys tried here leave the
 * caller's value as it was, even when the screen already shows something else. Keys are queued
 * before the editor is called, and each table row gets a fresh FormRig, so beeps, unread keys and
 * cells do not carry over. The last two tests call the drawing functions directly, without keys.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui_test_support.h"

namespace velda {
namespace {

using test::ext;
using test::FormRig;

// Extended keys that end a field, closed by the 0 that stops the search. F3 is left out on purpose
// of the tests below, which use it as the unlisted key; Enter, Tab and ESC end a field without
// being listed.
const int MOVE_KEYS[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN,
                         key::F1, key::F2,   key::F10,  0};

const std::string UP = ext(scan::UP);
const std::string F3 = ext(scan::F3);
const std::string F10 = ext(scan::F10);

// The first key decides what happens to the old value: a digit or minus sign replaces it,
// Backspace edits it. With 300, "\b5" goes through "30" to 305, while "12" gives 12. An empty
// buffer stores -1, and 255 counts as empty only when the field is byte-sized.
TEST(EditNumber, KeysAgainstTheOldValue) {
    const struct {
        const char* what;
        int16_t initial;
        bool byte_sized;
        std::string keys;
        int result;
        int16_t stored;
        int beeps;
    } cases[] = {
        {"first key replaces the old value", 300, false, "12\r", key::ENTER, 12, 0},
        {"Backspace first edits the old value", 300, false, "\b5\r", key::ENTER, 305, 0},
        {"a fourth digit in width 3 is ignored silently", 300, false, "1234\r", key::ENTER, 123, 0},
        {"Up after typing keeps the value", 300, false, "12" + UP, key::UP, 300, 0},
        {"an unlisted extended key beeps, editing goes on", 300, false, "1" + F3 + "2\r", key::ENTER, 12, 1},
        {"a letter beeps", 300, false, "1x\r", key::ENTER, 1, 1},
        {"Enter on an emptied buffer stores -1", 300, false, "\b\b\b\r", key::ENTER, -1, 0},
        {"Backspace past the start stays empty", 7, false, "\b\b\b\r", key::ENTER, -1, 0},
        {"Enter on the empty value stores -1", -1, false, "\r", key::ENTER, -1, 0},
        {"255 starts empty in a byte-sized field", 255, true, "\r", key::ENTER, -1, 0},
        {"255 is a value in a 16-bit field", 255, false, "\r", key::ENTER, 255, 0},
        {"Backspace on an empty fresh field then digits", 255, true, "\b42\r", key::ENTER, 42, 0},
        {"a minus sign is typed", 300, false, "-5\r", key::ENTER, -5, 0},
        {"Tab keeps the value", 300, false, "9\t", key::TAB, 300, 0},
        {"ESC keeps the value", 300, false, "9\x1b", key::ESC, 300, 0},
        {"a listed F10 ends the field", 300, false, "9" + F10, key::F10, 300, 0},
    };
    for (const auto& c : cases) {
        FormRig rig;
        rig.keys.type(c.keys);
        int16_t value = c.initial;
        EXPECT_EQ(edit_number(rig.ui, 2, 10, value, 3, MOVE_KEYS, c.byte_sized), c.result) << c.what;
        EXPECT_EQ(value, c.stored) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps) << c.what;
        // Nothing may be left in the queue: an editor that ended on an earlier key could still
        // return a plausible code and value.
        EXPECT_EQ(rig.keys.pending(), 0u) << c.what;
    }
}

TEST(EditNumber, NothingIsDrawnBeforeTheFirstKeyThenTheBufferInEditColour) {
    FormRig rig;
    // gotoxy takes the column first, the editor and rig.at the row first; both mean row 2, column
    // 10. The X's lie under the field and one cell beyond it, so a cell that was drawn over can be
    // told from an untouched one.
    rig.con.gotoxy(10, 2);
    rig.con.put_text("XXXX");
    int16_t value = 300;
    rig.keys.esc();
    EXPECT_EQ(edit_number(rig.ui, 2, 10, value, 3, MOVE_KEYS), key::ESC);
    EXPECT_EQ(rig.at(2, 10, 4), "XXXX");

    // ESC stored nothing, so the value is still 300 and the field starts fresh again. The typed 1
    // is padded to the width of 3, and the fourth X survives.
    rig.keys.type("1").esc();
    EXPECT_EQ(edit_number(rig.ui, 2, 10, value, 3, MOVE_KEYS), key::ESC);
    EXPECT_EQ(rig.at(2, 10, 4), "1  X");
    EXPECT_EQ(rig.attr_at(2, 10), 0x1F);
    EXPECT_EQ(rig.attr_at(2, 12), 0x1F);  // the whole width is the edit colour
    EXPECT_NE(rig.attr_at(2, 13), 0x1F);
}

// Each width of integer has its own empty value, and an empty field confirmed with Enter must give
// that value back: LONG_EMPTY for 32 bits, 0xFFFF for unsigned 16 bits.
TEST(EditLongAndUnsigned, EmptyFormsAndDigitsOnly) {
    {
        FormRig rig;
        int32_t v = LONG_EMPTY;
        rig.keys.type("\r");
        EXPECT_EQ(edit_long(rig.ui, 1, 1, v, 6, MOVE_KEYS), key::ENTER);
        EXPECT_EQ(v, LONG_EMPTY);
    }
    {
        FormRig rig;
        int32_t v = -1;  // also empty on input; an empty buffer gives 0000FFFFh
        rig.keys.type("\r");
        EXPECT_EQ(edit_long(rig.ui, 1, 1, v, 6, MOVE_KEYS), key::ENTER);
        EXPECT_EQ(v, LONG_EMPTY);
    }
    {
        FormRig rig;
        int32_t v = 5;
        // The minus sign is refused with the one beep, 123456 fills the width of 6, and 7, 8 and 9
        // are dropped without a sound.
        rig.keys.type("-123456789\r");
        EXPECT_EQ(edit_long(rig.ui, 1, 1, v, 6, MOVE_KEYS), key::ENTER);
        EXPECT_EQ(v, 123456);
        EXPECT_EQ(rig.beeps(), 1);  // no minus sign in a 32-bit field
    }
    {
        FormRig rig;
        uint16_t v = 0xFFFF;
        rig.keys.type("\r");
        EXPECT_EQ(edit_unsigned(rig.ui, 1, 1, v, 5, MOVE_KEYS), key::ENTER);
        EXPECT_EQ(v, 0xFFFF);
    }
    {
        FormRig rig;
        // 40000 does not fit a signed 16-bit value, so this also shows that the number is kept
        // unsigned: Backspace leaves 4000, and the 1 makes it 40001.
        uint16_t v = 40000;
        rig.keys.type("\b1\r");
        EXPECT_EQ(edit_unsigned(rig.ui, 1, 1, v, 5, MOVE_KEYS), key::ENTER);
        EXPECT_EQ(v, 40001);
    }
}

// The class decides which characters are taken, and the extra string adds to it: class 0 takes the
// dash in "1-2" only because the caller passes "-". A refused key does not use up the fresh state:
// in "1Q" the 1 beeps and Q still replaces AB.
TEST(EditText, OnlyEnterWritesTheCallersBuffer) {
    const struct {
        const char* what;
        const char* initial;
        int char_class;
        const char* extra;
        std::string keys;
        int result;
        const char* stored;
        int beeps;
    } cases[] = {
        {"first letter replaces", "AB", 2, nullptr, "x\r", key::ENTER, "x", 0},
        {"Backspace first edits", "AB", 2, nullptr, "\bC\r", key::ENTER, "AC", 0},
        {"width limits the copy", "", 2, nullptr, "ABCDE\r", key::ENTER, "ABCD", 0},
        {"a digit is not a letter", "AB", 2, nullptr, "1Q\r", key::ENTER, "Q", 1},
        {"the caller's extra characters", "", 0, "-", "1-2\r", key::ENTER, "1-2", 0},
        {"dial digits", "", 1, nullptr, "*1#a\r", key::ENTER, "*1#", 1},
        {"ESC leaves it", "AB", 2, nullptr, "xy\x1b", key::ESC, "AB", 0},
        {"Up leaves it", "AB", 2, nullptr, "xy" + UP, key::UP, "AB", 0},
        {"emptied and confirmed", "AB", 2, nullptr, "\b\b\r", key::ENTER, "", 0},
    };
    for (const auto& c : cases) {
        FormRig rig;
        rig.keys.type(c.keys);
        // Four characters of field width plus the terminator, so the row that types ABCDE fills
        // the buffer exactly with ABCD.
        char buffer[5] = {};
        std::strcpy(buffer, c.initial);
        EXPECT_EQ(edit_text(rig.ui, 1, 1, buffer, 4, c.char_class, MOVE_KEYS, c.extra), c.result) << c.what;
        EXPECT_STREQ(buffer, c.stored) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps) << c.what;
    }
}

const char* const NO_YES[] = {"No", "Yes"};
const char* const PORTS[] = {"0", "1", "2", "3", "4"};

// The value is an index into the texts, and Space steps it from last back to first. In the row
// ended by Up the screen shows "(No) " while the caller still holds 1, so the step lives in the
// editor until Enter.
TEST(EditChoice, SpaceStepsAndWrapsButOnlyEnterStores) {
    const struct {
        const char* what;
        int16_t initial;
        int last;
        const char* const* texts;
        std::string keys;
        int result;
        int16_t stored;
        const char* shown;  // from column - 1, width + 2
    } cases[] = {
        {"last wraps to first", 1, 1, NO_YES, " \r", key::ENTER, 0, "(No) "},
        {"two steps come back", 1, 1, NO_YES, "  \r", key::ENTER, 1, "(Yes)"},
        {"Up keeps the index", 1, 1, NO_YES, " " + UP, key::UP, 1, "(No) "},
        {"five-way wrap", 4, 4, PORTS, " \r", key::ENTER, 0, "(0)"},
        {"steps in order", 2, 4, PORTS, "  \r", key::ENTER, 4, "(4)"},
    };
    for (const auto& c : cases) {
        FormRig rig;
        rig.keys.type(c.keys);
        int16_t value = c.initial;
        // Taken from the last text, which is the longest in both tables. For No and Yes that is 3,
        // so the shorter "(No)" is followed by a blank to fill the 3 + 2 cells compared below.
        const int width = static_cast<int>(std::strlen(c.texts[c.last]));
        EXPECT_EQ(edit_choice(rig.ui, 3, 20, value, 0, c.last, width, c.texts, MOVE_KEYS), c.result) << c.what;
        EXPECT_EQ(value, c.stored) << c.what;
        // The field starts at column 20; its opening bracket stands one column to the left.
        EXPECT_EQ(rig.at(3, 19, width + 2), c.shown) << c.what;
        EXPECT_EQ(rig.attr_at(3, 19), 0x1F) << c.what;
    }
}

TEST(EditChoice, OtherKeysBeep) {
    FormRig rig;
    // The letter, Backspace and the unlisted F3 beep once each, which makes the 3 below; Enter
    // then stores the index unchanged.
    rig.keys.type("x\b").type(F3).enter();
    int16_t value = 0;
    EXPECT_EQ(edit_choice(rig.ui, 1, 5, value, 0, 1, 3, NO_YES, MOVE_KEYS), key::ENTER);
    EXPECT_EQ(rig.beeps(), 3);
    EXPECT_EQ(value, 0);
}

// Space moves within 3 to 9, so 9 goes back to 3, but a typed digit is taken as it is: 1 is stored
// although it lies below the first. The empty 255 has no next digit and steps to 3.
TEST(EditDigit, SpaceWrapsDigitKeysSetWithoutRangeCheck) {
    const struct {
        std::string keys;
        int16_t initial;
        int result;
        int16_t stored;
        const char* shown;
    } cases[] = {
        {" \r", 3, key::ENTER, 4, "4"},
        {"9 \r", 3, key::ENTER, 3, "3"},  // from last back to first
        {"1\r", 3, key::ENTER, 1, "1"},   // the caller validates
        {"5" + UP, 3, key::UP, 3, "5"},
        {" \r", 255, key::ENTER, 3, "3"},  // an empty digit steps to the first
    };
    for (const auto& c : cases) {
        FormRig rig;
        rig.keys.type(c.keys);
        int16_t value = c.initial;
        EXPECT_EQ(edit_digit(rig.ui, 1, 30, value, 3, 9, MOVE_KEYS), c.result) << c.keys;
        EXPECT_EQ(value, c.stored) << c.keys;
        EXPECT_EQ(rig.at(1, 30, 1), c.shown) << c.keys;
        EXPECT_EQ(rig.con.cursor_col(), 30 + 2) << "the cursor stays on the digit";
    }
}

// The field shows a station number, but the value is the port, the position in this list. Ports 0
// and 2 both read as 100, so a plain search for 100 could not tell them apart; port 2 must come
// back as 2 when its number is confirmed or retyped. Port 3 has no number and starts empty. From
// port 4, "\b1" turns 120 into 121, which no station has, hence -2; an empty entry gives -1
// instead.
TEST(EditField, StationKindEditsTheNumberOfThePort) {
    const StationIndex ix = test::station_index_of({"100", "101", "0100", "", "120"});
    const struct {
        const char* what;
        int16_t port;
        std::string keys;
        int result;
        int16_t stored;
    } cases[] = {
        {"a typed number becomes its port", 0, "120\r", key::ENTER, 4},
        {"Backspace edits the shown number", 0, "\b1\r", key::ENTER, 1},
        {"an edited number that no station has", 4, "\b1\r", key::ENTER, -2},
        {"an unknown number gives -2", 0, "150\r", key::ENTER, -2},
        {"an empty entry gives -1", 0, "\b\b\b\r", key::ENTER, -1},
        {"leaving untouched keeps a duplicate's port", 2, UP, key::UP, 2},
        {"confirming a duplicate's number keeps its port", 2, "\r", key::ENTER, 2},
        {"retyping a duplicate's number keeps its port", 2, "100\r", key::ENTER, 2},
        {"a port without a number confirmed empty gives -1", 3, "\r", key::ENTER, -1},
        {"leaving after typing keeps the port", 1, "120" + UP, key::UP, 1},
        {"a port without a number starts empty", 3, "101\r", key::ENTER, 1},
    };
    for (const auto& c : cases) {
        FormRig rig;
        rig.keys.type(c.keys);
        int16_t port = c.port;
        // The bounds and the texts mean nothing to a station field, hence the zeros and nullptr;
        // the index at the end is what turns a number into a port.
        EXPECT_EQ(edit_field(rig.ui, 1, 1, port, FIELD_STATION, 0, 0, 4, nullptr, MOVE_KEYS, &ix), c.result)
            << c.what;
        EXPECT_EQ(port, c.stored) << c.what;
    }
}

// The same call with only the kind changed shows which editor answers. Kinds 0 and 9 have none:
// one key is read and its code returned, with no beep and the value untouched.
TEST(EditField, DispatchesByKind) {
    const struct {
        int kind;
        std::string keys;
        int result;
        int16_t stored;
    } cases[] = {
        {FIELD_CHOICE, " \r", key::ENTER, 1},
        {FIELD_DIGIT, "7\r", key::ENTER, 7},
        {FIELD_NUMBER, "42\r", key::ENTER, 42},
        {0, "x", 'x', 0},         // no editor: the plain character
        {9, F3, key::F3, 0},      // or any extended key's code
        {0, "\r", key::ENTER, 0},
    };
    for (const auto& c : cases) {
        FormRig rig;
        rig.keys.type(c.keys);
        int16_t value = 0;
        // The bounds 0 to 9 are there for the digit row. NO_YES holds two texts, so the choice row
        // must step no more than once, from 0 to 1.
        EXPECT_EQ(edit_field(rig.ui, 1, 5, value, c.kind, 0, 9, 3, NO_YES, MOVE_KEYS), c.result) << c.kind;
        EXPECT_EQ(value, c.stored) << c.kind;
        EXPECT_EQ(rig.beeps(), 0) << c.kind;
    }
}

// The last argument switches the brackets. Without them blanks take their place, so the field
// keeps its size: 7 in width 2 is " 7  ", four cells either way. The empty values LONG_EMPTY,
// 0xFFFF and 255 show as blanks, not as numbers.
TEST(FieldDisplay, RestingForms) {
    const struct {
        const char* what;
        void (*show)(UiContext&);
        const char* shown;
    } cases[] = {
        {"long", [](UiContext& ui) { show_long_value(ui, 305, 4, 1); }, "[305 ]"},
        {"long empty", [](UiContext& ui) { show_long_value(ui, LONG_EMPTY, 3, 1); }, "[   ]"},
        {"long no brackets", [](UiContext& ui) { show_long_value(ui, 7, 2, 0); }, " 7  "},
        {"short", [](UiContext& ui) { show_short_value(ui, 65000, 5, 1); }, "[65000]"},
        {"short empty", [](UiContext& ui) { show_short_value(ui, 0xFFFF, 2, 1); }, "[  ]"},
        {"digit", [](UiContext& ui) { show_digit(ui, 4, 1); }, "<4>"},
        {"digit empty", [](UiContext& ui) { show_digit(ui, 255, 1); }, "< >"},
        {"digit no brackets", [](UiContext& ui) { show_digit(ui, 4, 0); }, " 4 "},
    };
    for (const auto& c : cases) {
        FormRig rig;
        // These functions draw at the cursor and take no position, so it has to be set first.
        rig.con.gotoxy(10, 1);
        c.show(rig.ui);
        EXPECT_EQ(rig.at(1, 10, static_cast<int>(std::strlen(c.shown))), c.shown) << c.what;
    }
}

TEST(FieldDisplay, ChoiceClearsItsWidthAndNumberLeavesTheCursorAfterIt) {
    FormRig rig;
    rig.con.gotoxy(1, 1);
    rig.con.put_text("XXXXXXXXXXXXXXX");
    // Width 4 plus the two bracket cells covers columns 4 to 9. Brackets are off, so 4 and 8 are
    // blank around Yes, 9 is padding, and the X's on both sides must survive.
    show_choice(rig.ui, 1, 5, 1, 4, NO_YES, 1, 0);
    EXPECT_EQ(rig.at(1, 1, 12), "XXX Yes  XXX");
    EXPECT_EQ(rig.attr_at(1, 4), 0x1F);
    EXPECT_EQ(rig.attr_at(1, 8), 0x1F);
    EXPECT_EQ(rig.attr_at(1, 9), 0x30);  // the rest of the width in the work colour

    // Column before row here. The cursor ends at 5, the start column 3 plus two digits, not behind
    // the padding.
    show_number_at(rig.ui, 42, 3, 2, 5);
    EXPECT_EQ(rig.at(2, 3, 5), "42   ");
    EXPECT_EQ(rig.con.wherex(), 5);
    // Drawn over the 42 to show that the empty value also wipes the old digits.
    show_number_at(rig.ui, -1, 3, 2, 5);
    EXPECT_EQ(rig.at(2, 3, 5), "     ");

    blank_field(rig.ui, 1, 1, 3);
    // Cells 1 to 3 held X's until now; the fourth was already blank from the choice drawn above.
    EXPECT_EQ(rig.at(1, 1, 4), "    ");
    EXPECT_EQ(rig.attr_at(1, 1), 0x30);
}

}  // namespace
}  // namespace velda
