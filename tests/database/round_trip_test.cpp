// A database with a value other than the default in every field, written as
// the whole record stream and read back into a fresh database, comes back
// equal under every nation code and KSU level, except for the fields the
// records do not carry; each of those is named below.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/init_database.h"
#include "database/numbering_plan.h"
#include "database/record_memory.h"
#include "database/record_registry.h"
#include "database/filled_database.h"

namespace velda {
namespace {
using test::filled_database;

// A field the records do not carry: what it holds after reading, put into
// the expectation.
struct NotCarried {
    // Printed when no run needed the entry.
    const char* field;
    std::function<bool(const SystemConfig&)> when;
    // An adjustment that copies from `back` accepts whatever was read, so the field goes
    // unchecked; one that writes a fixed value or a KSU default still checks what reading must
    // leave there. Prefer the second kind where the result is known.
    std::function<void(CustomerDatabase& expected, const CustomerDatabase& back, const SystemConfig&)> adjust;
};

bool always(const SystemConfig&) { return true; }

// The adjustments run in list order on one expectation, so a later entry sees what the earlier
// ones changed.
const std::vector<NotCarried>& not_carried() {
    static const std::vector<NotCarried> list = {
        {"ISDN DID table, ACD print interval, ISDN station options (extension file only)", always,
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) { e.monitor = b.monitor; }},
        {"timers 42 and 43 at level 0 (KSU defaults)", [](const SystemConfig& c) { return c.ksu_version_level == 0; },
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig& c) {
             // Timers are numbered from 1 and stored from 0, so timer 42 is index 41.
             for (size_t k = 41; k < TIMER_COUNT; ++k) e.timer_options.timers[k] = c.ksu_defaults.timers[k];
         }},
        {"feature options 28 on at levels 0-1, 31 at every level (KSU defaults)", always,
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig& c) {
             // Option 28 is index 27 and option 31 is index 30: at level 2 the defaults start at
             // index 30, at level 1 at index 27.
             for (size_t k = c.ksu_version_level >= 2 ? 30 : 27; k < FEATURE_OPTION_COUNT; ++k)
                 e.timer_options.feature_options[k] = c.ksu_defaults.feature_options[k];
         }},
        {"extra value of members outside UCD groups and of empty members (0)", always,
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig&) {
             // Hunt types 3 and 8 keep the extra value, but a member with port -1 loses it there
             // too.
             for (HuntGroup& h : e.hunt_groups.groups)
                 for (HuntMember& m : h.members)
                     if ((h.hunt_type != 3 && h.hunt_type != 8) || m.port == -1) m.priority = 0;
         }},
        {"external contact port when the contact type is not 0", always,
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             // Contacts of type 0 are left alone, so their port is still compared.
             for (size_t k = 0; k < e.ext_contacts.contacts.size(); ++k)
                 if (e.ext_contacts.contacts[k].contact_type != 0)
                     e.ext_contacts.contacts[k].contact_port = b.ext_contacts.contacts[k].contact_port;
         }},
        {"attendant date and time texts and the last 10 DID digits at level 0",
         [](const SystemConfig& c) { return c.ksu_version_level == 0; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             e.attendant.date_text = b.attendant.date_text;
             e.attendant.time_text = b.attendant.time_text;
             e.attendant.did_digits = b.attendant.did_digits;
         }},
        {"below level 3, a DID digit 15 in front of a 0, 4, 5 or 7 (read as 0, the value that shares its byte)",
         [](const SystemConfig& c) { return c.ksu_version_level >= 1 && c.ksu_version_level < 3; },
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig&) {
             // The digits are taken in pairs, the first at an even index. The pair 15, 4 is
             // expected back as 0, 4, while 15, 3 stays as it is. The second digit of a pair is
             // never changed, so a 15 there must survive.
             auto& d = e.attendant.did_digits;
             for (size_t k = 0; k + 1 < d.size(); k += 2)
                 if (d[k] == 15 && (d[k + 1] == 0 || d[k + 1] == 4 || d[k + 1] == 5 || d[k + 1] == 7)) d[k] = 0;
         }},
        {"AC15 attributes outside nation 17", [](const SystemConfig& c) { return c.nation_code != 17; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             e.co_lines.ac15_attributes = b.co_lines.ac15_attributes;
         }},
        {"station fields 38 and 39 outside nation 17 (0)", [](const SystemConfig& c) { return c.nation_code != 17; },
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig&) {
             // Both fields are expected as 0 and not copied from `back`, so a leftover value in
             // either one fails the test.
             for (auto& a : e.stations.station_attributes1) a[SA_COS_FOR_ARS] = a[SA_MCL_AUTHO_CODE_GRP] = 0;
         }},
        {"values of LOOP_KEY, ADM_LOOP_KEY and empty buttons (255)", always,
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig&) {
             for (auto& port : e.buttons.buttons)
                 for (Button& k : port)
                     if (k.feature == 41 || k.feature == 42 || k.feature == BUTTON_EMPTY) k.value = 255;
         }},
        {"speed bins without a number: CO line, selection code and name", always,
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             // Only the fields beside an empty number are excused. The number itself is still
             // compared, and a bin with a number must keep its line, code and name.
             for (size_t k = 0; k < SPEED_BINS; ++k)
                 if (slot_empty(e.speed_dial.bin_number[k])) {
                     e.speed_dial.bin_co_line[k] = b.speed_dial.bin_co_line[k];
                     e.speed_dial.bin_line_kind[k] = b.speed_dial.bin_line_kind[k];
                     e.speed_dial.bin_name[k] = b.speed_dial.bin_name[k];
                 }
         }},
        {"station speed pool records no entry refers to, the pool tags, the CO line of POOL entries", always,
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             // Entries point into a shared pool by index. The first pass marks the records in use
             // and the second treats the rest, so the marking has to finish for all ports before
             // any record is judged unused.
             auto& s = e.station_speed;
             std::array<bool, STATION_SPEED_POOL> used{};
             for (size_t p = 0; p < s.entries.size(); ++p)
                 for (size_t k = 0; k < STATION_SPEED_ENTRIES; ++k) {
                     const StationSpeedEntry& entry = s.entries[p][k];
                     // A negative record number means that the entry refers to no pool record, and
                     // it must not be used as an index.
                     if (entry.record < 0) continue;
                     used[static_cast<size_t>(entry.record)] = true;
                     if (entry.line_kind == LINE_KIND_POOL) s.co_line[p][k] = 0;
                 }
             for (size_t r = 0; r < STATION_SPEED_POOL; ++r) {
                 if (!used[r]) s.pool[r] = b.station_speed.pool[r];
                 // The tag is taken from `back` even for a record in use, whose other contents are
                 // still compared.
                 s.pool[r].tag = b.station_speed.pool[r].tag;
             }
         }},
        {"the 0 or 255 form of an empty code (and what a 255 kept behind it); the plan buffer as read", always,
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig&) {
             // An empty code is read as 0s, an empty station number as the 255 form.
             NumberingTables& n = e.numbering;
             // `slot` refers to the code inside the tables, so changing it changes the
             // expectation. The order matters: the code is cleared first, then copied to the plan
             // buffer, and only then given its 255 form. The buffer therefore holds 0s where the
             // station number table holds 255 in the first place and 0s behind it.
             for (int i = 0; i < PLAN_SIZE; ++i) {
                 CodeSlot& slot = *plan_slot(n, i);
                 if (slot_is_empty(slot)) slot = CodeSlot{};
                 n.numbering_plan[static_cast<size_t>(i)] = slot;
                 if (i < PLAN_PAGE_ZONE && slot[0] == 0) slot[0] = SLOT_NO_CODE;
             }
         }},
        {"VM suffix entry 9", always,
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             // Just this one element of row 1 is excused; the suffixes before it are compared.
             e.dialing.vm_dial_strings[1][VM_SUFFIX_ENTRIES] = b.dialing.vm_dial_strings[1][VM_SUFFIX_ENTRIES];
         }},
        {"CO line names and digit insert below level 2", [](const SystemConfig& c) { return c.ksu_version_level < 2; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             e.dialing.co_line_names = b.dialing.co_line_names;
             e.dialing.digit_insert = b.dialing.digit_insert;
         }},
        {"Korean charging tables outside nation 8", [](const SystemConfig& c) { return c.nation_code != 8; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) { e.charging = b.charging; }},
        {"charges per unit, discount ranges after the second weekday one, rates after the first, below level 3",
         [](const SystemConfig& c) { return c.nation_code == 8 && c.ksu_version_level < 3; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             // Applies to nation 8 only, since the entry above already replaces the whole table
             // for other nations. Of the discount times, ranges 0 and 1 of period 0 are still
             // compared, and of the rates, index 0.
             ChargingTables& c = e.charging;
             c.dom_charge = b.charging.dom_charge;
             for (size_t p = 0; p < DISCOUNT_PERIODS; ++p)
                 for (size_t r = 0; r < DISCOUNT_RANGES; ++r)
                     if (p > 0 || r > 1) c.discount_times[p][r] = b.charging.discount_times[p][r];
             c.discount_rates[1] = b.charging.discount_rates[1];
             c.discount_rates[2] = b.charging.discount_rates[2];
         }},
        {"an older KSU's fifth unit-time pair at level 3", [](const SystemConfig& c) { return c.nation_code == 8 && c.ksu_version_level == 3; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             e.charging.older_fifth_unit_time = b.charging.older_fifth_unit_time;
         }},
        {"LCR tables outside nation 17", [](const SystemConfig& c) { return c.nation_code != 17; },
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) { e.lcr = b.lcr; }},
    };
    return list;
}

