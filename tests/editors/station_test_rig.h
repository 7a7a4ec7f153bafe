#pragma once
// A screen rig for the station screens: a database as initialisation leaves
// it (stations 100..291 on ports 0..191) and the questions the station tests ask.
#include <string>

#include "database/init_database.h"
#include "support/screen_rig.h"

namespace velda::test {

struct StationRig : ScreenRig {
    StationRig() {
        init_database(db, config);
        changes.database_saved = 1;
    }
    auto& attrs(int port) { return db.stations.station_attributes1[static_cast<size_t>(port)]; }
    auto& buttons(int port) { return db.buttons.buttons[static_cast<size_t>(port)]; }
    void drop_number(int port) { db.numbering.station_numbers[static_cast<size_t>(port)][0] = 0; }
    bool attrs_marked(int port) const {
        return changes.station_attrs_changed[static_cast<size_t>(port)] != 0;
    }
    bool buttons_marked(int port) const {
        return changes.station_buttons_changed[static_cast<size_t>(port)] != 0;
    }
    int marked_attr_ports() const {
        int n = 0;
        for (auto m : changes.station_attrs_changed) n += m != 0;
        return n;
    }
    int marked_button_ports() const {
        int n = 0;
        for (auto m : changes.station_buttons_changed) n += m != 0;
        return n;
    }
};

}  // namespace velda::test
