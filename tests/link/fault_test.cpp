// Every misbehaviour of the simulator ends a transfer with its message, within
// its time-out, without a crash, and changes no table it should not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/ksu_transfer.h"
#include "database/record_registry.h"
#include "link/link_rig.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

using test::MemoryLink;
using test::sim_options;

sim::Fault fault(const char* text) {
    sim::Fault f{};
    EXPECT_TRUE(sim::parse_fault(text, f)) << text;
    return f;
}

// The KSU's stream for a request code, as its simulator sends it (up to and
// including STREAM_END).
std::string ksu_stream(const sim::SimOptions& o, uint8_t code) {
    return sim::make_default_database(o)->records_for(code) + '\x04';
}

int packets_of(const std::string& stream) { return static_cast<int>((stream.size() + 127) / 128); }

TEST(Faults, EachEndsWithItsMessageInTime) {
    constexpr int UPLOAD = 0, DOWNLOAD = 1;
    constexpr int TIMERS = 2, SMDR = 6, ACNR_UP = 24, ACNR_DOWN = 22;
    constexpr uint8_t ACNR_CODE = 0x38, ALL_CODE = 0x20, NAMES_CODE = 0x60, DIGITS_CODE = 0x61;
    constexpr int WHOLE = -1;
    const sim::SimOptions plain = sim_options(1, "2.0Ia");
    // ALL DATABASE comes in this many data packets, then the KSU's end packet;
    // the CO line names follow after the next request.
    const int all_packets = packets_of(ksu_stream(plain, ALL_CODE));
    const std::string names_first = "drop-byte@" + std::to_string(all_packets + 2);
    const std::string all_middle = "drop-byte@" + std::to_string(all_packets / 2);
    struct Decoded {
        uint8_t code;
        // The first packets of that stream were taken (the records they hold
        // whole reach the tables); WHOLE: all of it.
        int packets;
    };
    struct Case {
        std::vector<std::string> faults;
        int direction;
        int item;
        int result;
        const char* message;
        uint64_t limit_ms;  // the time-outs the fault costs, and the messages
        bool fires = true;  // false: the fault has nothing to hit in this transfer
        // What reached the tables: the program's own tables are kept except these.
        std::vector<Decoded> decoded = {};
    } cases[] = {
        {{"nak"}, UPLOAD, TIMERS, 0, text::NAK_OR_TIMEOUT, 10'000},
        // A refused packet ends the upload even though later ones would be taken.
        {{"nak@3"}, UPLOAD, UPLOAD_ALL_DATABASE, 0, text::NAK_OR_TIMEOUT, 10'000},
        {{"no-ack"}, UPLOAD, TIMERS, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"no-ack@3"}, UPLOAD, UPLOAD_ALL_DATABASE, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"garbage-ack"}, UPLOAD, TIMERS, 1, text::UPLOAD_COMPLETE, 10'000},
        {{"silent"}, UPLOAD, ACNR_UP, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"silent@0"}, UPLOAD, TIMERS, 0, text::LINK_ERROR_NO_SOH, 2 * (2 * 6'000 + 25'000) + 5'000},
        {{"wrong-nation@1", "wrong-nation@2"}, UPLOAD, TIMERS, 0, text::NATION_NOT_MATCHED, 40'000},
        {{"wrong-nation@1", "wrong-nation@2"}, UPLOAD, TIMERS, 0, text::LINK_ERROR_NO_SOH, 40'000},
        // The end packet unanswered: failure, unless the SMDR record has been written.
        {{"no-ack@2"}, UPLOAD, ACNR_UP, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"no-ack@2"}, UPLOAD, SMDR, 1, text::UPLOAD_COMPLETE, 35'000},
        // The KSU sends no packet during an upload: its sending faults cannot strike.
        {{"bad-crc"}, UPLOAD, TIMERS, 1, text::UPLOAD_COMPLETE, 10'000, false},
        {{"bad-complement"}, UPLOAD, TIMERS, 1, text::UPLOAD_COMPLETE, 10'000, false},
        {{"drop-byte"}, UPLOAD, TIMERS, 1, text::UPLOAD_COMPLETE, 10'000, false},

        {{"nak"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 10'000},
        {{"no-ack"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"silent"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"garbage-ack"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"bad-crc"}, DOWNLOAD, ACNR_DOWN, 1, text::DOWNLOAD_COMPLETE, 10'000, true, {{ACNR_CODE, WHOLE}}},
        {{"bad-complement"}, DOWNLOAD, ACNR_DOWN, 1, text::DOWNLOAD_COMPLETE, 10'000, true, {{ACNR_CODE, WHOLE}}},
        {{"drop-byte"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"silent@0"}, DOWNLOAD, ACNR_DOWN, 0, text::LINK_ERROR_NO_SOH, 2 * (2 * 6'000 + 25'000) + 5'000},
        // Once only: the second login, with password A, is refused by this KSU.
        {{"wrong-nation"}, DOWNLOAD, ACNR_DOWN, 0, text::LINK_ERROR_NO_SOH, 40'000},
        // The program's end packet unanswered: everything had arrived.
        {{"no-ack@2"}, DOWNLOAD, ACNR_DOWN, 1, text::DOWNLOAD_COMPLETE, 35'000, true, {{ACNR_CODE, WHOLE}}},
        // Broken off in the middle of ALL DATABASE: the packets before stay decoded.
        {{all_middle}, DOWNLOAD, DOWNLOAD_ALL_DATABASE, 0, text::NAK_OR_TIMEOUT, 35'000, true,
         {{ALL_CODE, all_packets / 2 - 1}}},
        {{"bad-crc@3"}, DOWNLOAD, DOWNLOAD_ALL_DATABASE, 1, text::DOWNLOAD_COMPLETE, 60'000, true,
         {{ALL_CODE, WHOLE}, {NAMES_CODE, WHOLE}, {DIGITS_CODE, WHOLE}}},
        // ... or in the follow-up transfer of the CO line names.
        {{names_first}, DOWNLOAD, DOWNLOAD_ALL_DATABASE, 0, text::NAK_OR_TIMEOUT, 40'000, true,
         {{ALL_CODE, WHOLE}}},
        // The last end packet unanswered and the monitor deaf after it.
        {{"silent@6"}, DOWNLOAD, DOWNLOAD_ALL_DATABASE, 0, text::MONITOR_TIME_OUT, 25'000 + 2 * 16'000 + 10'000, true,
         {{ALL_CODE, WHOLE}, {NAMES_CODE, WHOLE}, {DIGITS_CODE, WHOLE}}},
    };
    for (const auto& c : cases) {
        std::string name = std::string(c.direction == UPLOAD ? "upload " : "download ") + std::to_string(c.item);
        for (const auto& f : c.faults) name += " " + f;
        SCOPED_TRACE(name);
        sim::SimOptions o = plain;
        for (const auto& f : c.faults) o.faults.push_back(fault(f.c_str()));
        MemoryLink link(o);
        // Tables of the program's own that differ from the KSU's defaults,
        // from the first record to the last.
        link.db.acnr.cadences[0] = 21;
        for (auto& co : link.db.co_lines.co_attributes1) co[3] = 2;
        for (auto& station : link.db.stations.station_attributes1) station[7] = 3;
        for (auto& keys : link.db.buttons.buttons) keys[0] = Button{22, 450};
        for (auto& number : link.db.speed_dial.bin_number) set_slot_text(number, "5551234");
        link.db.timer_options.timers[0] = 97;
        link.db.world_time.entries[19].time_offset = 13;
        set_slot_text(link.db.dialing.co_line_names[4], "SALES");
        link.config.ksu_version_text = "2.0Ia";
        link.config.ksu_version_level = 3;
        const CustomerDatabase before = link.db;
        CustomerDatabase expected = before;
        for (const Decoded& d : c.decoded) {
            const std::string stream = ksu_stream(o, d.code);
            size_t n = stream.size();
            if (d.packets != WHOLE) {
                // Up to the end of the last record that came whole.
                n = stream.rfind('\x05', static_cast<size_t>(d.packets) * 128 - 1) + 1;
            }
            RecordContext rc(expected, link.config);
            rc.origin = RecordOrigin::ksu;
            decode_record_bytes(reinterpret_cast<const uint8_t*>(stream.data()), static_cast<int>(n), rc);
        }
        const int r = c.direction == UPLOAD ? upload_item(link.ctx, c.item) : download_item(link.ctx, c.item);
        EXPECT_EQ(r, c.result) << link.all_messages();
        EXPECT_TRUE(link.shown(c.message)) << link.all_messages();
        EXPECT_EQ(link.ksu->fault_fired(o.faults[0].kind), c.fires);
        EXPECT_LE(link.clock.now_ms(), c.limit_ms);
        EXPECT_TRUE(link.db == expected);
        // A failed transfer marks nothing as changed.
        if (r == 0) {
            EXPECT_FALSE(link.changes.any_modified());
        }
    }
}

TEST(Faults, ARefusedPacketStopsTheUploadAtOnce) {
    sim::SimOptions o = sim_options(1, "2.0Ia");
    o.faults.push_back(fault("nak@3"));
    MemoryLink link(o);
    EXPECT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 0);
    EXPECT_EQ(link.ksu->packets_received(), 3);
}

TEST(Faults, NamesAreParsedWithTheirPoint) {
    struct Case {
        const char* text;
        bool ok;
        sim::FaultKind kind;
        int at;
    } cases[] = {
        {"nak", true, sim::FaultKind::nak, 1},
        {"bad-crc@3", true, sim::FaultKind::bad_crc, 3},
        {"silent@0", true, sim::FaultKind::silent, 0},
        {"drop-byte@12", true, sim::FaultKind::drop_byte, 12},
        {"loud", false, sim::FaultKind::nak, 0},
        {"nak@", false, sim::FaultKind::nak, 0},
        {"nak@-1", false, sim::FaultKind::nak, 0},
        {"nak@x", false, sim::FaultKind::nak, 0},
    };
    for (const auto& c : cases) {
        sim::Fault f{};
        EXPECT_EQ(sim::parse_fault(c.text, f), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(f.kind, c.kind) << c.text;
            EXPECT_EQ(f.at, c.at) << c.text;
        }
    }
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// The faults that cost no time-out, once more over a real pseudo-terminal.
TEST(Faults, OverAPtyTheQuickOnesEndTheSameWay) {
    struct Case {
        const char* fault;
        bool upload;
        int result;
        const char* message;
    } cases[] = {
        {"nak", true, 0, text::NAK_OR_TIMEOUT},
        {"nak@2", true, 0, text::NAK_OR_TIMEOUT},
        {"garbage-ack", true, 1, text::UPLOAD_COMPLETE},
        {"nak", false, 0, text::NAK_OR_TIMEOUT},
        {"bad-crc", false, 1, text::DOWNLOAD_COMPLETE},
        {"bad-complement@2", false, 1, text::DOWNLOAD_COMPLETE},
    };
    for (const auto& c : cases) {
        sim::SimOptions o = sim_options(1, "2.0Ia");
        o.faults.push_back(fault(c.fault));
        test::PtyLink link(o);
        ASSERT_TRUE(link.ready());
        const int r = c.upload ? upload_item(link.ctx, 2) : download_item(link.ctx, 2);
        EXPECT_EQ(r, c.result) << c.fault << link.all_messages();
        EXPECT_TRUE(link.shown(c.message)) << c.fault << link.all_messages();
        EXPECT_TRUE(link.ksu.fault_fired(o.faults[0].kind)) << c.fault;
    }
}

}  // namespace
}  // namespace velda
