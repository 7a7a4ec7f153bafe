/*
 * Lists the stations whose attribute holds a given value, lets the user change that list, then
 * writes one replacement value to each station left on it. list_and_replace builds the list, runs
 * edit_list and then replace, and puts the covered screen back. The first `used` items are filled
 * and strictly ascending by number; the editing steps depend on that order and keep it. Nothing
 * reaches the database until replace has accepted a value, so cancelling in either step changes no
 * station.
 */
#include "editors/station/list_replace.h"

#include <algorithm>
#include <string>

#include "database/records/run_lines.h"
#include "editors/station/station_attribute_table.h"
#include "editors/station/station_changes.h"
#include "texts/shell_texts.h"
#include "texts/station_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Items are 5 columns apart from column 7, so the fourteenth starts at 72 and its four digits end
// at 75, inside the box edge at 77.
constexpr int PER_ROW = 14;
constexpr int HELP_LIST = 176, HELP_REPLACE = 177;
constexpr int SCREEN_BYTES = 80 * 25 * 2;
constexpr int LIST_KEYS[] = {key::LEFT, key::RIGHT, key::UP,  key::DOWN, key::HOME,
                             key::END,  key::INS,   key::DEL, key::F1,   0};
// No moving keys while a gap is open: the gap must be filled or closed before the cursor goes
// elsewhere.
constexpr int GAP_KEYS[] = {key::DEL, 0};
constexpr int REPLACE_KEYS[] = {key::F1, 0};

std::string trim_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The dialog's working state. `capacity` bounds the slots drawn and filled, and `list` is a
// private copy that the user can change freely.
struct ListReplace {
    EditorContext& ctx;
    const StationIndex& ix;
    int attribute;
    int value;
    StationList list;
    int capacity;

    UiContext& ui() { return ctx.ui; }
    const AttributeDescriptor& d() const { return STATION_ATTRIBUTE_DESCRIPTORS[attribute]; }

    // The text of a stored value for the title. 255 is tested before the kind, so it reads as not
    // defined for every kind of attribute.
    std::string value_text(int v) const {
        if (v == 255) return text::NOT_DEFINED;
        // The value itself indexes the choices, so it must lie within the descriptor's range
        // first.
        if (d().kind == FIELD_CHOICE)
            return v >= d().min_value && v <= d().max_value ? trim_right(shown_choices(attribute)[v]) : "";
        if (d().kind == FIELD_STATION)
            return v >= 0 && v < STATION_PORTS ? number_text_of_port(ix, v) : text::NOT_DEFINED;
        return std::to_string(v);
    }

    // Slot 16 is drawn at column 7 + 2 * 5 = 17, row 5 + 1 = 6. An empty slot is written as four
    // blanks, which wipes a number that stood there.
    void draw_item(int k, bool current) {
        const StationListItem& item = list.items[static_cast<size_t>(k)];
        set_colour(ui(), current ? COLOUR_EDIT : COLOUR_WORK);
        std::string number = item.number < 0 ? "" : std::to_string(item.number);
        number.resize(4, ' ');
        put_at(ui(), 7 + (k % PER_ROW) * 5, 5 + k / PER_ROW, number);
    }

    void draw_items() {
        // Goes on to the capacity and not just to `used`, so that the slot freed by a removal is
        // blanked too.
        for (int k = 0; k < capacity; ++k) draw_item(k, false);
    }

    void draw() {
        full_screen_window(ui());
        set_colour(ui(), COLOUR_WORK);
        clear_work_area(ui());
        full_screen_window(ui());
        draw_box_plain(ui(), 1, 1, 80, 24, true);
        draw_box_plain(ui(), 4, 4, 77, 19, false);
        draw_box_plain(ui(), 4, 21, 37, 23, false);
        draw_hline(ui(), 2, 3, 79, box::LIGHT_H);
        put_at(ui(), 9, 2,
               std::string(text::STATION_LIST_OPEN) + '"' + trim_right(attribute_label(attribute)) + '"' +
                   text::VALUE_IS + '"' + value_text(value) + '"' + " ]");
        put_at(ui(), 9, 21, text::REPLACE_WITH);
        draw_items();
    }

    // Shows an error and then sets the full-screen window again, which the absolute positions used
    // here rely on.
    void message(void (*error)(UiContext&)) {
        error(ui());
        full_screen_window(ui());
    }

    // Reads a number at item k; Enter keeps it only when it may stand there.
    int edit_item(int k, KeyList allowed, int16_t& number, int& port) {
        // Loops until an entry is accepted or another key ends it; a refused number is dropped and
        // the item's own one is offered again.
        for (;;) {
            draw_item(k, true);
            const StationListItem& item = list.items[static_cast<size_t>(k)];
            int16_t typed = item.number;
            const int column = 7 + (k % PER_ROW) * 5, row = 5 + k / PER_ROW;
            // Puts the cursor behind the digits already there: a three-digit number at column 7
            // starts it at column 10, an empty slot at 7.
            ui().con.gotoxy(column + (typed < 0 ? 0 : static_cast<int>(std::to_string(typed).size())), row);
            const int key_code = edit_number(ui(), row, column, typed, 4, allowed);
            // `number` and `port` are not set on this path, so callers may read them only after
            // Enter.
            if (key_code != key::ENTER) return key_code;
            const int p = typed < 0 ? -1 : port_of_number(ix, typed);
            // The number must belong to a station and fit strictly between its neighbours, which
            // also keeps out duplicates.
            if (p >= 0 && list_accepts(list, k, typed)) {
                number = typed;
                port = p;
                return key_code;
            }
            message(error_invalid_input);
        }
    }

