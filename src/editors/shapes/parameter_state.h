#pragma once
// What a parameter-list screen keeps for the run: its rows as adjusted for the
// nation, and its cursor. Kept apart from the engine so the editors' state can
// hold it without seeing the editor context.
#include <array>

#include "editors/shapes/parameter_list.h"

namespace velda {

inline constexpr int MAX_PARAMETER_ROWS = 43;

struct ParameterScreenState {
    std::array<ParameterRecord, MAX_PARAMETER_ROWS> records{};
    std::array<const char*, MAX_PARAMETER_ROWS> labels{};
    ParameterCursor cursor;
    bool prepared = false;  // rows set up from the screen's row table
    bool drawn = false;     // the screen was drawn at least once
};

}  // namespace velda
