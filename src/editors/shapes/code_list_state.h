#pragma once
// What a code list screen keeps for the run: which list is current and, for
// each list, its current entry and the window line it is on.
#include <array>

namespace velda {

inline constexpr int MAX_CODE_LISTS = 4;

struct CodeListCursor {
    int entry = 0;
    int line = 1;
};

struct CodeListState {
    std::array<CodeListCursor, MAX_CODE_LISTS> lists{};
    int current = 0;
    bool drawn = false;  // shown at least once: only then may it resume
};

}  // namespace velda
