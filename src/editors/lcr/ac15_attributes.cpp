#include "editors/lcr/ac15_attributes.h"

#include "editors/shapes/co_line_grid.h"
#include "texts/ac15_texts.h"
#include "texts/co_texts.h"
#include "ui/field_edit.h"

namespace velda {

namespace {

constexpr int UNITED_KINGDOM = 17;

// clang-format off
constexpr GridColumn AC15_COLUMNS[AC15_FIELDS] = {
    {.heading = text::AC15_HEADINGS[0], .kind = FIELD_CHOICE, .min_value = 0, .max_value = 1, .width = 3, .choices = text::CO_CHOICE_NO_YES},
    {.heading = text::AC15_HEADINGS[1], .kind = FIELD_CHOICE, .min_value = 0, .max_value = 2, .width = 4, .choices = text::AC15_CHOICE_PAUSE},
};
// clang-format on

// Two columns of 12 make a grid 28 columns wide: its window is centred on the
// screen, the box just outside it (columns 26 to 55) like the CO line screens'.
constexpr CoLineGrid AC15{.menu_name = text::CO_LINE_MENU_NAME,
                          .title = text::AC15_ATTRIBUTES_TITLE,
                          .columns = AC15_COLUMNS,
                          .column_width = 12,
                          .window_left = 27,
                          .window_right = 54,
                          .topic_base = 239,
                          .modified_flag = MOD_AC15_ATTR};

}  // namespace

ScreenResult ac15_attributes_screen(EditorContext& ctx) {
    if (ctx.config.nation_code != UNITED_KINGDOM) return ScreenResult::unavailable;
    return run_co_line_grid(ctx, ctx.state.lcr.ac15_attributes, AC15, ctx.db.co_lines.ac15_attributes,
                            ctx.config.default_columns.ac15_attributes);
}

}  // namespace velda
