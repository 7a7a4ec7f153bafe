#pragma once
// Screen state of the FLEX NO menu's editors (cursor, page, mode), kept for the run.

namespace velda {

struct StationNumberState {
    int port = 0;        // the port being edited
    int scroll_top = 0;  // the port shown first in the grid
    bool drawn = false;  // the screen was drawn at least once
};

struct FeatureCodeState {
    int feature = 0;  // the feature being edited
    int line = 1;     // its line in the list window, 1..13
    bool drawn = false;
};

// GROUP ACCESS and CO CODES: which of their tables is shown.
struct CodeTableState {
    int type = 0;
    bool drawn = false;
};

struct NumberingEditorState {
    StationNumberState station_numbers;
    FeatureCodeState feature_codes;
    CodeTableState group_codes;
    CodeTableState co_codes;
};

}  // namespace velda
