#pragma once
// Screen state of the SYSTEM menu's editors.
#include "editors/shapes/parameter_state.h"

namespace velda {

struct SystemEditorState {
    ParameterScreenState timers;
    ParameterScreenState feature_options;
    ParameterScreenState acnr_cadence;
};

}  // namespace velda
