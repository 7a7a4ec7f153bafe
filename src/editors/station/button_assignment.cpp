// " BUTTON ASSIGNMENT ": the 48 buttons of one station in two panels of 12.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/station/button_features.h"
#include "editors/station/padded_texts.h"
#include "editors/station/station_field.h"
#include "editors/station/station_frame.h"
#include "editors/station/station_screens.h"
#include "editors/station/station_session.h"
#include "texts/report_texts.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

// FEATURE_COLUMN to VALUE_WIDTH below are left-panel positions; a button in the right panel adds
// PANEL_STEP to each column.
constexpr int LABEL_COLUMN = 8, FIELD_COLUMN = 26, FIELD_ROW = 6;
constexpr int BUTTONS = BUTTONS_PER_STATION;
constexpr int PANEL_STEP = 35;  // columns from the left panel to the right one
constexpr int NUMBER_COLUMN = 8, FEATURE_COLUMN = 13, VALUE_COLUMN = 34, VALUE_WIDTH = 5;
constexpr int BOX_LEFT = 5, BOX_MIDDLE = 40, BOX_RIGHT = 75;
constexpr int HELP_FEATURE = 174, HELP_VALUE = 175;
constexpr int DUPLICATE_MS = 3500;

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN, key::F1,
                           key::F2, key::F3,   key::F5,   key::F6,    key::F10,  0};

// Runs the screen one key at a time through step(), which hands the key either to the station
// field or to the current button. Edits go straight into ctx.db with no working copy, while `s`
// keeps the station, the current button, the view and which half of the button is being edited.
struct ButtonsScreen {
    EditorContext& ctx;
    ButtonAssignmentState& s;
    const StationIndex& ix;
    StationSession session;

    UiContext& ui() { return ctx.ui; }
    // Needs a chosen station: a negative port would index outside the table, so the callers test
    // the port or run only in button mode.
    std::array<Button, BUTTONS>& buttons() {
        return ctx.db.buttons.buttons[static_cast<size_t>(s.station.port)];
    }
    std::span<const CodeSlot> group_codes() const { return ctx.db.numbering.station_group_codes; }

    // Valid only for a button in view, from s.top up to s.top + PANEL_ITEMS. With the view at 12,
    // button index 30 is offset 18: 18 % 12 = 6 gives the seventh row, and 18 / 12 = 1 in shift_of
    // gives the right panel, 35 columns over.
    int row_of(int b) const { return (b - s.top) % PANEL_ROWS + PANEL_FIRST_ROW; }
    int shift_of(int b) const { return (b - s.top) / PANEL_ROWS % 2 * PANEL_STEP; }

    // Draws number, feature and value, with the edit colour on the half being edited. Passing
    // current = false wipes the highlight, so it must be called for the old button before s.button
    // changes.
    void draw_button(int b, bool current) {
        const Button& button = buttons()[static_cast<size_t>(b)];
        const int row = row_of(b), shift = shift_of(b);
        char number[12];
        std::snprintf(number, sizeof number, "%02d", b + 1);
        set_colour(ui(), COLOUR_WORK);
        put_at(ui(), NUMBER_COLUMN + shift, row, number);
        const bool on_feature = current && !s.value_column;
        set_colour(ui(), on_feature ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui(), FEATURE_COLUMN - 1 + shift, row, on_feature ? "(" : " ");
        std::string name = feature_name(button.feature);
        // Padding to the full width overwrites a longer name left from before. The name and
        // closing bracket follow the cursor on from the opening bracket, one column before
        // FEATURE_COLUMN.
        name.resize(17, ' ');
        ui().con.put_text(name);
        ui().con.put_char(on_feature ? ')' : ' ');
        std::string value = shown_button_value(ix, group_codes(), button);
        value.resize(VALUE_WIDTH, ' ');
        set_colour(ui(), current && s.value_column ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui(), VALUE_COLUMN + shift, row, value);
    }

    void draw_buttons() {
        for (int b = s.top; b < s.top + PANEL_ITEMS; ++b) draw_button(b, false);
    }

