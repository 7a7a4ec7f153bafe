// The monitor link: packing of its tables, version conditions, and the
// transfers against the simulator's memory monitor.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "link/ksu_transfer.h"
#include "link/link_rig.h"
#include "link/monitor_link.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

using test::PtyLink;
using test::sim_options;

// Each DID entry takes six bytes, two digits to a byte with the first digit in the high half. A
// digit 0 is stored as A, because a zero half-byte marks unused space: "1023" gives 1A 23, and "5"
// gives 50 with the rest zero. Without that rule "10" and "1" would pack alike.
TEST(IsdnDid, PacksDigitsTwoToAByteWithZeroAsTen) {
    struct Case {
        const char* digits;
        uint8_t bytes[6];
    } cases[] = {
        {"1023", {0x1A, 0x23, 0x00, 0x00, 0x00, 0x00}},
        {"", {0, 0, 0, 0, 0, 0}},
        {"5", {0x50, 0, 0, 0, 0, 0}},
        {"1234567890", {0x12, 0x34, 0x56, 0x78, 0x9A, 0x00}},
    };
    for (const auto& c : cases) {
        IsdnDidNumbers entries{};
        // Slot 4 is used so that the offset is tested too: 4 entries of 6 bytes put its digits at
        // byte 24 of the packed table.
        set_slot_text(entries[4], c.digits);
        uint8_t packed[ISDN_DID_BYTES];
        pack_isdn_did(entries, packed);
        // The lengths are given explicitly because packed entries hold zero bytes, which would end
        // a plain C string and hide a difference behind them.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(packed + 24), 6), std::string(reinterpret_cast<const char*>(c.bytes), 6))
            << c.digits;
        IsdnDidNumbers back{};
        // Unpacking has to restore the whole table, so the entries left empty must come back empty
        // as well as slot 4 coming back with its digits.
        unpack_isdn_did(packed, back);
        EXPECT_TRUE(back == entries) << c.digits;
    }
}

TEST(IsdnStation, SubAddressingInBit7AndConferenceInBit6) {
    EXPECT_EQ(isdn_station_byte(1, 0), 0x80);
    EXPECT_EQ(isdn_station_byte(0, 1), 0x40);
    EXPECT_EQ(isdn_station_byte(1, 1), 0xC0);
    int sub = 0, conf = 0;
    // 0x7F has bit 7 clear and bit 6 set, with all six low bits set as well. A decoder that tested
    // the byte for non-zero instead of masking one bit would report sub-addressing here.
    isdn_station_flags(0x7F, sub, conf);  // other bits mean nothing
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(conf, 1);
}

// Version text picks both the address and the permission, and the two directions are judged apart.
// Within 2.0I the suffix counts: a, c and g may only download the DID table, while h may also
// upload it. 2.0H uploads too, so the letters after 2.0 cannot be treated as one rising series.
TEST(MonitorVersions, DecideAddressesAndWhichTablesMove) {
    struct Case {
        const char* version;
        uint32_t did, acd;
        bool did_up, did_down, station, slots;
    } cases[] = {
        {"2.0Ia", ISDN_DID_ADDRESS_2, ACD_PRINT_ADDRESS_2, false, true, false, false},
        {"2.0Ic", ISDN_DID_ADDRESS_2, ACD_PRINT_ADDRESS_2, false, true, false, false},
        {"2.0Ig", ISDN_DID_ADDRESS_2, ACD_PRINT_ADDRESS_2, false, true, false, false},
        {"2.0Ih", ISDN_DID_ADDRESS_2, ACD_PRINT_ADDRESS_2, true, true, false, false},
        {"2.0H", ISDN_DID_ADDRESS_2, ACD_PRINT_ADDRESS_2, true, true, false, false},
        {"3.0", ISDN_DID_ADDRESS_3, ACD_PRINT_ADDRESS_3, true, true, false, true},
        {"3.1", ISDN_DID_ADDRESS_3, ACD_PRINT_ADDRESS_3, true, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monitor_address(MONITOR_ISDN_DID, c.version), c.did) << c.version;
        EXPECT_EQ(monitor_address(MONITOR_ACD_PRINT, c.version), c.acd) << c.version;
        EXPECT_EQ(monitor_transfer_allowed(MONITOR_ISDN_DID, c.version, true), c.did_up) << c.version;
        // The ACD print table follows the same upload rule as the DID table, so the did_up column
        // serves for both.
        EXPECT_EQ(monitor_transfer_allowed(MONITOR_ACD_PRINT, c.version, true), c.did_up) << c.version;
        EXPECT_EQ(monitor_transfer_allowed(MONITOR_ISDN_DID, c.version, false), c.did_down) << c.version;
        EXPECT_EQ(monitor_transfer_allowed(MONITOR_ISDN_STATION, c.version, true), c.station) << c.version;
        EXPECT_EQ(monitor_transfer_allowed(MONITOR_SLOT_ASSIGNMENT, c.version, false), c.slots) << c.version;
    }
    // The third argument is a station index, and stations lie 44 bytes apart: station 2 is 2 * 44
    // = 88 bytes past the base, at 0x21BB28.
    EXPECT_EQ(monitor_address(MONITOR_ISDN_STATION, "3.1", 2), 0x21BAD0u + 88);
}

