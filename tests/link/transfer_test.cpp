// Transfers against the KSU simulator on a pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/init_database.h"
#include "database/record_memory.h"
#include "database/record_registry.h"
#include "link/ksu_transfer.h"
#include "link/link_rig.h"
#include "link/monitor_link.h"
#include "support/test_support.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

using test::PtyLink;
using test::sim_options;

// What the record stream can carry of a database: written and read back as
// a customer file would be.
CustomerDatabase carried(const CustomerDatabase& db, const SystemConfig& config) {
    // Works on copies because both arguments are const, while a record context can change what it
    // is given: reading records may alter the config as well as the database.
    CustomerDatabase copy = db;
    SystemConfig cfg = config;
    RecordContext out(copy, cfg);
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, out);
    // The stream is ended before the source is built from the sink's bytes, so the reader gets the
    // finished stream.
    w.end_stream();
    // Starts from a default database, so a field that no record carries comes back with its
    // default value. That is also what a download into a cleared database leaves there, which
    // makes the two comparable.
    CustomerDatabase back;
    RecordContext in(back, cfg);
    MemoryBlockSource source(sink.bytes);
    read_records(source, in);
    return back;
}

// A database with something of its own in many tables, in a form the records carry.
CustomerDatabase edited_database(const SystemConfig& config) {
    CustomerDatabase db;
    db.timer_options.timers[0] = 7;
    db.timer_options.timers[40] = 99;
    db.co_lines.co_attributes1[5][3] = 2;
    db.co_lines.co_attributes2[95][2] = 40;
    db.stations.station_attributes1[7][7] = 3;
    db.buttons.buttons[12][0] = Button{22, 450};
    db.acnr.cadences[2] = 77;
    set_slot_text(db.speed_dial.bin_number[3], "5551234");
    set_slot_text(db.speed_dial.bin_name[3], "OFFICE");
    db.lcr.lcr_options[0] = 1;
    db.lcr.lcr_timers[1] = 9;
    db.charging.dom_charge[0] = 35;
    db.slot_assignment.slots[2] = {3, 1};
    // The round trip drops whatever the records cannot hold for this config. Without it, an edit
    // lost in the encoding would look like a transfer error. The config must therefore already
    // have the version level of the KSU under test.
    return carried(db, config);
}

// The tables in which two databases differ, for a failure message.
std::string differing_tables(const CustomerDatabase& a, const CustomerDatabase& b) {
    std::string s;
// Appends the member's own name and a blank when the two tables differ. The list serves the
// message only; the tests compare whole databases. A table left out of it would fail a comparison
// without being named.
#define VELDA_TABLE(m) if (!(a.m == b.m)) s += #m " ";
    VELDA_TABLE(timer_options) VELDA_TABLE(hunt_groups) VELDA_TABLE(exec_secretary) VELDA_TABLE(auth_codes)
    VELDA_TABLE(ext_contacts) VELDA_TABLE(acnr) VELDA_TABLE(world_time) VELDA_TABLE(smdr) VELDA_TABLE(attendant)
    VELDA_TABLE(slot_assignment) VELDA_TABLE(modem_assignment) VELDA_TABLE(co_lines) VELDA_TABLE(stations)
    VELDA_TABLE(buttons) VELDA_TABLE(speed_dial) VELDA_TABLE(toll) VELDA_TABLE(dialing) VELDA_TABLE(station_speed)
    VELDA_TABLE(charging) VELDA_TABLE(numbering) VELDA_TABLE(lcr) VELDA_TABLE(monitor)
#undef VELDA_TABLE
    return s;
}

// The record types the simulator received since `from`.
std::string types_since(PtyLink& link, size_t from) {
    // The simulator's list grows with each upload and is not reset between items, so `from` is the
    // list's size noted before the upload of interest. Zero gives the types since the link was
    // made.
    const auto order = link.ksu.upload_order();
    std::string s;
    for (size_t i = from; i < order.size(); ++i) s.push_back(static_cast<char>(order[i]));
    return s;
}

