#pragma once
// The numbering-plan buffer: every code of the flexible numbering plan in
// plan-index order, as the "4" record carries it.
//
//   build_numbering_plan(t)   tables -> buffer; a station number or feature
//                             code of the 255 form becomes empty (first byte 0)
//   split_numbering_plan(t)   buffer -> tables; an empty station number becomes
//                             the 255 form, every other slot is copied as it is.
//                             The station-number index belongs to the screens:
//                             whoever keeps one rebuilds it afterwards
//                             (build_station_index over t.station_numbers).
#include <array>

#include "database/tables/numbering_tables.h"

namespace velda {

using NumberingPlan = std::array<CodeSlot, PLAN_SIZE>;

// The buffer build_numbering_plan would make, without touching the tables.
NumberingPlan assemble_numbering_plan(const NumberingTables& t);
void build_numbering_plan(NumberingTables& t);
void split_numbering_plan(NumberingTables& t);

}  // namespace velda
