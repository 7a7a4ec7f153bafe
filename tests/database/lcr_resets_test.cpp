/*
 * Checks that each LCR reset routine restores its own table and leaves the others as they were. A
 * case pairs a reset with a function that copies the same table from freshly initialised defaults.
 * Both work on copies of the same scribbled tables, which are then compared as wholes, so writing
 * too much fails like writing too little.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "database/init_database.h"

namespace velda {
namespace {

// Every LCR text table and the ARS list filled with something other than its default.
LcrTables scribbled() {
    LcrTables l;
    for (auto& t : l.ars_tables)
        for (auto& e : t) set_slot_text(e, "1234");
    for (auto& t : l.ac15_tables)
        for (auto& e : t) set_slot_text(e, "12*#");
    for (auto& t : l.ac15_alt_tables)
        for (auto& e : t) set_slot_text(e, "567");
    for (auto& e : l.mcl_std_table) set_slot_text(e, "0171");
    for (auto& e : l.ars_list) e.fill(7);
    return l;
}

TEST(LcrResets, EachResetsItsOwnTableOnly) {
    // Table numbers start at 0 in the calls but at 1 in the names. Number 2 is therefore the first
    // past the two ARS tables, and its empty take function leaves the expected result scribbled.
    const struct {
        const char* what;
        std::function<void(LcrTables&)> reset;
        std::function<void(LcrTables& expected, const LcrTables& defaults)> take;
    } cases[] = {
        {"ARS table 2", [](LcrTables& l) { reset_ars_table(l, 1); },
         [](LcrTables& e, const LcrTables& d) { e.ars_tables[1] = d.ars_tables[1]; }},
        {"AC15 table 1", [](LcrTables& l) { reset_ac15_table(l, 0); },
         [](LcrTables& e, const LcrTables& d) { e.ac15_tables[0] = d.ac15_tables[0]; }},
        {"AC15 alternative table 2", [](LcrTables& l) { reset_ac15_alt_table(l, 1); },
         [](LcrTables& e, const LcrTables& d) { e.ac15_alt_tables[1] = d.ac15_alt_tables[1]; }},
        {"ARS list", [](LcrTables& l) { reset_ars_list(l); },
         [](LcrTables& e, const LcrTables& d) { e.ars_list = d.ars_list; }},
        {"new MCL standard table", [](LcrTables& l) { reset_mcl_std_table(l); },
         [](LcrTables& e, const LcrTables& d) { e.mcl_std_table = d.mcl_std_table; }},
        {"a table number out of range changes nothing", [](LcrTables& l) { reset_ars_table(l, 2); },
         [](LcrTables&, const LcrTables&) {}},
    };
    // The defaults as database initialisation gives them.
    const auto db = std::make_unique<CustomerDatabase>();  // too big for the stack under the sanitizers
    const SystemConfig config;
    init_database(*db, config);
    for (const auto& c : cases) {
        LcrTables l = scribbled();
        // The copy must be made before the reset runs, or it would already contain the change.
        LcrTables expected = l;
        c.take(expected, db->lcr);
        c.reset(l);
        EXPECT_TRUE(l == expected) << c.what;
    }
    // The loop only proves that resets agree with initialisation, so two defaults are also checked
    // against fixed values.
    EXPECT_EQ(db->lcr.ars_list[5][4], NONE_BYTE);
    EXPECT_EQ(slot_text(db->lcr.ars_tables[1][39]), "");
}

}  // namespace
}  // namespace velda
