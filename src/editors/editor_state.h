#pragma once
// The screen state of every editor (cursor, page, mode, labels kept for the
// run), one member per screen family. Owned by the shell's context for the
// whole run, so a resumed screen finds it as it was.
#include "editors/system/system_state.h"

namespace velda {

struct EditorState {
    SystemEditorState system;
};

}  // namespace velda
