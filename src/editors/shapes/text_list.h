#pragma once
// The numbered text list: a fixed number of numbered entries, each a few short
// fields (texts, or a number within a range), edited in place and walked with
// Up and Down. CO LINE NAME, ISDN DID TABLE, DIGIT INSERT TABLE and DIRECTORY
// DIAL are instances.
//
//   TextListField    one field of every entry: column, width, characters or range, where it is stored
//   TextListHeading  a heading on the box's heading row
//   TextListScreen   the screen: frame texts, box, headings, fields, entry layout, help, flag
//   run_text_list    runs it; returns the key that left (F10, or PgUp/PgDn in a walk)
//
// Entries flow down `rows` rows from the box's first entry row and on into
// `columns` columns `column_step` apart; the view moves one entry at a time.
// Enter stores the field and goes to the next field, from the last field to
// the first of the next entry (on the last entry it stays); a number outside
// its range shows its error and is edited again. Up/Down/Enter move one entry;
// with several columns Left/Right (and Tab) move a column of entries; with
// several fields Tab goes to the next field. F2 resets the whole entry (texts
// empty, numbers to their default); F1 opens the help topic and draws the
// screen again. F10 leaves, PgUp/PgDn leave in a walk and beep outside one;
// other keys (Home, End, ESC, and Left/Right/Tab where they move nothing) are
// ignored, or beep with beep_other_keys. The table is compared on leaving: a
// difference marks it (and, with reset_marks, any F2).
#include <cstdint>
#include <span>
#include <string>

#include "editors/editor_context.h"
#include "editors/shapes/text_list_state.h"

namespace velda {

struct TextListField {
    int column;  // of the screen, in the entry's first column
    int width;
    // A text field: its slot (width + 1 bytes) and the characters it takes.
    char* (*text)(CustomerDatabase& db, int entry) = nullptr;
    int char_class = 0;
    const char* extra_chars = nullptr;
    // A number field: its value, accepted range, F2 default and the error for a value outside.
    int16_t* (*number)(CustomerDatabase& db, int entry) = nullptr;
    int16_t minimum = 0, maximum = 0, default_value = 0;
    const char* range_error = nullptr;
    // A number kept in a form of its own (a byte, or with a value that follows
    // it): read and stored through these instead of `number`.
    int16_t (*get)(const CustomerDatabase& db, int entry) = nullptr;
    void (*set)(CustomerDatabase& db, int entry, int16_t value) = nullptr;
    // The top of the range when the configuration decides it (the CO line count).
    int (*maximum_of)(const EditorContext& ctx) = nullptr;
    int16_t blank_value = -1;  // the value shown as an empty field
};

struct TextListHeading {
    int column;
    const char* text;
};

struct TextListScreen {
    const char* menu_name;  // the frame's title on row 3
    const char* title;      // the subtitle on row 4
    const char* keys;       // the key line
    int box_left, box_top, box_right, box_bottom;
    std::span<const int> separators = {};  // column lines the whole height of the box
    std::span<const int> dividers = {};    // column lines under the headings
    std::span<const TextListHeading> headings = {};
    std::span<const TextListField> fields = {};
    int entries;
    int rows;              // visible rows of one column
    int columns = 1;       // entry columns side by side
    int column_step = 0;   // screen columns from one entry column to the next
    int label_column;      // of the entry's label ("%2d" of its number unless `label` says)
    std::string (*label)(EditorContext& ctx, int entry) = nullptr;
    int help_topic;
    int modified_flag;
    bool reset_marks = false;      // F2 marks the table even when the entry was already reset
    bool beep_other_keys = false;  // a key without a use beeps instead of being ignored
};

ScreenResult run_text_list(EditorContext& ctx, TextListState& state, const TextListScreen& screen);

}  // namespace velda