// The lines of a stored record: payloads between LINE_STARTs.
std::vector<std::string> record_lines(const std::string& record) {
    std::vector<std::string> lines;
    // Skips the three bytes ahead of the lines, then splits by byte value: 0x07 opens a new line,
    // 0x05 is dropped, and anything before the first 0x07 is ignored. For example 07 83 83 05 07
    // 8A 8A 05 gives two lines, 83 83 and 8A 8A. A payload byte equal to either marker would be
    // taken for the marker.
    for (size_t i = 3; i < record.size(); ++i) {
        if (record[i] == 0x07) lines.emplace_back();
        else if (record[i] != 0x05 && !lines.empty()) lines.back().push_back(record[i]);
    }
    return lines;
}

// Each case makes its own link, signs on, uploads a prepared database, clears the program's copy
// and downloads it again. The nations and versions are mixed so that records which depend on
// either are seen both present and absent.
TEST(AllDatabase, UploadThenDownloadGivesBackTheSameDatabase) {
    struct Case {
        int nation;
        const char* version;
    } cases[] = {
        {1, "2.0Ia"}, {8, "2.0D"}, {17, "2.0F"}, {1, "2.0G"}, {17, "3.0"}, {8, "3.1"}, {1, "2.0Fb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("nation ") + std::to_string(c.nation) + " version " + c.version);
        PtyLink link(sim_options(c.nation, c.version));
        ASSERT_TRUE(link.ready());
        // The sign-on learnt the KSU's version; the records follow its level.
        ASSERT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED);
        CustomerDatabase sent = edited_database(link.config);
        // Versions that do not take the ACD print interval keep the KSU's 0.
        const bool level_2 = link.config.ksu_version_level >= 2;
        // Set after the database has been through carried(), so this value is not filtered by the
        // record stream. Both the level and the version text must allow the interval; otherwise
        // the expected value is 0.
        sent.monitor.acd_print_interval =
            level_2 && monitor_transfer_allowed(MONITOR_ACD_PRINT, link.config.ksu_version_text, true) ? 12 : 0;
        link.db = sent;
        ASSERT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 1) << link.all_messages();
        EXPECT_TRUE(link.shown(text::UPLOAD_COMPLETE)) << link.all_messages();
        // Clears the database and the marks, so what is compared below can only have come from the
        // download.
        link.db = CustomerDatabase{};
        link.changes = ChangeTracker{};
        ASSERT_EQ(download_item(link.ctx, DOWNLOAD_ALL_DATABASE), 1) << link.all_messages();
        EXPECT_TRUE(link.shown(text::DOWNLOAD_COMPLETE));
        EXPECT_TRUE(link.db == sent) << differing_tables(link.db, sent);
        EXPECT_TRUE(link.changes.modified(MOD_TIMERS) && link.changes.modified(MOD_AC15_ATTR));
        // 95 is the highest CO line index that edited_database() touches, so this checks that the
        // per-line marks reach that far and not just the table flags.
        EXPECT_EQ(link.changes.co_line_changed[95], 1);
        // Each check works both ways: a type missing where it belongs fails, and so does one sent
        // where it does not. '>' goes with nation 8, 'K' with nation 17 and 'a' with level 2 or
        // higher.
        const std::string order = types_since(link, 0);
        EXPECT_EQ(order.find('>') != std::string::npos, c.nation == 8) << order;
        EXPECT_EQ(order.find('K') != std::string::npos, c.nation == 17) << order;
        EXPECT_EQ(order.find('a') != std::string::npos, link.config.ksu_version_level >= 2) << order;
    }
}

// Compares the exact string of types, so an extra, missing or misplaced record fails. Order
// counts: item 14 must send ',' before '+'. The list holds for nation 17, which is why item 28
// ends in 'K'.
TEST(SingleItems, UploadSendsOnlyTheItemsRecords) {
    struct Case {
        int item;
        std::string types;
    } cases[] = {
        {1, " !\"#$%&'():;"}, {2, " "}, {6, "$"}, {8, "&"}, {12, "*"}, {14, ",+"}, {16, "-"}, {17, "./01"},
        {18, "23"}, {19, "4"}, {23, "89"}, {25, ";"}, {26, "<="}, {28, "?@ABCDEFGHIJK"}, {31, "AB"},
        {38, "K"}, {39, "`"}, {40, "a"},
    };
    PtyLink link(sim_options(17, "2.0Ia"));
    ASSERT_TRUE(link.ready());
    ASSERT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED);
    for (const auto& c : cases) {
        const size_t before = link.ksu.upload_order().size();
        EXPECT_EQ(upload_item(link.ctx, c.item), 1) << c.item << link.all_messages();
        EXPECT_EQ(types_since(link, before), c.types) << c.item;
    }
}

