#pragma once
// The LCR menu's screens (United Kingdom variant). Each returns
// ScreenResult::unavailable at once, drawing nothing, unless the nation code
// is 17; otherwise the key that left it (F10, or PgUp/PgDn during an ALL walk).
//
//   lcr_options_screen         LCR FEATURE OPTIONS: 10 No/Yes options, help 213..222, flag 35
//   lcr_lookup_screen          LCR LOOK UP TABLE: the two sets of STD codes, help 232/233, flag 36
//   ars_table_screen           LCR ARS TABLE: tables 1 and 2, 40 codes each, help 234, flags 37/38
//   ac15_table_screen          LCR AC15 TABLE: tables 1 and 2, 5 codes each, help 235, flags 39/40
//   ac15_alt_table_screen      LCR AC15 ALT TABLE: tables 1 and 2, 5 codes each, help 236, flags 41/42
//   mcl_standard_table_screen  LCR NEW MCL STD TBL: 60 codes, help 238, flag 45
//   ars_list_screen            LCR ARS LIST TABLE: 6 entries x 5 values, help 237, flag 43
//   mcl_auth_screen            LCR MCL AUTH CODES: 10 group codes, help 229, flag 44
//   route3_auth_screen         LCR RTE3 AUTH CODES: help 230, flag 44
//   route4_auth_screen         LCR RTE4 AUTH CODES: help 231, flag 44
//   lcr_others_screen          LCR OTHERS: delay timers and access codes, help 223..228, flag 44
//   run_lcr_code_list          the list the last four run (a parameter list with digit strings)
#include <span>

#include "editors/editor_context.h"
#include "editors/shapes/parameter_screen.h"

namespace velda {

inline constexpr int LCR_NATION = 17;  // United Kingdom

inline bool lcr_available(const EditorContext& ctx) { return ctx.config.nation_code == LCR_NATION; }

ScreenResult lcr_options_screen(EditorContext& ctx);
ScreenResult lcr_lookup_screen(EditorContext& ctx);
ScreenResult ars_table_screen(EditorContext& ctx);
ScreenResult ac15_table_screen(EditorContext& ctx);
ScreenResult ac15_alt_table_screen(EditorContext& ctx);
ScreenResult mcl_standard_table_screen(EditorContext& ctx);
ScreenResult ars_list_screen(EditorContext& ctx);
ScreenResult mcl_auth_screen(EditorContext& ctx);
ScreenResult route3_auth_screen(EditorContext& ctx);
ScreenResult route4_auth_screen(EditorContext& ctx);
ScreenResult lcr_others_screen(EditorContext& ctx);

// The LCR code list: `rows` under the menu name "UK-LCR DATABASE" and `title`,
// in the window from column 9; a timer out of its range shows
// " Invalid data ....  " (an empty one counts as 0); help topic_base + row, or
// topic_base on every row when fixed_topic. Sets flag 44 when a value changed.
ScreenResult run_lcr_code_list(EditorContext& ctx, ParameterScreenState& state, const char* title,
                               std::span<const ParameterRow> rows, const ParameterTable& table, int topic_base,
                               bool fixed_topic);

}  // namespace velda
