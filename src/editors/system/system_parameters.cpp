/*
 * Holds the row tables of three parameter lists and passes them to one shared routine,
 * run_parameter_screen, which does the drawing and editing. A row gives the label, field kind,
 * limits and width of one value; a ParameterScreen adds the titles, help topics and modified flag.
 * The public functions join such a screen to its remembered state in ctx.state.system, its values
 * in ctx.db and its F2 column in ctx.config. Rows name no database field, so position is the link
 * between row, label and value: reordering a table means reordering the others with it. The timer
 * list also passes a hook that adapts one row to the nation.
 */
#include "editors/system/system_parameters.h"

#include "editors/shapes/parameter_screen.h"
#include "texts/system_texts.h"
#include "ui/field_edit.h"

namespace velda {

namespace {

// Short names that keep a table row on one line. A C row stores the number of the chosen text, so
// its limits run from 0 to the last entry of choice_texts, while .width is the room for the text:
// an off-hook choice holds 0 or 1 but is 10 wide. D rows are one digit wide; N rows take two or
// three. The tables are sized by their counts, so one initialiser too many fails to compile, but
// one too few leaves an empty last row without any error.
constexpr int16_t C = FIELD_CHOICE, D = FIELD_DIGIT, N = FIELD_NUMBER;

// The rows carry no defaults: F2 gives the default columns of the
// configuration (database/ksu_defaults.h), which the sign-on reloads from the
// KSU's, and database initialisation takes the KSU's own.

// clang-format off
constexpr ParameterRow TIMER_ROWS[TIMER_COUNT] = {
    {.label = text::TIMER_LABELS[0], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[1], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[2], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[3], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[4], .kind = N, .minimum = 0, .maximum = 60, .width = 2},
    {.label = text::TIMER_LABELS[5], .kind = D, .minimum = 3, .maximum = 9, .width = 1},
    {.label = text::TIMER_LABELS[6], .kind = D, .minimum = 1, .maximum = 9, .width = 1},
    {.label = text::TIMER_LABELS[7], .kind = N, .minimum = 10, .maximum = 150, .width = 3},
    {.label = text::TIMER_LABELS[8], .kind = N, .minimum = 10, .maximum = 150, .width = 3},
    {.label = text::TIMER_LABELS[9], .kind = N, .minimum = 60, .maximum = 900, .width = 3},
    {.label = text::TIMER_LABELS[10], .kind = N, .minimum = 0, .maximum = 99, .width = 2},
    {.label = text::TIMER_LABELS[11], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::TIMER_LABELS[12], .kind = N, .minimum = 0, .maximum = 600, .width = 3},
    {.label = text::TIMER_LABELS[13], .kind = N, .minimum = 0, .maximum = 99, .width = 2},
    {.label = text::TIMER_LABELS[14], .kind = N, .minimum = 0, .maximum = 99, .width = 2},
    {.label = text::TIMER_LABELS[15], .kind = N, .minimum = 30, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[16], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[17], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[18], .kind = N, .minimum = 10, .maximum = 50, .width = 2},
    {.label = text::TIMER_LABELS[19], .kind = N, .minimum = 1, .maximum = 3, .width = 2},
    {.label = text::TIMER_LABELS[20], .kind = N, .minimum = 0, .maximum = 60, .width = 2},
    {.label = text::TIMER_LABELS[21], .kind = N, .minimum = 1, .maximum = 25, .width = 2},
    {.label = text::TIMER_LABELS[22], .kind = N, .minimum = 1, .maximum = 25, .width = 3},
    {.label = text::TIMER_LABELS[23], .kind = N, .minimum = 0, .maximum = 250, .width = 3},
    {.label = text::TIMER_LABELS[24], .kind = N, .minimum = 0, .maximum = 99, .width = 2},
    {.label = text::TIMER_LABELS[25], .kind = N, .minimum = 0, .maximum = 60, .width = 2},
    {.label = text::TIMER_LABELS[26], .kind = N, .minimum = 5, .maximum = 99, .width = 2},
    {.label = text::TIMER_LABELS[27], .kind = N, .minimum = 0, .maximum = 600, .width = 3},
    {.label = text::TIMER_LABELS[28], .kind = N, .minimum = 1, .maximum = 20, .width = 2},
    {.label = text::TIMER_LABELS[29], .kind = N, .minimum = 1, .maximum = 20, .width = 2},
    {.label = text::TIMER_LABELS[30], .kind = N, .minimum = 0, .maximum = 300, .width = 3},
    {.label = text::TIMER_LABELS[31], .kind = N, .minimum = 0, .maximum = 60, .width = 2},
    {.label = text::TIMER_LABELS[32], .kind = N, .minimum = 10, .maximum = 200, .width = 3},
    {.label = text::TIMER_LABELS[33], .kind = N, .minimum = 0, .maximum = 250, .width = 3},
    {.label = text::TIMER_LABELS[34], .kind = N, .minimum = 1, .maximum = 20, .width = 2},
    {.label = text::TIMER_LABELS[35], .kind = N, .minimum = 10, .maximum = 255, .width = 3},
    {.label = text::TIMER_LABELS[36], .kind = D, .minimum = 0, .maximum = 9, .width = 1},
    {.label = text::TIMER_LABELS[37], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::TIMER_LABELS[38], .kind = D, .minimum = 2, .maximum = 5, .width = 1},
    {.label = text::TIMER_LABELS[39], .kind = N, .minimum = 0, .maximum = 200, .width = 3},
    {.label = text::TIMER_LABELS[40], .kind = N, .minimum = 0, .maximum = 200, .width = 3},
    {.label = text::TIMER_LABELS[41], .kind = N, .minimum = 0, .maximum = 99, .width = 3},
    {.label = text::TIMER_LABELS[42], .kind = D, .minimum = 1, .maximum = 9, .width = 1},
};
// clang-format on

// clang-format off
constexpr ParameterRow FEATURE_ROWS[FEATURE_OPTION_COUNT] = {
    {.label = text::FEATURE_OPTION_LABELS[0], .kind = C, .minimum = 0, .maximum = 1, .width = 6,
     .choice_texts = text::CHOICE_HOLD},
    {.label = text::FEATURE_OPTION_LABELS[1], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[2], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[3], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[4], .kind = C, .minimum = 0, .maximum = 1, .width = 10,
     .choice_texts = text::CHOICE_OFF_HOOK},
    {.label = text::FEATURE_OPTION_LABELS[5], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[6], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[7], .kind = C, .minimum = 0, .maximum = 2, .width = 1,
     .choice_texts = text::CHOICE_0_2},
    {.label = text::FEATURE_OPTION_LABELS[8], .kind = C, .minimum = 0, .maximum = 4, .width = 1,
     .choice_texts = text::CHOICE_0_4},
    {.label = text::FEATURE_OPTION_LABELS[9], .kind = C, .minimum = 0, .maximum = 2, .width = 1,
     .choice_texts = text::CHOICE_0_2},
    {.label = text::FEATURE_OPTION_LABELS[10], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_MUSIC},
    {.label = text::FEATURE_OPTION_LABELS[11], .kind = C, .minimum = 0, .maximum = 1, .width = 11,
     .choice_texts = text::CHOICE_CO_GROUP_ACCESS},
    {.label = text::FEATURE_OPTION_LABELS[12], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[13], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[14], .kind = C, .minimum = 0, .maximum = 1, .width = 5,
     .choice_texts = text::CHOICE_ALARM_MODE},
    {.label = text::FEATURE_OPTION_LABELS[15], .kind = C, .minimum = 0, .maximum = 1, .width = 6,
     .choice_texts = text::CHOICE_ALARM_DETECT},
    {.label = text::FEATURE_OPTION_LABELS[16], .kind = C, .minimum = 0, .maximum = 1, .width = 6,
     .choice_texts = text::CHOICE_ALARM_SIGNAL},
    {.label = text::FEATURE_OPTION_LABELS[17], .kind = C, .minimum = 0, .maximum = 1, .width = 8,
     .choice_texts = text::CHOICE_TIME_DISPLAY},
    {.label = text::FEATURE_OPTION_LABELS[18], .kind = C, .minimum = 0, .maximum = 1, .width = 8,
     .choice_texts = text::CHOICE_DATE_DISPLAY},
    {.label = text::FEATURE_OPTION_LABELS[19], .kind = C, .minimum = 0, .maximum = 1, .width = 5,
     .choice_texts = text::CHOICE_PULSE_RATIO},
    {.label = text::FEATURE_OPTION_LABELS[20], .kind = C, .minimum = 0, .maximum = 1, .width = 5,
     .choice_texts = text::CHOICE_PULSE_SPEED},
    {.label = text::FEATURE_OPTION_LABELS[21], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[22], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[23], .kind = C, .minimum = 0, .maximum = 1, .width = 10,
     .choice_texts = text::CHOICE_TEMPERATURE},
    {.label = text::FEATURE_OPTION_LABELS[24], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[25], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[26], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[27], .kind = D, .minimum = 0, .maximum = 8, .width = 1},  // the label says "except 3"; every digit 0..8 is taken
    {.label = text::FEATURE_OPTION_LABELS[28], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_NO_YES},
    {.label = text::FEATURE_OPTION_LABELS[29], .kind = D, .minimum = 0, .maximum = 2, .width = 1},
    {.label = text::FEATURE_OPTION_LABELS[30], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
     .choice_texts = text::CHOICE_ACD_UNIT},
};
// clang-format on

// clang-format off
constexpr ParameterRow ACNR_ROWS[ACNR_CADENCE_COUNT] = {
    {.label = text::ACNR_CADENCE_LABELS[0], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[1], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[2], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[3], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[4], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[5], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[6], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
    {.label = text::ACNR_CADENCE_LABELS[7], .kind = N, .minimum = 0, .maximum = 255, .width = 3},
};
// clang-format on

constexpr int TIMER_PAUSE_ROW = 5;
// Compared with ctx.config.nation_code in adjust_timers_for_nation. The row constant above it
// counts from 0, so it means TIMER_ROWS[5], the digit row with limits 3 to 9; inserting a timer
// before that row means raising the constant too.
constexpr int NATION_PAUSE_FROM_1 = 15;

// Help topics are counted from topic_base, one to a row: row 0 has topic 1, the pause row 5 has
// topic 6 and the last row, 42, has topic 43. A row added in the middle therefore shifts the
// topics of those after it, and the help texts must follow.
constexpr ParameterScreen TIMERS{.menu_name = text::SYSTEM_PARAMETERS_TITLE,
                                 .title = text::TIMERS_SUBTITLE,
                                 .rows = TIMER_ROWS,
                                 .topic_base = 1,
                                 .modified_flag = MOD_TIMERS};
// The base continues where the timers stop: 43 timers take topics 1 to 43, so the options begin at
// 44 and row 30 ends at 44 + 30 = 74. If the timer list grows, this base has to move with it, or
// two rows would share a topic. The options have their own modified flag, although their values
// sit in the same timer_options record as the timers.
constexpr ParameterScreen FEATURE_OPTIONS{.menu_name = text::SYSTEM_PARAMETERS_TITLE,
                                          .title = text::FEATURE_OPTIONS_SUBTITLE,
                                          .rows = FEATURE_ROWS,
                                          .topic_base = 44,
                                          .modified_flag = MOD_FEATURE_OPTIONS};
// With fixed_topic set, topic_base is not a starting point: the eight cadence rows share topic
// 104. Without it they would count on to 111 and run into topic 105, which the world time screen
// uses. The other two screens leave the member out and so count per row.
constexpr ParameterScreen ACNR{.menu_name = text::SYSTEM_PARAMETERS_TITLE,
                               .title = text::ACNR_CADENCE_SUBTITLE,
                               .rows = ACNR_ROWS,
                               .topic_base = 104,
                               .fixed_topic = true,
                               .modified_flag = MOD_ACNR_CADENCE};

// This nation's pause timer starts at 1 s; once seen, the row stays so.
void adjust_timers_for_nation(EditorContext& ctx, ParameterScreenState& state) {
    // For other nations the state is left exactly as it is, not put back to the table's values.
    // That is why the change lasts once it has been made: nothing here writes the old label or the
    // limit of 3 again.
    if (ctx.config.nation_code != NATION_PAUSE_FROM_1) return;
    // The change goes into the screen's state, because TIMER_ROWS is constexpr and keeps its label
    // and limits for every nation. The label is changed together with the limit below so that the
    // text shown and the range accepted agree.
    state.labels[TIMER_PAUSE_ROW] = text::TIMER_PAUSE_LABEL_NATION_15;
    // Only the lower limit moves. The upper one stays at the table's 9, so the row takes 1 to 9
    // here instead of 3 to 9, still a single digit that fits the width of 1.
    state.records[TIMER_PAUSE_ROW].minimum = 1;
}

}  // namespace

// The one list that passes an adjusting hook, since the pause row is among the timers. The state
// belongs to ctx and outlives the call, which lets the screen be taken up again later with its
// labels and limits as last adjusted.
ScreenResult timers_screen(EditorContext& ctx) {
    return run_parameter_screen(ctx, ctx.state.system.timers, TIMERS, ctx.db.timer_options.timers,
                                ctx.config.default_columns.timers, adjust_timers_for_nation);
}

// No hook is passed, so the rows apply as the table gives them whatever the nation. State and
// default column are separate from those of the timers, so neither list disturbs the other's.
ScreenResult feature_options_screen(EditorContext& ctx) {
    return run_parameter_screen(ctx, ctx.state.system.feature_options, FEATURE_OPTIONS,
                                ctx.db.timer_options.feature_options,
                                ctx.config.default_columns.feature_options);
}

// The values come from the acnr record and not from timer_options. They must stay in step with the
// eight ACNR_ROWS, as must the defaults passed last.
ScreenResult acnr_cadence_screen(EditorContext& ctx) {
    // No configuration record carries cadences: F2 gives the built-in KSU defaults.
    return run_parameter_screen(ctx, ctx.state.system.acnr_cadence, ACNR, ctx.db.acnr.cadences,
                                ctx.config.ksu_defaults.acnr_cadences);
}

}  // namespace velda