TEST(SingleItems, AttendantRecordCarriesItsTextsOnlyAsItsOwnItem) {
    PtyLink link(sim_options(1, "2.0Ia"));
    ASSERT_TRUE(link.ready());
    set_slot_text(link.db.attendant.date_text, "311226");
    set_slot_text(link.db.attendant.time_text, "0740");
    ASSERT_EQ(upload_item(link.ctx, 8), 1);
    // Copied at once, because the simulator's entry for '&' is looked up again after the second
    // upload, and the two versions are compared.
    const std::string own = link.ksu.uploaded().at('&');
    ASSERT_EQ(upload_item(link.ctx, 1), 1);
    const std::string bulk = link.ksu.uploaded().at('&');
    // The six date characters and the four time characters stand next to each other in the record,
    // so one search for the joined text finds both.
    EXPECT_NE(own.find("3112260740"), std::string::npos);
    EXPECT_EQ(bulk.find("3112260740"), std::string::npos);
    EXPECT_NE(bulk.find("          "), std::string::npos);
}

TEST(SingleItems, DownloadChangesAndMarksOnlyTheItemsTables) {
    PtyLink link(sim_options(1, "2.0Ia"));
    ASSERT_TRUE(link.ready());
    link.db.acnr.cadences[0] = 33;
    // A second changed value that the KSU will hold but item 22 must not bring back: after the
    // download the timers have to be at their defaults, not at 8.
    link.db.timer_options.timers[0] = 8;
    ASSERT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 1);
    link.db = CustomerDatabase{};
    link.changes = ChangeTracker{};
    ASSERT_EQ(download_item(link.ctx, 22), 1) << link.all_messages();  // ACNR TONE CADENCE
    EXPECT_EQ(link.db.acnr.cadences[0], 33);
    EXPECT_EQ(link.db.timer_options, CustomerDatabase{}.timer_options);
    EXPECT_TRUE(link.changes.modified(MOD_ACNR_CADENCE));
    // Comparing with a tracker that has this single mark also catches any mark too many, which the
    // check above would let pass.
    ChangeTracker only_acnr;
    only_acnr.mark(MOD_ACNR_CADENCE);
    EXPECT_TRUE(link.changes == only_acnr);
}

TEST(ModifiedItems, SendOnlyTheMarkedCoLinesAndStations) {
    PtyLink link(sim_options(1, "2.0Ia"));
    ASSERT_TRUE(link.ready());
    link.changes.co_line_changed[3] = 1;
    link.changes.co_line_changed[10] = 1;
    ASSERT_EQ(upload_item(link.ctx, UPLOAD_MODIFIED_CO_LINES), 1) << link.all_messages();
    const auto co = record_lines(link.ksu.uploaded().at('*'));
    ASSERT_EQ(co.size(), 2u);
    // A CO line goes out as 0x80 plus its index, twice: index 3 gives 83 83 and index 10 gives 8A
    // 8A.
    EXPECT_EQ(co[0].substr(0, 2), "\x83\x83");
    EXPECT_EQ(co[1].substr(0, 2), "\x8A\x8A");

    // Only a button changed: no station attribute record, one button line.
    const size_t before = link.ksu.upload_order().size();
    link.changes.station_buttons_changed[5] = 1;
    ASSERT_EQ(upload_item(link.ctx, UPLOAD_MODIFIED_STATIONS), 1);
    EXPECT_EQ(types_since(link, before), "+");
    const auto buttons = record_lines(link.ksu.uploaded().at('+'));
    ASSERT_EQ(buttons.size(), 1u);
    // Stations count from 0x20 in the button record, so index 5 gives 25 25.
    EXPECT_EQ(buttons[0].substr(0, 2), "\x25\x25");
}