    // Needs k < used. The items behind move down one and the freed last slot is cleared: with 5
    // used, removing index 2 moves 3-4 to 2-3 and empties 4.
    void remove_at(int k) {
        std::copy(list.items.begin() + k + 1, list.items.begin() + list.used, list.items.begin() + k);
        list.items[static_cast<size_t>(list.used - 1)] = StationListItem{};
        --list.used;
    }

    // Needs k <= used and a free slot at the end. Copying runs backward because the ranges overlap
    // to the right; a forward copy would overwrite items before they had moved.
    void open_at(int k) {
        std::copy_backward(list.items.begin() + k, list.items.begin() + list.used,
                           list.items.begin() + list.used + 1);
        list.items[static_cast<size_t>(k)] = StationListItem{};
        ++list.used;
    }

    void insert_at(int k) {
        // The check comes before open_at, which would otherwise write past the capacity.
        if (list.used >= capacity) return message(error_already_full);
        // The gap counts as a used item during the edit, so list_accepts compares the new number
        // with the items on both sides of it.
        open_at(k);
        draw_items();
        int16_t number;
        int port;
        if (edit_item(k, GAP_KEYS, number, port) == key::ENTER)
            list.items[static_cast<size_t>(k)] = StationListItem{number, static_cast<int16_t>(port)};
        else
            remove_at(k);
        draw_items();
    }

    // Editing the list; false when it was cancelled.
    bool edit_list() {
        show_bottom_text(ui(), text::LIST_KEYS);
        full_screen_window(ui());
        // k stays between 0 and `used` and below the capacity; k == used is the empty slot behind
        // the list, where Enter appends.
        int k = 0;
        for (;;) {
            int16_t number;
            int port;
            const int key_code = edit_item(k, LIST_KEYS, number, port);
            draw_item(k, false);
            if (key_code == key::ENTER) {
                // Filling the slot behind the list makes it part of the list; elsewhere Enter
                // replaces a number and the length stays. With 3 used and room left, Enter at
                // index 3 makes 4 used and moves on to the empty index 4.
                if (k == list.used) ++list.used;
                list.items[static_cast<size_t>(k)] = StationListItem{number, static_cast<int16_t>(port)};
                // On a full list the cursor stops at the last slot.
                k = std::min({k + 1, list.used, capacity - 1});
            } else if (key_code == key::TAB) {
                return true;
            } else if (key_code == key::ESC) {
                return false;
            } else if (key_code == key::DEL) {
                // The empty slot behind the list has nothing to remove. After a removal k is at
                // most the new `used`, so it is still a valid place.
                if (k < list.used) remove_at(k);
                draw_items();
            } else if (key_code == key::INS) {
                insert_at(k);
            } else if (key_code == key::F1) {
                ui().show_help(HELP_LIST);
                full_screen_window(ui());
            } else {
                (void)move_in_rows(key_code, k, capacity, list.used, PER_ROW);
            }
        }
    }

    // What the attributes screen would refuse for a listed station.
    const char* refusal(int v) const {
        // Only a station as replacement can clash with the listed ones; for this kind `v` is a
        // port, comparable with the items' ports.
        if (d().kind != FIELD_STATION) return nullptr;
        for (int k = 0; k < list.used; ++k) {
            const int port = list.items[static_cast<size_t>(k)].port;
            // One clash refuses the value for the whole list, so the replacement is never applied
            // to just some of the stations.
            if (port == v) return text::ASSIGNED_TO_MYSELF;
            const int type = ctx.db.stations.station_attributes1[static_cast<size_t>(port)][SA_STATION_ID];
            if (attribute == SA_DSS_ASS_STATION && !is_dss_map_type(type)) return text::ONLY_DSS_MAP;
        }
        return nullptr;
    }

