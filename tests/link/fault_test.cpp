// Every misbehaviour of the simulator ends a transfer with its message, within
// its time-out, without a crash, and changes no table it should not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/ksu_transfer.h"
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

TEST(Faults, EachEndsWithItsMessageInTime) {
    constexpr int UPLOAD = 0, DOWNLOAD = 1;
    constexpr int TIMERS = 2, SMDR = 6, ACNR_UP = 24, ACNR_DOWN = 22;
    struct Case {
        std::vector<const char*> faults;
        int direction;
        int item;
        int result;
        const char* message;
        uint64_t limit_ms;  // the time-outs the fault costs, and the messages
    } cases[] = {
        {{"nak"}, UPLOAD, TIMERS, 0, text::NAK_OR_TIMEOUT, 10'000},
        // A refused packet ends the upload even though later ones would be taken.
        {{"nak@3"}, UPLOAD, UPLOAD_ALL_DATABASE, 0, text::NAK_OR_TIMEOUT, 10'000},
        {{"no-ack"}, UPLOAD, TIMERS, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"garbage-ack"}, UPLOAD, TIMERS, 1, text::UPLOAD_COMPLETE, 10'000},
        {{"silent"}, UPLOAD, ACNR_UP, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"silent@0"}, UPLOAD, TIMERS, 0, text::LINK_ERROR_NO_SOH, 2 * (2 * 6'000 + 25'000) + 5'000},
        {{"wrong-nation@1", "wrong-nation@2"}, UPLOAD, TIMERS, 0, text::NATION_NOT_MATCHED, 40'000},
        {{"wrong-nation@1", "wrong-nation@2"}, UPLOAD, TIMERS, 0, text::LINK_ERROR_NO_SOH, 40'000},
        // Once only: the second login, with password A, is refused by this KSU.
        {{"wrong-nation"}, DOWNLOAD, ACNR_DOWN, 0, text::LINK_ERROR_NO_SOH, 40'000},
        // The end packet unanswered: failure, unless the SMDR record has been written.
        {{"no-ack@2"}, UPLOAD, ACNR_UP, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"no-ack@2"}, UPLOAD, SMDR, 1, text::UPLOAD_COMPLETE, 35'000},
        {{"nak"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 10'000},
        {{"bad-crc"}, DOWNLOAD, ACNR_DOWN, 1, text::DOWNLOAD_COMPLETE, 10'000},
        {{"bad-complement"}, DOWNLOAD, ACNR_DOWN, 1, text::DOWNLOAD_COMPLETE, 10'000},
        {{"drop-byte"}, DOWNLOAD, ACNR_DOWN, 0, text::NAK_OR_TIMEOUT, 35'000},
        {{"silent@0"}, DOWNLOAD, ACNR_DOWN, 0, text::LINK_ERROR_NO_SOH, 2 * (2 * 6'000 + 25'000) + 5'000},
    };
    for (const auto& c : cases) {
        std::string name = std::string(c.direction == UPLOAD ? "upload " : "download ") + std::to_string(c.item);
        for (const char* f : c.faults) name += std::string(" ") + f;
        SCOPED_TRACE(name);
        sim::SimOptions o = sim_options(1, "2.0Ia");
        for (const char* f : c.faults) o.faults.push_back(fault(f));
        MemoryLink link(o);
        link.db.acnr.cadences[0] = 21;
        const CustomerDatabase before = link.db;
        const int r = c.direction == UPLOAD ? upload_item(link.ctx, c.item) : download_item(link.ctx, c.item);
        EXPECT_EQ(r, c.result) << link.all_messages();
        EXPECT_TRUE(link.shown(c.message)) << link.all_messages();
        EXPECT_TRUE(link.ksu->fault_fired(o.faults[0].kind));
        EXPECT_LE(link.clock.now_ms(), c.limit_ms);
        if (r == 0) {
            // Nothing was decoded before these failures: the tables are as they were.
            EXPECT_TRUE(link.db == before);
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
