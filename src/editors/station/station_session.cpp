/*
 * Ties a screen's current station to the recording of changes. A snapshot is held while a station
 * is edited; moving or leaving compares the data with it, and a move then takes a fresh one.
 */
#include "editors/station/station_session.h"

#include "ui/screen.h"

namespace velda {

// The order matters: changes are recorded against the old snapshot before it is replaced, or they
// would be lost.
void StationSession::switch_to(const StationCursor& to) {
    record_station_changes(ctx, snapshot);
    station = to;
    snapshot = take_station_snapshot(ctx.db);
}

StationKey::Action StationSession::handle(int k, std::optional<StationCopy> copy, DssCheck check,
                                          ScreenResult& result) {
    if (k == key::F3 && copy) {
        // Without a station there is nothing to copy from; F3 still counts as handled.
        if (station.port >= 0) (void)copy_to_station_range(ctx, *copy, station.port);
        return StationKey::stay;
    }
    const StationKey sk = station_key(ctx, ix, station, k, check);
    if (sk.action == StationKey::move) switch_to(sk.to);
    if (sk.action == StationKey::leave) {
        record_station_changes(ctx, snapshot);
        result = sk.result;
    }
    return sk.action;
}

StationSession::FieldKey StationSession::station_field(int column, int row, KeyList allowed) {
    constexpr int HELP_STATION_FIELD = 127;
    StationCursor picked;
    const int k = edit_station_number(ctx.ui, column, row, ix, station.port, allowed, picked);
    if (k == key::ENTER) {
        switch_to(picked);
        return {FieldKey::picked, k};
    }
    if (k == key::RIGHT || k == key::DOWN || k == key::TAB) {
        // The screen's cells need a port, so the way back is open only with one.
        if (station.port >= 0) return {FieldKey::back, k};
        beep_error(ctx.ui);
        return {FieldKey::stay, k};
    }
    if (k == key::F1) {
        ctx.ui.show_help(HELP_STATION_FIELD);
        full_screen_window(ctx.ui);
        return {FieldKey::stay, k};
    }
    return {FieldKey::other, k};
}

}  // namespace velda