    void draw_all() {
        full_screen_window(ui());
        draw_station_screen(ui(), text::STATION_MENU_NAME, text::BUTTON_ASSIGNMENT_TITLE,
                            text::BUTTON_ASSIGNMENT_KEYS, LABEL_COLUMN);
        draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
        draw_panel_box(ui(), BOX_LEFT, BOX_MIDDLE, BOX_RIGHT);
        set_colour(ui(), COLOUR_WORK);
        for (int shift : {0, PANEL_STEP}) {
            put_at(ui(), 7 + shift, 8, text::BUTT_HEADING);
            put_at(ui(), 19 + shift, 8, text::FEATURE_HEADING);
            put_at(ui(), 33 + shift, 8, text::LINE_HEADING);
        }
        full_screen_window(ui());
        // Before a station is chosen the panels stay empty, since there is no table row to read.
        if (s.station.port >= 0) draw_buttons();
    }

    // The first pair of buttons with the same feature and value, skipping empty,
    // LOOP_KEY and POOL buttons; false (after the message) when there is one.
    bool no_duplicates() {
        if (s.station.port < 0) return true;
        const auto& b = buttons();
        // Only the feature decides this, so emptied buttons are skipped whatever value they hold.
        auto skipped = [](const Button& x) {
            return x.feature == BUTTON_EMPTY || x.feature == feature::LOOP_KEY || x.feature == feature::POOL;
        };
        for (int i = 0; i < BUTTONS; ++i) {
            if (skipped(b[static_cast<size_t>(i)])) continue;
            // Starting at i + 1 compares each pair once. Feature and value must both match: two
            // DSS buttons for different ports pass, two for the same port do not.
            for (int j = i + 1; j < BUTTONS; ++j) {
                if (skipped(b[static_cast<size_t>(j)]) ||
                    b[static_cast<size_t>(i)] != b[static_cast<size_t>(j)])
                    continue;
                char pair[24];
                // The message counts buttons from 1, as the panels do.
                std::snprintf(pair, sizeof pair, text::DUPLICATED_PAIR, i + 1, j + 1);
                show_error(ui(), std::string(text::DUPLICATED_BUTTON) + pair, 3, DUPLICATE_MS, 1);
                full_screen_window(ui());
                return false;
            }
        }
        return true;
    }

    // Redraws the panels only when the view moved; the new current button gets its highlight at
    // the start of the next button_mode_key.
    void scroll_to(int button, int top) {
        const int was = s.top;
        s.button = button;
        s.top = top;
        if (s.top != was) draw_buttons();
    }

    // Moves the cursor for an arrow key. The highlight is taken off first, while s.button and
    // s.top still point at the old place.
    void move(int k) {
        draw_button(s.button, false);
        if (k == key::RIGHT) {
            // From the value column 12 on, to the feature column.
            if (!s.value_column) {
                // From the feature half, Right never changes button: it enters the value, or stays
                // put when feature_value_on_right refuses the feature.
                s.value_column = feature_value_on_right(buttons()[static_cast<size_t>(s.button)].feature);
                return;
            }
            s.value_column = false;
            // From index 35 on, 12 further would reach or pass the last button, so the cursor goes
            // to index 47 with the last two panels in view.
            if (s.button >= 35) return scroll_to(BUTTONS - 1, BUTTONS - PANEL_ITEMS);
            // The view follows by one panel only when the target lies below it. From index 20 with
            // top 0 the target is 32, past the 24 shown, so top becomes 12; from index 5 the
            // target 17 is already in view.
            const int to = s.button + PANEL_ROWS;
            return scroll_to(
                to, to >= s.top + PANEL_ITEMS ? std::min(s.top + PANEL_ROWS, BUTTONS - PANEL_ITEMS) : s.top);
        }
        // Left from the value returns to the same button's feature; only from the feature half
        // does it go on to move_in_panels.
        if (k == key::LEFT && s.value_column) {
            s.value_column = false;
            return;
        }
        if (move_in_panels(k, s.button, s.top, BUTTONS)) draw_buttons();
        // Up and Down keep the cursor in the value half, except on arriving at an ADM_LOOP_KEY
        // button.
        if ((k == key::UP || k == key::DOWN) &&
            buttons()[static_cast<size_t>(s.button)].feature == feature::ADM_LOOP_KEY)
            s.value_column = false;
    }

    void shown_station() {
        draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
        draw_buttons();
    }

    // F3, F5, F6, F10, PgUp, PgDn, after the duplicate check; true when leaving.
    bool common_key(int k, ScreenResult& result) {
        // The duplicate check runs just for these keys, and a duplicate swallows the key, so the
        // station can be neither changed nor left until the pair is resolved.
        const bool station_key_code =
            k == key::F3 || k == key::F5 || k == key::F6 || k == key::F10 || k == key::PGUP || k == key::PGDN;
        if (!station_key_code || !no_duplicates()) return false;
        const StationKey::Action a = session.handle(k, StationCopy::buttons, DssCheck::off, result);
        if (a == StationKey::move) shown_station();
        return a == StationKey::leave;
    }

