#pragma once
// Screen state of the SYSTEM menu's editors.
#include <array>

#include "editors/system/parameter_list.h"

namespace velda {

inline constexpr int MAX_PARAMETER_ROWS = 43;

// One parameter-list screen: its rows (kinds, ranges, defaults, labels as
// adjusted for the nation) and its cursor.
struct ParameterScreenState {
    std::array<ParameterRecord, MAX_PARAMETER_ROWS> records{};
    std::array<const char*, MAX_PARAMETER_ROWS> labels{};
    ParameterCursor cursor;
    bool prepared = false;  // rows set up from the screen's row table
    bool drawn = false;     // the screen was drawn at least once
};

struct SystemEditorState {
    ParameterScreenState timers;
    ParameterScreenState feature_options;
    ParameterScreenState acnr_cadence;
};

}  // namespace velda
