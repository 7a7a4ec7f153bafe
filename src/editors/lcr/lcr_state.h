#pragma once
// Screen state of the LCR menu's editors (cursor, page, mode), kept for the run.
#include "editors/shapes/co_line_grid_state.h"

namespace velda {

struct LcrEditorState {
    CoLineGridState ac15_attributes;
};

}  // namespace velda
