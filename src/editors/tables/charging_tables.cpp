/*
 * Runs the tab bar over the six charging editors: Left and Right choose a tab, Enter or Tab opens
 * its editor, and the editor's result decides whether the bar goes on or the screen ends. The
 * chosen tab lives in the charging state, so a resumed screen opens where it was left.
 */
#include "editors/tables/charging_tables.h"

#include "editors/tables/charging_editors.h"
#include "texts/charging_texts.h"
#include "texts/tables_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int KOREA = 8;
constexpr int TAB_ROW = 4, FIRST_TAB_X = 4, TAB_STEP = 12, TABS = 6, HELP_TOPIC = 194;
constexpr int ALLOWED[] = {key::LEFT, key::RIGHT, key::PGUP, key::PGDN, key::F1, key::F10, 0};
// Indexed by tab number, so the order must match CHARGING_TABS.
constexpr EditorScreen EDITORS[TABS] = {holiday_editor,  dom_fee_editor,  isd_fee_editor,
                                        dom_code_editor, isd_code_editor, discount_editor};

void draw_tabs(UiContext& ui, int selected, bool active) {
    full_screen_window(ui);
    for (int t = 0; t < TABS; ++t) {
        set_colour(ui, t == selected ? (active ? COLOUR_EDIT : COLOUR_SUBTITLE) : COLOUR_WORK);
        put_at(ui, FIRST_TAB_X + t * TAB_STEP, TAB_ROW, text::CHARGING_TABS[t]);
    }
    set_colour(ui, COLOUR_WORK);
}

void draw_frame(UiContext& ui, int selected) {
    show_bottom_text(ui, text::CHARGING_KEYS);
    draw_screen_frame(ui);
    draw_screen_title(ui, text::TABLES_MENU_NAME);
    draw_tabs(ui, selected, true);
}

}  // namespace

ScreenResult charging_tables_screen(EditorContext& ctx) {
    if (ctx.config.nation_code != KOREA) return ScreenResult::unavailable;
    UiContext& ui = ctx.ui;
    ChargingState& s = ctx.state.tables.charging;
    // Anything but the resume of a screen already drawn starts from a fresh state.
    if (!s.drawn || ctx.resume_flag != 1) s = ChargingState{};
    s.drawn = true;
    draw_frame(ui, s.tab);
    for (;;) {
        draw_tabs(ui, s.tab, true);
        ui.con.gotoxy(FIRST_TAB_X + s.tab * TAB_STEP, TAB_ROW);
        const int k = read_command_key(ui, ALLOWED);
        switch (k) {
        // TABS is added first so that tab 0 wraps to (0 + 5) % 6 = 5 instead of going negative.
        case key::LEFT: s.tab = (s.tab + TABS - 1) % TABS; continue;
        case key::RIGHT: s.tab = (s.tab + 1) % TABS; continue;
        case key::F1:
            ui.show_help(HELP_TOPIC);
            draw_frame(ui, s.tab);
            continue;
        case key::ENTER:
        case key::TAB: {
            draw_tabs(ui, s.tab, false);
            // Copied to compare afterwards: only a net difference marks the tables, and that is
            // done before the result is looked at, so leaving by F10 marks them too.
            const ChargingTables before = ctx.db.charging;
            const ScreenResult r = EDITORS[s.tab](ctx);
            if (ctx.db.charging != before) ctx.changes.mark(MOD_CHARGING);
            show_bottom_text(ui, text::CHARGING_KEYS);
            if (r != leave_with(key::TAB)) return r;
            continue;
        }
        default: break;
        }
        if (screen_exit_test(ui, k) == 1) return leave_with(k);
    }
}

}  // namespace velda
