#pragma once
// Screen state of the TABLES menu's editors (cursor, page, mode), kept for the run.
#include "editors/shapes/code_list_state.h"
#include "editors/shapes/text_list_state.h"

namespace velda {

struct TieRoutingState {
    int group = 0;
    int slot = 0;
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
};

}  // namespace velda
