#pragma once
// A whole parameter-list screen over one table of the database: the frame drawn
// on a fresh entry, the list run over the table, the change marked when a value
// really changed. A new screen of this shape is a ParameterScreen and one call.
//
//   ParameterRow          one row as its table reads: label, kind, range, width, default
//   ParameterScreen       the screen: menu name (row 3), title (row 4), rows, lines, help, flag, style,
//                         and the hook that re-prepares rows when one is stored
//   ParameterTable        where the rows' values live: numbers, and digit strings' buffers
//   ParameterScreenState  the rows as adjusted for the nation, and the cursor, kept for the run
//   run_parameter_screen  runs it; returns the key that left (F10, or PgUp/PgDn in a walk)
#include <cstdint>
#include <span>

#include "editors/editor_context.h"
#include "editors/shapes/parameter_list.h"
#include "editors/shapes/parameter_state.h"

namespace velda {

// The constants of one row: kind, accepted range, width, and the default F2
// gives when the screen has no default column of its own (see `defaults`).
struct ParameterRow {
    const char* label;
    int16_t kind;  // FIELD_CHOICE, FIELD_DIGIT or FIELD_NUMBER
    int16_t minimum;
    int16_t maximum;
    int16_t width;
    int16_t default_value = 0;
    const char* const* choice_texts = nullptr;
    int16_t text_class = 0;  // a digit-string row's characters (ui/char_class.h)
};

struct ParameterScreen {
    const char* menu_name;  // the frame's title on row 3
    const char* title;      // the subtitle on row 4
    std::span<const ParameterRow> rows;
    int lines = 15;            // rows visible in the list window
    int topic_base = 0;        // help topic of row r: topic_base + r ...
    bool fixed_topic = false;  // ... or topic_base for every row
    int modified_flag = 0;
    ParameterListStyle style{};
    // After Enter or F2 stores `row`: re-prepares rows that depend on it, as
    // `adjust` does on a fresh entry (see ParameterList::on_store).
    void (*on_store)(EditorContext&, ParameterScreenState&, int row) = nullptr;
};

// The table behind a screen. The value rows (every kind but digit strings)
// take `values` in row order, the digit-string rows `texts` (buffers of the
// row's width + 1 bytes) in row order. F2 gives `defaults` / `default_texts`
// where given (same order), else the rows' built-in ones.
struct ParameterTable {
    std::span<int16_t> values;
    std::span<const int16_t> defaults = {};
    std::span<char* const> texts = {};
    std::span<const char* const> default_texts = {};
};

// Runs the screen over `values` (the table in the database); `defaults` is the
// default column F2 restores, or empty for the rows' built-in defaults.
// `adjust` runs on a fresh entry after the rows are prepared (nation variants).
ScreenResult run_parameter_screen(EditorContext& ctx, ParameterScreenState& state,
                                  const ParameterScreen& screen, std::span<int16_t> values,
                                  std::span<const int16_t> defaults,
                                  void (*adjust)(EditorContext&, ParameterScreenState&) = nullptr);
// The same over a table that may hold digit strings.
ScreenResult run_parameter_screen(EditorContext& ctx, ParameterScreenState& state,
                                  const ParameterScreen& screen, const ParameterTable& table,
                                  void (*adjust)(EditorContext&, ParameterScreenState&) = nullptr);

}  // namespace velda
