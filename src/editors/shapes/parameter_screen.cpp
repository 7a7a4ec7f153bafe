#include "editors/shapes/parameter_screen.h"

#include <algorithm>
#include <array>

namespace velda {

namespace {

void prepare_rows(ParameterScreenState& state, const ParameterScreen& screen) {
    const int count = std::min(static_cast<int>(screen.rows.size()), MAX_PARAMETER_ROWS);
    for (int r = 0; r < count; ++r) {
        const ParameterRow& row = screen.rows[r];
        state.records[r] = ParameterRecord{.value = 0,
                                           .kind = row.kind,
                                           .default_value = row.default_value,
                                           .minimum = row.minimum,
                                           .maximum = row.maximum,
                                           .width = row.width,
                                           .choice_texts = row.choice_texts};
        state.labels[r] = row.label;
    }
    state.prepared = true;
}

}  // namespace

ScreenResult run_parameter_screen(EditorContext& ctx, ParameterScreenState& state,
                                  const ParameterScreen& screen, std::span<int16_t> values,
                                  std::span<const int16_t> defaults,
                                  void (*adjust)(EditorContext&, ParameterScreenState&)) {
    const int count =
        std::min({static_cast<int>(screen.rows.size()), MAX_PARAMETER_ROWS, static_cast<int>(values.size())});
    if (count <= 0) return ScreenResult::unavailable;
    if (!state.prepared) prepare_rows(state, screen);
    // A screen resumed before it was ever shown is drawn as a fresh one.
    const int resume = state.drawn ? ctx.resume_flag : 0;
    if (resume == 0) {
        if (adjust) adjust(ctx, state);
        draw_parameter_screen(ctx.ui, screen.menu_name, screen.title);
        state.drawn = true;
    }

    // The records edit the table itself; the copy only tells what changed.
    std::array<int16_t, MAX_PARAMETER_ROWS> before{};
    for (int r = 0; r < count; ++r) {
        state.records[r].value = values[r];
        if (r < static_cast<int>(defaults.size())) state.records[r].default_value = defaults[r];
        before[r] = values[r];
    }
    const ParameterList list{.records = state.records.data(),
                             .labels = state.labels.data(),
                             .count = count,
                             .lines = screen.lines,
                             .topic_base = screen.topic_base,
                             .fixed_topic = screen.fixed_topic,
                             .divider_column = PARAMETER_DIVIDER_COLUMN};
    const ScreenResult k = run_parameter_list(ctx.ui, list, state.cursor, resume);

    bool changed = false;
    for (int r = 0; r < count; ++r) {
        values[r] = state.records[r].value;
        changed = changed || values[r] != before[r];
    }
    if (changed) ctx.changes.mark(screen.modified_flag);
    return k;
}

}  // namespace velda
