// " STATION ATTRIBUTES ": the 40 attributes of one station in two panels of 12.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/station/button_features.h"
#include "editors/station/list_replace.h"
#include "editors/station/station_attribute_table.h"
#include "editors/station/station_field.h"
#include "editors/station/station_frame.h"
#include "editors/station/station_screens.h"
#include "editors/station/station_session.h"
#include "texts/co_texts.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"
#include "ui/field_display.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int LABEL_COLUMN = 10, FIELD_COLUMN = 27, FIELD_ROW = 6;
constexpr int ATTRIBUTES = STATION_ATTR_FIELDS, VISIBLE = PANEL_ITEMS, FIRST_ROW = PANEL_FIRST_ROW;
constexpr int PANEL_STEP = 32;  // columns from the left panel to the right one
// The two panels share the middle line: 7 + 32 = 39 and 39 + 32 = 71. These columns and PANEL_STEP
// have to change together.
constexpr int BOX_LEFT = 7, BOX_MIDDLE = 39, BOX_RIGHT = 71;
// A value's room: from the choice's "(" to the panel's line.
constexpr int VALUE_FROM = 29, VALUE_ROOM = BOX_MIDDLE - VALUE_FROM;
// The prompt area is 65 - 41 + 1 = 25 columns wide. A plain range starts at column 51 inside it,
// the port prompt at its left edge.
constexpr int PROMPT_FROM = 41, PROMPT_TO = 65, RANGE_COLUMN = 51;
constexpr int HELP_FIRST_ATTRIBUTE = 128;

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN, key::F1,
                           key::F2, key::F3,   key::F4,   key::F5,    key::F6,   key::F10,  0};

// Each step handles one key, either in the station number field or on the current attribute, as
// s.station_mode says. Accepted values go straight into the customer database; the screen keeps no
// working copy of the station.
struct AttributesScreen {
    EditorContext& ctx;
    StationAttributesState& s;
    const StationIndex& ix;
    StationSession session;

    UiContext& ui() { return ctx.ui; }
    // Needs a port of 0 or more, since a negative one would become a huge index. step keeps to the
    // station field while no station is chosen, and draw_all then leaves the cells out.
    std::array<int16_t, ATTRIBUTES>& values() {
        return ctx.db.stations.station_attributes1[static_cast<size_t>(s.station.port)];
    }

    // Attributes run down the left panel and then down the right one. With top at 4 and 12 rows a
    // panel, attribute 18 is item 14: panel 14 / 12 = 1, and 14 % 12 = 2 rows below FIRST_ROW.
    int row_of(int a) const { return (a - s.top) % PANEL_ROWS + FIRST_ROW; }
    int panel_of(int a) const { return (a - s.top) / PANEL_ROWS % 2; }

    void message(const char* text) {
        // The window is set back to the full screen after the error because the drawing that
        // follows uses whole-screen columns and rows.
        show_error(ui(), text, 3, 2000, 1);
        full_screen_window(ui());
    }

    // Blanks the area before looking at the kind, so the prompt of the attribute left behind also
    // goes when the new one has no range to show.
    void draw_range_prompt(int a) {
        set_colour(ui(), COLOUR_WORK);
        put_at(ui(), PROMPT_FROM, FIELD_ROW, std::string(PROMPT_TO - PROMPT_FROM + 1, ' '));
        const AttributeDescriptor& d = STATION_ATTRIBUTE_DESCRIPTORS[a];
        if (d.kind != FIELD_DIGIT && d.kind != FIELD_NUMBER) return;
        char line[32];
        int low = d.min_value, high = d.max_value;
        // The table's 0..191 is only the outer range of this attribute. The prompt follows the
        // present Idle Line Select instead, so selection 1 shows 1 to 96.
        if (a == SA_IDLE_LINE_MOD) {
            const IdleLineRange r = idle_line_mod_range(values()[SA_IDLE_LINE_SELECT]);
            if (values()[SA_IDLE_LINE_SELECT] == IDLE_STATION) {
                std::snprintf(line, sizeof line, text::ENTER_PORT_NO, r.low, r.high);
                set_colour(ui(), COLOUR_EDIT);
                put_at(ui(), PROMPT_FROM, FIELD_ROW, line);
                return;
            }
            low = r.low;
            high = r.high;
        }
        std::snprintf(line, sizeof line, text::RANGE_PROMPT_FORMAT, text::RANGE_WORD, low, high);
        put_at(ui(), RANGE_COLUMN, FIELD_ROW, line);
    }

    // Text of a choice starts one column further left than the other kinds: 30 against 31 in the
    // left panel, 62 against 63 in the right. edit_field gets the same column, so drawing and
    // editing stay aligned.
    int value_column(int a) const {
        const int base = STATION_ATTRIBUTE_DESCRIPTORS[a].kind == FIELD_CHOICE ? 30 : 31;
        return base + panel_of(a) * PANEL_STEP;
    }

