#pragma once
// The Korean call charging default set, beside the fixed defaults in
// default_charging_tables (init_database.h).
//
//   CHARGE_AREA_CODES                 the six own area codes a KSU may have
//   is_charge_area_code(code)         one of them
//   default_dom_class(area, code)     the class of a domestic code seen from that own area;
//                                     -1 for a code the set does not hold
//   default_isd_class(code)           the class of an international code; -1 when not in the set
//   apply_area_classes(t, area)       every domestic code in the set takes its class for the area
#include <array>
#include <cstdint>

#include "database/tables/charging_tables.h"

namespace velda {

inline constexpr std::array<int16_t, 6> CHARGE_AREA_CODES = {2, 42, 51, 53, 62, 64};

[[nodiscard]] bool is_charge_area_code(int code);
[[nodiscard]] int default_dom_class(int my_area_code, int dom_code);
[[nodiscard]] int default_isd_class(int isd_code);
void apply_area_classes(ChargingTables& t, int my_area_code);

}  // namespace velda