// A round trip through the menu items: three tables go up, single bytes are checked in the KSU's
// memory, and the tables are then cleared and read back. First and last entries are filled so that
// a wrong stride or a short loop shows.
TEST(MonitorTransfers, UploadAndDownloadMoveTheBytesAtTheirAddresses) {
    PtyLink link(sim_options(1, "3.1"));
    ASSERT_TRUE(link.ready());
    set_slot_text(link.db.monitor.isdn_did_numbers[0], "1023");
    set_slot_text(link.db.monitor.isdn_did_numbers[9], "987");
    link.db.monitor.acd_print_interval = 0x2B;
    link.db.monitor.isdn_options[0] = {1, 0};
    link.db.monitor.isdn_options[191] = {1, 1};
    // Item numbers differ by direction. Uploads 41, 42 and 43 are DID, station attributes and ACD
    // print, while the same tables download as 39, 40 and 41, so item 41 names a different table
    // each way.
    for (int item : {41, 42, 43}) EXPECT_EQ(upload_item(link.ctx, item), 1) << item << link.all_messages();
    EXPECT_TRUE(link.shown(text::UPLOAD_COMPLETE));
    // The version text is kept padded with spaces to five characters, so code that compares it has
    // to allow for the trailing blanks.
    EXPECT_EQ(link.config.ksu_version_text, "3.1  ");  // refreshed from the banner
    EXPECT_EQ(link.ksu.memory(ISDN_DID_ADDRESS_3), 0x1A);
    EXPECT_EQ(link.ksu.memory(ISDN_DID_ADDRESS_3 + 1), 0x23);
    // Entry 9 starts at 9 * 6 = 54. "987" has an odd number of digits, so its last byte is 70,
    // with the low half unused.
    EXPECT_EQ(link.ksu.memory(ISDN_DID_ADDRESS_3 + 54), 0x98);
    EXPECT_EQ(link.ksu.memory(ISDN_DID_ADDRESS_3 + 55), 0x70);
    EXPECT_EQ(link.ksu.memory(ACD_PRINT_ADDRESS_3), 0x2B);
    EXPECT_EQ(link.ksu.memory(ISDN_STATION_ADDRESS), 0x80);
    // Station 191 has both flags set, 0x80 + 0x40 = 0xC0, and lies 191 strides of 44 bytes after
    // the first station.
    EXPECT_EQ(link.ksu.memory(ISDN_STATION_ADDRESS + 44 * 191), 0xC0);

    const MonitorTables sent = link.db.monitor;
    // The tables are emptied before the download, so the comparison below can succeed only if the
    // bytes really came back from the KSU.
    link.db.monitor = MonitorTables{};
    for (int item : {39, 40, 41}) EXPECT_EQ(download_item(link.ctx, item), 1) << item << link.all_messages();
    EXPECT_TRUE(link.shown(text::DOWNLOAD_COMPLETE));
    EXPECT_TRUE(link.db.monitor == sent);
}

