#pragma once
// Filling a group or CO code table from a code range list, as GROUP ACCESS and
// CO CODES do. Slots are filled from slot 0 in order:
//
//   a single code       passes one slot, leaving its code as it was
//   a range a-b         prefix = the leading characters both ends share; the rest of each
//                       end read as numbers low..high; each value v gives prefix + v (one
//                       digit when the rest is one character, else two with a leading zero,
//                       or as many as the rest has), checked with find_code_conflict and
//                       stored; a conflict ends the generation (codes stored so far stay)
//   a range a-a         the one code a, checked and stored in the next slot (high is 0)
//   after a range       whose high is below the table's emptying limit, every later slot
//                       gets the 255 form (its old characters kept); later entries of the
//                       list go on from the slot after the last generated code
//   unusable ranges     3-character ends without a common prefix (group tables only),
//                       4-character ends sharing fewer than two characters, or ends longer
//                       than 4 characters: the generation ends there
//
//   generate_codes(t, table, ranges)  -> GenerateResult; never writes beyond the table
//   show_generate_result(ui, result)  the bottom-line warning or error for a result that
//                                     ended early (3 s); nothing for a complete one
#include "database/tables/numbering_tables.h"
#include "editors/numbering/numbering_lookups.h"
#include "ui/context.h"
#include "ui/range_list.h"

namespace velda {

struct CodeTableSpec {
    int first_plan_index;          // 192, 212, 231, 261, 309 or 405
    int slots;                     // the table's slot count
    int emptying_limit;            // a range whose high is below it empties the rest
    bool three_chars_need_prefix;  // group tables: "100-199" cannot be generated
};

enum class GenerateEnd { complete, conflict, unusable_range };

struct [[nodiscard]] GenerateResult {
    GenerateEnd end = GenerateEnd::complete;
    CodeConflict conflict;  // with end == conflict
    int filled = 0;         // slots passed
    bool operator==(const GenerateResult&) const = default;
};

GenerateResult generate_codes(NumberingTables& t, const CodeTableSpec& table, const CodeRangeTable& ranges);
void show_generate_result(UiContext& ui, const GenerateResult& result);

}  // namespace velda
