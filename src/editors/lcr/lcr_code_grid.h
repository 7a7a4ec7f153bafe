#pragma once
// A table of short codes shown whole, in columns of numbered entries inside a
// double-lined box with a heading over each column: the new MCL standard
// table, and the ARS, AC15 and AC15 alternative tables drawn in its form.
//
//   CodeGridLayout  where the box, the columns and the entries stand
//   CodeGrid        the screen: menu name (row 3), title (row 4), layout, help topic, typed characters
//   CodeGridCell    one entry: the table's text buffer (code_width + 1 bytes), its default, its table
//   run_code_grid   edits until a key leaves; marks the flag of every table whose entries changed
//
// Keys: the code is typed in place (Left and Right beep); Enter stores it (an
// empty code empties the entry) and moves on as Down; Down goes to the next
// entry, from the last back to the first; Up to the previous one, not before
// the first; Tab to the same row of the next column, from the last column
// back to the first; F1 help; F2 the entry's default; F10, and PgUp/PgDn
// during an ALL walk, leave; ESC and any other key beep.
#include <span>

#include "editors/editor_context.h"
#include "editors/lcr/lcr_state.h"

namespace velda {

// Screen columns and rows. Column i of the box starts with its double line at
// left + i * step; its entries show the number (number_digits wide) at
// number_offset, a single line at separator_offset and the code right after.
struct CodeGridLayout {
    int left, top;  // the box's top-left corner; headings on top + 1, a line on top + 2
    int columns, rows;
    int step;
    int number_offset, number_digits, separator_offset, code_width;
    const char* const* headings;  // one per column, at heading_offset
    int heading_offset = 2;
    // Names centred over groups of columns on the row above the box.
    const char* const* captions = nullptr;
    int columns_per_caption = 0;
};

struct CodeGrid {
    const char* menu_name;
    const char* title;
    CodeGridLayout layout;
    int entries_per_table;  // entries are numbered from 1 in each table
    int char_class;         // of ui/char_class.h
    int topic;              // F1
    bool resume_keeps_entry = true;  // else every run starts on the first entry
};

struct CodeGridCell {
    char* text;
    const char* default_text;
    int table;  // index into run_code_grid's flags
};

ScreenResult run_code_grid(EditorContext& ctx, CodeGridState& state, const CodeGrid& grid,
                           std::span<const CodeGridCell> cells, std::span<const int> flags);

}  // namespace velda