TEST(MonitorTransfers, VersionsThatDoNotTakeATableMoveNothing) {
    {
        // 2.0Ic: nothing uploaded; downloaded from the older addresses.
        PtyLink link(sim_options(1, "2.0Ic"));
        ASSERT_TRUE(link.ready());
        link.db.monitor.acd_print_interval = 9;
        // A table the version does not take is skipped with result 1, the same as a completed
        // transfer. Callers therefore cannot tell from the result whether any bytes moved.
        EXPECT_EQ(upload_item(link.ctx, 43), 1);
        // Both addresses are looked at, since an upload wrongly sent to the version 3 address
        // would otherwise pass unnoticed.
        EXPECT_EQ(link.ksu.memory(ACD_PRINT_ADDRESS_2), 0);
        EXPECT_EQ(link.ksu.memory(ACD_PRINT_ADDRESS_3), 0);
        link.ksu.set_memory(ACD_PRINT_ADDRESS_2, 0x11);
        link.ksu.set_memory(ISDN_DID_ADDRESS_2, 0x45);
        EXPECT_EQ(download_item(link.ctx, 41), 1);
        EXPECT_EQ(download_item(link.ctx, 39), 1);
        EXPECT_EQ(link.db.monitor.acd_print_interval, 0x11);
        // Only the first byte of the entry was set. 0x45 gives the digits 4 and 5, and the zero
        // byte after it ends the number.
        EXPECT_EQ(slot_text(link.db.monitor.isdn_did_numbers[0]), "45");
    }
    {
        // 3.0: the ISDN station attributes need a version above 3.0.
        PtyLink link(sim_options(1, "3.0"));
        ASSERT_TRUE(link.ready());
        link.db.monitor.isdn_options[0] = {1, 1};
        // The byte belongs to station 1, one stride after the base. Had the download run, its bit
        // 7 would have set isdn_options[1][0] to 1.
        link.ksu.set_memory(ISDN_STATION_ADDRESS + 44, 0x80);
        EXPECT_EQ(upload_item(link.ctx, 42), 1);
        EXPECT_EQ(link.ksu.memory(ISDN_STATION_ADDRESS), 0);
        EXPECT_EQ(download_item(link.ctx, 40), 1);
        EXPECT_EQ(link.db.monitor.isdn_options[1][0], 0);
    }
}

