#pragma once
// The shape GROUP ACCESS and CO CODES share: a few code tables of the plan,
// one shown at a time under a row of their headings, each filled from a range
// list typed in the range dialog (generate_codes).
//
//   CodeTableType     one table: heading and its column on row 6, the table and its
//                     generation rules, its grid (columns, first row, row label), help topic
//   CodeTableScreen   the screen: title, types, column step, where a column's code sits
//   run_code_table_screen(ctx, state, screen)  runs it; the key that left (F10, PgUp/PgDn)
#include <span>

#include "editors/editor_context.h"
#include "editors/numbering/generate_codes.h"
#include "editors/numbering/numbering_state.h"

namespace velda {

struct CodeTableType {
    const char* heading;
    int heading_column;  // on row 6
    CodeTableSpec table;
    int columns;                  // the grid's columns; slot i in column i / rows
    int top;                      // window row of the grid's first slot row
    const char* word = nullptr;   // head of the label column; none: codes only
    const char* label = nullptr;  // a slot's label, shown with its number from 1
    int help_topic = 0;
};

struct CodeTableScreen {
    const char* title;
    std::span<const CodeTableType> types;
    int column_step;  // window columns per grid column
    int code_offset;  // from a grid column's line to its code (its head starts one before)
};

ScreenResult run_code_table_screen(EditorContext& ctx, CodeTableState& state, const CodeTableScreen& screen);

}  // namespace velda
