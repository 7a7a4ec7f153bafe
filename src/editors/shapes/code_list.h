#pragma once
// The code list editor: side-by-side lists of short dial strings, each with
// numbered (or labelled) entries in a window of its own. EXCEPTION TABLES,
// CANNED TOLL RESTRICTION TABLES and VM DIALING TABLE are instances.
//
//   CodeListColumn   one list: heading, window columns, entry count
//   CodeListScreen   the screen: frame texts, box, entry layout, characters, help, flag, slots
//   code_list_editor runs it; returns the key that left (F10, or PgUp/PgDn in a walk)
//
// The current entry of the current list is edited in place (Enter stores and
// moves down); Up/Down move and scroll the list's window; Tab goes to the next
// list, each keeping its own entry; F2 empties the entry; F1 opens the help
// topic and draws the screen again. F10 leaves, PgUp/PgDn leave in a walk;
// other keys beep. Headings stand on the box's second row, a line under them,
// the entries below it; the box's height gives the visible rows.
#include <span>

#include "editors/editor_context.h"
#include "editors/shapes/code_list_state.h"

namespace velda {

struct CodeListColumn {
    const char* heading;
    int heading_column;  // of the screen
    int left, right;     // the list's window columns
    int entries;
};

struct CodeListScreen {
    const char* menu_name;  // the frame's title on row 3
    const char* title;      // the subtitle on row 4
    const char* keys;       // the key line
    std::span<const CodeListColumn> lists;
    int box_left, box_top, box_right, box_bottom;
    int label_column;  // inside a list's window
    int code_column;   // inside a list's window; a line stands two columns before it
    const char* const* entry_labels = nullptr;  // null: "01", "02", ...
    int width;                                  // characters of a code
    int char_class;
    const char* extra_chars;
    int help_topic;
    int modified_flag;
    // The slot (width + 1 bytes) of an entry in the database.
    char* (*slot)(CustomerDatabase& db, int list, int entry);
};

ScreenResult code_list_editor(EditorContext& ctx, CodeListState& state, const CodeListScreen& screen);

}  // namespace velda