// One table, one version: the byte it writes at its address, or leaves alone.
TEST(MonitorTransfers, EachTableMovesAtItsAddressOrNotAtAllByVersion) {
    // The addresses are written out as numbers here, so a changed address constant fails this test
    // even where the tests using the constants still agree with themselves. An offset of 44
    // reaches station 1, and an offset of 2 reaches slot 1.
    struct Case {
        const char* version;
        int index;
        uint32_t address;  // the byte the probe values below land on
        bool up, down;
    } cases[] = {
        {"2.0Ic", MONITOR_ISDN_DID, 0x22E120, false, true},
        {"2.0Ic", MONITOR_ACD_PRINT, 0x219E1B, false, true},
        {"2.0Ic", MONITOR_ISDN_STATION, 0x21BAD0 + 44, false, false},
        {"2.0Ic", MONITOR_SLOT_ASSIGNMENT, 0x218F70 + 2, false, false},
        {"2.0H", MONITOR_ISDN_DID, 0x22E120, true, true},
        {"2.0H", MONITOR_ACD_PRINT, 0x219E1B, true, true},
        {"2.0Ih", MONITOR_ACD_PRINT, 0x219E1B, true, true},
        {"3.0", MONITOR_ISDN_DID, 0x222F0F0, true, true},
        {"3.0", MONITOR_ACD_PRINT, 0x21A41B, true, true},
        {"3.0", MONITOR_ISDN_STATION, 0x21BAD0 + 44, false, false},
        {"3.0", MONITOR_SLOT_ASSIGNMENT, 0x218F70 + 2, true, true},
        {"3.1", MONITOR_ISDN_STATION, 0x21BAD0 + 44, true, true},
        {"3.1", MONITOR_SLOT_ASSIGNMENT, 0x218F70 + 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " table " + std::to_string(c.index));
        // Upload: the program's value reaches the address, or the KSU keeps its own.
        {
            // Each direction gets its own link, so nothing left by the upload, in the database or
            // in the KSU's memory, can make the download check pass.
            test::MemoryLink link(sim_options(1, c.version));
            set_slot_text(link.db.monitor.isdn_did_numbers[0], "1023");  // 0x1A first
            link.db.monitor.acd_print_interval = 0x2B;
            link.db.monitor.isdn_options[1] = {0, 1};  // 0x40
            link.db.slot_assignment.slots[1] = {0x35, 2};
            // This is the first byte each table should put at the address: the packed digits "10"
            // give 0x1A, conference alone gives 0x40, and a slot starts with the first of its two
            // values.
            const uint8_t sent = c.index == MONITOR_ISDN_DID       ? 0x1A
                                 : c.index == MONITOR_ACD_PRINT    ? 0x2B
                                 : c.index == MONITOR_ISDN_STATION ? 0x40
                                                                   : 0x35;
            // 0x99 differs from all four probe values and from zero, so an untouched byte can be
            // told from one that was written or cleared.
            link.ksu->set_memory(c.address, 0x99);
            EXPECT_EQ(monitor_upload(link.ctx, c.index, 0), 1) << link.all_messages();
            EXPECT_EQ(link.ksu->memory(c.address), c.up ? sent : 0x99);
            // A table skipped is not even asked for.
            EXPECT_EQ(link.ours_written().find("m ") != std::string::npos, c.up);
        }
        // Download: the KSU's byte reaches the table, or the table stays.
        {
            test::MemoryLink link(sim_options(1, c.version));
            link.ksu->set_memory(c.address, 0x87);  // "87", 0x87, sub-addressing and conference, 0x87
            const CustomerDatabase before = link.db;
            EXPECT_EQ(monitor_download(link.ctx, c.index, 0), 1) << link.all_messages();
            // The search for the dump command shows whether the KSU was asked at all. An unchanged
            // table alone would not prove that the transfer was skipped before reaching the line.
            EXPECT_EQ(link.ours_written().find("d ") != std::string::npos, c.down);
            // For a skipped table the whole database is compared, which also catches bytes stored
            // in a wrong table. No downloaded value exists to check, so the loop goes on to the
            // next version.
            if (!c.down) {
                EXPECT_TRUE(link.db == before);
                continue;
            }
            switch (c.index) {
                case MONITOR_ISDN_DID: EXPECT_EQ(slot_text(link.db.monitor.isdn_did_numbers[0]), "87"); break;
                case MONITOR_ACD_PRINT: EXPECT_EQ(link.db.monitor.acd_print_interval, 0x87); break;
                // 0x87 has bit 7 set and bit 6 clear, so the pair becomes {1, 0}. The low bits are
                // dropped, whereas the ACD and slot tables keep the byte whole.
                case MONITOR_ISDN_STATION: EXPECT_EQ(link.db.monitor.isdn_options[1], (std::array<uint8_t, 2>{1, 0})); break;
                default: EXPECT_EQ(link.db.slot_assignment.slots[1][0], 0x87); break;
            }
        }
    }
}

