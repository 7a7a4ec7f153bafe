// The KSU's configuration record: each line's defaults by nation and version
// level, what is kept for the configuration file, and hostile lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "database/config_record.h"
#include "database/init_database.h"
#include "database/record_registry.h"
#include "records_test_support.h"

namespace velda {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes str(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Line fixtures, each distinguishable from the built-in defaults.
Bytes timers_line() {
    // Each timer is three characters, 100 to 142 here, so the fields need no separator. Field 2 is
    // sent as F00, which the tests expect to be read as 255.
    std::string s;
    char f[8];
    for (int i = 0; i < 43; ++i) {
        std::snprintf(f, sizeof f, "%03d", 100 + i);
        s += i == 2 ? "F00" : f;
    }
    return str(s);
}
Bytes features_line() {
    const KsuDefaults builtin;
    Bytes b;
    // Flipping bit 0 makes every option differ from its built-in value, so an option that was not
    // taken from the line shows up. A built-in 1 travels as 0x80, a built-in 0 as 0x81.
    for (int i = 0; i < 31; ++i) b.push_back(static_cast<uint8_t>(0x80 | (builtin.feature_options[static_cast<size_t>(i)] ^ 1)));
    return b;
}
Bytes counted_marked(int n, int base) {
    Bytes b;
    // Values travel with the top bit set: counted_marked(6, 10) gives 0x8A to 0x8F.
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(0x80 | (base + i)));
    return b;
}
Bytes station_line() {
    // Three encodings meet in this line: plain fields carry the value with the top bit set, the
    // station port is offset by 0x20 (0x25 is port 5), and Idle Line Mod is offset by 0x2F (0x31
    // is 2). 0xFF means none, but is expected as 255 in one field and -1 in another.
    Bytes b(40, 0x82);  // every plain field 2
    b[SA_DSS_ASS_STATION] = 0x25;    // port 5
    b[SA_PRESET_FORWARD] = 0xFF;     // none
    b[SA_IDLE_LINE_SELECT] = 0x83;   // 3
    b[SA_IDLE_LINE_MOD] = 0x31;      // 2
    b[SA_SMDR_ACCOUNT] = 0xFF;       // none
    b[SA_COS_FOR_ARS] = 0x83;
    b[SA_MCL_AUTHO_CODE_GRP] = 0x84;
    return b;
}
// Entries are a three-digit index and a code of up to four characters. A shorter code ends with a
// space, a full one such as 1234 does not, so "002" follows it directly. Entry 2 has an empty code
// and entry 538 has *9.
Bytes plan_line() { return str("000555 0011234002 538*9 "); }
Bytes lcr_options_line() { return Bytes(10, 0x81); }
// Three timers of three characters, expected as 7, 255 and 12.
Bytes lcr_timers_line() { return str("007F00012"); }

std::vector<Bytes> all_lines() {
    // The order matters: the position in this list is the line number, counted from 1, that
    // decides which group of defaults a payload fills.
    return {timers_line(), features_line(), counted_marked(6, 10), counted_marked(16, 20),
            station_line(), plan_line(), lcr_options_line(), lcr_timers_line()};
}

Bytes config_record(const std::vector<Bytes>& lines) {
    Bytes r = {RECORD_START, CLASS_CONFIG, ' '};
    for (const auto& l : lines) {
        r.push_back(LINE_START);
        r.insert(r.end(), l.begin(), l.end());
    }
    r.push_back(RECORD_END);
    r.push_back(STREAM_END);
    return r;
}

struct Rig {
    // The configuration outlives a decode call, so a test can set defaults first and see which of
    // them a record replaces.
    std::unique_ptr<CustomerDatabase> db = std::make_unique<CustomerDatabase>();
    SystemConfig config;
    Rig(int nation, int level) {
        config.nation_code = nation;
        config.ksu_version_level = level;
    }
    void decode(const Bytes& bytes, std::vector<uint8_t>* file_out = nullptr) {
        RecordContext ctx(*db, config);
        ctx.origin = RecordOrigin::ksu;
        // Null by default, in which case no lines are collected for the configuration file.
        ctx.config_file_out = file_out;
        decode_record_bytes(bytes.data(), static_cast<int>(bytes.size()), ctx);
    }
};

struct LevelCase {
    int nation;
    int level;
};

class ConfigByNationLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ConfigByNationLevel, LinesFillTheKsuDefaultsAndInitialisationUsesThem) {
    const auto [nation, level] = GetParam();
    Rig s(nation, level);
    s.decode(config_record(all_lines()));
    const KsuDefaults builtin;
    const KsuDefaults& d = s.config.ksu_defaults;

