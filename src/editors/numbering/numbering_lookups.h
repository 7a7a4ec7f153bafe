#pragma once
// What any screen asks of the numbering plan: may this code be given, who
// holds it, and the hunt groups' access codes. Station numbers <-> ports go
// through the station-number index (ui/station_index.h; in a screen,
// current_station_index(ctx) of editors/editor_context.h).
//
//   find_code_conflict(t, self, code)   who already holds a code equal to `code` or a prefix
//                                       of it (or of which it is a prefix):
//       self   the plan index being given the code (a port 0..191, 501 + feature), or the
//              first plan index of a group or CO table being generated (that table is
//              not compared with itself)
//       code   the candidate; an empty one (first byte 0 or 255) never conflicts
//       -> CodeConflict: none, a port 0..191, a table's first plan index
//          (192, 212, 231, 261, 309, 405) or 501 + the feature
//       Scan order: ports, page zones, station groups, CO groups, individual CO,
//       retrieve CO, call park, features. A group or CO table is scanned up to its first
//       slot whose first byte is 255 (a 0 slot is passed over); feature 36 is not
//       compared with feature 0, nor 37 with 1 (the reverse comparisons are made).
//   conflict_holder_text(c)             how messages name the holder: the table's name,
//                                       the feature's name, or "(q-th port)"
//   conflict_message(c)                 "Same code with " and the holder
//
//   group_code_text(t, group)           hunt group 1..30's access code, "" without one
//   code_of_group(t, group), group_of_code(t, value), group_of_code_text(t, text)
//                                       ui/group_codes.h over the station group codes
#include <string>
#include <string_view>

#include "database/tables/numbering_tables.h"
#include "ui/group_codes.h"

namespace velda {

struct [[nodiscard]] CodeConflict {
    int with = -1;

    bool found() const { return with >= 0; }
    bool is_station() const { return with >= PLAN_STATION && with < PLAN_PAGE_ZONE; }
    bool is_feature() const { return with >= PLAN_FEATURE && with < PLAN_SIZE; }
    bool is_table() const { return with >= PLAN_PAGE_ZONE && with < PLAN_FEATURE; }
    int port() const { return with; }
    int feature() const { return with - PLAN_FEATURE; }
    bool operator==(const CodeConflict&) const = default;
};

CodeConflict find_code_conflict(const NumberingTables& t, int self, const CodeSlot& code);
CodeConflict find_code_conflict(const NumberingTables& t, int self, std::string_view code);

std::string conflict_holder_text(CodeConflict c);
std::string conflict_message(CodeConflict c);

std::string_view group_code_text(const NumberingTables& t, int group);
inline int code_of_group(const NumberingTables& t, int group) { return code_of_group(t.station_group_codes, group); }
inline int group_of_code(const NumberingTables& t, int value) { return group_of_code(t.station_group_codes, value); }
inline int group_of_code_text(const NumberingTables& t, std::string_view text) {
    return group_of_code_text(t.station_group_codes, text);
}

}  // namespace velda