// ALL DATABASE moves the monitor tables its version takes, after its records.
TEST(MonitorTransfers, AllDatabaseMovesTheMonitorTablesItsVersionTakes) {
    // The acd and slots columns describe the upload, and the two columns ending in down describe
    // the download. They cannot be merged, because 2.0Ic reads tables that it does not write.
    struct Case {
        const char* version;
        bool acd, slots, did_down, station_down;
    } cases[] = {
        {"2.0F", false, false, false, false},  // level 1: no monitor link at all
        {"2.0Ic", false, false, true, false},
        {"2.0H", true, false, true, false},
        {"3.0", true, true, true, false},
        {"3.1", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        test::MemoryLink link(sim_options(1, c.version));
        ASSERT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED);
        // The first character of the version chooses the address pair. For 2.0F the older pair is
        // still watched, to show that nothing is written there.
        const bool three = c.version[0] == '3';
        const uint32_t acd = three ? ACD_PRINT_ADDRESS_3 : ACD_PRINT_ADDRESS_2;
        const uint32_t did = three ? ISDN_DID_ADDRESS_3 : ISDN_DID_ADDRESS_2;
        link.db.monitor.acd_print_interval = 0x2B;
        link.db.slot_assignment.slots[1] = {0x35, 2};
        set_slot_text(link.db.monitor.isdn_did_numbers[0], "1023");
        link.ksu->set_memory(acd, 0x99);
        link.ksu->set_memory(SLOT_ASSIGNMENT_ADDRESS + 2, 0x99);
        link.ksu->set_memory(did, 0x99);
        ASSERT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 1) << link.all_messages();
        EXPECT_EQ(link.ksu->memory(acd), c.acd ? 0x2B : 0x99);
        EXPECT_EQ(link.ksu->memory(SLOT_ASSIGNMENT_ADDRESS + 2), c.slots ? 0x35 : 0x99);
        EXPECT_EQ(link.ksu->memory(did), 0x99);  // not part of ALL DATABASE's upload

        // The values now differ from those uploaded, so a download that returned 0x11 must have
        // read the KSU again and not kept the 0x2B sent before.
        link.ksu->set_memory(acd, 0x11);
        link.ksu->set_memory(did, 0x45);
        link.ksu->set_memory(ISDN_STATION_ADDRESS + 44, 0x80);
        link.db.monitor = MonitorTables{};
        ASSERT_EQ(download_item(link.ctx, DOWNLOAD_ALL_DATABASE), 1) << link.all_messages();
        const bool level_2 = link.config.ksu_version_level >= 2;
        // The acd column cannot be used here, since 2.0Ic downloads the interval without uploading
        // it. The version level decides: below 2 the cleared value 0 stays.
        EXPECT_EQ(link.db.monitor.acd_print_interval, level_2 ? 0x11 : 0);
        EXPECT_EQ(slot_text(link.db.monitor.isdn_did_numbers[0]), c.did_down ? "45" : "");
        EXPECT_EQ(link.db.monitor.isdn_options[1][0], c.station_down ? 1 : 0);
    }
}

// A dump line may carry more values than were requested, so the reader must stop at its count and
// not at the end of the line. Otherwise it would write past a caller's buffer that is sized to the
// request.
TEST(MonitorRead, StoresOnlyTheBytesAskedFor) {
    // The monitor answers the dump of 5 bytes with a whole line of 16.
    test::LinkRig<FakeClock> rig;
    auto [ours, far] = make_memory_serial_pair();
    // The raw pointer stays usable because far keeps owning the port until the test ends. The hook
    // needs it to read the command and to write the answer.
    MemorySerialPort* peer = far.get();
    peer->set_receive_hook([peer] {
        uint8_t b[256];
        std::string got;
        int n;
        while ((n = peer->read_available(b, sizeof b)) > 0) got.append(reinterpret_cast<char*>(b), static_cast<size_t>(n));
        // The command text is not examined; a carriage return alone brings the answer. The range
        // in that answer includes its last address: 5 bytes from 21a41b end at 21a41f.
        if (got.find('\r') == std::string::npos) return;
        const std::string answer =
            "d 21a41b 21a41f\r\n21a41b 1 2 3 4 5 6 7 8 9 a b c d e f 10\r\nmon> ";
        peer->write(reinterpret_cast<const uint8_t*>(answer.data()), static_cast<int>(answer.size()), 0);
    });
    rig.driver.attach(std::move(ours));
    uint8_t buffer[16];
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(monitor_read(rig.ctx, 0x21A41B, 5, buffer), 1);
    // Six bytes are compared for a request of five. The sixth must still be the 0xEE filler,
    // although the monitor sent a 6 for that place.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), std::string("\x01\x02\x03\x04\x05\xEE"));
}

