#pragma once
// The six editors behind the SINGULAR (KOR) tab bar, each returning the key
// that left it: Tab (back to the bar), F10, or PgUp/PgDn in an ALL walk.
//
//   holiday_editor        12 months of 6 days; days checked against the month; a month is
//                         tidied (repeats dropped, days to the front) when the cursor leaves it
//   dom_fee_editor        own area code (reloads the domestic classes), unit times, charges
//   isd_fee_editor        unit time 1-999 s, basic and additional fee of classes 11-18
//   dom_code_editor       the domestic codes and classes 0-4 (charging_codes.cpp)
//   isd_code_editor       the international codes and classes 10-18
//   discount_editor       three periods of three hour ranges, three rates 0-100
//   tidy_holiday_month(days)   repeats become -1, the days move to the front in their order
#include <array>
#include <cstdint>

#include "database/tables/charging_tables.h"
#include "editors/editor_context.h"

namespace velda {

void tidy_holiday_month(std::array<int16_t, HOLIDAYS_PER_MONTH>& days);

ScreenResult holiday_editor(EditorContext& ctx);
ScreenResult dom_fee_editor(EditorContext& ctx);
ScreenResult isd_fee_editor(EditorContext& ctx);
ScreenResult dom_code_editor(EditorContext& ctx);
ScreenResult isd_code_editor(EditorContext& ctx);
ScreenResult discount_editor(EditorContext& ctx);

}  // namespace velda
