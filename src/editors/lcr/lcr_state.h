#pragma once
// Screen state of the LCR menu's editors (cursor, page, mode), kept for the run.
#include "editors/shapes/co_line_grid_state.h"
#include "editors/shapes/parameter_state.h"

namespace velda {

// LCR LOOK UP TABLE: which set is shown, which field is typed in, and the
// first code shown of the set whose second digit is not zero.
struct LcrLookupState {
    int set = 0;     // 0 the codes whose second digit is zero, 1 the others
    int column = 0;  // 0 Insert Codes, 1 Delete Codes
    int scroll = 1;  // position in the set of the first code shown, from 1
    bool drawn = false;
};

// A table of codes in columns (the new MCL standard table and the ARS, AC15
// and AC15 alternative tables): the entry the cursor is on.
struct CodeGridState {
    int entry = 0;
    bool drawn = false;
};

struct LcrEditorState {
    CoLineGridState ac15_attributes;
    ParameterScreenState options;
    ParameterScreenState others;
    ParameterScreenState mcl_auth;
    ParameterScreenState route3_auth;
    ParameterScreenState route4_auth;
    ParameterScreenState ars_list;
    LcrLookupState lookup;
    CodeGridState mcl_standard;
    CodeGridState ars_tables;
    CodeGridState ac15_tables;
    CodeGridState ac15_alt_tables;
};

}  // namespace velda
