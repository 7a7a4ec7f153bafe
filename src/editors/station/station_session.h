#pragma once
// What every per-station screen does around its own keys: it works on one
// station at a time, and records that station's changes (and any other
// station's it reached) before it moves to another or leaves.
//
//   run_station_screen<Screen>(ctx, state, extra...)
//        starts or resumes the state, makes Screen{ctx, state, extra..., ix, session},
//        takes the session's snapshot, calls draw_all() and then step(result)
//        until step says the screen is left
//   STATION_FIELD_KEYS                 the keys that leave the station-number field
//   start_station_state(state, ix, resume_flag)
//        a fresh state on the first station unless the shell asks to resume; a
//        resumed state whose station lost its number starts again
//   StationSession session{ctx, ix, state.station}; session.begin();
//   session.switch_to(cursor)          records, moves, takes a new snapshot
//   session.handle(key, copy, check, result)
//        F3 (the copy dialog, when `copy` is given), F5/F6 (moved: the screen
//        redraws), F10/PgUp/PgDn (left: result set, changes recorded);
//        not_mine for every other key
//   session.station_field(column, row, allowed)
//        the station-number field edited once: picked (Enter on a known number,
//        switched to it), back (Right, Down, Tab: to the screen's own cells; a
//        beep and stay while no station has a number), stay (F1 showed the
//        field's help), or another key for the screen
#include <optional>

#include "editors/editor_context.h"
#include "editors/station/station_changes.h"
#include "editors/station/station_copy.h"
#include "editors/station/station_field.h"
#include "ui/keys.h"

namespace velda {

template <class State>
void start_station_state(State& s, const StationIndex& ix, int resume_flag) {
    if (!s.started || resume_flag != 1) {
        s = State{.started = true, .station = first_station(ix)};
        return;
    }
    const StationCursor at = resumed_station(ix, s.station);
    if (at != s.station) s = State{.started = true, .station = at};
}

// The keys that leave the station-number field on every per-station screen.
inline constexpr int STATION_FIELD_KEYS[] = {key::RIGHT, key::DOWN, key::PGUP, key::PGDN, key::F1,
                                             key::F3,    key::F5,   key::F6,   key::F10,  0};

struct StationSession {
    EditorContext& ctx;
    const StationIndex& ix;
    StationCursor& station;
    StationSnapshot snapshot{};

    void begin() { snapshot = take_station_snapshot(ctx.db); }
    void switch_to(const StationCursor& to);
    [[nodiscard]] StationKey::Action handle(int key, std::optional<StationCopy> copy, DssCheck check,
                                            ScreenResult& result);

    struct FieldKey {
        enum What { picked, back, stay, other } what;
        int key;
    };
    [[nodiscard]] FieldKey station_field(int column, int row, KeyList allowed);
};

// Every per-station screen runs the same way: its state started or resumed on
// the index as it stands, a session on its station, the whole screen drawn,
// then one key at a time until a key leaves.
template <class Screen, class State, class... Extra>
ScreenResult run_station_screen(EditorContext& ctx, State& s, const Extra&... extra) {
    const StationIndex& ix = current_station_index(ctx);
    start_station_state(s, ix, ctx.resume_flag);
    Screen screen{ctx, s, extra..., ix, StationSession{ctx, ix, s.station}};
    screen.session.begin();
    screen.draw_all();
    ScreenResult result = ScreenResult::menu;
    while (!screen.step(result)) {
    }
    return result;
}

}  // namespace velda