TEST(ModifiedItems, NothingMarkedSaysSoWithoutCallingTheKsu) {
    struct Case {
        int item;
        const char* message;
    } cases[] = {{UPLOAD_MODIFIED_CO_LINES, text::NO_MODIFIED_CO_LINES},
                 {UPLOAD_MODIFIED_STATIONS, text::NO_MODIFIED_STATIONS}};
    PtyLink link(sim_options());
    ASSERT_TRUE(link.ready());
    for (const auto& c : cases) {
        EXPECT_EQ(upload_item(link.ctx, c.item), 0);
        EXPECT_TRUE(link.shown(c.message)) << link.all_messages();
    }
    // Checked after both items, so neither may have signed on before finding that there was
    // nothing to send.
    EXPECT_EQ(link.ksu.logins(), 0);
}

TEST(VersionChecks, NamesAndDigitInsertNeedLevelTwo) {
    PtyLink link(sim_options(1, "2.0F"));
    ASSERT_TRUE(link.ready());
    // The upload and download menus number their items separately: 39 and 40 here, 37 and 38
    // below.
    for (int item : {39, 40}) {
        EXPECT_EQ(upload_item(link.ctx, item), 0);
        EXPECT_TRUE(link.shown(text::VERSION_NOT_SUPPORTED));
    }
    // The uploads left the same text in the messages; without clearing them the download checks
    // would pass on the old ones.
    link.messages.clear();
    for (int item : {37, 38}) {
        EXPECT_EQ(download_item(link.ctx, item), 0);
        EXPECT_TRUE(link.shown(text::VERSION_NOT_SUPPORTED));
    }
    EXPECT_TRUE(link.ksu.uploaded().empty());
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

TEST(SimulatorDatabase, AFreshKsuSendsItsDefaultDatabase) {
    for (int nation : {1, 8, 17}) {
        PtyLink link(sim_options(nation, "3.0"));
        ASSERT_TRUE(link.ready());
        // Signing on comes first because both init_database() and carried() work from the config,
        // which then describes this KSU.
        ASSERT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED);
        CustomerDatabase expected;
        init_database(expected, link.config);
        // The defaults are reduced to what the records can bring, since the downloaded database
        // cannot contain more than that.
        expected = carried(expected, link.config);
        ASSERT_EQ(download_item(link.ctx, DOWNLOAD_ALL_DATABASE), 1) << link.all_messages();
        EXPECT_TRUE(link.db == expected) << nation << ": " << differing_tables(link.db, expected);
    }
}

TEST(SimulatorDatabase, ConfigurationRecordDecodesIntoTheKsuDefaults) {
    for (int nation : {1, 17}) {
        PtyLink link(sim_options(nation, "2.0Ia"));
        ASSERT_TRUE(link.ready());
        ASSERT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED);
        // The request, the records and the end packet form one exchange and must run in this
        // order.
        ASSERT_EQ(send_configuration_request(link.ctx), LINK_ACK);
        // Zeroed so that a match has to come from the record and not from values already in the
        // config. For nation 1 the LCR timers are not sent, so these zeros must survive.
        link.config.ksu_defaults.timers.fill(0);
        link.config.ksu_defaults.lcr_timers.fill(0);
        RecordContext rc(link.db, link.config);
        EXPECT_LT(receive_ksu_records(link.ctx, rc), 7);
        EXPECT_EQ(link.ctx.driver.send_end_packet(), LINK_ACK);
        KsuDefaults expected;
        // "None" travels as 0xFF and comes back as 255 in these two fields.
        expected.station_attributes1[13] = expected.station_attributes1[18] = 255;
        if (nation == 17) expected.station_attributes1[38] = expected.station_attributes1[39] = 1;
        else expected.lcr_timers.fill(0);  // lines 7 and 8 come for the United Kingdom only
        EXPECT_TRUE(link.config.ksu_defaults == expected) << nation;
    }
}