    bool station_mode_key(ScreenResult& result) {
        const StationSession::FieldKey f = session.station_field(FIELD_COLUMN, FIELD_ROW, STATION_FIELD_KEYS);
        if (f.what == StationSession::FieldKey::picked) {
            // Another station starts at its first button, whereas going back without picking keeps
            // the old position.
            s.button = 0;
            s.top = 0;
            s.value_column = false;
            shown_station();
        }
        if (f.what == StationSession::FieldKey::picked || f.what == StationSession::FieldKey::back)
            s.station_mode = false;
        return f.what == StationSession::FieldKey::other && common_key(f.key, result);
    }

    // Edits the half the cursor is on. Returns 0 when the key is fully dealt with and the same
    // button is to be edited again, otherwise a key for button_mode_key to act on; an accepted
    // entry returns DOWN so that the cursor moves on.
    int edit_current(Button& button) {
        const int row = row_of(s.button), shift = shift_of(s.button);
        if (!s.value_column) {
            // The editor works on a copy, so leaving with another key than Enter does not touch
            // the button.
            int16_t code = button.feature;
            const int k = edit_choice(ui(), row, FEATURE_COLUMN + shift, code, feature::FIRST_CHOSEN,
                                      feature::LAST_CHOSEN, 17, button_feature_texts().data(), ALLOWED);
            if (k != key::ENTER) return k;
            button.feature = code;
            // A feature with a value goes straight on to the value half of the same button; the
            // others have their value cleared and move down.
            if (feature_takes_value(code)) {
                s.value_column = true;
                return 0;
            }
            button.value = NONE_VALUE;
            return key::DOWN;
        }
        const std::string shown = shown_button_value(ix, group_codes(), button);
        // The editor takes a number, so an empty value and the all-zones word both start as -1, a
        // blank field.
        int16_t typed = shown.empty() || shown == text::BUTTON_ALL_ZONES
                            ? int16_t{-1}
                            : static_cast<int16_t>(std::stoi(shown));
        show_edit_buffer(ui(), row, VALUE_COLUMN + shift, shown == text::BUTTON_ALL_ZONES ? "" : shown,
                         VALUE_WIDTH - 1);
        const int k = edit_number(ui(), row, VALUE_COLUMN + shift, typed, 4, ALLOWED);
        if (k != key::ENTER) return k;
        const int stored = stored_button_value(ix, group_codes(), button.feature, typed);
        // A refused number leaves the stored value as it was, and returning 0 keeps the cursor in
        // the value half.
        if (stored == -2) {
            error_out_of_range(ui());
            full_screen_window(ui());
            return 0;
        }
        button.value = static_cast<int16_t>(stored);
        s.value_column = false;
        return key::DOWN;
    }

    bool button_mode_key(ScreenResult& result) {
        draw_button(s.button, true);
        // A reference into the database: what edit_current and F2 assign is stored at once.
        Button& button = buttons()[static_cast<size_t>(s.button)];
        const int k = edit_current(button);
        if (k == 0) return false;
        if (k == key::UP || k == key::DOWN || k == key::LEFT || k == key::RIGHT) {
            move(k);
        } else if (k == key::TAB) {
            // Tab to the station field is held back by duplicates too, because another station can
            // be picked there.
            if (no_duplicates()) {
                draw_button(s.button, false);
                s.station_mode = true;
            }
        } else if (k == key::F2) {
            button = Button{BUTTON_EMPTY, NONE_VALUE};
            s.value_column = false;
        } else if (k == key::F1) {
            // The topic depends on the half the cursor is on.
            ui().show_help(s.value_column ? HELP_VALUE : HELP_FEATURE);
            full_screen_window(ui());
        } else {
            return common_key(k, result);
        }
        return false;
    }

    bool step(ScreenResult& result) {
        // Tested on each step, so button mode is never entered without a station, even after
        // backing out of the station field.
        if (s.station.port < 0) s.station_mode = true;
        return s.station_mode ? station_mode_key(result) : button_mode_key(result);
    }
};

}  // namespace

// The state belongs to ctx, not to this call, so the station and the cursor outlast the screen.
ScreenResult button_assignment_screen(EditorContext& ctx) {
    return run_station_screen<ButtonsScreen>(ctx, ctx.state.station.buttons);
}

}  // namespace velda
