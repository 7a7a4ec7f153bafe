#pragma once
// Screen state of the CO menu's editors (cursor, page, mode), kept for the run.
#include "editors/shapes/co_line_grid_state.h"

namespace velda {

struct CoEditorState {
    CoLineGridState attributes1;
    CoLineGridState attributes2;
    CoLineGridState attributes3;
};

}  // namespace velda
