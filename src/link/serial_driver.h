#pragma once
// The byte and packet level of the KSU link, on one serial line.
//
//   SerialDriver d(clock);  d.attach(port)      the line (a device, a pty, a memory pair)
//   reset_link()                               block counters to 1, unread input discarded
//   send_byte / send_text                      -> LINK_ACK, or LINK_NO_ANSWER when the line
//                                                 does not take the byte within SEND_TIMEOUT_MS
//   poll_byte(b)                               1 with a byte, 0 at once when none is there
//   receive_byte(b)                            1, or 0 after 24-25 changes of the DOS seconds
//   send_packet(block, header)                 LINK_ACK, LINK_NAK or LINK_NO_ANSWER
//   receive_packet(block)                      PACKET_DATA / PACKET_END, LINK_NAK or LINK_NO_ANSWER
//   send_end_packet()                          an end-of-transmission packet of 128 spaces
//   wait_for_input(ms)                         waits on the line (never spins) up to ms of clock time
//
// Received bytes pass through a 140-byte ring as the receive interrupt filled
// it; the ring takes from the line only what fits, so nothing is lost while
// the program is busy. Every wait goes through the Clock: fake time in tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace velda {

// Link result codes.
inline constexpr int LINK_ACK = 6;
inline constexpr int LINK_NAK = 0x15;
inline constexpr int LINK_NO_ANSWER = 0x17;

inline constexpr uint8_t PACKET_DATA = 0x01;  // SOH
inline constexpr uint8_t PACKET_END = 0x04;   // EOT
inline constexpr uint8_t BYTE_ACK = 0x06;
inline constexpr uint8_t BYTE_NAK = 0x15;
inline constexpr uint8_t BYTE_CR = 0x0D;
inline constexpr int PACKET_PAYLOAD = 128;
inline constexpr int PACKET_SIZE = 3 + PACKET_PAYLOAD + 2;
inline constexpr int PACKET_TRIES = 3;
inline constexpr int RECEIVE_RING_SIZE = 140;
inline constexpr int RECEIVE_TIMEOUT_SECOND_CHANGES = 25;
// How long receive_packet skips bytes that are no packet header.
inline constexpr uint64_t RECEIVE_HEADER_LIMIT_MS = 25'000;
// How long a packet's rest is waited for in one piece (9600 bit/s carries a
// packet in 140 ms; slower lines go on byte by byte after this).
inline constexpr uint64_t GATHER_LIMIT_MS = 1000;
// How long a byte may wait for the transmitter before the line counts as dead.
inline constexpr uint64_t SEND_TIMEOUT_MS = 2000;

// The receive interrupt's buffer: when full, the newest byte overwrites the
// oldest unread one and the count stays at 140.
struct ReceiveRing {
    uint8_t data[RECEIVE_RING_SIZE]{};
    int tail = 0;
    int head = 0;
    int count = 0;

    void store(uint8_t b);
    bool take(uint8_t& b);
    void clear() { tail = head = count = 0; }
};

// Builds the 133 bytes of one packet: header, number, complement, payload, CRC.
void build_packet(uint8_t* frame, uint8_t header, uint8_t number, const uint8_t* payload);

class SerialDriver {
public:
    explicit SerialDriver(Clock& clock) : clock_(clock) {}
    SerialDriver(const SerialDriver&) = delete;
    SerialDriver& operator=(const SerialDriver&) = delete;

    Clock& clock() { return clock_; }

    // The line. Without one every send answers LINK_NO_ANSWER and every
    // receive fails at once.
    void attach(std::unique_ptr<SerialPort> port);
    std::unique_ptr<SerialPort> detach();
    SerialPort* port() { return port_.get(); }
    bool port_open() const { return port_ != nullptr; }
    // Applies a BIOS line-settings byte to the line; false when refused.
    bool apply_line_settings(uint8_t line_settings);

    void reset_link();
    int send_byte(uint8_t b);
    int send_text(std::string_view text);
    int poll_byte(uint8_t& b);
    int receive_byte(uint8_t& b);
    int send_packet(const uint8_t* block, uint8_t header);
    int receive_packet(uint8_t* block);
    int send_end_packet();
    bool carrier();

    void wait_for_input(uint64_t ms);
    // Runs at the start of every wait for input (the modem's carrier watch).
    std::function<void()> on_wait;
    // Waits for input until the DOS seconds value next changes: the step of
    // every time-out that counts second changes.
    void wait_for_next_second();

    int send_counter() const { return send_counter_; }
    int receive_counter() const { return receive_counter_; }
    const ReceiveRing& ring() const { return ring_; }

private:
    int send_bytes(const uint8_t* data, int n);
    void pump();
    void gather(int want);

    Clock& clock_;
    std::unique_ptr<SerialPort> port_;
    ReceiveRing ring_;
    int send_counter_ = 1;
    int receive_counter_ = 1;
};

}  // namespace velda
