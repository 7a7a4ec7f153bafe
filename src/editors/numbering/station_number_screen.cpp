// STATION NUMBER: every port's station number in six columns of eleven, 66
// ports in view, edited in place.
#include <algorithm>
#include <cstdio>

#include "database/numbering_plan.h"
#include "editors/numbering/numbering_lookups.h"
#include "editors/numbering/numbering_screen_parts.h"
#include "editors/numbering/numbering_screens.h"
#include "texts/numbering_texts.h"
#include "ui/box_chars.h"
#include "ui/char_class.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int PORTS = 192;
constexpr int LAST_PORT = PORTS - 1;
constexpr int ROWS = 11, COLUMNS = 6, IN_VIEW = ROWS * COLUMNS;
// Since the top stays within 0 to 126, the view is always filled with 66 ports.
constexpr int LAST_TOP = PORTS - IN_VIEW;  // 126: the view that ends at port 191
constexpr int COLUMN_STEP = 12;
constexpr int GRID_LEFT = 5, GRID_TOP = 10, GRID_RIGHT = 75, GRID_BOTTOM = 20;
// Three digits of port number and two blanks come before the number, as draw_port formats them.
constexpr int NUMBER_OFFSET = 5;  // from the port column to the number's first character
constexpr int HELP_TOPIC = 186;

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN,
                           key::F1, key::F2,   key::F3,   key::F10,   0};

struct Cell {
    int column, row;  // in the grid window
};

// Positions count from the first port in view and run down a column before going right: position
// 13 is column 12 * 1 + 1 = 13, row 13 % 11 + 1 = 3.
Cell cell_of(int position) { return {COLUMN_STEP * (position / ROWS) + 1, position % ROWS + 1}; }

void draw_frame(UiContext& ui) {
    draw_numbering_frame(ui, text::STATION_NUMBER_TITLE, text::NUMBERING_KEYS);
    draw_box(ui, 4, 7, 76, 21, false, 0);
    for (int k = 0; k < COLUMNS; ++k) {
        put_at(ui, 5 + COLUMN_STEP * k, 8, text::PORT_HEADING);
        put_at(ui, 10 + COLUMN_STEP * k, 8, text::STATION_NO_HEADING);
    }
    draw_hline(ui, 5, 9, 75, box::LIGHT_H);
    // A line from a column to itself puts one character, here the joint where the heading line
    // meets the box's side.
    draw_hline(ui, 4, 9, 4, box::LIGHT_V_RIGHT);
    draw_hline(ui, 76, 9, 76, box::LIGHT_V_LEFT);
}

// Keeps the cursor's port inside the view of 66 that starts at scroll_top, and draws from the
// state and table it refers to. Ports are drawn in the plain colour except the one being edited,
// which edit highlights and move sets back.
class StationGrid {
public:
    StationGrid(EditorContext& ctx) : ui_(ctx.ui), s_(ctx.state.numbering.station_numbers), t_(ctx.db.numbering) {}

    void draw_all() {
        select();
        set_colour(ui_, COLOUR_WORK);
        ui_.con.clear_window();
        for (int r = 0; r < IN_VIEW && s_.scroll_top + r < PORTS; ++r) draw_port(s_.scroll_top + r, false);
    }

    // The port must be in view, as its cell is worked out from scroll_top without a check.
    void draw_port(int port, bool current) {
        select();
        const Cell c = cell_of(port - s_.scroll_top);
        const CodeSlot& slot = t_.station_numbers[static_cast<size_t>(port)];
        char line[16];
        std::snprintf(line, sizeof line, "%3d  %-4.4s ", port,
                      slot_is_empty(slot) ? "" : std::string(slot_text(slot)).c_str());
        set_colour(ui_, current ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui_, c.column, c.row, line);
    }

    // The key that ended the field, with the typed text.
    int edit(std::string& typed) {
        // Besides highlighting the port, this shows the slot as it now stands, which is how a
        // number cleared with F2 or a refused entry comes to be displayed correctly.
        draw_port(s_.port, true);
        const Cell c = cell_of(s_.port - s_.scroll_top);
        const CodeSlot& slot = t_.station_numbers[static_cast<size_t>(s_.port)];
        char buffer[CODE_MAX_CHARS + 1] = {};
        if (!slot_is_empty(slot)) slot_text(slot).copy(buffer, CODE_MAX_CHARS);
        ui_.con.set_cursor_shape(CursorShape::normal);
        // With port 13 in a view from 0 and the number "205", the cursor goes to column 13 + 5 + 3
        // = 21.
        ui_.con.gotoxy(c.column + NUMBER_OFFSET + static_cast<int>(std::string_view(buffer).size()), c.row);
        const int k = edit_text(ui_, c.row, c.column + NUMBER_OFFSET, buffer, CODE_MAX_CHARS, CLASS_DIGITS, ALLOWED);
        typed = buffer;
        return k;
    }