// Files are named after the type byte in two hex digits, so "." (0x2E) is stored in record_2e.bin.
// Each file must hold the same bytes that the simulator keeps in memory.
TEST(SimulatorStore, KeepsOneFilePerUploadedRecordType) {
    test::TempDir dir;
    sim::SimOptions o = sim_options();
    o.store_dir = dir.path();
    PtyLink link(o);
    ASSERT_TRUE(link.ready());
    ASSERT_EQ(upload_item(link.ctx, 17), 1);  // EXCEPTION TABLE: ".", "/", "0", "1"
    for (const char* name : {"record_2e.bin", "record_2f.bin", "record_30.bin", "record_31.bin"}) {
        std::FILE* f = std::fopen(dir.file(name).c_str(), "rb");
        ASSERT_NE(f, nullptr) << name;
        // Must be at least as large as the longest of these records; a longer file would be cut
        // here and the comparison would fail.
        char buf[512];
        const size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        // Skips the seven characters of "record_"; the conversion then stops at the dot, so
        // "2e.bin" yields 0x2E.
        const uint8_t type = static_cast<uint8_t>(std::strtol(name + 7, nullptr, 16));
        EXPECT_EQ(std::string(buf, n), link.ksu.uploaded().at(type)) << name;
    }
    // 0x20 is the blank, a record type that item 17 does not send, so no file may exist for it.
    std::FILE* other = std::fopen(dir.file("record_20.bin").c_str(), "rb");
    EXPECT_EQ(other, nullptr);
    if (other) std::fclose(other);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

TEST(EveryItem, UploadsAndDownloadsCompleteForTheirNation) {
    for (int nation : {8, 17}) {
        PtyLink link(sim_options(nation, "3.1"));
        ASSERT_TRUE(link.ready());
        // The items for modified CO lines and stations return 0 when nothing is marked, so one of
        // each is marked before the uploads.
        link.changes.co_line_changed[0] = 1;
        link.changes.station_attrs_changed[0] = 1;
        for (int item = 0; item < text::UPLOAD_ITEM_COUNT; ++item) {
            const int needs = upload_item_nation(item);
            // A negative value means the item suits any nation. An item that needs 8 runs in the
            // first pass and is skipped in the second.
            if (needs >= 0 && needs != nation) continue;
            EXPECT_EQ(upload_item(link.ctx, item), 1) << nation << " upload " << item << link.all_messages();
        }
        for (int item = 0; item < text::DOWNLOAD_ITEM_COUNT; ++item) {
            const int needs = download_item_nation(item);
            if (needs >= 0 && needs != nation) continue;
            // Marks and messages are cleared before each download, so that the checks below judge
            // this item and not an earlier one.
            link.changes = ChangeTracker{};
            link.messages.clear();
            EXPECT_EQ(download_item(link.ctx, item), 1) << nation << " download " << item << link.all_messages();
            EXPECT_TRUE(link.shown(text::DOWNLOAD_COMPLETE)) << item;
            // Items of the record stream mark what they brought; the monitor items do not.
            EXPECT_EQ(link.changes.any_modified(), item < 39) << item;
        }
    }
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// The long pauses of ALL DATABASE stand where the KSU needs them, on the
// program's Clock (which applies the [timing] scale), times wait_scale.
TEST(FixedWaits, AllDatabasePausesWhereTheKsuNeedsThemScaled) {
    constexpr uint64_t MESSAGE = 3'000;  // the closing message, never scaled
    struct Case {
        bool upload;
        double scale;
        std::vector<uint64_t> pauses;  // every pause of a second or more, in order
    } cases[] = {
        {true, 1.0, {15'000, 3'000, MESSAGE}},
        {true, 0.5, {7'500, 1'500, MESSAGE}},
        {false, 1.0, {3'000, 8'000, 15'000, 3'000, 3'000, 3'000, MESSAGE}},
        {false, 0.1, {300, 800, 1'500, 300, 300, 300, MESSAGE}},
        {false, 0.0, {MESSAGE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upload ? "upload" : "download") + " scale " + std::to_string(c.scale));
        test::MemoryLink link(sim_options(1, "3.0"));
        // Scales the pauses but not the closing message: at 0.5 an upload's 15,000 ms become
        // 7,500, while the final 3,000 stay. At 0.0 the message is the one pause left to record.
        link.ctx.wait_scale = c.scale;
        std::vector<uint64_t> pauses;
        link.clock.on_sleep = [&pauses](uint64_t ms) {
            // The limit is 300 ms, inclusive, because a 3,000 ms pause at scale 0.1 comes out as
            // exactly 300. Shorter sleeps during the transfer are left out.
            if (ms >= 300) pauses.push_back(ms);
        };
        const int r = c.upload ? upload_item(link.ctx, UPLOAD_ALL_DATABASE)
                               : download_item(link.ctx, DOWNLOAD_ALL_DATABASE);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(pauses, c.pauses);
    }
}

}  // namespace
}  // namespace velda