// The stream without its end mark and filler, so that two streams can be compared byte by byte.
// The context needs objects it may change, hence the copies of the constant arguments.
std::vector<uint8_t> stream_of(const CustomerDatabase& source, const SystemConfig& config) {
    CustomerDatabase src = source;
    SystemConfig cfg = config;
    RecordContext out(src, cfg);
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, out);
    // The length has to be taken before end_stream, which adds STREAM_END and fills up the last
    // block; the resize below then cuts both off.
    const long n = w.bytes_written();
    w.end_stream();
    sink.bytes.resize(static_cast<size_t>(n));
    return sink.bytes;
}

// The stream of source read into `back` (by default the start state).
CustomerDatabase read_back(const CustomerDatabase& source, const SystemConfig& config, int& result,
                           CustomerDatabase back = CustomerDatabase{}) {
    // stream_of leaves the end mark out, so it is put back here; the tests expect read_records to
    // stop on it with READ_STREAM_END.
    std::vector<uint8_t> bytes = stream_of(source, config);
    bytes.push_back(STREAM_END);

    // Reading works on a copy, so the caller's configuration, from which the adjustments take
    // their KSU defaults, stays as it was.
    SystemConfig back_cfg = config;
    RecordContext in(back, back_cfg);
    MemoryBlockSource from(bytes);
    result = read_records(from, in);
    return back;
}

