#pragma once
// The LCR screens' test rig: a United Kingdom KSU, the database as after
// sign-on's initialisation.
#include "database/init_database.h"
#include "editors/lcr/lcr_screens.h"
#include "support/screen_rig.h"

namespace velda::test {

struct LcrRig : ScreenRig {
    LcrRig() {
        config.nation_code = LCR_NATION;
        init_database(db, config);
    }
    // The whole screen as text, for a failure's message.
    std::string picture() const {
        std::string s;
        for (int y = 1; y <= 25; ++y) s += row(y) + "\n";
        return s;
    }
};

}  // namespace velda::test
