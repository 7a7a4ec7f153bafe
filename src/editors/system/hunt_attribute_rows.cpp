// The attribute rows of each hunt type, with their ranges and defaults.
#include "editors/system/hunt_groups.h"
#include "texts/hunt_texts.h"
#include "texts/system_texts.h"
#include "ui/field_edit.h"

namespace velda {

namespace {

// The last of these is not a plain field kind: the attribute screen shows and edits it as a
// station or a group, depending on the row above.
constexpr int16_t C = FIELD_CHOICE, D = FIELD_DIGIT, N = FIELD_NUMBER, DEST = HUNT_DESTINATION;
constexpr const char* const* DEST_TYPES = text::HUNT_DEST_TYPES;
constexpr const char* const* NO_YES = text::CHOICE_NO_YES;
constexpr const char* const* PL = text::HUNT_PLAIN_LABELS;
constexpr const char* const* UL = text::HUNT_UCD_LABELS;
constexpr const char* const* RL = text::HUNT_RING_LABELS;

// clang-format off
#define HUNT_PLAIN_COMMON                                                                              \
    {.label = PL[0], .kind = N, .minimum = 0, .maximum = 99, .width = 3, .default_value = 15},          \
    {.label = PL[1], .kind = N, .minimum = 0, .maximum = 999, .width = 3, .default_value = 999},       \
    {.label = PL[2], .kind = N, .minimum = 2, .maximum = 999, .width = 3, .default_value = 2},         \
    {.label = PL[3], .kind = N, .minimum = 0, .maximum = 600, .width = 3, .default_value = 0},         \
    {.label = PL[4], .kind = C, .minimum = 0, .maximum = 2, .width = 4, .choices = DEST_TYPES},        \
    {.label = PL[5], .kind = DEST, .width = 4, .default_value = -1},                                    \
    {.label = PL[6], .kind = D, .minimum = 0, .maximum = 9}

// The position of a row is also the index of its value in the group's attributes, so inserting or
// reordering rows changes the meaning of stored values. A destination row must directly follow the
// choice row that gives its type, as the attribute screen looks one row up for it.
constexpr HuntAttributeRow CIRCULAR_ROWS[] = {
    HUNT_PLAIN_COMMON,
    {.label = PL[7], .kind = C, .minimum = 0, .maximum = 1, .width = 3, .choices = NO_YES},
};
constexpr HuntAttributeRow TERMINAL_ROWS[] = {HUNT_PLAIN_COMMON};
// Label numbers and row numbers are separate here: the seven common rows fill slots 0 to 6, the
// two mail digits slots 7 and 8.
constexpr HuntAttributeRow VM_ROWS[] = {
    HUNT_PLAIN_COMMON,
    {.label = text::HUNT_PUT_MAIL_LABEL, .kind = D, .minimum = 1, .maximum = 4, .default_value = 1},
    {.label = PL[8], .kind = D, .minimum = 1, .maximum = 4, .default_value = 2},
};
#undef HUNT_PLAIN_COMMON

// The longest table, with 17 rows. Its three destinations, in rows 7, 9 and 11, each follow their
// own type row.
constexpr HuntAttributeRow UCD_ROWS[] = {
    {.label = UL[0], .kind = N, .minimum = 0, .maximum = 999, .width = 3, .default_value = 15},
    {.label = UL[1], .kind = N, .minimum = 0, .maximum = 999, .width = 3},
    {.label = UL[2], .kind = N, .minimum = 0, .maximum = 999, .width = 3, .default_value = 30},
    {.label = UL[3], .kind = N, .minimum = 0, .maximum = 600, .width = 3},
    {.label = UL[4], .kind = N, .minimum = 2, .maximum = 999, .width = 3, .default_value = 2},
    {.label = UL[5], .kind = N, .minimum = 0, .maximum = 999, .width = 3},
    {.label = UL[6], .kind = C, .minimum = 0, .maximum = 2, .width = 4, .choices = DEST_TYPES},
    {.label = UL[7], .kind = DEST, .width = 4, .default_value = -1},
    {.label = UL[8], .kind = C, .minimum = 0, .maximum = 2, .width = 4, .choices = DEST_TYPES},
    {.label = UL[9], .kind = DEST, .width = 4, .default_value = -1},
    {.label = UL[10], .kind = C, .minimum = 0, .maximum = 2, .width = 4, .choices = DEST_TYPES},
    {.label = UL[11], .kind = DEST, .width = 4, .default_value = -1},
    {.label = UL[12], .kind = D, .minimum = 0, .maximum = 9},
    {.label = UL[13], .kind = D, .minimum = 0, .maximum = 9},
    {.label = UL[14], .kind = N, .minimum = 0, .maximum = 99, .width = 2},
    {.label = UL[15], .kind = C, .minimum = 0, .maximum = 1, .width = 3, .choices = NO_YES},
    {.label = UL[16], .kind = D, .minimum = 0, .maximum = 2},
};

// The type in row 1 governs the destination in row 2.
constexpr HuntAttributeRow RING_ROWS[] = {
    {.label = RL[0], .kind = N, .minimum = 0, .maximum = 600, .width = 3},
    {.label = RL[1], .kind = C, .minimum = 0, .maximum = 2, .width = 4, .choices = DEST_TYPES},
    {.label = RL[2], .kind = DEST, .width = 4, .default_value = -1},
    {.label = RL[3], .kind = D, .minimum = 0, .maximum = 2},
};

constexpr HuntAttributeRow AUTO_PICKUP_ROWS[] = {
    {.label = text::HUNT_AUTO_PICKUP_LABELS[0], .kind = C, .minimum = 0, .maximum = 1, .width = 3, .choices = NO_YES},
};
// clang-format on

}  // namespace

// Type 8 is type 3 with pick-up, so both use UCD_ROWS.
bool is_ucd_type(int type) { return type == 3 || type == 8; }

// The tables have static storage, so the span stays valid after the call. A type without rows
// gives an empty span, which callers must expect.
std::span<const HuntAttributeRow> hunt_attribute_rows(int type) {
    // Types 6 to 10 are 1 to 5 with pick-up.
    const int base = type >= 6 && type <= 10 ? type - 5 : type;
    // Type 8 arrives here as 3 and type 10 as 5, while 11 and 12 come through unchanged.
    switch (base) {
        case 1: return CIRCULAR_ROWS;
        case 2: return TERMINAL_ROWS;
        case 3: return UCD_ROWS;
        case 4: return VM_ROWS;
        case 5: return RING_ROWS;
        case 12: return AUTO_PICKUP_ROWS;
        default: return {};
    }
}

// The group's hunt_type must be set before the call, since it selects the rows. The attributes
// array needs at least as many slots as the longest table has rows.
void load_hunt_defaults(HuntGroup& group) {
    const auto rows = hunt_attribute_rows(group.hunt_type);
    // Clears the slots beyond the new type's rows too. After a change from UCD to ring, slots 4 to
    // 16 would otherwise keep UCD values.
    group.attributes.fill(-1);
    for (size_t r = 0; r < rows.size(); ++r) group.attributes[r] = rows[r].default_value;
}

}  // namespace velda
