/*
 * Shows one station's speed dial entries in a ruled box and lets the user walk them without
 * changing them. SpeedView takes one key per call of step, which works in one of two modes: the
 * station-number field, or the list with its highlighted field. Keys that neither mode uses itself
 * go on to common_key, and from there to the StationSession, which decides about moving to another
 * station or leaving. Both modes share the state s, whose port, entry, top and field decide what
 * is drawn, so a change to them must be followed by the matching draw call.
 */
#include "editors/tables/station_speed.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/station/station_field.h"
#include "editors/station/station_frame.h"
#include "editors/station/station_session.h"
#include "texts/station_texts.h"
#include "texts/tables_texts.h"
#include "ui/box_chars.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int LABEL_COLUMN = 9, FIELD_COLUMN = 25, FIELD_ROW = 6;
constexpr int BOX_LEFT = 9, BOX_TOP = 7, BOX_RIGHT = 65, BOX_BOTTOM = 20, HEADING_LINE = 9;
constexpr int FIRST_ROW = 10, ROWS = 10;
constexpr int ENTRIES = STATION_SPEED_ENTRIES;
// The rules stand in the gaps between the fields: the number fills columns 20 to 44 with a rule at
// 46, and the name fills 48 to 64, which ends right before the border at 65.
constexpr int COLUMN_LINES[] = {13, 18, 46};
// The entry number, then the three fields Enter steps through.
constexpr int BIN_COLUMN = 10;
constexpr struct { int column, width; } FIELDS[3] = {{14, 2}, {20, 25}, {48, 17}};
constexpr int HELP_TOPIC = 209;

constexpr int LIST_KEYS[] = {key::UP, key::DOWN, key::F1,   key::F3,   key::F5,
                             key::F6, key::F10,  key::PGUP, key::PGDN, 0};

// There is no constructor and three members are references, so the view is built by listing its
// members in this order; reordering them breaks that.
struct SpeedView {
    EditorContext& ctx;
    StationSpeedState& s;
    const StationIndex& ix;
    StationSession session;

    UiContext& ui() { return ctx.ui; }

    // Needs a chosen station: a port of -1 cast to size_t would index far outside the tables.
    // Number and name are not stored with the entry but reached through its record index into a
    // shared pool.
    std::string field_text(int e, int field) const {
        const size_t p = static_cast<size_t>(s.station.port), i = static_cast<size_t>(e);
        const StationSpeedDial& t = ctx.db.station_speed;
        if (field == 0) {
            // Both 0 and 255 stand for no CO line and show as blank.
            const int line = t.co_line[p][i];
            return line == 0 || line == 255 ? "" : std::to_string(line);
        }
        const int record = t.entries[p][i].record;
        // An entry without a record, or with an index beyond the pool, shows blank instead of
        // reading outside the pool.
        if (record < 0 || record >= STATION_SPEED_POOL) return "";
        const StationSpeedRecord& r = t.pool[static_cast<size_t>(record)];
        return std::string(field == 1 ? slot_text(r.number) : slot_text(r.name));
    }

    // The entry must be in view, as the row is counted from top: with top 4, entry 7 lands on row
    // 13.
    void draw_entry(int e, bool current) {
        const int row = FIRST_ROW + e - s.top;
        char bin[12];
        std::snprintf(bin, sizeof bin, "%02d", e);
        set_colour(ui(), COLOUR_WORK);
        put_at(ui(), BIN_COLUMN, row, bin);
        for (int f = 0; f < 3; ++f) {
            std::string text = field_text(e, f);
            // Padding to the full width wipes what a longer text left there; a text that is too
            // long is cut before it reaches the next rule.
            text.resize(static_cast<size_t>(FIELDS[f].width), ' ');
            set_colour(ui(), current && !s.station_mode && f == s.field ? COLOUR_EDIT : COLOUR_WORK);
            put_at(ui(), FIELDS[f].column, row, text);
        }
    }

    void draw_entries() {
        for (int e = s.top; e < s.top + ROWS; ++e) draw_entry(e, e == s.entry);
    }

