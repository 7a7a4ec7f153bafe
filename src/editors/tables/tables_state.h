#pragma once
// Screen state of the TABLES menu's editors (cursor, page, mode), kept for the run.
#include "editors/shapes/code_list_state.h"
#include "editors/shapes/grid_cells.h"
#include "editors/shapes/text_list_state.h"

namespace velda {

struct TieRoutingState {
    int group = 0;
    int slot = 0;
    bool drawn = false;
};

struct SpeedZoneState {
    GridPosition position;  // zone and column
    bool drawn = false;
};

// SINGULAR (KOR): the tab, each editor's cursor, the code tables' first entry in view.
struct ChargingState {
    int tab = 0;
    int cursor[6] = {};
    int code_top[2] = {};
    bool drawn = false;
};

struct TablesEditorState {
    CodeListState exception;
    CodeListState canned;
    CodeListState vm_dialing;
    TextListState co_line_names;
    TextListState isdn_did;
    TextListState digit_insert;
    TextListState directory_dial;
    TieRoutingState tie_routing;
    TextListState system_speed;
    SpeedZoneState speed_zone;
    ChargingState charging;
};

}  // namespace velda
