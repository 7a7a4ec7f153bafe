#include "editors/system/system_parameters.h"

#include "editors/system/parameter_screen.h"
#include "texts/system_texts.h"
#include "ui/field_edit.h"

namespace velda {

namespace {

constexpr int16_t C = FIELD_CHOICE, D = FIELD_DIGIT, N = FIELD_NUMBER;

constexpr ParameterRowConstants TIMER_ROWS[TIMER_COUNT] = {
    {N, 0, 300, 3, 30, nullptr},   {N, 0, 300, 3, 60, nullptr},  {N, 0, 300, 3, 30, nullptr},
    {N, 0, 300, 3, 30, nullptr},   {N, 0, 60, 2, 1, nullptr},    {D, 3, 9, 1, 3, nullptr},
    {D, 1, 9, 1, 2, nullptr},      {N, 10, 150, 3, 60, nullptr}, {N, 10, 150, 3, 20, nullptr},
    {N, 60, 900, 3, 180, nullptr}, {N, 0, 99, 2, 1, nullptr},    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {N, 0, 600, 3, 120, nullptr},  {N, 0, 99, 2, 10, nullptr},   {N, 0, 99, 2, 10, nullptr},
    {N, 30, 300, 3, 30, nullptr},  {N, 0, 300, 3, 30, nullptr},  {N, 0, 300, 3, 15, nullptr},
    {N, 10, 50, 2, 30, nullptr},   {N, 1, 3, 2, 3, nullptr},     {N, 0, 60, 2, 0, nullptr},
    {N, 1, 25, 2, 5, nullptr},     {N, 1, 25, 3, 1, nullptr},    {N, 0, 250, 3, 0, nullptr},
    {N, 0, 99, 2, 20, nullptr},    {N, 0, 60, 2, 30, nullptr},   {N, 5, 99, 2, 20, nullptr},
    {N, 0, 600, 3, 15, nullptr},   {N, 1, 20, 2, 10, nullptr},   {N, 1, 20, 2, 5, nullptr},
    {N, 0, 300, 3, 30, nullptr},   {N, 0, 60, 2, 15, nullptr},   {N, 10, 200, 3, 10, nullptr},
    {N, 0, 250, 3, 20, nullptr},   {N, 1, 20, 2, 5, nullptr},    {N, 10, 255, 3, 20, nullptr},
    {D, 0, 9, 1, 3, nullptr},      {N, 0, 255, 3, 0, nullptr},   {D, 2, 5, 1, 5, nullptr},
    {N, 0, 200, 3, 50, nullptr},   {N, 0, 200, 3, 60, nullptr},  {N, 0, 99, 3, 15, nullptr},
    {D, 1, 9, 1, 3, nullptr},
};

constexpr ParameterRowConstants FEATURE_ROWS[FEATURE_OPTION_COUNT] = {
    {C, 0, 1, 6, 1, text::CHOICE_HOLD},
    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {C, 0, 1, 10, 1, text::CHOICE_OFF_HOOK},
    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {C, 0, 2, 1, 1, text::CHOICE_0_2},
    {C, 0, 4, 1, 1, text::CHOICE_0_4},
    {C, 0, 2, 1, 1, text::CHOICE_0_2},
    {C, 0, 1, 3, 1, text::CHOICE_MUSIC},
    {C, 0, 1, 11, 0, text::CHOICE_CO_GROUP_ACCESS},
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {C, 0, 1, 5, 1, text::CHOICE_ALARM_MODE},
    {C, 0, 1, 6, 1, text::CHOICE_ALARM_DETECT},
    {C, 0, 1, 6, 1, text::CHOICE_ALARM_SIGNAL},
    {C, 0, 1, 8, 0, text::CHOICE_TIME_DISPLAY},
    {C, 0, 1, 8, 0, text::CHOICE_DATE_DISPLAY},
    {C, 0, 1, 5, 0, text::CHOICE_PULSE_RATIO},
    {C, 0, 1, 5, 1, text::CHOICE_PULSE_SPEED},
    {C, 0, 1, 3, 1, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {C, 0, 1, 10, 1, text::CHOICE_TEMPERATURE},
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {D, 0, 8, 1, 0, nullptr},  // the label says "except 3"; every digit 0..8 is taken
    {C, 0, 1, 3, 0, text::CHOICE_NO_YES},
    {D, 0, 2, 1, 0, nullptr},
    {C, 0, 1, 3, 0, text::CHOICE_ACD_UNIT},
};

constexpr ParameterRowConstants ACNR_ROWS[ACNR_CADENCE_COUNT] = {
    {N, 0, 255, 3, 50, nullptr}, {N, 0, 255, 3, 100, nullptr}, {N, 0, 255, 3, 25, nullptr},
    {N, 0, 255, 3, 25, nullptr}, {N, 0, 255, 3, 12, nullptr},  {N, 0, 255, 3, 12, nullptr},
    {N, 0, 255, 3, 70, nullptr}, {N, 0, 255, 3, 0, nullptr},
};

constexpr int TIMER_PAUSE_ROW = 5;
constexpr int NATION_PAUSE_FROM_1 = 15;

constexpr ParameterScreen TIMERS{text::TIMERS_SUBTITLE, text::TIMER_LABELS, TIMER_ROWS, TIMER_COUNT, 1, false,
                                 MOD_TIMERS};
constexpr ParameterScreen FEATURE_OPTIONS{text::FEATURE_OPTIONS_SUBTITLE, text::FEATURE_OPTION_LABELS,
                                          FEATURE_ROWS, FEATURE_OPTION_COUNT, 44, false, MOD_FEATURE_OPTIONS};
constexpr ParameterScreen ACNR{text::ACNR_CADENCE_SUBTITLE, text::ACNR_CADENCE_LABELS, ACNR_ROWS,
                               ACNR_CADENCE_COUNT, 104, true, MOD_ACNR_CADENCE};

// This nation's pause timer starts at 1 s; once seen, the row stays so.
void adjust_timers_for_nation(EditorContext& ctx, ParameterScreenState& state) {
    if (ctx.config.nation_code != NATION_PAUSE_FROM_1) return;
    state.labels[TIMER_PAUSE_ROW] = text::TIMER_PAUSE_LABEL_NATION_15;
    state.records[TIMER_PAUSE_ROW].minimum = 1;
}

}  // namespace

int timers_screen(EditorContext& ctx) {
    return run_parameter_screen(ctx, ctx.state.system.timers, TIMERS, ctx.db.timer_options.timers,
                                ctx.config.default_columns.timers, adjust_timers_for_nation);
}

int feature_options_screen(EditorContext& ctx) {
    return run_parameter_screen(ctx, ctx.state.system.feature_options, FEATURE_OPTIONS,
                                ctx.db.timer_options.feature_options, ctx.config.default_columns.feature_options);
}

int acnr_cadence_screen(EditorContext& ctx) {
    return run_parameter_screen(ctx, ctx.state.system.acnr_cadence, ACNR, ctx.db.acnr.cadences, {});
}

}  // namespace velda
