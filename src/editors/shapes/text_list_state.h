#pragma once
// What a numbered text list keeps for the run: the current entry and field,
// and the first entry in view.

namespace velda {

struct TextListState {
    int entry = 0;
    int field = 0;
    int top = 0;
    bool drawn = false;  // shown at least once: only then may it resume
};

}  // namespace velda
