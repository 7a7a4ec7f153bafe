/*
 * Checks the serial packet layer from its parts upwards: the CRC, the packet frame, the line
 * settings and the receive ring, then the driver that sends and receives with them. Tests on a
 * MemoryLine queue the peer's bytes before calling the driver, so no second thread is needed, and
 * then compare the result, the bytes sent and the block counters. Both counters start at 1, and
 * their low byte becomes the packet number. Waiting is measured on a fake clock, which lets the
 * tests check time limits exactly. The last test maps a port selector to a device path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/crc16.h"
#include "link/ksu_connection.h"
#include "link/serial_driver.h"
#include "link/memory_line.h"

namespace velda {
namespace {

using test::bytes_of;
using test::MemoryLine;

std::string payload_of(char fill) { return std::string(PACKET_PAYLOAD, fill); }

// Builds the expected frame for comparison. Only a pointer is passed on to build_packet, so the
// payload string must hold at least PACKET_PAYLOAD bytes.
std::string packet(uint8_t header, uint8_t number, const std::string& payload) {
    uint8_t frame[PACKET_SIZE];
    build_packet(frame, header, number, reinterpret_cast<const uint8_t*>(payload.data()));
    return bytes_of(frame, PACKET_SIZE);
}

// The empty input giving 0 shows that the sum starts at zero and is not inverted at the end. A
// different starting value would change every result and break the check against the other side.
TEST(Crc16, MatchesTheArcCheckValues) {
    struct Case {
        std::string data;
        uint16_t crc;
    } cases[] = {
        {"123456789", 0xBB3D},
        {"", 0x0000},
        {"A", 0x30C0},
        {std::string(128, ' '), 0x6FAF},
    };
    for (const auto& c : cases) {
        const auto* p = reinterpret_cast<const uint8_t*>(c.data.data());
        EXPECT_EQ(crc16(p, c.data.size()), c.crc) << c.data;
        // The receiver's check: payload then the CRC as sent, low byte first, gives 0.
        const uint8_t tail[2] = {static_cast<uint8_t>(c.crc & 0xFF), static_cast<uint8_t>(c.crc >> 8)};
        // The sum is carried on from the data into the two CRC bytes. For "123456789" these are 3D
        // then BB; in the opposite order the result would not be 0.
        EXPECT_EQ(crc16_update(crc16(p, c.data.size()), tail, 2), 0) << c.data;
    }
}

TEST(Packet, FramesHeaderNumberComplementPayloadAndCrcLowFirst) {
    std::string payload = payload_of(' ');
    std::memcpy(payload.data(), "123456789", 9);
    const std::string f = packet(PACKET_DATA, 0x2A, payload);
    // Three leading bytes, 128 of payload and two of CRC make 133. This is an ASSERT because the
    // lines below index up to byte 132.
    ASSERT_EQ(f.size(), 133u);
    EXPECT_EQ(static_cast<uint8_t>(f[0]), 0x01);
    EXPECT_EQ(static_cast<uint8_t>(f[1]), 0x2A);
    // The third byte is the complement of the number: 0xFF - 0x2A = 0xD5. The cast is needed
    // because char may be signed, and 0xD5 would then compare as a negative value.
    EXPECT_EQ(static_cast<uint8_t>(f[2]), 0xD5);
    EXPECT_EQ(f.substr(3, 128), payload);
    // The CRC covers the payload alone. Header and number are outside it, and the number is
    // protected by its complement instead.
    const uint16_t crc = crc16(reinterpret_cast<const uint8_t*>(payload.data()), 128);
    EXPECT_EQ(static_cast<uint8_t>(f[131]), crc & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(f[132]), crc >> 8);
}

// Bits 7-5 select the speed, bits 4-3 the parity, bit 2 the stop bits and bits 1-0 the word
// length. 0xAA is 101 01 0 10, which reads as 2400 baud, odd parity, one stop bit and 7 data bits.
TEST(LineSettings, DecodesTheBiosByte) {
    struct Case {
        uint8_t byte;
        LineSettings expected;
    } cases[] = {
        {0xE3, {9600, 'N', 8, 1}}, {0x83, {1200, 'N', 8, 1}}, {0x9B, {1200, 'E', 8, 1}},
        {0xAA, {2400, 'O', 7, 1}}, {0x47, {300, 'N', 8, 2}},  {0xD3, {4800, 'N', 8, 1}},
        {0x73, {600, 'N', 8, 1}},  {0xF3, {9600, 'N', 8, 1}},  // bits 4-3 = 10: no parity
    };
    for (const auto& c : cases) EXPECT_EQ(decode_line_settings(c.byte), c.expected) << int(c.byte);
}

TEST(ReceiveRing, KeepsOrderAndCapsTheCountWhenOverrun) {
    ReceiveRing ring;
    for (int i = 0; i < 150; ++i) ring.store(static_cast<uint8_t>(i));
    EXPECT_EQ(ring.count, 140);
    // The ten newest bytes overwrote the ten oldest unread ones in place.
    uint8_t b = 0;
    std::vector<int> got;
    while (ring.take(b)) got.push_back(b);
    ASSERT_EQ(got.size(), 140u);
    // Overrunning does not move the read position. Bytes 140 to 149 fill the first ten places, so
    // they come out before byte 10, and order holds only while the ring is not overrun.
    EXPECT_EQ(got[0], 140);
    EXPECT_EQ(got[9], 149);
    EXPECT_EQ(got[10], 10);
    EXPECT_EQ(got[139], 139);
    EXPECT_FALSE(ring.take(b));
}

TEST(SerialDriver, TakesFromTheLineOnlyWhatTheRingHolds) {
    MemoryLine line;
    std::string burst;
    // 500 bytes are far more than the 140 the ring holds, so the driver must leave the rest on the
    // line until there is room. Steps of 7 run through all 256 byte values before repeating, which
    // makes a lost or moved stretch visible.
    for (int i = 0; i < 500; ++i) burst.push_back(static_cast<char>(i * 7));
    line.peer_sends(burst);
    std::string got;
    uint8_t b = 0;
    while (line.driver.poll_byte(b)) got.push_back(static_cast<char>(b));
    EXPECT_EQ(got, burst);
}

TEST(SerialDriver, ReceiveTimesOutAfter24To25SecondsOfFakeTime) {
    // The starting times lie on and around the edges of a second and of a minute. The wait may
    // differ by up to a second with the starting point, but must not be cut short when the minute
    // turns.
    for (uint64_t start : {0ull, 1ull, 500ull, 999ull, 59'500ull, 61'000ull}) {
        MemoryLine line;
        line.clock.advance(start);
        uint8_t b = 0;
        EXPECT_EQ(line.driver.receive_byte(b), 0);
        const uint64_t waited = line.clock.now_ms() - start;
        EXPECT_GE(waited, 24'000u) << start;
        EXPECT_LE(waited, 25'000u) << start;
    }
}

TEST(SerialDriver, ReceiveReturnsAByteThatIsThere) {
    MemoryLine line;
    line.peer_sends("Q");
    uint8_t b = 0;
    EXPECT_EQ(line.driver.receive_byte(b), 1);
    EXPECT_EQ(b, 'Q');
    EXPECT_EQ(line.clock.now_ms(), 0u);
}

TEST(SerialDriver, ResetLinkDiscardsInputAndRestartsTheCounters) {
    MemoryLine line;
    line.peer_sends("\x06");
    // This acknowledged packet moves the send counter to 2, so the 1 found at the end can only
    // come from the reset.
    ASSERT_EQ(line.driver.send_packet(reinterpret_cast<const uint8_t*>(payload_of('x').data()), PACKET_DATA),
              LINK_ACK);
    line.peer_sends("stale bytes");
    line.driver.reset_link();
    uint8_t b = 0;
    EXPECT_EQ(line.driver.poll_byte(b), 0);
    EXPECT_EQ(line.driver.send_counter(), 1);
    EXPECT_EQ(line.driver.receive_counter(), 1);
}

// An unknown answer makes the driver send the same packet again, up to three times in all, while
// NAK and silence end the attempt at once. The counter moves on even after those two, and stays at
// 1 only when all three answers were garbage. A caller must not take a higher counter as proof of
// delivery.
TEST(SerialDriver, SendPacketHandlesEachAnswer) {
    struct Case {
        const char* name;
        std::string answers;
        int result;
        int packets_sent;
        int counter_after;
    } cases[] = {
        {"ack", "\x06", LINK_ACK, 1, 2},
        {"nak is final", "\x15\x06", LINK_NAK, 1, 2},
        {"garbage then ack", "?\x06", LINK_ACK, 2, 2},
        {"garbage three times", "abc", LINK_NAK, 3, 1},
        {"silence", "", LINK_NO_ANSWER, 1, 2},
    };
    const std::string payload = payload_of('R');
    for (const auto& c : cases) {
        MemoryLine line;
        line.peer_sends(c.answers);
        EXPECT_EQ(line.driver.send_packet(reinterpret_cast<const uint8_t*>(payload.data()), PACKET_DATA), c.result)
            << c.name;
        const std::string sent = line.sent();
        ASSERT_EQ(sent.size(), static_cast<size_t>(PACKET_SIZE * c.packets_sent)) << c.name;
        // A resent packet carries the same block number.
        for (int i = 0; i < c.packets_sent; ++i)
            EXPECT_EQ(sent.substr(i * PACKET_SIZE, PACKET_SIZE), packet(PACKET_DATA, 1, payload)) << c.name;
        EXPECT_EQ(line.driver.send_counter(), c.counter_after) << c.name;
    }
}

TEST(SerialDriver, BlockCounter256SendsNumberZero) {
    MemoryLine line;
    const std::string payload = payload_of('z');
    for (int i = 1; i <= 256; ++i) {
        line.peer_sends("\x06");
        ASSERT_EQ(line.driver.send_packet(reinterpret_cast<const uint8_t*>(payload.data()), PACKET_DATA), LINK_ACK);
    }
    // The 256th packet starts at 255 * 133. The counter is then 256, whose low byte is 0, so the
    // number wraps to 00 with complement FF and does not skip back to 1.
    const std::string last = line.sent().substr(255 * PACKET_SIZE, PACKET_SIZE);
    EXPECT_EQ(static_cast<uint8_t>(last[1]), 0x00);
    EXPECT_EQ(static_cast<uint8_t>(last[2]), 0xFF);
}

TEST(SerialDriver, EndPacketIsEotWith128Spaces) {
    MemoryLine line;
    line.peer_sends("\x06");
    EXPECT_EQ(line.driver.send_end_packet(), LINK_ACK);
    // The end packet takes its number from the same counter as data, here 1, and is padded to the
    // full frame size.
    EXPECT_EQ(line.sent(), packet(PACKET_END, 1, payload_of(' ')));
}

TEST(SerialDriver, ReceivePacketAcceptsGoodAndSkipsBadCopies) {
    const std::string data = payload_of('d');
    std::string bad_complement = packet(PACKET_DATA, 1, data);
    bad_complement[2] = 0x00;
    std::string bad_crc = packet(PACKET_DATA, 1, data);
    // Byte 50 lies within the payload, so header, number and complement all stay correct and only
    // the CRC can reveal the changed bit.
    bad_crc[50] ^= 0x01;
    struct Case {
        const char* name;
        std::string incoming;
        int result;
        std::string acks;
    } cases[] = {
        {"good", packet(PACKET_DATA, 1, data), PACKET_DATA, "\x06"},
        {"end packet", packet(PACKET_END, 1, data), PACKET_END, "\x06"},
        {"noise before the header", "\r\nxyz" + packet(PACKET_DATA, 1, data), PACKET_DATA, "\x06"},
        {"bad complement, then a good copy", bad_complement + packet(PACKET_DATA, 1, data), PACKET_DATA, "\x06"},
        {"wrong block number, then the right one", packet(PACKET_DATA, 7, data) + packet(PACKET_DATA, 1, data),
         PACKET_DATA, "\x06"},
        {"three bad copies", bad_crc + bad_crc + bad_crc + packet(PACKET_DATA, 1, data), LINK_NAK, ""},
        {"cut off in the payload", packet(PACKET_DATA, 1, data).substr(0, 60), LINK_NO_ANSWER, ""},
        {"silence", "", LINK_NO_ANSWER, ""},
    };
    // Bad packets are dropped without an answer, and after the third the call gives up with
    // LINK_NAK, leaving the good fourth copy unread. Noise before a header does not use up these
    // tries: five stray bytes still lead to a good packet.
    for (const auto& c : cases) {
        MemoryLine line;
        line.peer_sends(c.incoming);
        uint8_t block[PACKET_PAYLOAD] = {};
        EXPECT_EQ(line.driver.receive_packet(block), c.result) << c.name;
        // The receiver never sends NAK: only ACK for a packet it took.
        EXPECT_EQ(line.sent(), c.acks) << c.name;
        if (c.result == PACKET_DATA || c.result == PACKET_END) {
            EXPECT_EQ(bytes_of(block, PACKET_PAYLOAD), data) << c.name;
            // The receive counter advances only for a packet that was accepted, and an end packet
            // counts like data. Advancing after a failure would make the next good copy look
            // wrongly numbered.
            EXPECT_EQ(line.driver.receive_counter(), 2) << c.name;
        } else {
            EXPECT_EQ(line.driver.receive_counter(), 1) << c.name;
        }
    }
}

TEST(SerialDriver, ADeadLineIsNoAnswerAndNeverHangs) {
    const std::string payload = payload_of('p');
    {
        MemoryLine line;
        line.ours->set_stuck(true);
        EXPECT_EQ(line.driver.send_byte('x'), LINK_NO_ANSWER);
        EXPECT_EQ(line.driver.send_packet(reinterpret_cast<const uint8_t*>(payload.data()), PACKET_DATA),
                  LINK_NO_ANSWER);
        // Two calls share two send limits, so the packet must give up at its first blocked byte.
        // Waiting out the limit for each of its 133 bytes would far exceed this.
        EXPECT_LE(line.clock.now_ms(), 2 * SEND_TIMEOUT_MS);
    }
    {
        FakeClock clock;
        SerialDriver driver(clock);  // no line at all
        uint8_t b = 0;
        EXPECT_EQ(driver.send_packet(reinterpret_cast<const uint8_t*>(payload.data()), PACKET_DATA), LINK_NO_ANSWER);
        EXPECT_EQ(driver.receive_byte(b), 0);
        uint8_t block[PACKET_PAYLOAD];
        EXPECT_EQ(driver.receive_packet(block), LINK_NO_ANSWER);
        EXPECT_EQ(clock.now_ms(), 0u);  // nothing to wait for
    }
    {
        // The other side went away: sends still leave, answers never come.
        MemoryLine line;
        line.far.reset();
        EXPECT_FALSE(line.driver.carrier());
        EXPECT_EQ(line.driver.send_packet(reinterpret_cast<const uint8_t*>(payload.data()), PACKET_DATA),
                  LINK_NO_ANSWER);
        // The bound equals one receive wait, so a packet that meets silence is not sent again.
        EXPECT_LE(line.clock.now_ms(), 25'000u);
    }
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Selector 1 gives the second path and every other value tried gives the first, including -1 and
// 3, which lie outside the paths set here. The selector therefore must not be used directly as an
// index, and the third path is not reached even by selector 2.
TEST(PortSelection, OnlySelectorOneIsCom2) {
    Settings s;
    s.com[0] = "/dev/first";
    s.com[1] = "/dev/second";
    s.com[2] = "/dev/third";
    struct Case {
        int selector;
        const char* path;
    } cases[] = {{0, "/dev/first"}, {1, "/dev/second"}, {2, "/dev/first"}, {3, "/dev/first"}, {-1, "/dev/first"}};
    for (const auto& c : cases) EXPECT_EQ(serial_device_path(s, c.selector), c.path) << c.selector;
}

}  // namespace
}  // namespace velda
