/*
 * Translates between group numbers and access codes by scanning the slots in order; a group number
 * is its slot index plus one. Empty slots never match, and if two groups share a code, the lower
 * group wins.
 */
#include "ui/group_codes.h"

#include <algorithm>

namespace velda {

namespace {

// Slots past the thirtieth are ignored, and a shorter span limits the groups to the slots it has.
int group_count(std::span<const CodeSlot> codes) {
    return static_cast<int>(std::min<size_t>(codes.size(), HUNT_GROUPS));
}

// The first group 1..30 with a code that satisfies the test, or 0.
template <typename Test>
int find_group(std::span<const CodeSlot> codes, Test test) {
    const int n = group_count(codes);
    for (int g = 0; g < n; ++g)
        if (!slot_is_empty(codes[g]) && test(codes[g])) return g + 1;
    // No group is numbered 0, so it can mean not found; the callers turn it into 255 or -2.
    return 0;
}

}  // namespace

int code_of_group(std::span<const CodeSlot> codes, int group) {
    if (group < 1 || group > group_count(codes)) return 255;
    const CodeSlot& slot = codes[group - 1];
    return slot_is_empty(slot) ? 255 : slot_value(slot);
}

int group_of_code(std::span<const CodeSlot> codes, int value) {
    const int g = find_group(codes, [value](const CodeSlot& s) { return slot_value(s) == value; });
    return g ? g : 255;
}

int group_of_code_text(std::span<const CodeSlot> codes, std::string_view text) {
    // Compares characters, not values, so 07 does not match 7.
    const int g = find_group(codes, [text](const CodeSlot& s) { return slot_text(s) == text; });
    return g ? g : -2;
}

}  // namespace velda
