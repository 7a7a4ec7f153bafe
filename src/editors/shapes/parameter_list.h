#pragma once
// The parameter-list editor: a scrolling list of labelled rows, one value of a
// declared kind and range per row. TIMERS, FEATURE OPTIONS, ACNR TONE CADENCE,
// the LCR feature options and the LCR code lists are all lists of this shape.
//
//   run_parameter_list(ui, list, cursor, resume)   edits until a key leaves
//   draw_parameter_row(...)                        one row, plain or highlighted
//   parameter_help(ui, list, row)                  F1 on a row
//   draw_parameter_screen(ui, title, subtitle)     the frame the list screens share
//   list.on_store(list.store_data, row)            after Enter or F2 stores a row: lets one row
//                                                  re-prepare others (kind, range, label, default)
//
// The list shows `lines` lines (15 on the SYSTEM screens) in a window 67
// columns wide from (style.left, 7), values at column 55.
// Enter stores a value inside the row's range (else " Out of Range... ", or the
// style's own message, and the row is edited again) and moves down; Up/Left
// and Down/Right move, scrolling at the window's edges; F1 opens the row's help
// topic, F2 restores its default; Tab, ESC and a refused PgUp/PgDn edit the
// same row again (with the error beep in a style that says so). F10, and
// PgUp/PgDn during an ALL walk, leave: run_parameter_list returns that key.
//
// A digit-string row (PARAMETER_DIGIT_STRING) edits the text in `text`, a
// buffer of width + 1 bytes, with up to `width` digits (an empty text is
// allowed); F2 gives it `default_text`. Its `value` is not used. Its
// `text_class` (ui/char_class.h) widens the characters it takes; a class with
// letters stores them in upper case.
//
// A station row (FIELD_STATION) holds a port, shown and typed as its station
// number through the list's `stations`; an empty field stores -1, a number no
// station has gives " Out of Range... ".
#include <cstdint>

#include "ui/context.h"
#include "ui/station_index.h"
#include "ui/screen_result.h"

namespace velda {

inline constexpr int16_t PARAMETER_DIGIT_STRING = 6;  // the kind beside edit_field's

struct ParameterRecord {
    int16_t value = 0;
    int16_t kind = 4;  // FIELD_CHOICE 1, FIELD_DIGIT 2, FIELD_NUMBER 4, PARAMETER_DIGIT_STRING 6
    int16_t default_value = 0;
    int16_t minimum = 0;
    int16_t maximum = 0;
    int16_t width = 1;
    const char* const* choice_texts = nullptr;
    char* text = nullptr;                  // digit string: width + 1 bytes
    const char* default_text = nullptr;   // digit string: what F2 gives (nullptr: empty)
    int16_t text_class = 0;               // digit string: CLASS_DIGITS unless widened
};

// What Enter makes of an empty number field.
enum class EmptyNumber {
    checked,  // -1, checked against the range like any other value
    zero,     // 0, then checked
    none,     // -1 stored as "not assigned", whatever the range
};

// How a list differs from the SYSTEM screens' one; the defaults are theirs.
struct ParameterListStyle {
    int left = 7;                       // the list window's first screen column
    const char* range_error = nullptr;  // shown 2 s for a value out of range; nullptr: " Out of Range... "
    EmptyNumber empty_number = EmptyNumber::checked;
    bool beep_other_keys = false;       // Tab, ESC: the error beep before the row is edited again
    bool no_defaults = false;           // F2 beeps: the table has no default to restore
};

struct ParameterList {
    ParameterRecord* records = nullptr;
    const char* const* labels = nullptr;
    int count = 0;
    int lines = 15;
    // Help topic of a row: topic_base + row, or always topic_base when fixed.
    int topic_base = 0;
    bool fixed_topic = false;
    // Screen column of a vertical line through the list window, drawn again
    // whenever the list scrolls (the scroll carries it away); 0 for none.
    int divider_column = 0;
    ParameterListStyle style{};
    const StationIndex* stations = nullptr;  // for station rows
    // Called after Enter or F2 stored `row`; the page is drawn again after it,
    // so a row whose form depends on another's value changes at once.
    void (*on_store)(void* data, int row) = nullptr;
    void* store_data = nullptr;
};

// Cursor of one list; kept by the screen so ESC from the menu bar resumes it.
struct ParameterCursor {
    int row = 0;
    int line = 1;
};

inline constexpr int PARAMETER_VALUE_COLUMN = 55;
inline constexpr int PARAMETER_DIVIDER_COLUMN = 56;  // of the screen, between labels and values

// Edits the list until a key leaves the screen (F10, or PgUp/PgDn in a walk);
// returns that key code. A fresh run (resume 0) starts on the first row.
ScreenResult run_parameter_list(UiContext& ui, const ParameterList& list, ParameterCursor& cursor,
                                int resume_flag);
void draw_parameter_row(UiContext& ui, const ParameterList& list, int row, int line, int value_column,
                        int colour_offset);
void parameter_help(UiContext& ui, const ParameterList& list, int row);
// The frame the parameter screens share: key line, frame, divider, title, subtitle.
void draw_parameter_screen(UiContext& ui, const char* title, const char* subtitle);

}  // namespace velda
