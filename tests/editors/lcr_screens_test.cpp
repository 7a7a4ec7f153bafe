/*
 * Puts every LCR screen through the same two checks: that it does nothing at all when the nation
 * code is not the LCR one, and that it can be left in both directions during a walk without
 * changing data. Both tests loop over one table of screens, so a screen added there is covered by
 * both.
 */
#include <gtest/gtest.h>

#include <string>

#include "lcr_test_rig.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::LcrRig;

const struct {
    const char* name;
    EditorScreen screen;
    std::string next;  // the keys that leave it forward during a walk
} LCR_SCREENS[] = {
    {"LCR FEATURE OPTIONS", lcr_options_screen, PGDN},
    {"LCR LOOK UP TABLE", lcr_lookup_screen, PGDN + PGDN},  // the zero set, then the other
    {"LCR ARS TABLE", ars_table_screen, PGDN},
    {"LCR AC15 TABLE", ac15_table_screen, PGDN},
    {"LCR AC15 ALT TABLE", ac15_alt_table_screen, PGDN},
    {"LCR NEW MCL STD TBL", mcl_standard_table_screen, PGDN},
    {"LCR ARS LIST TABLE", ars_list_screen, PGDN},
    {"LCR MCL AUTH CODES", mcl_auth_screen, PGDN},
    {"LCR RTE3 AUTH CODES", route3_auth_screen, PGDN},
    {"LCR RTE4 AUTH CODES", route4_auth_screen, PGDN},
    {"LCR OTHERS", lcr_others_screen, PGDN},
};

// The screen is called directly with a context instead of through run, so that its ScreenResult
// can be checked. The database and picture are copied before the call, and the typed keys must all
// still be waiting afterwards.
TEST(LcrScreens, OutsideTheUnitedKingdomNothingHappens) {
    for (int nation : {0, 1, 8, 16, 18, 19}) {
        for (const auto& s : LCR_SCREENS) {
            LcrRig rig;
            rig.config.nation_code = nation;
            const std::string typed = "1\r" + F2 + F10;
            rig.keys.type(typed);
            const auto db = rig.db;
            const std::string picture = rig.picture();
            EditorContext ctx = rig.context();
            EXPECT_EQ(s.screen(ctx), ScreenResult::unavailable) << s.name << " nation " << nation;
            EXPECT_EQ(rig.picture(), picture) << s.name << " drew something";
            EXPECT_EQ(rig.keys.pending(), typed.size()) << s.name << " read keys";
            EXPECT_TRUE(rig.db == db) << s.name;
            EXPECT_FALSE(rig.changes.any_modified()) << s.name;
        }
    }
}

// The look up table needs two PgDn because it shows two sets in turn, but a single PgUp leaves it
// from the first. The saved flag must still be 1 after both visits.
TEST(LcrScreens, EveryScreenLeavesBothWaysDuringAWalk) {
    for (const auto& s : LCR_SCREENS) {
        LcrRig rig;
        rig.ui.all_walk_active = 1;
        EXPECT_EQ(rig.run(s.screen, s.next), key::PGDN) << s.name;
        EXPECT_EQ(rig.run(s.screen, PGUP), key::PGUP) << s.name;
        EXPECT_EQ(rig.beeps(), 0) << s.name;
        EXPECT_FALSE(rig.changes.any_modified()) << s.name << ": looking changes nothing";
        EXPECT_EQ(rig.changes.database_saved, 1) << s.name;
    }
}

}  // namespace
}  // namespace velda
