#pragma once
// Where a CO line grid screen stands, kept for the run so a resumed screen
// (ESC from the menu bar, a walk that could not move) comes back there.
// Kept apart from the engine so the editors' state can hold it without
// seeing the editor context.

namespace velda {

struct CoLineGridState {
    int co = 0;      // current CO line, 0-based
    int column = 0;  // current value column
    int line = 1;    // screen row of the cursor in the grid window, 1..12
    bool drawn = false;  // the screen was drawn at least once
};

}  // namespace velda
