// Database initialisation: every table it owns comes out the same whatever it
// held before; the tables it leaves alone keep their contents.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "database/config_record.h"
#include "database/init_database.h"
#include "database/record_memory.h"
#include "database/record_registry.h"

namespace velda {
namespace {

// scrambled() writes raw bytes over the whole object, which C++ allows only for a trivially
// copyable type. A member with its own copy logic, such as a std::string, stops the build here
// instead of being corrupted at run time.
static_assert(std::is_trivially_copyable_v<CustomerDatabase>);

// Builds a database filled with one repeated byte, so that a field initialisation forgets still
// shows that byte. With 0x5A an int16_t field reads 0x5A5A, or 23130, which no expected value in
// these tests equals.
std::unique_ptr<CustomerDatabase> scrambled(uint8_t pattern) {
    auto db = std::make_unique<CustomerDatabase>();
    // The cast to void* states that overwriting a class object with raw bytes is intended, which
    // compilers may otherwise warn about.
    std::memset(static_cast<void*>(db.get()), pattern, sizeof(CustomerDatabase));
    return db;
}

// What initialisation does not touch, copied from a reference so that two
// databases can be compared as wholes.
void copy_untouched(const CustomerDatabase& from, CustomerDatabase& to) {
    // This list has to match what init_database leaves alone. If a left-alone field is missing
    // here, the whole-database comparison fails on the fill pattern. If a field that
    // initialisation does set is added, the copy supplies the right value and hides a forgotten
    // assignment.
    to.numbering = from.numbering;
    to.station_speed = from.station_speed;
    to.dialing.co_line_names = from.dialing.co_line_names;
    // The slots are also an input: initialisation counts the cards from them. They must be equal
    // in both databases before init_database runs, or card_counts would differ.
    to.slot_assignment.slots = from.slot_assignment.slots;
    to.monitor.isdn_did_numbers = from.monitor.isdn_did_numbers;
    to.monitor.acd_print_interval = from.monitor.acd_print_interval;
    to.attendant.extra_text = from.attendant.extra_text;
    to.attendant.digit_options = from.attendant.digit_options;
    to.attendant.date_text = from.attendant.date_text;
    to.attendant.time_text = from.attendant.time_text;
}

// The reference is initialised from the start state, and each scrambled copy must end up equal to
// it. This proves that the result does not depend on old contents; whether the defaults are the
// right ones is left to the tests with literal values below.
TEST(InitDatabase, SetsEveryOwnedTableWhateverItHeldBefore) {
    const SystemConfig config;
    auto clean = std::make_unique<CustomerDatabase>();
    init_database(*clean, config);
    // One pattern would not be enough, because a forgotten field passes when the pattern happens
    // to equal its default. 0x00 looks like a correct zero and 0xFF like a correct -1 in a signed
    // field, while 0x5A matches neither.
    for (uint8_t pattern : {0x00, 0x5A, 0xFF}) {
        auto db = scrambled(pattern);
        // The copy comes before initialisation, so the card counts are worked out from the same
        // slots as in the reference.
        copy_untouched(*clean, *db);
        EXPECT_EQ(init_database(*db, config), 1);
        // Tables absent from the list below, such as toll, acnr and world_time, rest on this
        // comparison alone. When it fails and the lines below pass, look among those.
        EXPECT_TRUE(*db == *clean) << "pattern " << int(pattern);
        // Table by table, so a failure names the table.
        EXPECT_EQ(db->timer_options, clean->timer_options);
        EXPECT_EQ(db->hunt_groups, clean->hunt_groups);
        EXPECT_EQ(db->stations, clean->stations);
        EXPECT_EQ(db->buttons, clean->buttons);
        EXPECT_EQ(db->co_lines, clean->co_lines);
        EXPECT_EQ(db->lcr, clean->lcr);
        EXPECT_EQ(db->charging, clean->charging);
        EXPECT_EQ(db->smdr, clean->smdr);
        EXPECT_EQ(db->attendant, clean->attendant);
        EXPECT_EQ(db->speed_dial, clean->speed_dial);
        EXPECT_EQ(db->dialing, clean->dialing);
        EXPECT_EQ(db->monitor, clean->monitor);
        EXPECT_EQ(db->slot_assignment, clean->slot_assignment);
    }
}

// Puts recognisable values into the left-alone tables, takes a snapshot and compares after
// initialisation. The values differ from the empty start state, so clearing a table would be
// noticed.
TEST(InitDatabase, LeavesNumberingPlanStationSpeedAndCoLineNames) {
    const SystemConfig config;
    auto db = std::make_unique<CustomerDatabase>();
    set_slot_text(db->numbering.station_numbers[3], "7777");
    set_slot_text(db->numbering.feature_codes[0], "*7");
    db->station_speed.entries[5][2] = StationSpeedEntry{12, 32};
    set_slot_text(db->station_speed.pool[12].number, "0123");
    set_slot_text(db->dialing.co_line_names[9], "SALES");
    // The snapshot has to be taken after the values are set and before init_database, since it is
    // the only record of what must survive.
    const CustomerDatabase before = *db;
    init_database(*db, config);
    EXPECT_EQ(db->numbering, before.numbering);
    EXPECT_EQ(db->station_speed, before.station_speed);
    // Only this member of dialing is compared, because initialisation does write others in the
    // same table, such as digit_insert and vm_dial_strings.
    EXPECT_EQ(db->dialing.co_line_names, before.dialing.co_line_names);
}

// The expected values are written out rather than read from config, so a changed default fails
// here even when both sides of the code change together. The 0x33 fill reads as 13107 in a 16-bit
// field, which no check below expects.
TEST(InitDatabase, BuiltInDefaultsWithoutConfigurationRecord) {
    const SystemConfig config;
    auto db = scrambled(0x33);
    init_database(*db, config);
    // The list is in table order and the index is printed on failure: a message ending in 12 means
    // the timer that should be 120.
    const int16_t timers[43] = {30, 60, 30, 30, 1, 3, 2, 60, 20, 180, 1, 1, 120, 10, 10, 30, 30, 15, 30, 3, 0, 5,
                                1, 0, 20, 30, 20, 15, 10, 5, 30, 15, 10, 20, 5, 20, 3, 0, 5, 50, 60, 15, 3};
    for (int i = 0; i < 43; ++i) EXPECT_EQ(db->timer_options.timers[static_cast<size_t>(i)], timers[i]) << i;
    // Feature rows 22 and 23 come from the KSU defaults (1, 0), not the editor's column (0, 1).
    EXPECT_EQ(db->timer_options.feature_options[22], 1);
    EXPECT_EQ(db->timer_options.feature_options[23], 0);
    // One attendant is assigned by default, with the value 1; -1 marks the other four places as
    // unassigned.
    EXPECT_EQ(db->attendant.attendants, (std::array<int16_t, 5>{1, -1, -1, -1, -1}));
    // Place i holds (i + 1) modulo 10, so place 0 gives 1 and place 9 wraps to 0.
    EXPECT_EQ(db->attendant.did_digits, (std::array<int16_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(db->smdr.options, (std::array<int16_t, 7>{0, 0, 1, 5, 0, 0, 1}));
    EXPECT_EQ(slot_text(db->smdr.text), SMDR_DEFAULT_TEXT);
    EXPECT_EQ(db->modem_assignment.options, (std::array<int16_t, 3>{1, 4, 1}));
    EXPECT_EQ(db->modem_assignment.port, 191);
    EXPECT_EQ(db->acnr.cadences, (std::array<int16_t, 8>{50, 100, 25, 25, 12, 12, 70, 0}));
    for (const auto& e : db->world_time.entries) {
        // An unset number is 65535, all 16 bits on. If the field became a signed 16-bit type it
        // would read -1 and fail here.
        EXPECT_EQ(e.nation_number, 65535);
        EXPECT_EQ(e.area_number, 65535);
        EXPECT_EQ(e.time_offset, 0);
    }
    EXPECT_EQ(db->ext_contacts.contacts[5], (ExtContact{-1, -1}));
    // Rows far into a table are probed on purpose, here and in the tests below: an initialisation
    // loop that stops short leaves the fill pattern there.
    EXPECT_EQ(db->co_lines.co_attributes2[95], (std::array<int16_t, 7>{0, 0, 10, 0, 0, 0, 0}));
    EXPECT_EQ(db->co_lines.ac15_attributes[0], (std::array<int16_t, 2>{0, 1}));
    EXPECT_EQ(db->lcr.lcr_options[6], 1);
    EXPECT_EQ(db->lcr.lcr_timers, (std::array<int16_t, 3>{5, 5, 5}));
    for (const auto& code : db->lcr.lcr_access_codes) EXPECT_EQ(slot_text(code), "131");
    EXPECT_EQ(db->dialing.digit_insert[4], DigitInsertEntry{});
    // Place 8 of the first row has a text while place 2 of that row and the start of the second
    // row are empty, so filling the whole table with one string would fail.
    EXPECT_EQ(slot_text(db->dialing.vm_dial_strings[0][8]), "*****");
    EXPECT_TRUE(slot_empty(db->dialing.vm_dial_strings[0][2]));
    EXPECT_TRUE(slot_empty(db->dialing.vm_dial_strings[1][0]));
}

// Checks the per-port defaults, first with the built-in configuration and then with one changed
// column. Ports 0 and 1 are looked at because port 1 differs from its neighbours, and 191 because
// it lies far into the table.
TEST(InitDatabase, StationsButtonsAndRingAssignment) {
    SystemConfig config;
    auto db = scrambled(0xA5);
    init_database(*db, config);
    const auto& s = db->stations;
    // Port 1 only gets Automatic Hold; port 0 keeps the default column's value.
    EXPECT_EQ(s.station_attributes1[1][SA_AUTOMATIC_HOLD], 1);
    EXPECT_EQ(s.station_attributes1[0][SA_AUTOMATIC_HOLD], config.default_columns.station_attributes1[SA_AUTOMATIC_HOLD]);
    // The literal 0 is needed beside the comparison with config. If the default column itself
    // became 1, the check on port 1 would pass without its special case.
    EXPECT_EQ(s.station_attributes1[0][SA_AUTOMATIC_HOLD], 0);
    // The whole row is compared, so port 191 has to take the default column without any exception.
    EXPECT_EQ(s.station_attributes1[191], config.default_columns.station_attributes1);
    for (int p : {0, 1, 191}) {
        const auto i = static_cast<size_t>(p);
        EXPECT_EQ(s.paging_zones[i][0], 1);
        EXPECT_EQ(s.paging_zones[i][19], 0);
        EXPECT_EQ(s.co_group_access[i][47], 1);
        EXPECT_EQ(s.tenant_flags[i][0], 1);
        EXPECT_EQ(s.tenant_flags[i][9], 0);
        EXPECT_EQ(s.tenant_group[i], 1);
        EXPECT_EQ(s.access_area_flags[i][0], 1);
        EXPECT_EQ(db->monitor.isdn_options[i], (std::array<uint8_t, 2>{0, 0}));
        const auto& b = db->buttons.buttons[i];
        // The value counts from 1 while the button index counts from 0, so button 0 holds 1 and
        // button 10 holds 11. Button 11 is the loop key, feature 41, and the buttons probed after
        // it are empty; neither kind has a value, hence -1.
        EXPECT_EQ(b[0], (Button{32, 1}));
        EXPECT_EQ(b[10], (Button{32, 11}));
        EXPECT_EQ(b[11], (Button{41, -1}));
        EXPECT_EQ(b[12], (Button{255, -1}));
        EXPECT_EQ(b[47], (Button{255, -1}));
    }
    for (const auto& g : s.tenant_groups) EXPECT_EQ(g, (TenantGroupRecord{255, -1}));
    for (const auto& r : db->co_lines.ring_table) {
        EXPECT_EQ(r.day_hunt, 0);
        EXPECT_EQ(r.night_hunt, 0);
        // Two entries share a byte, the even one in the high nibble. 0xF0 therefore gives entry 0
        // the value 15 and entry 1 the value 0, as the ring_nibble checks confirm.
        EXPECT_EQ(r.day_ring[0], 0xF0);
        EXPECT_EQ(r.night_ring[0], 0xF0);
        EXPECT_EQ(ring_nibble(r.day_ring, 1), 0);
        EXPECT_EQ(ring_nibble(r.day_ring, 0), 15);
        // Byte 95 holds entries 190 and 191, so this covers the far end of the day list.
        EXPECT_EQ(r.day_ring[95], 0xFF);
        EXPECT_EQ(r.night_ring[1], 0xFF);
    }
    // A changed default column reaches every port.
    config.default_columns.station_attributes1[SA_COS_DAY] = 5;
    // The same database is initialised a second time, which shows that the columns are read from
    // config on each call and that earlier defaults are overwritten.
    init_database(*db, config);
    EXPECT_EQ(db->stations.station_attributes1[77][SA_COS_DAY], 5);
}

// Samples the remaining tables. Unassigned numbers are -1 and unassigned texts are empty, and the
// 0x11 fill, 4369 in a 16-bit field, is neither.
TEST(InitDatabase, SpeedZonesHuntGroupsAndTables) {
    const SystemConfig config;
    auto db = scrambled(0x11);
    init_database(*db, config);
    EXPECT_EQ(db->speed_dial.speed_zones[0], (std::array<int16_t, 5>{400, 999, 1, 0, 191}));
    // The loop starts at 1 because zone 0 is the one zone with a range by default. The others hold
    // -1 for their limits but 0 in the middle.
    for (int z = 1; z < SPEED_ZONES; ++z)
        EXPECT_EQ(db->speed_dial.speed_zones[static_cast<size_t>(z)], (std::array<int16_t, 5>{-1, -1, 0, -1, -1}));
    EXPECT_EQ(db->speed_dial.bin_co_line[799], 0);
    EXPECT_EQ(db->speed_dial.bin_line_kind[0], LINE_KIND_POOL);
    EXPECT_TRUE(slot_empty(db->speed_dial.bin_number[400]));
    for (const auto& g : db->hunt_groups.groups) {
        EXPECT_EQ(g.hunt_type, 0);
        EXPECT_EQ(g.members[63], (HuntMember{-1, -1}));
        EXPECT_EQ(g.attributes[16], -1);
    }
    EXPECT_EQ(db->exec_secretary.pairs[23], (ExecSecretaryPair{-1, -1}));
    EXPECT_TRUE(slot_empty(db->auth_codes.codes[599]));
    EXPECT_EQ(db->dialing.tie_routes[29][5], -1);
    EXPECT_TRUE(slot_empty(db->toll.exception_codes[3][19]));
    EXPECT_TRUE(slot_empty(db->toll.canned_toll_codes[1][9]));
    EXPECT_TRUE(slot_empty(db->dialing.directory_names[191]));
}

// The lookup is checked code by code, so a bit too many fails as well as a missing one. The 0xEE
// fill has six of its eight bits on, and any left over would show up as unexpected codes.
TEST(InitDatabase, LcrTablesGetTheirFixedDefaults) {
    const SystemConfig config;
    auto db = scrambled(0xEE);
    init_database(*db, config);
    const auto& l = db->lcr;
    for (int code = 1; code <= 999; ++code) {
        const bool want = code == 345 || code == 426 || code == 459 || code == 800 || code == 893 || code == 941;
        EXPECT_EQ(lcr_lookup_bit(l.lcr_lookup, 0, code), want) << code;
    }
    // The second set has its own expected codes, and the loop ends at 96 where the first one runs
    // to 999.
    for (int code = 1; code <= 96; ++code) {
        const bool want = code == 33 || code == 34 || code == 36 || code == 37 || code == 39 || code == 55 ||
                          code == 66 || code == 77;
        EXPECT_EQ(lcr_lookup_bit(l.lcr_lookup, LCR_LOOKUP_ZERO_SET, code), want) << code;
    }
    // Byte 124 starts at bit 124 * 8 = 992, so mask 0x80 is bit 999 counted from 0. The 0xEE fill
    // has this bit on, which means initialisation must clear it.
    EXPECT_EQ(l.lcr_lookup[124] & 0x80, 0);  // the 1000th bit is never set
    for (const auto& t : l.ars_tables)
        for (const auto& e : t) EXPECT_TRUE(slot_empty(e));
    for (const auto& t : l.ac15_tables)
        for (const auto& e : t) EXPECT_TRUE(slot_empty(e));
    for (const auto& t : l.ac15_alt_tables)
        for (const auto& e : t) EXPECT_TRUE(slot_empty(e));
    for (const auto& e : l.mcl_std_table) EXPECT_TRUE(slot_empty(e));
    // This list holds numbers, not texts, so an empty entry is five bytes of 255 instead of an
    // empty slot.
    for (const auto& e : l.ars_list) EXPECT_EQ(e, (std::array<uint8_t, 5>{255, 255, 255, 255, 255}));
    for (const auto& g : l.lcr_autho_codes)
        for (const auto& c : g) EXPECT_TRUE(slot_empty(c));
}

// The counts are derived from the first value of each slot: slots 0 and 1 both hold 3, so
// card_counts[3] is 2. Slot 7 alone holds 0, and the exact count of 1 for it shows that slots left
// in the start state are not taken for card 0.
TEST(InitDatabase, SlotCountersRecountedFromTheSlots) {
    const SystemConfig config;
    auto db = std::make_unique<CustomerDatabase>();
    db->slot_assignment.slots[0] = {3, 1};
    db->slot_assignment.slots[1] = {3, 2};
    db->slot_assignment.slots[7] = {0, 0};
    // Wrong counts are put in first, so adding to the old value would give 11 instead of 2 for
    // card 3.
    db->slot_assignment.card_counts.fill(9);
    init_database(*db, config);
    EXPECT_EQ(db->slot_assignment.card_counts[3], 2);
    EXPECT_EQ(db->slot_assignment.card_counts[0], 1);
    EXPECT_EQ(db->slot_assignment.card_counts[1], 0);
    EXPECT_EQ(db->slot_assignment.slots[0], (std::array<uint8_t, 2>{3, 1}));
}

TEST(InitDatabase, KoreanChargingDefaults) {
    const ChargingTables t = default_charging_tables();
    EXPECT_EQ(t.my_area_code, 2);
    // Each row is a month, counted from 0, and its days end with -1. Row 0 holds 1 and 2 January,
    // row 6 starts with 17 July and row 11 with 25 December.
    EXPECT_EQ(t.holidays[0][0], 1);
    EXPECT_EQ(t.holidays[0][1], 2);
    EXPECT_EQ(t.holidays[0][2], -1);
    EXPECT_EQ(t.holidays[1][0], -1);
    EXPECT_EQ(t.holidays[6][0], 17);
    EXPECT_EQ(t.holidays[11][0], 25);
    EXPECT_EQ(t.dom_unit_time[0], (std::array<int16_t, 2>{1800, 2580}));
    EXPECT_EQ(t.dom_unit_time[3], (std::array<int16_t, 2>{100, 140}));
    EXPECT_EQ(t.dom_charge, (std::array<int16_t, 4>{40, 40, 40, 25}));
    EXPECT_EQ(t.isd_unit_time, 60);
    EXPECT_EQ(t.discount_rates, (std::array<int16_t, 3>{30, 30, 50}));
    // Both code lists ascending, ended by 9999 unless full, classes in their ranges.
    auto check = [](const auto& codes, int lo, int hi) {
        // Starting below 0 lets a list begin with code 0 and still count as ascending.
        int last = -1;
        bool ended = false;
        for (const auto& c : codes) {
            // After the first end mark only further end marks may follow. They skip the class
            // check, since an unused entry has no class to hold to a range.
            if (c.code == CHARGE_CODE_END) { ended = true; continue; }
            EXPECT_FALSE(ended) << "code after the end mark";
            EXPECT_GT(c.code, last);
            EXPECT_GE(c.klass, lo);
            EXPECT_LE(c.klass, hi);
            last = c.code;
        }
        // The result tells whether an end mark was met, so false means that the list is full.
        return ended;
    };
    EXPECT_FALSE(check(t.dom_codes, 0, 4)) << "all 150 domestic codes";
    EXPECT_TRUE(check(t.isd_codes, 10, 18)) << "room for international codes";
    // The area decides the classes: each area's own code is local.
    for (int area : {2, 42, 51, 53, 62, 64}) {
        const ChargingTables a = default_charging_tables(area);
        // Without this flag an area missing from its own list would pass, because the class check
        // inside the loop would not run.
        bool own = false;
        for (const auto& c : a.dom_codes)
            if (c.code == area) { own = true; EXPECT_EQ(c.klass, 0) << area; }
        EXPECT_TRUE(own) << area;
        EXPECT_EQ(a.my_area_code, area);
    }
    // An area without a table of its own falls back to the default area 2.
    EXPECT_EQ(default_charging_tables(99).my_area_code, 2);
}

// The initialised database is what a new customer saves first: written and
// read back into a database that held the start state, every table comes
// back as initialised, under every nation and level.
TEST(InitDatabase, InitialisedDatabaseSurvivesTheCustomerFile) {
    // The nations are chosen for the conditions below: 8 compares the charging tables, 17 the LCR
    // tables and 1 neither. Each runs at levels 0 to 3, twelve round trips in all.
    for (int nation : {1, 8, 17}) {
        for (int level = 0; level <= 3; ++level) {
            SystemConfig config;
            config.nation_code = nation;
            config.ksu_version_level = level;
            auto db = std::make_unique<CustomerDatabase>();
            init_database(*db, config);
            MemoryBlockSink sink;
            RecordWriter w;
            w.begin_records(sink);
            RecordContext out(*db, config);
            write_all_records(w, out);
            // The writer passes on whole blocks, so without this call the last, partly filled
            // block would not reach the sink.
            w.end_stream();

            // The target is left in its start state and not initialised, so a value that the
            // records fail to carry shows up as a difference.
            auto back = std::make_unique<CustomerDatabase>();
            RecordContext in(*back, config);
            ASSERT_TRUE(decode_record_bytes(sink.bytes.data(), static_cast<int>(sink.bytes.size()), in));
            // What the records do not carry, or carry in another form, takes
            // the initialised value here, each named:
            for (auto& g : back->hunt_groups.groups)  // extra values of unassigned or non-UCD members
                for (auto& m : g.members) m.priority = NONE_VALUE;
            for (int p = 0; p < STATION_PORTS; ++p) {
                const auto i = static_cast<size_t>(p);
                // For nation 17 these two columns are not replaced and so must come back from the
                // file themselves.
                if (nation != 17) {  // COS for ARS, MCL autho group: nation 17 only
                    back->stations.station_attributes1[i][SA_COS_FOR_ARS] = db->stations.station_attributes1[i][SA_COS_FOR_ARS];
                    back->stations.station_attributes1[i][SA_MCL_AUTHO_CODE_GRP] =
                        db->stations.station_attributes1[i][SA_MCL_AUTHO_CODE_GRP];
                }
                // LOOP_KEY and empty buttons send their value as 0xFF, read as 255.
                for (auto& b : back->buttons.buttons[i])
                    if ((b.feature == 41 || b.feature == BUTTON_EMPTY) && b.value == 255) b.value = NONE_VALUE;
            }
            // The tenant group's access area is taken from the access area flag that is on.
            back->stations.tenant_groups[0].access_area = NONE_BYTE;
            if (nation != 17) back->co_lines.ac15_attributes = db->co_lines.ac15_attributes;
            // The exception covers level 0 alone; at levels 1 to 3 the digits have to come back
            // from the file.
            if (level == 0) back->attendant.did_digits = db->attendant.did_digits;
            // Tables without a record keep the start state; so does what
            // initialisation leaves alone.
            copy_untouched(*db, *back);
            // Initialisation sets this table and the card counts, so they are copied here by hand.
            // Adding them to copy_untouched would hide a forgotten assignment in the first test.
            back->monitor.isdn_options = db->monitor.isdn_options;
            back->slot_assignment.card_counts = db->slot_assignment.card_counts;
            const std::string where = "nation " + std::to_string(nation) + " level " + std::to_string(level);
            EXPECT_EQ(back->timer_options, db->timer_options) << where;
            EXPECT_EQ(back->hunt_groups, db->hunt_groups) << where;
            EXPECT_EQ(back->exec_secretary, db->exec_secretary) << where;
            EXPECT_EQ(back->auth_codes, db->auth_codes) << where;
            EXPECT_EQ(back->ext_contacts, db->ext_contacts) << where;
            EXPECT_EQ(back->acnr, db->acnr) << where;
            EXPECT_EQ(back->world_time, db->world_time) << where;
            EXPECT_EQ(back->smdr, db->smdr) << where;
            // Below level 3 the zero digit values go as nibble pairs without a
            // byte of their own, and still come back as 0.
            EXPECT_EQ(back->attendant, db->attendant) << where;
            EXPECT_EQ(back->modem_assignment, db->modem_assignment) << where;
            EXPECT_EQ(back->co_lines, db->co_lines) << where;
            EXPECT_EQ(back->stations, db->stations) << where;
            EXPECT_EQ(back->buttons, db->buttons) << where;
            EXPECT_EQ(back->speed_dial, db->speed_dial) << where;
            EXPECT_EQ(back->toll, db->toll) << where;
            EXPECT_EQ(back->dialing, db->dialing) << where;
            if (nation == 8 && level == 3) {  // lower levels send a shorter charging record
                EXPECT_EQ(back->charging, db->charging) << where;
            }
            // Under the other nations nothing is claimed about the LCR tables, and the target may
            // still hold its start state.
            if (nation == 17) {
                EXPECT_EQ(back->lcr, db->lcr) << where;
            }
        }
    }
}

}  // namespace
}  // namespace velda
