#pragma once
// A screen rig for the SYSTEM and ring assignment screens: a database as
// initialisation leaves it (stations 100..291 on ports 0..191, hunt group
// codes 620..649, CO group codes 801..848).
#include <string>

#include "database/init_database.h"
#include "support/screen_rig.h"

namespace velda::test {

struct SystemRig : ScreenRig {
    SystemRig() {
        init_database(db, config);
        changes.database_saved = 1;
    }
    HuntGroup& group(int g) { return db.hunt_groups.groups[static_cast<size_t>(g - 1)]; }
    bool marked(int flag) const { return changes.modified(flag) && changes.database_saved == 0; }
    std::string row_at(int y) { return trimmed(con.row_text(y)); }
    bool screen_has(const std::string& s) {
        for (int y = 1; y <= 25; ++y)
            if (con.row_text(y).find(s) != std::string::npos) return true;
        return false;
    }
};

}  // namespace velda::test
