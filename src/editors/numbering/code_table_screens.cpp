// GROUP ACCESS and CO CODES: two instances of the code-table shape.
#include "editors/numbering/code_table_screen.h"
#include "editors/numbering/numbering_screens.h"
#include "texts/numbering_texts.h"

namespace velda {

namespace {

// clang-format off
constexpr CodeTableType GROUP_TYPES[] = {
    {.heading = text::STATION_GROUP_NAME, .heading_column = 8,
     .table = {.first_plan_index = PLAN_STATION_GROUP, .slots = STATION_GROUP_CODES,
               .emptying_limit = STATION_GROUP_CODES, .three_chars_need_prefix = true},
     .columns = 4, .top = 4, .word = text::GROUP_WORD, .label = text::GROUP_LABEL, .help_topic = 188},
    {.heading = text::PAGE_ZONE_NAME, .heading_column = 24,
     .table = {.first_plan_index = PLAN_PAGE_ZONE, .slots = PAGE_ZONE_CODES,
               .emptying_limit = PAGE_ZONE_CODES, .three_chars_need_prefix = true},
     .columns = 4, .top = 7, .word = text::ZONE_WORD, .label = text::ZONE_LABEL, .help_topic = 189},
    {.heading = text::CALL_PARK_NAME, .heading_column = 40,
     .table = {.first_plan_index = PLAN_CALL_PARK, .slots = CALL_PARK_CODES,
               .emptying_limit = CALL_PARK_CODES, .three_chars_need_prefix = true},
     .columns = 4, .top = 7, .word = text::LOC_WORD, .label = text::LOC_LABEL, .help_topic = 190},
    {.heading = text::CO_GROUP_NAME, .heading_column = 56,
     .table = {.first_plan_index = PLAN_CO_GROUP, .slots = CO_GROUP_CODES,
               .emptying_limit = CO_GROUP_CODES, .three_chars_need_prefix = true},
     .columns = 4, .top = 4, .word = text::GROUP_WORD, .label = text::GROUP_LABEL, .help_topic = 191},
};

// Slot k is CO line k + 1, whatever the number of lines installed.
constexpr CodeTableType CO_TYPES[] = {
    {.heading = text::IND_CO_NAME, .heading_column = 6,
     .table = {.first_plan_index = PLAN_IND_CO, .slots = CO_LINE_CODES,
               .emptying_limit = CO_LINE_CODES, .three_chars_need_prefix = false},
     .columns = 8, .top = 4, .help_topic = 192},
    {.heading = text::RTRV_CO_NAME, .heading_column = 18,
     .table = {.first_plan_index = PLAN_RTRV_CO, .slots = CO_LINE_CODES,
               .emptying_limit = CO_LINE_CODES, .three_chars_need_prefix = false},
     .columns = 8, .top = 4, .help_topic = 193},
};
// clang-format on

constexpr CodeTableScreen GROUP_ACCESS = {
    .title = text::GROUP_CODES_TITLE, .types = GROUP_TYPES, .column_step = 16, .code_offset = 11};
// These tables have no label column, so the code sits close to its line: the first line is at 1,
// the codes fill 3 to 6 and the next line is at 8. The group tables need a step of 16 and an
// offset of 11 because a label and a separator come before each code. No line numbers are shown,
// so a code's place in the grid, counted down the columns, tells its CO line.
constexpr CodeTableScreen CO_CODES = {
    .title = text::CO_CODES_TITLE, .types = CO_TYPES, .column_step = 7, .code_offset = 2};

}  // namespace

// Uses all four tables the shared runner accepts; with a fifth it would return unavailable without
// drawing.
ScreenResult group_access_screen(EditorContext& ctx) {
    return run_code_table_screen(ctx, ctx.state.numbering.group_codes, GROUP_ACCESS);
}

// Keeps its own state, so the table selected here does not affect the group screen. With two
// tables, each arrow key simply flips to the other one. A change raises MOD_GROUP_CODES, the same
// flag as on the group screen.
ScreenResult co_codes_screen(EditorContext& ctx) {
    return run_code_table_screen(ctx, ctx.state.numbering.co_codes, CO_CODES);
}

}  // namespace velda