    void draw_cell(int a, bool current) {
        const AttributeDescriptor& d = STATION_ATTRIBUTE_DESCRIPTORS[a];
        const int row = row_of(a), offset = current ? 1 : 0, column = value_column(a);
        // A reference and not a copy: the station case below writes NONE_VALUE through it, so
        // drawing a cell can change the database.
        int16_t& v = values()[static_cast<size_t>(a)];
        // Scrolling brings values of other kinds and widths onto this row.
        set_colour(ui(), COLOUR_WORK);
        put_at(ui(), VALUE_FROM + panel_of(a) * PANEL_STEP, row, std::string(VALUE_ROOM, ' '));
        // Relies on the highlighted colour being numbered one above COLOUR_WORK; the same offset
        // is passed on to the choice and digit drawing.
        set_colour(ui(), COLOUR_WORK + offset);
        put_at(ui(), 9 + panel_of(a) * PANEL_STEP, row, attribute_label(a));
        switch (d.kind) {
            case FIELD_CHOICE: {
                // A stored value outside the choices is passed on as -1, so it is never used as an
                // index into the value texts, and it is not marked as current.
                const bool shown = v >= d.min_value && v <= d.max_value;
                show_choice(ui(), row, column, shown ? v : -1, d.width, shown_choices(a), offset,
                            current && shown);
                break;
            }
            case FIELD_DIGIT:
                ui().con.gotoxy(column - 1, row);
                show_digit(ui(), v, offset);
                break;
            case FIELD_STATION: {
                // A reference to a station that lost its number is dropped.
                if (v >= 0 && v < STATION_PORTS && number_of_port(ix, v) < 0) v = NONE_VALUE;
                std::string number = v >= 0 && v < STATION_PORTS ? number_text_of_port(ix, v) : "";
                number.resize(4, ' ');
                put_at(ui(), column, row, number);
                break;
            }
            default: show_number_at(ui(), v, column, row, d.width); break;
        }
        if (current) draw_range_prompt(a);
    }

    void draw_cells() {
        // There is no stop at the last attribute, so s.top must leave a full screen of them after
        // it: with 24 visible out of 40, at most 16.
        for (int a = s.top; a < s.top + VISIBLE; ++a) draw_cell(a, false);
    }

    void draw_all() {
        full_screen_window(ui());
        draw_station_screen(ui(), text::STATION_MENU_NAME, text::STATION_ATTRIBUTES_TITLE,
                            text::STATION_ATTRIBUTES_KEYS, LABEL_COLUMN);
        draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
        draw_panel_box(ui(), BOX_LEFT, BOX_MIDDLE, BOX_RIGHT);
        set_colour(ui(), COLOUR_WORK);
        for (int panel = 0; panel < 2; ++panel) {
            put_at(ui(), 10 + panel * PANEL_STEP, 8, text::FUNCTION_NAME_HEADING);
            put_at(ui(), 31 + panel * PANEL_STEP, 8, text::ATTRIB_HEADING);
        }
        full_screen_window(ui());
        // Without a station only the frame, the empty number field and the headings appear,
        // because the cells need a valid port.
        if (s.station.port >= 0) draw_cells();
    }

    // The checks of Enter, in their order; true when the value was stored.
    bool accept(int a, int16_t v) {
        const AttributeDescriptor& d = STATION_ATTRIBUTE_DESCRIPTORS[a];
        auto& vals = values();
        // 255 stands for no value and gets past the range tests, except for Idle Line Mod while
        // the selection is a station.
        const bool any = v == 255;
        if (d.kind == FIELD_STATION) {
            if (!any && (v < 0 || v >= STATION_PORTS)) return message(text::OUT_OF_RANGE), false;
            // v is a port here and not a station number, so it can be compared directly with the
            // station's own port.
            if (v == s.station.port) return message(text::ASSIGNED_TO_MYSELF), false;
        }
        if (a == SA_STATION_ID) reset_buttons_for_type(ctx.db.buttons, s.station.port, v);
        // Clearing the association is allowed for every station type; naming a station needs a
        // type from 1 to 6.
        if (a == SA_DSS_ASS_STATION && !is_dss_map_type(vals[SA_STATION_ID]) && v != NONE_VALUE)
            return message(text::ONLY_DSS_MAP), false;
        if (a == SA_IDLE_LINE_MOD) {
            const IdleLineRange r = idle_line_mod_range(vals[SA_IDLE_LINE_SELECT]);
            const bool accepts_none = vals[SA_IDLE_LINE_SELECT] != IDLE_STATION;
            // Under selection 1 (1..96), 97 is refused and 255 accepted. Under selection 3
            // (0..191), 0 is accepted and 255 refused. With no valid selection r.any lets the
            // value through to the table's own range test below.
            if (!r.any && !(accepts_none && any) && (v < r.low || v > r.high))
                return message(text::OUT_OF_RANGE), false;
        }
        if (a == SA_IDLE_LINE_SELECT) {
            // Types above 7, other than 255, cannot take selection 0.
            if (is_slt_type(vals[SA_STATION_ID]) && v == IDLE_KEY)
                return message(text::SLT_NO_FLEX_KEY), false;
        } else if (!any && (v < d.min_value || v > d.max_value)) {
            return message(text::OUT_OF_RANGE), false;
        }
        vals[static_cast<size_t>(a)] = v;
        return true;
    }