// A KSU of every CO line and station port, of the given nation and level.
SystemConfig full_config(int nation, int level) {
    // The counts are set to the table sizes so that no line or port lies beyond the equipped ones.
    SystemConfig config;
    config.nation_code = nation;
    config.ksu_version_level = level;
    config.co_line_count = CO_LINES;
    config.station_count = STATION_PORTS;
    return config;
}

// Table by table first, so a failure names the table that differs.
void expect_same_tables(const CustomerDatabase& back, const CustomerDatabase& expected, const std::string& where) {
// EXPECT rather than ASSERT, so one run reports each table that differs. `#t` puts the table's
// name into the message.
#define EXPECT_TABLE(t) EXPECT_TRUE(back.t == expected.t) << #t << " under " << where
    EXPECT_TABLE(timer_options);
    EXPECT_TABLE(hunt_groups);
    EXPECT_TABLE(exec_secretary);
    EXPECT_TABLE(auth_codes);
    EXPECT_TABLE(ext_contacts);
    EXPECT_TABLE(acnr);
    EXPECT_TABLE(world_time);
    EXPECT_TABLE(smdr);
    EXPECT_TABLE(attendant);
    EXPECT_TABLE(slot_assignment);
    EXPECT_TABLE(modem_assignment);
    EXPECT_TABLE(co_lines);
    EXPECT_TABLE(stations);
    EXPECT_TABLE(buttons);
    EXPECT_TABLE(speed_dial);
    EXPECT_TABLE(toll);
    EXPECT_TABLE(dialing);
    EXPECT_TABLE(station_speed);
    EXPECT_TABLE(charging);
    EXPECT_TABLE(numbering);
    EXPECT_TABLE(lcr);
    EXPECT_TABLE(monitor);
#undef EXPECT_TABLE
    // Also catches a difference in a member that has no line above.
    EXPECT_TRUE(back == expected) << where;
}

