/*
 * Runs one station field from typed digits to stored port. edit_station has type_number read the
 * field, typed_station_port looks the number up in the index, and the field's refusal mode decides
 * whether a miss is shown and retried or handed back. The caller's port is written just before
 * returning on Enter.
 */
#include "ui/station_entry.h"

#include <string>

#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

// The number typed, -1 for an empty field.
int type_number(UiContext& ui, const StationEntry& f, int shown, KeyList allowed, int& key) {
    if (f.digits_only) {
        // The unsigned editor cannot hold -1, so an empty field goes in and comes out as 0xFFFF.
        uint16_t typed = shown < 0 ? NO_STATION_NUMBER : static_cast<uint16_t>(shown);
        key = edit_unsigned(ui, f.row, f.column, typed, f.width, allowed);
        return typed == NO_STATION_NUMBER ? -1 : typed;
    }
    int16_t typed = static_cast<int16_t>(shown);
    key = edit_number(ui, f.row, f.column, typed, f.width, allowed);
    return typed;
}

// The message leaves the bottom line selected; the field's window comes back.
void refuse(UiContext& ui, StationMessage message) {
    const Console& c = ui.con;
    // Copied before the message is shown, since the message selects another window and the console
    // would then report that one.
    const int left = c.win_left(), top = c.win_top(), right = c.win_right(), bottom = c.win_bottom();
    if (message == StationMessage::invalid_input)
        error_invalid_input(ui);
    else
        error_out_of_range(ui);
    ui.con.window(left, top, right, bottom);
}

}  // namespace

int typed_station_port(const StationIndex& ix, int typed, int port) {
    // Tested before the comparison below: a port without a number also shows -1, and clearing its
    // field must give -1, not that port.
    if (typed == -1) return -1;
    if (typed == number_of_port(ix, port)) return port;
    return port_of_number(ix, typed);
}

int edit_station(UiContext& ui, const StationIndex& ix, const StationEntry& f, int16_t& port, KeyList allowed) {
    const int shown = number_of_port(ix, port);
    for (;;) {
        int k = 0;
        const int typed = type_number(ui, f, shown, allowed, k);
        if (k != key::ENTER) return k;
        const int to = typed_station_port(ix, typed, port);
        const bool refused = to == -2 || (to == -1 && f.empty == StationEmpty::refused);
        // In unchecked mode a miss is stored as it is, -2 or -1.
        if (!refused || f.refusal == StationRefusal::unchecked) {
            port = static_cast<int16_t>(to);
            return k;
        }
        refuse(ui, f.message);
        if (f.refusal == StationRefusal::give_back) {
            port = -2;
            return k;
        }
        // Edited again from the number it showed, as the field stood before.
        const std::string text = shown < 0 ? std::string() : std::to_string(shown);
        show_edit_buffer(ui, f.row, f.column, text, f.width);
        ui.con.gotoxy(f.column + static_cast<int>(text.size()), f.row);
    }
}

}  // namespace velda