    // The line carries 43 timers, but at level 0 only the first 41 are taken; timers 41 and 42
    // must keep their built-in values.
    const int timers_sent = level == 0 ? 41 : 43;
    for (int i = 0; i < 43; ++i) {
        const int want = i >= timers_sent ? builtin.timers[static_cast<size_t>(i)] : i == 2 ? 255 : 100 + i;
        EXPECT_EQ(d.timers[static_cast<size_t>(i)], want) << "timer " << i;
    }
    // Below level 2 the last three options, 28 to 30, are left at their built-in values although
    // the line holds them.
    const int options_sent = level < 2 ? 28 : 31;
    for (int i = 0; i < 31; ++i) {
        const int b = builtin.feature_options[static_cast<size_t>(i)];
        EXPECT_EQ(d.feature_options[static_cast<size_t>(i)], i < options_sent ? (b ^ 1) : b) << "option " << i;
    }
    EXPECT_EQ(d.smdr_options, (std::array<int16_t, 7>{10, 11, 12, 13, 14, 15, 1}));  // option 7 not sent
    // One 16-byte line fills both CO groups: the first nine bytes, 20 to 28, go here and the other
    // seven, 29 to 35, to the next group.
    EXPECT_EQ(d.co_attributes1, (std::array<int16_t, 9>{20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(d.co_attributes2, (std::array<int16_t, 7>{29, 30, 31, 32, 33, 34, 35}));

    const auto& st = d.station_attributes1;
    EXPECT_EQ(st[SA_PAGING], 2);
    EXPECT_EQ(st[SA_DSS_ASS_STATION], 5);
    EXPECT_EQ(st[SA_PRESET_FORWARD], 255);
    EXPECT_EQ(st[SA_IDLE_LINE_SELECT], 3);
    EXPECT_EQ(st[SA_IDLE_LINE_MOD], 2);
    EXPECT_EQ(st[SA_SMDR_ACCOUNT], -1);
    EXPECT_EQ(st[SA_PREPAID_CALL], 2);
    // For nation 17 these two fields are expected to be 1 whatever the line says; other nations
    // take the 3 and 4 sent.
    const bool uk = nation == 17;
    EXPECT_EQ(st[SA_COS_FOR_ARS], uk ? 1 : 3);
    EXPECT_EQ(st[SA_MCL_AUTHO_CODE_GRP], uk ? 1 : 4);

    EXPECT_EQ(slot_text(d.numbering_plan[0]), "555");
    EXPECT_EQ(slot_text(d.numbering_plan[1]), "1234");
    EXPECT_TRUE(slot_is_empty(d.numbering_plan[2]));
    EXPECT_EQ(slot_text(d.numbering_plan[538]), "*9");
    EXPECT_EQ(slot_text(d.numbering_plan[3]), "103");  // not in the line: unchanged

    const std::array<int16_t, 10> all_on = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::array<int16_t, 3> uk_timers = {7, 255, 12};
    EXPECT_EQ(d.lcr_options, uk ? all_on : builtin.lcr_options);
    EXPECT_EQ(d.lcr_timers, uk ? uk_timers : builtin.lcr_timers);

    // The working numbering tables take the KSU's plan; an empty station number is 255.
    EXPECT_EQ(slot_text(s.db->numbering.station_numbers[0]), "555");
    EXPECT_EQ(s.db->numbering.station_numbers[2][0], SLOT_NO_CODE);
    // The plan is one list over several tables: its entry 538 appears as feature code 37.
    EXPECT_EQ(slot_text(s.db->numbering.feature_codes[37]), "*9");

    // Decoding changes ksu_defaults; this call copies them into the default columns. It has to
    // come before init_database for the checks below to see the KSU's values in the tables.
    apply_ksu_defaults(s.config.ksu_defaults, s.config.default_columns);
    init_database(*s.db, s.config);
    EXPECT_EQ(s.db->timer_options.timers, d.timers);
    EXPECT_EQ(s.db->timer_options.feature_options, d.feature_options);
    // Looking at the last CO line, and at stations 0 and 191 below, shows that initialisation
    // reaches the ends of the tables.
    EXPECT_EQ(s.db->co_lines.co_attributes1[95], d.co_attributes1);
    EXPECT_EQ(s.db->stations.station_attributes1[0][SA_COS_FOR_ARS], uk ? 1 : 3);
    EXPECT_EQ(s.db->stations.station_attributes1[191][SA_MCL_AUTHO_CODE_GRP], uk ? 1 : 4);
    // Automatic hold does not follow the line everywhere: station 0 takes the 2 that was sent,
    // while station 1 is expected to have 1.
    EXPECT_EQ(s.db->stations.station_attributes1[1][SA_AUTOMATIC_HOLD], 1);
    EXPECT_EQ(s.db->stations.station_attributes1[0][SA_AUTOMATIC_HOLD], 2);
    EXPECT_EQ(s.db->lcr.lcr_options, d.lcr_options);
    EXPECT_EQ(s.db->lcr.lcr_timers, d.lcr_timers);
    EXPECT_EQ(slot_text(s.db->numbering.station_numbers[0]), "555");  // initialisation keeps the plan
}

// The levels stand on both sides of each limit: 0 and 1 for the timers, 1 and 2 for the options.
// Nation 17 is the one with its own rules.
INSTANTIATE_TEST_SUITE_P(Nations, ConfigByNationLevel,
                         ::testing::Values(LevelCase{1, 0}, LevelCase{1, 1}, LevelCase{1, 2}, LevelCase{8, 3},
                                           LevelCase{17, 0}, LevelCase{17, 2}, LevelCase{17, 3}),
                         [](const auto& info) {
                             return "nation" + std::to_string(info.param.nation) + "_level" +
                                    std::to_string(info.param.level);
                         });

TEST(ConfigRecord, ApplyKsuDefaultsReloadsEveryDefaultColumn) {
    KsuDefaults ksu;
    // Timers, feature options, the first two CO groups and station attributes are changed in their
    // last element, so a copy that stops early is noticed.
    ksu.timers[42] = 9;
    ksu.feature_options[30] = 1;
    ksu.co_attributes1[8] = 0;
    ksu.co_attributes2[6] = 4;
    ksu.co_attributes3[2] = 1;
    ksu.ac15_attributes[1] = 2;
    ksu.station_attributes1[39] = 7;
    DefaultColumns columns;
    EXPECT_NE(columns.feature_options, ksu.feature_options);  // rows 22 and 23 differ when built in
    apply_ksu_defaults(ksu, columns);
    EXPECT_EQ(columns.timers, ksu.timers);
    EXPECT_EQ(columns.feature_options, ksu.feature_options);
    EXPECT_EQ(columns.co_attributes1, ksu.co_attributes1);
    EXPECT_EQ(columns.co_attributes2, ksu.co_attributes2);
    EXPECT_EQ(columns.co_attributes3, ksu.co_attributes3);
    EXPECT_EQ(columns.ac15_attributes, ksu.ac15_attributes);
    EXPECT_EQ(columns.station_attributes1, ksu.station_attributes1);
}

TEST(ConfigRecord, KeepsEachLineForTheConfigurationFileAndStopsReadingAfterLineFive) {
    Rig ksu(17, 3);
    std::vector<uint8_t> file;
    const auto lines = all_lines();
    ksu.decode(config_record(lines), &file);
    Bytes want;
    for (size_t i = 0; i < lines.size(); ++i) {
        want.push_back(LINE_START);
        want.insert(want.end(), lines[i].begin(), lines[i].end());
        if (i == 4) {
            want.push_back(RECORD_END);
            want.push_back(STREAM_END);
        }
    }
    EXPECT_EQ(file, want);

    // Read back from the file: lines 1-5 as received, nothing after the stream end.
    Rig back(17, 3);
    // The kept bytes begin at the first line mark, so the record's start, class and space are put
    // back before decoding.
    Bytes stored = {RECORD_START, CLASS_CONFIG, ' '};
    stored.insert(stored.end(), file.begin(), file.end());
    back.decode(stored);
    const KsuDefaults& a = ksu.config.ksu_defaults;
    const KsuDefaults& b = back.config.ksu_defaults;
    EXPECT_EQ(b.timers, a.timers);
    EXPECT_EQ(b.feature_options, a.feature_options);
    EXPECT_EQ(b.smdr_options, a.smdr_options);
    EXPECT_EQ(b.co_attributes2, a.co_attributes2);
    EXPECT_EQ(b.station_attributes1, a.station_attributes1);
    // Although nation 17 would accept them, the LCR options and the plan lie behind the stream end
    // and so stay built in.
    EXPECT_EQ(b.lcr_options, KsuDefaults{}.lcr_options);
    EXPECT_EQ(b.numbering_plan, KsuDefaults{}.numbering_plan);
}

TEST(ConfigRecord, ShortLinesKeepOrRestoreAsTheirGroupRequires) {
    Rig s(1, 3);
    // The presets 99 and 77 tell the two rules apart: an SMDR option missing from a short line
    // keeps 99, while a missing timer loses 77 to the built-in value.
    s.config.ksu_defaults.smdr_options[1] = 99;
    s.config.ksu_defaults.timers[5] = 77;
    s.config.ksu_defaults.feature_options[3] = 0;
    s.decode(config_record({str("001002"), Bytes{0x81}, Bytes{0x85}}));
    const KsuDefaults builtin;
    EXPECT_EQ(s.config.ksu_defaults.timers[0], 1);
    EXPECT_EQ(s.config.ksu_defaults.timers[1], 2);
    EXPECT_EQ(s.config.ksu_defaults.timers[5], builtin.timers[5]);  // not sent: built in
    EXPECT_EQ(s.config.ksu_defaults.feature_options[3], builtin.feature_options[3]);
    EXPECT_EQ(s.config.ksu_defaults.smdr_options[0], 5);
    EXPECT_EQ(s.config.ksu_defaults.smdr_options[1], 99);  // not sent: kept
}

TEST(ConfigRecord, NumberingLineForms) {
    struct Case {
        const char* line;
        // The expected return value, which counts entries read, including empty and skipped ones:
        // "539123 000777 " gives 2 though only entry 0 is stored.
        int entries;
        int index;
        const char* code;  // nullptr: empty
    };
    const Case cases[] = {
        {"000100 ", 1, 0, "100"},
        {"0011234", 1, 1, "1234"},         // four characters, no space
        {"0011234002 ", 2, 2, nullptr},    // then an empty code
        {"5388## ", 1, 538, "8##"},
        {"539123 000777 ", 2, 0, "777"},   // entry 539 does not exist: skipped
        {"0x1123 ", 0, 0, "100"},          // not an entry number: stop
        {"00", 0, 0, "100"},               // cut inside the number
        {"0004", 1, 0, "4"},               // cut inside the code
    };
    for (const auto& c : cases) {
        // Each case starts from a new built-in plan, so entry 0 still reads 100 when parsing stops
        // before storing anything.
        std::array<CodeSlot, PLAN_SIZE> plan = builtin_numbering_tables().numbering_plan;
        std::array<bool, PLAN_SIZE> seen{};
        const Bytes b = str(c.line);
        EXPECT_EQ(parse_numbering_line(b.data(), static_cast<int>(b.size()), plan, seen), c.entries) << c.line;
        const CodeSlot& slot = plan[static_cast<size_t>(c.index)];
        if (c.code) EXPECT_EQ(slot_text(slot), c.code) << c.line;
        else EXPECT_TRUE(slot_is_empty(slot)) << c.line;
        // A code has at most four characters; the fifth byte must remain zero even after a full
        // one such as 1234.
        EXPECT_EQ(slot[4], 0) << c.line;
    }
}

// Idle Line Mod is a port or CO number within 0..191. A byte that gives
// anything else cannot be a default: kept, it would go out in every station
// line and, after Idle Line Select 2 or 3, as a mark byte (0x03 + 1 is the
// stream end), cutting the customer file short.
TEST(ConfigRecord, IdleLineModDefaultOutsideItsRangeIsNone) {
    struct Case {
        uint8_t byte;
        int want;
    };
    // The value is the byte less 0x2F: 0xEE gives 191, the last one accepted, and 0xEF gives 192,
    // the first one refused. 0x2E would fall below zero.
    const Case cases[] = {
        {0x2F, 0}, {0x31, 2}, {0xEE, 191}, {0xFF, -1},  // in range, and the none form
        {0xEF, -1}, {0xFE, -1}, {0x2E, -1}, {0x03, -1}, {0x06, -1},
    };
    for (const auto& c : cases) {
        Rig s(1, 3);
        Bytes line = station_line();
        // Select 2 is one of the settings with which the Idle Line Mod value is sent, so the round
        // trip below really carries it.
        line[SA_IDLE_LINE_SELECT] = 0x82;
        line[SA_IDLE_LINE_MOD] = c.byte;
        s.decode(config_record({timers_line(), features_line(), counted_marked(6, 10), counted_marked(16, 20), line}));
        EXPECT_EQ(s.config.ksu_defaults.station_attributes1[SA_IDLE_LINE_MOD], c.want) << int(c.byte);
        EXPECT_EQ(s.config.ksu_defaults.station_attributes1[SA_IDLE_LINE_SELECT], 2) << int(c.byte);

        // Stations initialised from these defaults go out and come back, and
        // the record after them is still reached.
        test::RecordRig rig;
        rig.config = s.config;
        apply_ksu_defaults(rig.config);
        init_database(rig.db, rig.config);
        Bytes stream = rig.record(',');
        const Bytes acnr = test::RecordRig::make_record(':', {str("001002003004005006007008")});
        stream.insert(stream.end(), acnr.begin(), acnr.end());
        // Both tables are cleared so that the values checked afterwards can only come from the
        // stream. If a station line were cut short by a stray mark, the cadences would not return
        // as 1 to 8.
        rig.db.stations = StationTables{};
        rig.db.acnr = AcnrCadences{};
        rig.decode(stream);
        for (int port : {0, 191})
            EXPECT_EQ(rig.db.stations.station_attributes1[static_cast<size_t>(port)][SA_IDLE_LINE_MOD], c.want)
                << int(c.byte);
        EXPECT_EQ(rig.db.acnr.cadences, (std::array<int16_t, 8>{1, 2, 3, 4, 5, 6, 7, 8})) << int(c.byte);
    }
}

TEST(ConfigRecord, HostileLinesStayInBounds) {
    // The fixed seed makes each run produce the same lines, so a failure can be repeated.
    std::mt19937 rng(4711);
    for (int nation : {1, 8, 17}) {
        for (int level = 0; level <= 3; ++level) {
            SystemConfig config;
            config.nation_code = nation;
            config.ksu_version_level = level;
            auto numbering = std::make_unique<NumberingTables>(builtin_numbering_tables());
            std::vector<uint8_t> file;
            // One target serves all 300 rounds, so later lines meet whatever state the earlier
            // ones left.
            ConfigLineTarget target{config, numbering.get(), &file};
            for (int round = 0; round < 300; ++round) {
                const int line = static_cast<int>(rng() % 12) - 2;
                const int n = static_cast<int>(rng() % 5000);
                Bytes payload(static_cast<size_t>(n));
                // About a third of the bytes are forced to be digits, so numeric fields sometimes
                // parse instead of failing at their first character.
                for (auto& b : payload) b = static_cast<uint8_t>(rng() % 3 == 0 ? '0' + rng() % 10 : rng());
                // The size may claim less than the buffer, never more.
                decode_config_line(line, payload.data(), n, target);
                decode_config_line(line, payload.data(), n / 3, target);
            }
            // A null payload with a positive size, then a negative size: neither may lead to a
            // read.
            decode_config_line(5, nullptr, 10, target);
            decode_config_line(1, Bytes{1}.data(), -4, target);
            // Anything above 127 would mean the top mark bit had been stored with the value.
            for (int16_t v : config.ksu_defaults.feature_options) EXPECT_LE(v, 127);
            if (nation == 17) {
                EXPECT_EQ(config.ksu_defaults.station_attributes1[SA_COS_FOR_ARS], 1);
            }
            for (const auto& slot : config.ksu_defaults.numbering_plan) EXPECT_EQ(slot[4], 0);
        }
    }
}

}  // namespace
}  // namespace velda
