#pragma once
// Screen state of the SYSTEM menu's editors.
#include "editors/shapes/parameter_state.h"

namespace velda {

// A screen whose `drawn` is false has never run and starts fresh whatever the
// shell asks.
struct HuntGridState {
    bool drawn = false;
    int group = 0;  // 0..29
};

struct ExecSecretaryState {
    bool drawn = false;
    int pair = 0;  // 0..23
    int side = 0;  // 0 executive, 1 secretary
};

struct AuthCodesState {
    bool drawn = false;
    int top_slot = 0;
    int current_slot = 0;
};

struct ExtContactsState {
    bool drawn = false;
    int contact = 0;  // 0..5
    int column = 0;   // 0 type, 1 station
};

struct WorldTimeState {
    bool drawn = false;
    int entry = 0;   // 0..19
    int column = 0;  // 0 nation, 1 area, 2 offset
    int top = 0;     // entry on the first line
};

struct SystemEditorState {
    ParameterScreenState timers;
    ParameterScreenState feature_options;
    ParameterScreenState acnr_cadence;
    HuntGridState hunt;
    ExecSecretaryState exec_secretary;
    AuthCodesState auth_codes;
    ExtContactsState ext_contacts;
    WorldTimeState world_time;
    ParameterScreenState smdr;
    ParameterScreenState attendant;
    ParameterScreenState slots;
    ParameterScreenState modem;
};

}  // namespace velda