    void draw_box() {
        set_colour(ui(), COLOUR_WORK);
        draw_box_plain(ui(), BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, true);
        draw_hline(ui(), BOX_LEFT + 1, HEADING_LINE, BOX_RIGHT - 1, box::LIGHT_H);
        auto at = [&](int x, int y, uint8_t ch) {
            ui().con.gotoxy(x, y);
            ui().con.put_char(ch);
        };
        at(BOX_LEFT, HEADING_LINE, box::DOUBLE_V_LIGHT_RIGHT);
        at(BOX_RIGHT, HEADING_LINE, box::DOUBLE_V_LIGHT_LEFT);
        // Each rule runs straight through the heading line, so the crossing and the two border
        // joints are put on top of it afterwards.
        for (int x : COLUMN_LINES) {
            draw_vline(ui(), x, BOX_TOP + 1, BOX_BOTTOM - 1, box::LIGHT_V);
            at(x, BOX_TOP, box::DOUBLE_H_DOWN_LIGHT);
            at(x, HEADING_LINE, box::LIGHT_CROSS);
            at(x, BOX_BOTTOM, box::DOUBLE_H_UP_LIGHT);
        }
        put_at(ui(), 10, 8, text::SPEED_BIN_HEADING);
        put_at(ui(), 15, 8, text::SPEED_CO_HEADING);
        put_at(ui(), 21, 8, text::SPEED_NUMBER_HEADING);
        put_at(ui(), 48, 8, text::SPEED_NAME_HEADING);
    }

    void draw_all() {
        full_screen_window(ui());
        draw_station_screen(ui(), text::TABLES_MENU_NAME, text::STATION_SPEED_TITLE, text::STATION_SPEED_KEYS,
                            LABEL_COLUMN);
        draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
        draw_box();
        // Before a station is chosen the box stays empty, since field_text cannot work without a
        // port.
        if (s.station.port >= 0) draw_entries();
    }

    // A step past either end is ignored. Otherwise top shifts just far enough to keep the entry in
    // view: going from entry 9 to 10 with top 0 clamps top to 1, and going up from 5 to 4 with top
    // 5 gives 4. All rows are redrawn because the list may have scrolled.
    void move(int step) {
        const int to = s.entry + step;
        if (to < 0 || to >= ENTRIES) return;
        s.entry = to;
        s.top = std::clamp(s.top, s.entry - ROWS + 1, s.entry);
        draw_entries();
    }

    // F3, F5, F6, F10, PgUp, PgDn in both modes; true when the view leaves.
    bool common_key(int k, ScreenResult& result) {
        if (k == key::F3) {
            draw_all();
            return false;
        }
        if (k == key::F1) {
            ui().show_help(HELP_TOPIC);
            full_screen_window(ui());
            return false;
        }
        const StationKey::Action a = session.handle(k, std::nullopt, DssCheck::moves, result);
        // After a change of station, entry and top are left as they are here, so the same rows of
        // the new station come up.
        if (a == StationKey::move) {
            draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
            draw_entries();
        }
        if (a == StationKey::not_mine) beep_error(ui());
        return a == StationKey::leave;
    }

    bool step(ScreenResult& result) {
        // The list has nothing to show without a station, so the field keeps the cursor until
        // there is one.
        if (s.station.port < 0) s.station_mode = true;
        int k;
        if (s.station_mode) {
            const StationSession::FieldKey f = session.station_field(FIELD_COLUMN, FIELD_ROW, STATION_FIELD_KEYS);
            if (f.what == StationSession::FieldKey::picked)
                draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
            if (f.what == StationSession::FieldKey::picked || f.what == StationSession::FieldKey::back) {
                s.station_mode = false;
                draw_entries();
            }
            // A key the field does not deal with falls through to common_key, just as one from the
            // list does.
            if (f.what != StationSession::FieldKey::other) return false;
            k = f.key;
        } else {
            k = read_command_key(ui(), LIST_KEYS);
            if (k == key::UP || k == key::DOWN) {
                s.field = 0;
                move(k == key::UP ? -1 : 1);
                return false;
            }
            if (k == key::ENTER) {
                // Enter goes through fields 0, 1 and 2 and then to field 0 of the next entry. On
                // field 2 of the last entry nothing advances. A field of 0 after this step can
                // therefore only mean that the entry is finished, which is what the test below
                // relies on.
                if (s.field < 2)
                    ++s.field;
                else if (s.entry < ENTRIES - 1)
                    s.field = 0;
                if (s.field == 0)
                    move(1);
                else
                    draw_entry(s.entry, true);
                return false;
            }
            if (k == key::TAB) {
                s.station_mode = true;
                // The highlight is taken off the list while the cursor is in the station field.
                draw_entry(s.entry, false);
                return false;
            }
        }
        return common_key(k, result);
    }
};

}  // namespace

ScreenResult station_speed_screen(EditorContext& ctx) {
    return run_station_screen<SpeedView>(ctx, ctx.state.station.speed);
}

}  // namespace velda
