// CONFIG / INIT DATABASE: only "Y" or "y" resets the tables.
#include <gtest/gtest.h>

#include "database/init_database.h"
#include "shell/handlers.h"
#include "support/test_support.h"

namespace velda {
namespace {

// Holds a database altered in three tables beside an untouched one built from the same
// configuration. The whole-database comparison in reset() succeeds only once every change is gone.
struct Fixture {
    test::Rig r;
    CustomerDatabase defaults;
    Fixture() {
        init_database(defaults, r.config);
        init_database(r.db, r.config);
        // At least one of these values must differ from its default, or reset() would be true
        // before the handler has run.
        r.db.timer_options.timers[0] = 299;
        set_slot_text(r.db.auth_codes.codes[10], "12345");
        r.db.stations.station_attributes1[4][SA_DND] = 0;
    }
    bool reset() const { return r.db == defaults; }
};

TEST(InitDatabaseMenu, OnlyYesResetsTheTables) {
    struct Case {
        const char* name;
        // A plain function pointer, so the key scripts below cannot capture anything.
        void (*keys)(ScriptedKeyboard&);
        bool resets;
    };
    const Case cases[] = {
        {"y", [](ScriptedKeyboard& k) { k.type("y"); }, true},
        {"Y", [](ScriptedKeyboard& k) { k.type("Y"); }, true},
        {"n", [](ScriptedKeyboard& k) { k.type("n"); }, false},
        {"Enter", [](ScriptedKeyboard& k) { k.enter(); }, false},
        {"Esc", [](ScriptedKeyboard& k) { k.esc(); }, false},
        {"F1", [](ScriptedKeyboard& k) { k.ext(0x3B); }, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        const CustomerDatabase before = f.r.db;
        const std::string bottom = f.r.row(25);
        c.keys(f.r.keys);
        // If the handler skipped an unexpected key and read on, it would take this y and reset the
        // tables; one key must remain pending.
        f.r.keys.type("y");  // a later key must not count as the answer
        EXPECT_EQ(init_database_handler(f.r.app), 1) << c.name;
        EXPECT_EQ(f.reset(), c.resets) << c.name;
        if (!c.resets) {
            EXPECT_TRUE(f.r.db == before) << c.name;
        }
        EXPECT_EQ(f.r.keys.pending(), 1u) << c.name;
        EXPECT_EQ(f.r.row(25), bottom) << c.name << ": bottom line restored";
    }
}

TEST(InitDatabaseMenu, WithoutConfirmationResetsAtOnce) {
    Fixture f;
    f.r.app.shell.init_asks_confirmation = 0;
    // The n would refuse if it were read. It must still be pending afterwards, which shows that no
    // question was asked.
    f.r.keys.type("n");
    EXPECT_EQ(init_database_handler(f.r.app), 1);
    EXPECT_TRUE(f.reset());
    EXPECT_EQ(f.r.keys.pending(), 1u);
}

}  // namespace
}  // namespace velda
