#pragma once
// A whole parameter-list screen (TIMERS, FEATURE OPTIONS, ACNR TONE CADENCE):
// the frame drawn on a fresh entry, the list run over one table of the
// database, and the change marked when a value really changed.
#include <cstdint>
#include <span>

#include "editors/editor_context.h"
#include "editors/system/system_state.h"

namespace velda {

// The constants of one row: kind, accepted range, width and default as built in.
struct ParameterRowConstants {
    int16_t kind;
    int16_t minimum;
    int16_t maximum;
    int16_t width;
    int16_t default_value;
    const char* const* choice_texts;
};

struct ParameterScreen {
    const char* subtitle;
    const char* const* labels;
    const ParameterRowConstants* rows;
    int count;
    int topic_base;    // help topic of row r: topic_base + r ...
    bool fixed_topic;  // ... or topic_base for every row
    int modified_flag;
};

// Runs the screen over `values` (the table in the database); `defaults` is the
// default column F2 restores, or empty for the rows' built-in defaults.
// `adjust` runs on a fresh entry after the rows are prepared (nation variants).
int run_parameter_screen(EditorContext& ctx, ParameterScreenState& state, const ParameterScreen& screen,
                         std::span<int16_t> values, std::span<const int16_t> defaults,
                         void (*adjust)(EditorContext&, ParameterScreenState&) = nullptr);

}  // namespace velda
