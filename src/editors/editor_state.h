#pragma once
// The screen state of every editor (cursor, page, mode, labels kept for the
// run), one member per screen family. Owned by the shell's context for the
// whole run, so a resumed screen finds it as it was.
#include "editors/co/co_state.h"
#include "editors/lcr/lcr_state.h"
#include "editors/numbering/numbering_state.h"
#include "editors/station/station_state.h"
#include "editors/system/system_state.h"
#include "editors/tables/tables_state.h"
#include "ui/station_index.h"

namespace velda {

struct EditorState {
    SystemEditorState system;
    CoEditorState co;
    StationEditorState station;
    TablesEditorState tables;
    NumberingEditorState numbering;
    LcrEditorState lcr;
    // Station numbers <-> ports for station fields; see current_station_index.
    StationIndex stations;
};

}  // namespace velda