// A monitor that answers each carriage return with the next scripted text,
// then falls silent.
struct ScriptedMonitor {
    test::LinkRig<FakeClock> rig;
    // This pointer does not own the port: the driver does once it is attached. It is kept so that
    // a test can read what the program wrote.
    MemorySerialPort* ours = nullptr;
    MemorySerialPort* peer = nullptr;
    std::unique_ptr<MemorySerialPort> far;
    std::vector<std::string> answers;
    // The index only moves forward, one answer for each carriage return. When it reaches the end
    // of the script, further commands get no answer, which is how a test makes the monitor go
    // silent.
    size_t next = 0;
    explicit ScriptedMonitor(std::vector<std::string> script) : answers(std::move(script)) {
        auto [ours, theirs] = make_memory_serial_pair();
        far = std::move(theirs);
        peer = far.get();
        // The hook holds the address of this object, so a ScriptedMonitor must stay where it was
        // built for as long as the line is in use.
        peer->set_receive_hook([this] {
            uint8_t b[256];
            int n;
            while ((n = peer->read_available(b, sizeof b)) > 0)
                for (int i = 0; i < n; ++i)
                    if (b[i] == '\r' && next < answers.size()) {
                        const std::string& a = answers[next++];
                        peer->write(reinterpret_cast<const uint8_t*>(a.data()), static_cast<int>(a.size()), 0);
                    }
        });
        // The local name ours hides the member, hence the explicit this. The pointer has to be
        // taken before the next line, because moving the local into the driver leaves it empty.
        this->ours = ours.get();
        rig.driver.attach(std::move(ours));
    }
};

// A failure midway returns 0 but keeps the bytes already transferred. In the wrong-address case
// the value 0x0A goes out as "a", the monitor then names 21a41b again where 21a41c was due, and
// the writer stops before sending "b".
TEST(MonitorExchanges, ABrokenDumpOrModifySaysSoAndKeepsWhatMoved) {
    const uint8_t data[3] = {0x0A, 0x0B, 0x0C};
    struct Case {
        const char* name;
        bool write;
        std::vector<std::string> script;
        const char* message;
        std::string moved;  // the bytes read into the buffer, or the values sent
    } cases[] = {
        {"dump falls silent after two values", false, {"d 21a41b 21a41e\r\n21a41b 01 02\r\n"},
         text::MONITOR_DUMP_TIME_OUT, "\x01\x02\xEE\xEE"},
        {"modify falls silent after the first byte", true, {"m 21a41b\r\n21a41b 00 "},
         text::MONITOR_MODIFY_TIME_OUT, "a\r"},
        {"modify answers the wrong address", true, {"m 21a41b\r\n21a41b 00 ", "a\r\n21a41b 0a "}, "21a41b",
         "a\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMonitor m(c.script);
        uint8_t buffer[4];
        std::memset(buffer, 0xEE, sizeof buffer);
        const int r = c.write ? monitor_write(m.rig.ctx, 0x21A41B, 3, data) : monitor_read(m.rig.ctx, 0x21A41B, 4, buffer);
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(m.rig.shown(c.message)) << m.rig.all_messages();
        if (c.write) {
            // The command, the values that went, and the end of modify.
            EXPECT_EQ(m.ours->written(), "m 21a41b\r" + c.moved + "\x03");
        } else {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), c.moved);
        }
        // The terms add up to 63,500 ms of fake time. The bound makes sure that a broken exchange
        // gives up after limited waits.
        EXPECT_LE(m.rig.clock.now_ms(), 30'000u + 2'500 + 30'000 + 1'000);
    }
}

TEST(MonitorTransfers, ASilentMonitorIsATimeOut) {
    sim::SimOptions o = sim_options(1, "3.1");
    o.faults.push_back(sim::Fault{sim::FaultKind::silent, 0});
    test::MemoryLink link(o);
    EXPECT_EQ(download_item(link.ctx, 41), 0);
    EXPECT_TRUE(link.shown(text::MONITOR_TIME_OUT));
    // The allowance is two full try limits and 5 seconds more, so a silent monitor may be tried
    // again but not without end.
    EXPECT_LE(link.clock.now_ms(), 2 * (MONITOR_TRY_LIMIT_MS) + 5'000);
}

}  // namespace
}  // namespace velda
