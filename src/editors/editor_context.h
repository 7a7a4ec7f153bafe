#pragma once
// What an editor screen is handed when the shell runs it: the machine, the
// customer's data, the configuration and the screens' own state. Editors never
// see the shell; the shell builds one of these for every run of a screen.
//
//   ui           console, keyboard, clock, speaker, walk flags, help viewer
//   db           the customer database, edited in place
//   changes      modified flags and database_saved: mark(flag) when a stored value changed
//   config       nation code, KSU version, KSU defaults, manager flag
//   resume_flag  1: keep the page and cursor of the last run; 0: start fresh
//   state        every editor screen's own state, kept for the whole run
#include "database/change_tracker.h"
#include "database/customer_database.h"
#include "database/system_config.h"
#include "editors/editor_state.h"
#include "ui/context.h"
#include "ui/screen_result.h"

namespace velda {

struct EditorContext {
    UiContext& ui;
    CustomerDatabase& db;
    ChangeTracker& changes;
    SystemConfig& config;
    int resume_flag;
    EditorState& state;
};

// A screen of an editor menu: returns how it left (see ui/screen_result.h).
using EditorScreen = ScreenResult (*)(EditorContext&);

// The station-number index as the numbering plan stands now (a file read or a
// download may have changed it since the last screen). Screens with station
// fields take it on entry and pass it to edit_field.
inline const StationIndex& current_station_index(EditorContext& ctx) {
    build_station_index(ctx.state.stations, ctx.db.numbering.station_numbers);
    return ctx.state.stations;
}

}  // namespace velda
