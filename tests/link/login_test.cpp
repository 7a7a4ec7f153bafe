// The login dialogue and the KSU's identification, in fake time.
#include <gtest/gtest.h>

#include <string>

#include "link/ksu_transfer.h"
#include "link/link_rig.h"
#include "link/monitor_link.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

using test::MemoryLink;
using test::sim_options;

// Each case logs in to a simulator of the given version and checks what connect_ksu leaves in the
// config. The text is kept five characters wide, so "3.0" comes back with two blanks behind it.
// The level depends on the release: 2.0D gives 0, 2.0F gives 1, 2.0Fb and 2.0G give 2, and 2.0Ia,
// 2.0Ic and 3.0 give 3.
TEST(Login, ReadsTheVersionFromTheBannerAndSetsTheLevel) {
    struct Case {
        int nation;
        const char* ksu_version;
        const char* text;
        int level;
    } cases[] = {
        {1, "2.0Ia", "2.0Ia", 3}, {1, "2.0D", "2.0D ", 0}, {1, "2.0F", "2.0F ", 1}, {1, "2.0Fb", "2.0Fb", 2},
        {1, "2.0G", "2.0G ", 2},  {1, "3.0", "3.0  ", 3},  {9, "2.0Ic", "2.0Ic", 3},  // "Versione" in Italy
    };
    // A fresh rig for each case, so that a text or level left by one login cannot satisfy the
    // checks of the next.
    for (const auto& c : cases) {
        MemoryLink link(sim_options(c.nation, c.ksu_version));
        EXPECT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED) << c.ksu_version << link.all_messages();
        EXPECT_EQ(link.config.ksu_version_text, c.text) << c.ksu_version;
        EXPECT_EQ(link.config.ksu_version_level, c.level) << c.ksu_version;
        EXPECT_EQ(link.ksu->logins(), 1) << c.ksu_version;
    }
}

TEST(Login, SendsPasswordAToA2_0GKsuOnTheFirstTry) {
    MemoryLink link(sim_options(1, "2.0G"));
    ASSERT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED);
    const std::string sent = link.ours_written();
    EXPECT_NE(sent.find("KSUADMIN26\r"), std::string::npos);
    // The log holds everything the driver sent, so the absence of password B shows that no attempt
    // with it came first.
    EXPECT_EQ(sent.find("KSUPROG"), std::string::npos);
}

TEST(Login, FallsBackToPasswordAAndFailsWhenNeitherIsRight) {
    MemoryLink link(sim_options(1, "2.0Ia"));
    // With B spoiled, the 2.0Ia simulator refuses A as well, so both passwords must turn up in the
    // log and the result is the failure code.
    link.settings.ksu_password_b = "WRONG00";
    const uint64_t start = link.clock.now_ms();
    EXPECT_EQ(connect_ksu(link.ctx), IDENT_NO_SOH_OR_MISMATCH);
    const std::string sent = link.ours_written();
    EXPECT_NE(sent.find("WRONG00\r"), std::string::npos);
    EXPECT_NE(sent.find("KSUADMIN26\r"), std::string::npos);
    // Two logins and two identifications at most, each within its time-out.
    EXPECT_LE(link.clock.now_ms() - start, 2 * (2 * 5'000 + 25'000u));
}