    // The replacement; false when it was cancelled.
    bool replace() {
        // Asks for the value until one passes the range and refusal checks, then applies it.
        // Escape returns before anything is written.
        show_bottom_text(ui(), text::REPLACE_KEYS);
        full_screen_window(ui());
        const int column = d().kind == FIELD_CHOICE ? 11 : 10;
        for (;;) {
            // Set again on each pass, so after help or a refused value the field starts from the
            // value the list was built for.
            int16_t v = static_cast<int16_t>(value);
            set_colour(ui(), COLOUR_EDIT);
            if (d().kind == FIELD_CHOICE) {
                // A value outside the choices is passed as -1 and not used as an index.
                const bool shown = v >= d().min_value && v <= d().max_value;
                show_choice(ui(), 22, column, shown ? v : -1, d().width, shown_choices(attribute), 1, 1);
            } else if (d().kind == FIELD_DIGIT) {
                ui().con.gotoxy(column - 1, 22);
                show_digit(ui(), v, 1);
            } else {
                const std::string shown = d().kind == FIELD_STATION ? number_text_of_port(ix, v)
                                          : v == -1                 ? ""
                                                                    : std::to_string(v);
                show_edit_buffer(ui(), 22, column, shown, std::max<int>(d().width, 4));
            }
            const int k = edit_field(ui(), 22, column, v, d().kind, d().min_value, d().max_value, d().width,
                                     shown_choices(attribute), REPLACE_KEYS, &ix);
            if (k == key::ESC) return false;
            if (k == key::F1) {
                ui().show_help(HELP_REPLACE);
                full_screen_window(ui());
                continue;
            }
            if (k != key::ENTER) {
                beep_error(ui());
                continue;
            }
            if (v < d().min_value || v > d().max_value) {
                error_out_of_range(ui());
                full_screen_window(ui());
                continue;
            }
            if (const char* why = refusal(v)) {
                show_error(ui(), why, 3, 2000, 1);
                full_screen_window(ui());
                continue;
            }
            // Must be taken before the writes, because record_station_changes is given it as the
            // earlier state.
            const StationSnapshot before = take_station_snapshot(ctx.db);
            // An empty list writes nothing yet still counts as applied.
            for (int i = 0; i < list.used; ++i) {
                auto& a =
                    ctx.db.stations
                        .station_attributes1[static_cast<size_t>(list.items[static_cast<size_t>(i)].port)];
                a[static_cast<size_t>(attribute)] = v;
            }
            record_station_changes(ctx, before);
            return true;
        }
    }
};

}  // namespace

// Collects ports whose attribute equals `value`, leaving out those without a station number. An
// attribute outside the table gives an empty list.
StationList build_station_list(const CustomerDatabase& db, const StationIndex& ix, int attribute, int value) {
    StationList list;
    if (attribute < 0 || attribute >= STATION_ATTR_FIELDS) return list;
    for (int port = 0; port < STATION_PORTS && list.used < STATION_PORTS; ++port) {
        const int number = number_of_port(ix, port);
        if (number < 0 ||
            db.stations.station_attributes1[static_cast<size_t>(port)][static_cast<size_t>(attribute)] !=
                value)
            continue;
        list.items[static_cast<size_t>(list.used++)] =
            StationListItem{static_cast<int16_t>(number), static_cast<int16_t>(port)};
    }
    // Ports need not be in number order, and list_accepts assumes ascending items; both compare as
    // unsigned 16-bit, so they agree on the order.
    std::stable_sort(list.items.begin(), list.items.begin() + list.used,
                     [](const StationListItem& a, const StationListItem& b) {
                         return static_cast<uint16_t>(a.number) < static_cast<uint16_t>(b.number);
                     });
    return list;
}

// Tells whether `number` keeps the list strictly ascending at `position`. With 100, 105, 110
// listed, position 1 takes 101 to 109. The item being replaced is not compared, so its own number
// is accepted again; behind the last item only the left neighbour counts.
bool list_accepts(const StationList& list, int position, int number) {
    const auto n = static_cast<uint16_t>(number);
    if (position > 0 && !(n > static_cast<uint16_t>(list.items[static_cast<size_t>(position - 1)].number)))
        return false;
    if (position + 1 < list.used &&
        !(n < static_cast<uint16_t>(list.items[static_cast<size_t>(position + 1)].number)))
        return false;
    return true;
}

// Returns 1 when a replacement was applied, -1 when either step was cancelled or the attribute is
// out of range.
int list_and_replace(EditorContext& ctx, int attribute, int value) {
    if (attribute < 0 || attribute >= STATION_ATTR_FIELDS) return -1;
    UiContext& ui = ctx.ui;
    const StationIndex& ix = current_station_index(ctx);
    static_assert(SCREEN_BYTES == 4000);
    uint8_t under[SCREEN_BYTES];
    // The dialog draws over the whole screen, so all 80 by 25 cells at two bytes each are kept for
    // restoring.
    ui.con.save_rect(1, 1, 80, 25, under);
    ListReplace dialog{ctx,
                       ix,
                       attribute,
                       value,
                       build_station_list(ctx.db, ix, attribute, value),
                       std::clamp(station_count(ctx.config), 1, STATION_PORTS)};
    // The editing steps assume that `used` never exceeds the capacity.
    dialog.list.used = std::min(dialog.list.used, dialog.capacity);
    dialog.draw();
    // The replacement is asked for only after the list was confirmed with Tab.
    const bool applied = dialog.edit_list() && dialog.replace();
    full_screen_window(ui);
    // Reached after cancelling as well, so the caller finds its screen as it was.
    ui.con.restore_rect(1, 1, 80, 25, under);
    return applied ? 1 : -1;
}

}  // namespace velda