    // Moves the cursor; the grid is drawn again when the view moved.
    void move(int k) {
        const int top = s_.scroll_top;
        // The highlight is taken off before the port changes; if the view stays, nothing else
        // would redraw this cell.
        draw_port(s_.port, false);
        switch (k) {
        case key::DOWN:
            if (s_.port < LAST_PORT) ++s_.port;
            // From port 65 in a view from 0, the cursor goes to 66 and the view to 1, so each port
            // shifts by one cell and the grid is redrawn.
            if (s_.port >= s_.scroll_top + IN_VIEW) ++s_.scroll_top;
            break;
        case key::UP:
            if (s_.port > 0) --s_.port;
            if (s_.port < s_.scroll_top) --s_.scroll_top;
            break;
        case key::RIGHT:
            // From port 180 on, a step of eleven would reach or pass the end, so the cursor goes
            // to port 191 in the last view.
            if (s_.port >= LAST_PORT - ROWS) {
                s_.port = LAST_PORT;
                s_.scroll_top = LAST_TOP;
            } else {
                s_.port += ROWS;
                // The view moves by a whole column, which keeps ports in their rows: port 60 in a
                // view from 0 goes to 71 with the view from 11. The limit of 126 can make the last
                // shift smaller.
                if (s_.port >= s_.scroll_top + IN_VIEW) s_.scroll_top = std::min(s_.scroll_top + ROWS, LAST_TOP);
            }
            break;
        case key::LEFT:
            if (s_.port >= ROWS) {
                s_.port -= ROWS;
                if (s_.port < s_.scroll_top) s_.scroll_top = std::max(s_.scroll_top - ROWS, 0);
            } else {
                // In the first eleven ports the cursor stays where it is and the view returns to
                // port 0.
                s_.scroll_top = 0;
            }
            break;
        default: break;
        }
        if (s_.scroll_top != top) draw_all();
    }

private:
    void select() { ui_.con.window(GRID_LEFT, GRID_TOP, GRID_RIGHT, GRID_BOTTOM); }

    UiContext& ui_;
    StationNumberState& s_;
    NumberingTables& t_;
};

std::string overwrite_question(int port) {
    return text::SAME_STATION_NO_WITH_PORT + std::to_string(port) + text::SAME_STATION_NO_END +
           text::PRESS_Y_TO_OVERWRITE;
}

}  // namespace

ScreenResult station_number_screen(EditorContext& ctx) {
    StationNumberState& s = ctx.state.numbering.station_numbers;
    NumberingTables& t = ctx.db.numbering;
    // Only a resumed screen that was drawn before keeps its port and view; otherwise both start at
    // 0 and the frame is drawn.
    if (ctx.resume_flag != 1 || !s.drawn) {
        s = StationNumberState{};
        draw_frame(ctx.ui);
        s.drawn = true;
    }
    const auto snapshot = t.station_numbers;
    StationGrid grid(ctx);
    grid.draw_all();

    int k = 0;
    for (;;) {
        std::string typed;
        k = grid.edit(typed);
        if (screen_exit_test(ctx.ui, k) == 1) break;
        CodeSlot& slot = t.station_numbers[static_cast<size_t>(s.port)];
        switch (k) {
        case key::ENTER: {
            const CodeSlot code = code_of_typed(slot, typed);
            // The check runs before anything is stored, with the port itself left out, so entering
            // its present number again is no conflict with itself.
            const CodeConflict c = find_code_conflict(t, s.port, code);
            if (c.is_station()) {
                if (!ask_one_key(ctx.ui, overwrite_question(c.port()))) break;
                // Taking the number over empties the other port by its first byte, so the number
                // is not left with both.
                t.station_numbers[static_cast<size_t>(c.port())][0] = SLOT_NO_CODE;
                slot = code;
                // The emptied port may be in view, so the grid is drawn with both changes before
                // the cursor moves on.
                grid.draw_all();
                grid.move(key::DOWN);
            } else if (c.found()) {
                warn_for_a_while(ctx.ui, conflict_message(c));
            } else {
                slot = code;
                grid.move(key::DOWN);
            }
            break;
        }
        case key::UP:
        case key::DOWN:
        case key::LEFT:
        case key::RIGHT: grid.move(k); break;
        // Zeroes the slot without a question; the cursor stays, and the next edit draws the empty
        // field.
        case key::F2: slot.fill(0); break;
        case key::F3:
            if (ask_one_key(ctx.ui, text::DELETE_CODES_ALL)) {
                for (CodeSlot& n : t.station_numbers) n.fill(0);
                grid.draw_all();
            }
            break;
        case key::F1:
            ctx.ui.show_help(HELP_TOPIC);
            draw_frame(ctx.ui);
            grid.draw_all();
            break;
        default: break;
        }
    }

    // The index and the plan are derived from the table, so they are rebuilt once, after the last
    // edit, whether or not a number changed.
    build_station_index(ctx.state.stations, t.station_numbers);
    build_numbering_plan(t);
    if (t.station_numbers != snapshot) ctx.changes.mark(MOD_STATION_NUMBERS);
    return leave_with(k);
}

}  // namespace velda
