#include "database/numbering_plan.h"

namespace velda {
namespace {

bool is_station_or_feature(int index) { return index < PLAN_PAGE_ZONE || index >= PLAN_FEATURE; }

}  // namespace

NumberingPlan assemble_numbering_plan(const NumberingTables& t) {
    NumberingPlan plan{};
    for (int i = 0; i < PLAN_SIZE; ++i) {
        const CodeSlot& slot = *plan_slot(t, i);
        CodeSlot& out = plan[static_cast<size_t>(i)];
        if (is_station_or_feature(i) && slot[0] == SLOT_NO_CODE) out.fill(0);
        else out = slot;
    }
    return plan;
}

void build_numbering_plan(NumberingTables& t) { t.numbering_plan = assemble_numbering_plan(t); }

void split_numbering_plan(NumberingTables& t) {
    for (int i = 0; i < PLAN_SIZE; ++i) {
        const CodeSlot& in = t.numbering_plan[static_cast<size_t>(i)];
        CodeSlot& slot = *plan_slot(t, i);
        slot = in;
        if (i < PLAN_PAGE_ZONE && in[0] == 0) slot[0] = SLOT_NO_CODE;
    }
}

}  // namespace velda
