/*
 * Runs a parameter list over one table and notes whether anything in it changed. Row constants are
 * copied once into the caller's state; each run then loads the table's values into those records,
 * hands them to run_parameter_list, writes the numbers back and marks the change flag if start and
 * end differ. Records, labels and cursor stay in the state between runs, while the hook data and
 * the comparison copies last for one call. Number rows and digit-string rows take their places
 * from separate spans, each used up in row order.
 */
#include "editors/shapes/parameter_screen.h"

#include <algorithm>
#include <array>
#include <string>

namespace velda {

namespace {

// Done once per state. Later runs keep what `adjust` or the store hook changed in the records, so
// screens with different rows need separate states.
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
                                           .choice_texts = row.choice_texts,
                                           .text_class = row.text_class};
        state.labels[r] = row.label;
    }
    state.prepared = true;
}

// Carries the arguments of the screen's hook through the list's void pointer. It lives on the
// stack of run_parameter_screen and is valid just while the list runs.
struct StoreHook {
    EditorContext& ctx;
    ParameterScreenState& state;
    const ParameterScreen& screen;
};

void call_store_hook(void* data, int row) {
    auto* h = static_cast<StoreHook*>(data);
    h->screen.on_store(h->ctx, h->state, row);
}

}  // namespace

ScreenResult run_parameter_screen(EditorContext& ctx, ParameterScreenState& state,
                                  const ParameterScreen& screen, std::span<int16_t> values,
                                  std::span<const int16_t> defaults,
                                  void (*adjust)(EditorContext&, ParameterScreenState&)) {
    return run_parameter_screen(ctx, state, screen, ParameterTable{.values = values, .defaults = defaults}, adjust);
}

ScreenResult run_parameter_screen(EditorContext& ctx, ParameterScreenState& state,
                                  const ParameterScreen& screen, const ParameterTable& table,
                                  void (*adjust)(EditorContext&, ParameterScreenState&)) {
    // Rows past the end of their kind's span are not shown.
    int count = 0;
    // The list ends at the first row without a place in its span, even if later rows of the other
    // kind have one: number, text, number over one value and one text gives a count of 2.
    for (int values = 0, texts = 0; count < std::min(static_cast<int>(screen.rows.size()), MAX_PARAMETER_ROWS);
         ++count) {
        int& used = screen.rows[count].kind == PARAMETER_DIGIT_STRING ? texts : values;
        const auto have = screen.rows[count].kind == PARAMETER_DIGIT_STRING ? table.texts.size() : table.values.size();
        if (static_cast<size_t>(used) >= have) break;
        ++used;
    }
    if (count <= 0) return ScreenResult::unavailable;
    if (!state.prepared) prepare_rows(state, screen);
    // A screen resumed before it was ever shown is drawn as a fresh one.
    const int resume = state.drawn ? ctx.resume_flag : 0;
    if (resume == 0) {
        // The records may still carry an earlier adjustment, so `adjust` has to set the normal
        // case as well as the exceptions.
        if (adjust) adjust(ctx, state);
        draw_parameter_screen(ctx.ui, screen.menu_name, screen.title);
        state.drawn = true;
    }

    // The records edit the table itself; the copy only tells what changed.
    std::array<int16_t, MAX_PARAMETER_ROWS> before{};
    std::array<std::string, MAX_PARAMETER_ROWS> texts_before{};
    // Digit strings are edited in the table's own buffers, but numbers are copies that reach
    // table.values only after the run, so a store hook finds the current ones in state.records. A
    // record must stay text or number as in screen.rows, or the indices no longer match the count
    // above.
    for (int r = 0, v = 0, t = 0; r < count; ++r) {
        ParameterRecord& rec = state.records[r];
        if (rec.kind == PARAMETER_DIGIT_STRING) {
            rec.value = static_cast<int16_t>(r);
            rec.text = table.texts[static_cast<size_t>(t)];
            rec.default_text =
                static_cast<size_t>(t) < table.default_texts.size() ? table.default_texts[static_cast<size_t>(t)] : nullptr;
            texts_before[r] = std::string(rec.text, static_cast<size_t>(rec.width) + 1);
            ++t;
        } else {
            rec.value = table.values[static_cast<size_t>(v)];
            // This replaces a default set by prepare_rows or `adjust`; rows past the end of
            // `defaults` keep theirs.
            if (static_cast<size_t>(v) < table.defaults.size()) rec.default_value = table.defaults[static_cast<size_t>(v)];
            before[r] = rec.value;
            ++v;
        }
    }
    StoreHook hook{ctx, state, screen};
    const ParameterList list{.records = state.records.data(),
                             .labels = state.labels.data(),
                             .count = count,
                             .lines = screen.lines,
                             .topic_base = screen.topic_base,
                             .fixed_topic = screen.fixed_topic,
                             .divider_column = PARAMETER_DIVIDER_COLUMN,
                             .style = screen.style,
                             .stations = &current_station_index(ctx),
                             .on_store = screen.on_store ? call_store_hook : nullptr,
                             .store_data = &hook};
    const ScreenResult k = run_parameter_list(ctx.ui, list, state.cursor, resume);

    bool changed = false;
    for (int r = 0, v = 0; r < count; ++r) {
        const ParameterRecord& rec = state.records[r];
        if (rec.kind == PARAMETER_DIGIT_STRING) {
            changed = changed || texts_before[r] != std::string(rec.text, static_cast<size_t>(rec.width) + 1);
        } else {
            // `v` advances on number rows only, as it did while loading, so each value returns to
            // its own place.
            table.values[static_cast<size_t>(v++)] = rec.value;
            changed = changed || rec.value != before[r];
        }
    }
    // Start and end are compared, so a value changed and then put back marks nothing.
    if (changed) ctx.changes.mark(screen.modified_flag);
    return k;
}

}  // namespace velda
