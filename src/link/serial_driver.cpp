#include "link/serial_driver.h"

#include <cstring>

#include "link/crc16.h"

namespace velda {

void ReceiveRing::store(uint8_t b) {
    data[head] = b;
    head = (head + 1) % RECEIVE_RING_SIZE;
    // Full: the byte has overwritten an unread one; the packet CRC rejects the damage.
    if (count < RECEIVE_RING_SIZE) ++count;
}

bool ReceiveRing::take(uint8_t& b) {
    tail %= RECEIVE_RING_SIZE;
    if (count == 0) return false;
    b = data[tail];
    tail = (tail + 1) % RECEIVE_RING_SIZE;
    --count;
    return true;
}

void build_packet(uint8_t* frame, uint8_t header, uint8_t number, const uint8_t* payload) {
    frame[0] = header;
    frame[1] = number;
    frame[2] = static_cast<uint8_t>(~number);
    std::memcpy(frame + 3, payload, PACKET_PAYLOAD);
    const uint16_t crc = crc16(payload, PACKET_PAYLOAD);
    frame[3 + PACKET_PAYLOAD] = static_cast<uint8_t>(crc & 0xFF);
    frame[4 + PACKET_PAYLOAD] = static_cast<uint8_t>(crc >> 8);
}

void SerialDriver::attach(std::unique_ptr<SerialPort> port) {
    port_ = std::move(port);
    ring_.clear();
}

std::unique_ptr<SerialPort> SerialDriver::detach() {
    ring_.clear();
    return std::move(port_);
}

bool SerialDriver::apply_line_settings(uint8_t line_settings) {
    return port_ && port_->configure(decode_line_settings(line_settings));
}

void SerialDriver::reset_link() {
    send_counter_ = 1;
    receive_counter_ = 1;
    ring_.clear();
    if (port_) port_->discard_input();
}

void SerialDriver::pump() {
    if (!port_ || ring_.count >= RECEIVE_RING_SIZE) return;
    uint8_t buffer[RECEIVE_RING_SIZE];
    const int n = port_->read_available(buffer, RECEIVE_RING_SIZE - ring_.count);
    for (int i = 0; i < n; ++i) ring_.store(buffer[i]);
}

// The rest of a packet is read in one call once the line has had the time
// to carry it; until then the program sleeps instead of taking each byte
// as it comes. What is still missing afterwards is waited for byte by byte,
// with the usual time-out.
void SerialDriver::gather(int want) {
    if (!port_ || ring_.count >= want) return;
    const int missing = want - ring_.count;
    port_->wait_readable_bytes(missing, static_cast<int>(clock_.real_ms(GATHER_LIMIT_MS)));
    pump();
}

void SerialDriver::wait_for_next_second() { wait_for_input(1000 - clock_.now_ms() % 1000); }

void SerialDriver::wait_for_input(uint64_t ms) {
    if (on_wait) on_wait();
    const uint64_t start = clock_.now_ms();
    if (ring_.count == 0 && port_) {
        port_->wait_readable(static_cast<int>(clock_.real_ms(ms)));
        pump();
    }
    if (ring_.count > 0) return;
    // Nothing came (or the line is gone and answers at once): let the clock
    // reach the deadline, so fake time moves and a dead line never spins.
    const uint64_t spent = clock_.now_ms() - start;
    if (spent < ms) clock_.sleep_ms(ms - spent);
}

int SerialDriver::send_bytes(const uint8_t* data, int n) {
    if (!port_) return LINK_NO_ANSWER;
    const uint64_t start = clock_.now_ms();
    const int written = port_->write(data, n, static_cast<int>(clock_.real_ms(SEND_TIMEOUT_MS)));
    if (written == n) return LINK_ACK;
    const uint64_t spent = clock_.now_ms() - start;
    if (spent < SEND_TIMEOUT_MS) clock_.sleep_ms(SEND_TIMEOUT_MS - spent);
    return LINK_NO_ANSWER;
}

int SerialDriver::send_byte(uint8_t b) { return send_bytes(&b, 1); }

int SerialDriver::send_text(std::string_view text) {
    return send_bytes(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

int SerialDriver::poll_byte(uint8_t& b) {
    if (ring_.count == 0) pump();
    return ring_.take(b) ? 1 : 0;
}

int SerialDriver::receive_byte(uint8_t& b) {
    // The first reading is not a change, so the time-out is 24 to 25 seconds
    // whatever second the wait starts in.
    int remembered = clock_.dos_seconds();
    int budget = RECEIVE_TIMEOUT_SECOND_CHANGES;
    for (;;) {
        if (poll_byte(b)) return 1;
        if (!port_) return 0;
        const int seconds = clock_.dos_seconds();
        if (seconds != remembered) {
            remembered = seconds;
            if (--budget == 0) return 0;
        }
        wait_for_next_second();
    }
}

int SerialDriver::send_packet(const uint8_t* block, uint8_t header) {
    uint8_t frame[PACKET_SIZE];
    for (int attempt = 0; attempt < PACKET_TRIES; ++attempt) {
        build_packet(frame, header, static_cast<uint8_t>(send_counter_ & 0xFF), block);
        ++send_counter_;
        if (send_bytes(frame, PACKET_SIZE) != LINK_ACK) return LINK_NO_ANSWER;
        uint8_t answer = 0;
        if (!receive_byte(answer)) return LINK_NO_ANSWER;
        if (answer == BYTE_ACK) return LINK_ACK;
        if (answer == BYTE_NAK) return LINK_NAK;
        --send_counter_;  // garbage: the same block number goes again
    }
    return LINK_NAK;
}

int SerialDriver::send_end_packet() {
    uint8_t spaces[PACKET_PAYLOAD];
    std::memset(spaces, ' ', sizeof spaces);
    return send_packet(spaces, PACKET_END);
}

int SerialDriver::receive_packet(uint8_t* block) {
    for (int attempt = 0; attempt < PACKET_TRIES; ++attempt) {
        uint8_t header = 0;
        const uint64_t start = clock_.now_ms();
        do {
            if (!receive_byte(header)) return LINK_NO_ANSWER;
            // Bytes that never make a packet end the wait as silence would.
            if (clock_.now_ms() - start >= RECEIVE_HEADER_LIMIT_MS) return LINK_NO_ANSWER;
        } while (header != PACKET_DATA && header != PACKET_END);
        gather(PACKET_SIZE - 1);
        uint8_t number = 0, complement = 0, crc_bytes[2] = {0, 0};
        if (!receive_byte(number) || !receive_byte(complement)) return LINK_NO_ANSWER;
        for (int i = 0; i < PACKET_PAYLOAD; ++i)
            if (!receive_byte(block[i])) return LINK_NO_ANSWER;
        if (!receive_byte(crc_bytes[0]) || !receive_byte(crc_bytes[1])) return LINK_NO_ANSWER;
        const uint16_t check = crc16_update(crc16(block, PACKET_PAYLOAD), crc_bytes, 2);
        if (check != 0 || complement != static_cast<uint8_t>(~number) ||
            number != static_cast<uint8_t>(receive_counter_ & 0xFF))
            continue;  // ignored without an answer: the sender tries again
        ++receive_counter_;
        // A good block whose acknowledgement cannot leave is not a success:
        // the KSU would never go on.
        if (send_byte(BYTE_ACK) != LINK_ACK) return LINK_NO_ANSWER;
        return header;
    }
    return LINK_NAK;
}

bool SerialDriver::carrier() { return port_ && port_->carrier(); }

}  // namespace velda
