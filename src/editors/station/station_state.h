#pragma once
// Screen state of the STATION menu's editors and of the station speed view
// (cursor, page, mode), kept for the run. A screen whose `started` is false
// has never run and starts fresh whatever the shell asks.

namespace velda {

// The current station of a screen: its position in the station-number index
// and its port (-1 while no station has a number).
struct StationCursor {
    int position = 0;
    int port = -1;
    bool operator==(const StationCursor&) const = default;
};

struct StationAttributesState {
    bool started = false;
    StationCursor station;
    int attribute = 0;  // 0..39
    int top = 0;        // first attribute shown in the left panel
    bool station_mode = false;
};

// Screens 2 and 3: focus 0.. the groups in order, then the station field.
struct StationFlagsState {
    bool started = false;
    StationCursor station;
    int focus = 0;
    int cell = 0;
};

struct ButtonAssignmentState {
    bool started = false;
    StationCursor station;
    int button = 0;  // 0..47
    int top = 0;
    bool value_column = false;
    bool station_mode = false;
};

struct StationSpeedState {
    bool started = false;
    StationCursor station;
    int entry = 0;  // 0..19
    int top = 0;
    int field = 0;  // 0 CO line, 1 number, 2 name
    bool station_mode = false;
};

struct StationEditorState {
    StationAttributesState attributes;
    StationFlagsState attributes2;
    StationFlagsState attributes3;
    ButtonAssignmentState buttons;
    StationSpeedState speed;
};

}  // namespace velda
