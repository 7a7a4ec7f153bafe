#pragma once
// HUNT GROUP: the group grid, each group's attributes and its members.
//
//   hunt_group_screen(ctx)                    the grid of groups with an access code; Space
//                                             assigns a type, Enter opens the group
//   hunt_attribute_screen(ctx, group, type)   the type's attribute rows; ESC (14) drops the
//                                             edits, F10 (24) stores them
//   hunt_member_screen(ctx, type, group)      the member list: UCD types (3, 8) with a
//                                             priority per member, the others plain; 14 or 24
//   is_dual_member(db, ix, number, member, group)
//                                             1 when the station may not be added there: it
//                                             is first found in another group (or at another
//                                             place of this one) and neither group picks up
//   hunt_attribute_rows(type)                 the rows a type has (empty for none / pick-up)
//   load_hunt_defaults(group)                 the group's type's attribute defaults, -1 beyond
//
// group is 1..30 throughout; attribute destinations hold a port after "Sta"
// and a group number after "Grp".
#include <cstdint>
#include <span>

#include "editors/editor_context.h"

namespace velda {

inline constexpr int HUNT_PICKUP = 11;
inline constexpr int HUNT_LAST_TYPE = 12;
inline constexpr int16_t HUNT_DESTINATION = 7;  // a row kind beside edit_field's

struct HuntAttributeRow {
    const char* label;
    int16_t kind;  // FIELD_CHOICE, FIELD_DIGIT, FIELD_NUMBER or HUNT_DESTINATION
    int16_t minimum = 0;
    int16_t maximum = 0;
    int16_t width = 1;
    int16_t default_value = 0;
    const char* const* choices = nullptr;
};

[[nodiscard]] std::span<const HuntAttributeRow> hunt_attribute_rows(int type);
void load_hunt_defaults(HuntGroup& group);
[[nodiscard]] bool is_ucd_type(int type);

ScreenResult hunt_group_screen(EditorContext& ctx);
ScreenResult hunt_attribute_screen(EditorContext& ctx, int group, int type);
ScreenResult hunt_member_screen(EditorContext& ctx, int type, int group);
[[nodiscard]] int is_dual_member(const CustomerDatabase& db, const StationIndex& ix, int number, int member,
                                 int group);

// The header line both sub-screens show at (5, 6) of the form area.
void draw_hunt_header(EditorContext& ctx, int group, int type);

}  // namespace velda