// The byte after SOH is 0x20 plus the nation: 0x21 fits nation 1 and 0x31 (49 = 32 + 17) fits
// nation 17, while nation 8 refuses 0x21. Bytes ahead of the SOH are skipped, and a SOH with
// nothing behind it has a result of its own.
TEST(Identification, AcceptsTheOwnNationAndFFOnlyForOthers) {
    struct Case {
        int nation;
        std::string answer;
        int result;
    } cases[] = {
        {1, "\x01\x21", IDENT_ACCEPTED},
        {17, "noise\x01\x31", IDENT_ACCEPTED},
        {19, "\x01\xff", IDENT_ACCEPTED},
        {1, "\x01\xff", IDENT_NO_SOH_OR_MISMATCH},
        {8, "\x01\x21", IDENT_NO_SOH_OR_MISMATCH},
        {1, "\x01", IDENT_NOTHING_AFTER_SOH},
        {1, "", IDENT_NO_SOH_OR_MISMATCH},
    };
    for (const auto& c : cases) {
        test::LinkRig<FakeClock> rig(c.nation);
        auto [ours, far] = make_memory_serial_pair();
        rig.driver.attach(std::move(ours));
        // The whole answer is on the line before the wait starts, so nothing more arrives while
        // the rig waits.
        far->write(reinterpret_cast<const uint8_t*>(c.answer.data()), static_cast<int>(c.answer.size()), 0);
        EXPECT_EQ(wait_ksu_identification(rig.ctx), c.result) << c.nation << " " << c.answer;
        const bool mismatch_shown = rig.shown(text::NATION_NOT_MATCHED);
        // One result code covers two failures and the message tells them apart: it must appear for
        // a two-byte answer with the wrong nation byte, but not for the empty answer, where no SOH
        // came.
        EXPECT_EQ(mismatch_shown, c.result == IDENT_NO_SOH_OR_MISMATCH && c.answer.size() == 2) << c.answer;
        EXPECT_LE(rig.clock.now_ms(), 25'000u);
    }
}

// A KSU that never stops talking: every read finds more bytes, and each byte
// takes a millisecond of (fake) line time.
class ChattyPort final : public SerialPort {
public:
    // The pattern must not be empty, since its length is the divisor in read_available. The clock
    // is held by reference and must outlive the port.
    ChattyPort(FakeClock& clock, std::string pattern) : clock_(clock), pattern_(std::move(pattern)) {}
    const std::string& path() const override { return name_; }
    bool configure(const LineSettings&) override { return true; }
    // Gives at most 16 bytes a read and goes on in the pattern where the last read stopped. A read
    // with max 4 returns 4 bytes and moves the clock 4 ms. It does not return 0 for a positive
    // max, so a loop that reads until the line is empty would not end; only a check of the clock
    // stops it.
    int read_available(uint8_t* buffer, int max) override {
        const int n = max < 16 ? max : 16;
        for (int i = 0; i < n; ++i) buffer[i] = static_cast<uint8_t>(pattern_[pos_++ % pattern_.size()]);
        clock_.advance(static_cast<uint64_t>(n));
        return n;
    }
    // Returns at once without moving the clock, so on this port line time passes only as bytes are
    // read.
    bool wait_readable(int) override { return true; }
    int write(const uint8_t*, int n, int) override { return n; }
    bool carrier() override { return true; }
    // Discarding changes nothing: the next read carries on with the pattern, so a flush cannot
    // quieten the line.
    void discard_input() override {}

private:
    FakeClock& clock_;
    std::string pattern_;
    std::string name_ = "chatty";
    size_t pos_ = 0;
};

// Each dialogue must come back with something other than its success value and within its limit of
// fake time. The limits add up the steps' own time-outs plus some slack; for connect_ksu that is 2
// * (6,000 + 25,000) + 1,000 = 63,000 ms.
TEST(Login, ADialogueWithAKsuThatNeverStopsTalkingEndsInTime) {
    struct Case {
        const char* name;
        std::string pattern;
        int (*run)(LinkContext&);
        int success;  // what run would return had the dialogue worked
        uint64_t limit_ms;
    } cases[] = {
        {"password prompt again and again", "\r\nPASSWORD: ", monitor_login, 1, 2 * MONITOR_TRY_LIMIT_MS + 2'000},
        {"chatter without the prompt", "mom> mon? ", monitor_login, 1, 2 * MONITOR_TRY_LIMIT_MS + 2'000},
        {"no SOH ever", "Version 2.0Ia\r\n", wait_ksu_identification, IDENT_ACCEPTED, 26'000},
        {"login chatter", "xyzmnop", [](LinkContext& c) { return ksu_login(c, KSU_PASSWORD_B); }, 1, 2 * 6'000},
        {"dump without end", "21a41b 01 02 03\r\n",
         [](LinkContext& c) {
             // Four bytes are asked for, but the repeated row for this address carries only three,
             // so the dump never completes.
             uint8_t b[4];
             return monitor_read(c, 0x21A41B, 4, b);
         },
         1, 30'000 + 2'500 + 1'000},
        {"dump of empty lines", "\r\n",
         [](LinkContext& c) {
             uint8_t b[4];
             return monitor_read(c, 0x21A41B, 4, b);
         },
         1, 30'000 + 2'500 + 1'000},
        {"password prompt for ever", "\r\nPASSWORD: ", connect_ksu, IDENT_ACCEPTED, 2 * (6'000 + 25'000) + 1'000},
        {"modify without an address or a prompt", "zzzz",
         [](LinkContext& c) {
             const uint8_t b[2] = {1, 2};
             return monitor_write(c, 0x21A41B, 2, b);
         },
         1, 30'000 + 2'500 + 30'000 + 2'000},
        {"logout chatter", "mom> ",
         [](LinkContext& c) {
             // The logout's outcome is not looked at: the fixed 0 differs from the success value
             // 1, which leaves the time limit as the real check.
             monitor_logout(c);
             return 0;
         },
         1, MONITOR_TRY_LIMIT_MS + 2'500 + 1'000 + 2'000},
    };
    for (const auto& c : cases) {
        test::LinkRig<FakeClock> rig;
        rig.driver.attach(std::make_unique<ChattyPort>(rig.clock, c.pattern));
        const int r = c.run(rig.ctx);
        EXPECT_NE(r, c.success) << c.name;
        EXPECT_LE(rig.clock.now_ms(), c.limit_ms) << c.name;
    }
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

TEST(SerialPortOpen, ADeviceThatCannotBeOpenedIsReportedOnceWithItsPath) {
    test::LinkRig<FakeClock> rig;
    rig.settings.com[0] = "/nonexistent/ttyVELDA";
    // com_port counts from 1 and settings.com from 0, so port 1 is com[0].
    rig.config.com_port = 1;
    EXPECT_EQ(init_serial_port(rig.ctx), 0);
    EXPECT_EQ(init_serial_port(rig.ctx), 0);
    auto reports = [&rig](const char* path) {
        int n = 0;
        for (const auto& m : rig.messages) n += m.find(path) != std::string::npos;
        return n;
    };
    EXPECT_EQ(reports("/nonexistent/ttyVELDA"), 1) << rig.all_messages();
    // The program goes on without a line: a transfer fails with its message.
    EXPECT_EQ(connect_ksu(rig.ctx), IDENT_NO_SOH_OR_MISMATCH);
    // Another port that cannot be opened either is named as well, once.
    rig.settings.com[1] = "/nonexistent/ttyOTHER";
    rig.config.com_port = 2;
    EXPECT_EQ(init_serial_port(rig.ctx), 0);
    EXPECT_EQ(init_serial_port(rig.ctx), 0);
    EXPECT_EQ(reports("/nonexistent/ttyOTHER"), 1) << rig.all_messages();
    EXPECT_EQ(reports("/nonexistent/ttyVELDA"), 1) << rig.all_messages();
}

TEST(SerialPortOpen, OpensAPtyAndAppliesTheLineSettings) {
    // Declared before the rig, so the rig and its open port are destroyed first, while the
    // simulator still exists.
    sim::PtySimulator ksu(sim_options());
    ASSERT_TRUE(ksu.start());
    test::LinkRig<test::FastClock> rig;
    rig.settings.com[1] = ksu.path();
    rig.config.com_port = 2;
    EXPECT_EQ(init_serial_port(rig.ctx), 1);
    EXPECT_EQ(rig.driver.port()->path(), ksu.path());
    EXPECT_EQ(connect_ksu(rig.ctx), IDENT_ACCEPTED);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Each byte read costs one millisecond, so the header search has to give up by the clock after
// about RECEIVE_HEADER_LIMIT_MS bytes.
TEST(ReceivePacket, GarbageThatNeverMakesAPacketEndsInTime) {
    test::LinkRig<FakeClock> rig;
    rig.driver.attach(std::make_unique<ChattyPort>(rig.clock, "no header here "));
    uint8_t block[PACKET_PAYLOAD];
    EXPECT_EQ(rig.driver.receive_packet(block), LINK_NO_ANSWER);
    EXPECT_LE(rig.clock.now_ms(), RECEIVE_HEADER_LIMIT_MS + 1'000);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

TEST(HostileLine, TransfersOverEndlessNoiseFailWithAMessageInTime) {
    std::string random;
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        // A linear congruential generator with a fixed seed, wrapping at 32 bits, gives the same
        // noise on every run. The top byte is used because the low bits of such a generator repeat
        // after short periods.
        x = x * 1103515245u + 12345u;
        random.push_back(static_cast<char>(x >> 24));
    }
    // The last pattern holds a prompt and then SOH with '!' (0x21), which nation 1 accepts as its
    // identification, so the noise can also strike after the login.
    struct Case {
        const char* name;
        std::string pattern;
    } cases[] = {
        {"random bytes", random},
        {"SOH storm", std::string(64, '\x01')},
        {"EOT storm", std::string(64, '\x04')},
        {"prompt then noise", "\r\nVersion 2.0Ia\r\nPASSWORD: \x01!" + random},
    };
    for (const auto& c : cases) {
        for (bool upload : {true, false}) {
            test::LinkRig<FakeClock> rig;
            rig.driver.attach(std::make_unique<ChattyPort>(rig.clock, c.pattern));
            // A copy to compare with afterwards: a failed transfer in either direction must leave
            // the database as it was.
            const CustomerDatabase before = rig.db;
            const int r = upload ? upload_item(rig.ctx, 0) : download_item(rig.ctx, 0);
            EXPECT_EQ(r, 0) << c.name << upload;
            EXPECT_FALSE(rig.messages.empty()) << c.name << upload;
            EXPECT_TRUE(rig.db == before) << c.name << upload;
            // Each packet or login step gives up within its bound.
            EXPECT_LE(rig.clock.now_ms(), 10u * 60'000) << c.name << upload;
        }
    }
}

}  // namespace
}  // namespace velda