    void move(int k) {
        // The cells are drawn again only when move_in_panels returns true. Otherwise the old cell
        // is already back in its normal colour and the next step highlights the new one.
        if (move_in_panels(k, s.attribute, s.top, ATTRIBUTES)) draw_cells();
    }

    // Run after a station is picked or stepped to. The list goes back to its start, so attribute
    // and top agree before the cells are drawn.
    void shown_station() {
        s.attribute = 0;
        s.top = 0;
        draw_station_field(ui(), FIELD_COLUMN, FIELD_ROW, ix, s.station.port);
        draw_cells();
    }

    // F3, F5, F6, F10, PgUp, PgDn in either mode; true when the screen leaves.
    bool common_key(int k, ScreenResult& result) {
        // DssCheck::all asks for the strictest test: in station_key it holds back the leaving keys
        // as well as F5 and F6 while a DSS map has no associated station.
        const StationKey::Action a = session.handle(k, StationCopy::attributes, DssCheck::all, result);
        if (a == StationKey::move) shown_station();
        return a == StationKey::leave;
    }

    bool station_mode_key(ScreenResult& result) {
        const StationSession::FieldKey f = session.station_field(FIELD_COLUMN, FIELD_ROW, STATION_FIELD_KEYS);
        if (f.what == StationSession::FieldKey::picked) shown_station();
        // Going back without picking also ends station mode, but step turns it on again if there
        // is still no station.
        if (f.what == StationSession::FieldKey::picked || f.what == StationSession::FieldKey::back)
            s.station_mode = false;
        return f.what == StationSession::FieldKey::other && common_key(f.key, result);
    }

    bool attribute_mode_key(ScreenResult& result) {
        const int a = s.attribute;
        const AttributeDescriptor& d = STATION_ATTRIBUTE_DESCRIPTORS[a];
        draw_cell(a, true);
        // Editing works on a copy. Only Enter passes it to accept, so a value typed and then left
        // with an arrow key or Tab is dropped.
        int16_t v = values()[static_cast<size_t>(a)];
        const int k = edit_field(ui(), row_of(a), value_column(a), v, d.kind, d.min_value, d.max_value,
                                 d.width, shown_choices(a), ALLOWED, &ix);
        // A refused value leaves the same attribute current; the next step draws and edits the
        // stored value again.
        if (k == key::ENTER && !accept(a, v)) return false;
        if (k == key::TAB) {
            // Drawn without highlight, so that no attribute looks current while the station field
            // has the input.
            draw_cell(a, false);
            s.station_mode = true;
            return false;
        }
        if (k == key::ENTER || k == key::UP || k == key::DOWN || k == key::LEFT || k == key::RIGHT) {
            draw_cell(a, false);
            // Enter moves too, once its value is stored.
            move(k);
        } else if (k == key::F2) {
            // The new value becomes visible in the next step, which draws the cell before editing
            // it.
            values()[static_cast<size_t>(a)] =
                ctx.config.default_columns.station_attributes1[static_cast<size_t>(a)];
        } else if (k == key::F1) {
            // Help pages follow attribute order: attribute 21 opens page 128 + 21 = 149.
            ui().show_help(HELP_FIRST_ATTRIBUTE + a);
            full_screen_window(ui());
        } else if (k == key::F4) {
            (void)list_and_replace(ctx, a, values()[static_cast<size_t>(a)]);
            // Drawn again whether or not a replacement was made, since the current station may be
            // among those that got the new value.
            draw_all();
        } else {
            return common_key(k, result);
        }
        return false;
    }

    bool step(ScreenResult& result) {
        // Tested before each key, so attribute mode never runs with a negative port.
        if (s.station.port < 0) s.station_mode = true;
        return s.station_mode ? station_mode_key(result) : attribute_mode_key(result);
    }
};

}  // namespace

// Position, scroll and mode live in the editor context, not in this call.
ScreenResult station_attributes_screen(EditorContext& ctx) {
    return run_station_screen<AttributesScreen>(ctx, ctx.state.station.attributes);
}

}  // namespace velda
