/*
 * Describes three attribute grids for CO lines as constant data and opens each through the same
 * grid routine. A column table gives the heading, field kind, limits and width of each attribute;
 * a grid record adds the title, window, help topics and modified flag. Each screen function joins
 * its record with three things from the context: its own screen state, the database table to edit
 * and the configuration's default columns. All four must belong to the same attribute set, and
 * these calls are where they are paired.
 */
#include "editors/co/co_attributes.h"

#include "editors/shapes/co_line_grid.h"
#include "texts/co_texts.h"
#include "ui/field_edit.h"

namespace velda {

namespace {

constexpr int16_t C = FIELD_CHOICE, D = FIELD_DIGIT, N = FIELD_NUMBER;
using text::CO_ATTR1_HEADINGS, text::CO_ATTR2_HEADINGS, text::CO_ATTR3_HEADINGS, text::CO_CHOICE_NO_YES;

// The defaults are the default columns of the configuration (F2 and database
// initialisation), reloaded from the KSU's at sign-on.

// clang-format off
constexpr GridColumn ATTR1_COLUMNS[CO_ATTR1_FIELDS] = {
    {.heading = CO_ATTR1_HEADINGS[0], .kind = C, .min_value = 0, .max_value = 1, .width = 4, .choices = text::CO_CHOICE_DIALING},
    {.heading = CO_ATTR1_HEADINGS[1], .kind = C, .min_value = 0, .max_value = 1, .width = 3, .choices = text::CO_CHOICE_CO_PBX},
    {.heading = CO_ATTR1_HEADINGS[2], .kind = C, .min_value = 0, .max_value = 1, .width = 3, .choices = CO_CHOICE_NO_YES},
    {.heading = CO_ATTR1_HEADINGS[3], .kind = N, .min_value = 0, .max_value = 49, .width = 2},
    {.heading = CO_ATTR1_HEADINGS[4], .kind = D, .min_value = 1, .max_value = 5, .width = 1},
    {.heading = CO_ATTR1_HEADINGS[5], .kind = C, .min_value = 0, .max_value = 1, .width = 3, .choices = CO_CHOICE_NO_YES},
    {.heading = CO_ATTR1_HEADINGS[6], .kind = C, .min_value = 0, .max_value = 1, .width = 4, .choices = text::CO_CHOICE_FLASH},
    {.heading = CO_ATTR1_HEADINGS[7], .kind = C, .min_value = 0, .max_value = 2, .width = 4, .choices = text::CO_CHOICE_DID},
    {.heading = CO_ATTR1_HEADINGS[8], .kind = C, .min_value = 0, .max_value = 1, .width = 5, .choices = text::CO_CHOICE_VOICE_DATA},
};
// A row's place is also its heading index, and the designated initialisers must follow the member
// order of GridColumn. The array is sized by the field count: a row too many does not compile, but
// a row too few can leave an empty column at the end.
constexpr GridColumn ATTR2_COLUMNS[CO_ATTR2_FIELDS] = {
    {.heading = CO_ATTR2_HEADINGS[0], .kind = C, .min_value = 0, .max_value = 6, .width = 5, .choices = text::CO_CHOICE_TIE},
    {.heading = CO_ATTR2_HEADINGS[1], .kind = N, .min_value = 0, .max_value = 20, .width = 2},
    {.heading = CO_ATTR2_HEADINGS[2], .kind = N, .min_value = 0, .max_value = 30, .width = 2},
    {.heading = CO_ATTR2_HEADINGS[3], .kind = C, .min_value = 0, .max_value = 3, .width = 6, .choices = text::CO_CHOICE_DISA},
    {.heading = CO_ATTR2_HEADINGS[4], .kind = D, .min_value = 0, .max_value = 9, .width = 1},
    {.heading = CO_ATTR2_HEADINGS[5], .kind = C, .min_value = 0, .max_value = 1, .width = 3, .choices = CO_CHOICE_NO_YES},
    {.heading = CO_ATTR2_HEADINGS[6], .kind = C, .min_value = 0, .max_value = 6, .width = 7, .choices = text::CO_CHOICE_METERING},
};
constexpr GridColumn ATTR3_COLUMNS[CO_ATTR3_FIELDS] = {
    // An entry of the CO line name table, 0 for none.
    {.heading = CO_ATTR3_HEADINGS[0], .kind = N, .min_value = 0, .max_value = 10, .width = 2},
    {.heading = CO_ATTR3_HEADINGS[1], .kind = C, .min_value = 0, .max_value = 1, .width = 3, .choices = CO_CHOICE_NO_YES},
    {.heading = CO_ATTR3_HEADINGS[2], .kind = C, .min_value = 0, .max_value = 1, .width = 3, .choices = CO_CHOICE_NO_YES},
};
// clang-format on

constexpr CoLineGrid ATTR1{.menu_name = text::CO_LINE_MENU_NAME,
                           .title = text::CO_ATTRIBUTES1_TITLE,
                           .columns = ATTR1_COLUMNS,
                           .column_width = 7,
                           .window_left = 8,
                           .window_right = 74,
                           .topic_base = 107,
                           .modified_flag = MOD_CO_ATTR1};
// The window spans 7..73, which is 67 columns: 7 fields of 9 make 63, and 4 are left over. The
// first grid has the same sum, 9 fields of 7 plus 4, so a new column needs the window widened by
// column_width. Help topics count up from topic_base, one per column: 116..122, right after the
// first grid's 107..115.
constexpr CoLineGrid ATTR2{.menu_name = text::CO_LINE_MENU_NAME,
                           .title = text::CO_ATTRIBUTES2_TITLE,
                           .columns = ATTR2_COLUMNS,
                           .column_width = 9,
                           .window_left = 7,
                           .window_right = 73,
                           .topic_base = 116,
                           .modified_flag = MOD_CO_ATTR2};
// Three fields of 9 plus the same 4 give 31 columns, hence 8..38. The topics start where the
// second grid's seven end, so a column added to that grid would run into them.
constexpr CoLineGrid ATTR3{.menu_name = text::CO_LINE_MENU_NAME,
                           .title = text::CO_ATTRIBUTES3_TITLE,
                           .columns = ATTR3_COLUMNS,
                           .column_width = 9,
                           .window_left = 8,
                           .window_right = 38,
                           .topic_base = 123,
                           .modified_flag = MOD_CO_ATTR3};

}  // namespace

// Each screen has its own state member, so moving about in one grid leaves the cursor and page of
// the others alone.
ScreenResult co_attributes1_screen(EditorContext& ctx) {
    return run_co_line_grid(ctx, ctx.state.co.attributes1, ATTR1, ctx.db.co_lines.co_attributes1,
                            ctx.config.default_columns.co_attributes1);
}

ScreenResult co_attributes2_screen(EditorContext& ctx) {
    return run_co_line_grid(ctx, ctx.state.co.attributes2, ATTR2, ctx.db.co_lines.co_attributes2,
                            ctx.config.default_columns.co_attributes2);
}

ScreenResult co_attributes3_screen(EditorContext& ctx) {
    return run_co_line_grid(ctx, ctx.state.co.attributes3, ATTR3, ctx.db.co_lines.co_attributes3,
                            ctx.config.default_columns.co_attributes3);
}

}  // namespace velda