// Nation 8 has the charging tables, nation 17 the LCR tables and AC15 attributes, and nation 1
// neither. With levels 0 to 3 each condition in the list is met in some run, and each one other
// than `always` also fails in some run.
TEST(RoundTrip, EveryTableUnderEveryNationAndLevel) {
    std::vector<bool> needed(not_carried().size(), false);
    for (int nation : {1, 8, 17}) {
        for (int level = 0; level <= 3; ++level) {
            SystemConfig config = full_config(nation, level);
            const std::string where = "nation " + std::to_string(nation) + " level " + std::to_string(level);
            // Gives each run its own seed: nation 8 at level 2 uses 82, nation 17 at level 3 uses
            // 173.
            const CustomerDatabase source = filled_database(static_cast<unsigned>(nation * 10 + level));
            int result = 0;
            const CustomerDatabase back = read_back(source, config, result);
            EXPECT_EQ(result, READ_STREAM_END) << where;

            CustomerDatabase expected = source;
            for (size_t k = 0; k < not_carried().size(); ++k) {
                const NotCarried& n = not_carried()[k];
                if (!n.when(config)) continue;
                // The copy shows whether the adjustment changed anything. An entry may be idle in
                // some runs, for instance when the values happen to agree, but must change the
                // expectation in at least one.
                const CustomerDatabase before = expected;
                n.adjust(expected, back, config);
                if (!(before == expected)) needed[k] = true;
            }
            expect_same_tables(back, expected, where);
        }
    }
    // Each named field really is lost somewhere (the list holds no stale entries).
    for (size_t k = 0; k < needed.size(); ++k) EXPECT_TRUE(needed[k]) << not_carried()[k].field;
}

// A new customer's database, as init_database leaves the start state, written
// and read back over a database that holds other values everywhere: every
// record puts back what was initialised, under every nation and level. Besides
// the fields no record carries (above), only these differ, each named:
const std::vector<NotCarried>& not_carried_when_initialised() {
    static const std::vector<NotCarried> list = {
        {"access area and sub-attendant of tenant groups 2-10, which no station belongs to", always,
         [](CustomerDatabase& e, const CustomerDatabase& b, const SystemConfig&) {
             // Index 1 is tenant group 2; group 1 is left to the next entry.
             for (size_t g = 1; g < TENANT_GROUPS; ++g) e.stations.tenant_groups[g] = b.stations.tenant_groups[g];
         }},
        {"tenant group 1's access area: the number of the access area flag that is on", always,
         [](CustomerDatabase& e, const CustomerDatabase&, const SystemConfig&) {
             // A fixed value, so group 1 must really read back as 1 even though the database read
             // into held other values.
             e.stations.tenant_groups[0].access_area = 1;
         }},
    };
    return list;
}

// Reading into a filled database exposes a field that no record sets: it keeps the filler's value
// instead of the initialised one. A fresh target could hide this, as its start state may already
// agree.
TEST(RoundTrip, InitialisedDatabaseUnderEveryNationAndLevel) {
    std::vector<bool> needed(not_carried_when_initialised().size(), false);
    for (int nation = 0; nation < 20; ++nation) {
        for (int level = 0; level <= 3; ++level) {
            SystemConfig config = full_config(nation, level);
            const std::string where = "nation " + std::to_string(nation) + " level " + std::to_string(level);
            CustomerDatabase initialised;
            init_database(initialised, config);
            int result = 0;
            const CustomerDatabase back =
                read_back(initialised, config, result, filled_database(static_cast<unsigned>(100 + nation * 4 + level)));
            EXPECT_EQ(result, READ_STREAM_END) << where;

            CustomerDatabase expected = initialised;
            // Applied first and without tracking, since the test above already shows that these
            // entries are needed. The second list is thus credited only with differences the first
            // one leaves. Its conditions are not asked, both being `always`.
            for (const NotCarried& n : not_carried())
                if (n.when(config)) n.adjust(expected, back, config);
            for (size_t k = 0; k < not_carried_when_initialised().size(); ++k) {
                const CustomerDatabase before = expected;
                not_carried_when_initialised()[k].adjust(expected, back, config);
                if (!(before == expected)) needed[k] = true;
            }
            expect_same_tables(back, expected, where);
        }
    }
    for (size_t k = 0; k < needed.size(); ++k) EXPECT_TRUE(needed[k]) << not_carried_when_initialised()[k].field;
}

// Once read, a database makes the same stream at every further trip (what is
// not carried is lost on the first).
TEST(RoundTrip, ASecondTripChangesNothing) {
    for (int nation : {1, 8, 17})
        for (int level = 0; level <= 3; ++level) {
            // Unlike the tests above, this one keeps the configuration's own line and station
            // counts, so it also covers a stream written with those.
            SystemConfig config;
            config.nation_code = nation;
            config.ksu_version_level = level;
            int result = 0;
            const CustomerDatabase once = read_back(filled_database(5), config, result);
            // `once` has already lost what records do not carry, so no adjustments are needed: an
            // empty code, for example, has taken its read form on the first trip and must keep it
            // on the second.
            const CustomerDatabase twice = read_back(once, config, result);
            EXPECT_TRUE(once == twice) << nation << " " << level;
            EXPECT_EQ(stream_of(twice, config), stream_of(once, config)) << nation << " " << level;
        }
}

}  // namespace
}  // namespace velda
