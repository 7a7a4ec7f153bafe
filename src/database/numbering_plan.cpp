#include "database/numbering_plan.h"

namespace velda {

NumberingPlan assemble_numbering_plan(const NumberingTables& t) {
    NumberingPlan plan;
    for_each_plan_table(t, [&plan](int first, const CodeSlot* slots, int count) {
        const bool station_or_feature = first == PLAN_STATION || first == PLAN_FEATURE;
        for (int k = 0; k < count; ++k) {
            CodeSlot& out = plan[static_cast<size_t>(first + k)];
            if (station_or_feature && slots[k][0] == SLOT_NO_CODE) out.fill(0);
            else out = slots[k];
        }
    });
    return plan;
}

void build_numbering_plan(NumberingTables& t) { t.numbering_plan = assemble_numbering_plan(t); }

void split_numbering_plan(NumberingTables& t) {
    for_each_plan_table(t, [&t](int first, CodeSlot* slots, int count) {
        const bool stations = first == PLAN_STATION;
        for (int k = 0; k < count; ++k) {
            const CodeSlot& in = t.numbering_plan[static_cast<size_t>(first + k)];
            slots[k] = in;
            if (stations && in[0] == 0) slots[k][0] = SLOT_NO_CODE;
        }
    });
}

}  // namespace velda
