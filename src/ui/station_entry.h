#pragma once
// Typing a station number and getting its port: the one way every screen reads
// a station. The field starts from the port's number; Enter turns the typed
// number back into a port through the station-number index.
//
//   edit_station(ui, ix, field, port, allowed)
//        edits at (field.column, field.row) of the current window and returns the
//        ending key. Only Enter stores into `port`: the station's port; -1 for an
//        empty field that `field.empty` allows; -2 for a number that is refused when
//        the refusal is given back (or unchecked). Every other key leaves `port`.
//   typed_station_port(ix, typed, port)
//        the port that Enter on `typed` gives a field that showed `port`'s number
//
// What a screen chooses (StationEntry):
//   empty     allowed: an empty field is "no station" (-1); refused: it is refused
//   refusal   edit_again: the message, then the field is edited again from the
//             number it showed; give_back: the message, then Enter comes back with
//             -2 and the screen decides where to go; unchecked: no message, Enter
//             comes back with -2 (or -1 for an empty field) for the caller to judge
//   message   " Out of Range... " or " Invalid Input... "
//   digits_only  the pair and member lists take digits only; the other station
//             fields use the number editor, which also takes "-"
//
// A number may belong to several ports ("100" and "0100"): confirming the number
// the field showed keeps the port it had.
#include <cstdint>

#include "ui/context.h"
#include "ui/keys.h"
#include "ui/station_index.h"

namespace velda {

enum class StationEmpty { refused, allowed };
enum class StationRefusal { edit_again, give_back, unchecked };
enum class StationMessage { out_of_range, invalid_input };

struct StationEntry {
    int row = 0, column = 0;  // where the digits are typed, in the current window
    int width = 4;
    StationEmpty empty = StationEmpty::allowed;
    StationRefusal refusal = StationRefusal::edit_again;
    StationMessage message = StationMessage::out_of_range;
    bool digits_only = false;
};

[[nodiscard]] int edit_station(UiContext& ui, const StationIndex& ix, const StationEntry& field, int16_t& port,
                               KeyList allowed);
[[nodiscard]] int typed_station_port(const StationIndex& ix, int typed, int port);

}  // namespace velda
