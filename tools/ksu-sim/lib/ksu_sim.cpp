/*
 * Plays the KSU's side of the serial line one byte at a time: receive() hands each byte to the
 * handler for the current mode_, and that handler answers through send() and may switch the mode
 * for the next byte. A CR brings the banner, and the password leads either to packet traffic or to
 * the memory monitor. Complete packets are checked, then gathered into a stream that is a request
 * or an upload; a request turns the simulator into the sender until its end packet is
 * acknowledged. fire() is asked at fixed points with a running count, so each configured fault
 * strikes at one chosen event.
 */
#include "ksu_sim.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "link/crc16.h"
#include "link/serial_driver.h"

namespace velda::sim {

namespace {
constexpr uint8_t SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, CR = 0x0D, ETX = 0x03;
// Two values are shared with the line above: 0x03 is also ETX and 0x04 is also EOT. The place
// decides: ETX is tested only in modify mode and EOT as a packet's first byte, while these three
// mark positions inside a payload stream.
constexpr uint8_t RECORD_START = 0x03, RECORD_END = 0x05, STREAM_END = 0x04;
// Header, block number and its complement, 128 payload bytes, two CRC bytes: 133 in all.
constexpr size_t FRAME = 3 + 128 + 2;

struct FaultText {
    FaultKind kind;
    const char* name;
};
constexpr FaultText FAULTS[] = {
    {FaultKind::nak, "nak"},
    {FaultKind::no_ack, "no-ack"},
    {FaultKind::bad_crc, "bad-crc"},
    {FaultKind::bad_complement, "bad-complement"},
    {FaultKind::silent, "silent"},
    {FaultKind::garbage_ack, "garbage-ack"},
    {FaultKind::wrong_nation, "wrong-nation"},
    {FaultKind::drop_byte, "drop-byte"},
};

// Only the payload's address is passed on, without a length, so it must hold a full 128 bytes;
// start_sending() pads for this. The block number wraps to a byte: 256 goes out as 0.
std::string frame_of(uint8_t header, int block, const std::string& payload) {
    uint8_t frame[FRAME];
    build_packet(frame, header, static_cast<uint8_t>(block & 0xFF), reinterpret_cast<const uint8_t*>(payload.data()));
    return std::string(reinterpret_cast<const char*>(frame), FRAME);
}

std::string hex_address(uint32_t a) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6lx", static_cast<unsigned long>(a));
    return buf;
}
}  // namespace

// "bad-crc@3" gives bad_crc at 3; without "@" the count is 1. A missing number, trailing text, a
// negative count or one above 1,000,000 is refused, and fault is left untouched whenever the
// result is false.
bool parse_fault(const std::string& text, Fault& fault) {
    std::string name = text;
    int at = 1;
    if (const auto p = text.find('@'); p != std::string::npos) {
        name = text.substr(0, p);
        char* end = nullptr;
        const long v = std::strtol(text.c_str() + p + 1, &end, 10);
        if (!end || *end != '\0' || v < 0 || v > 1'000'000 || p + 1 == text.size()) return false;
        at = static_cast<int>(v);
    }
    for (const auto& f : FAULTS)
        if (name == f.name) {
            fault = Fault{f.kind, at};
            return true;
        }
    return false;
}

std::vector<StreamRecord> split_records(const std::string& stream) {
    std::vector<StreamRecord> records;
    size_t i = 0;
    while (i < stream.size()) {
        const auto b = static_cast<uint8_t>(stream[i]);
        if (b == STREAM_END) break;
        if (b != RECORD_START || i + 2 >= stream.size()) {
            ++i;
            continue;
        }
        // The search for the end starts behind the class and type bytes, so these two are taken as
        // they stand even if they equal a mark.
        size_t j = i + 3;
        while (j < stream.size() && static_cast<uint8_t>(stream[j]) != RECORD_END &&
               static_cast<uint8_t>(stream[j]) != STREAM_END)
            ++j;
        if (j >= stream.size() || static_cast<uint8_t>(stream[j]) != RECORD_END) break;  // unfinished
        records.push_back({static_cast<uint8_t>(stream[i + 1]), static_cast<uint8_t>(stream[i + 2]),
                           stream.substr(i, j + 1 - i)});
        i = j + 1;
    }
    return records;
}

KsuSimulator::KsuSimulator(SimOptions options, ByteSink& out)
    : KsuSimulator(options, out, make_default_database(options)) {}

// fired_ takes its size from options_, not from the parameter, which has been moved from by then;
// this needs options_ to be declared before fired_. The memory image is taken once, so later
// uploads do not show in the monitor and monitor changes do not reach the database.
KsuSimulator::KsuSimulator(SimOptions options, ByteSink& out, std::unique_ptr<SimDatabase> db)
    : options_(std::move(options)), out_(out), db_(std::move(db)), fired_(options_.faults.size(), false) {
    memory_ = db_->memory_image();
}

KsuSimulator::~KsuSimulator() = default;

// Matches on the exact count and marks the entry used. A fault whose count goes by without its
// kind being asked for does not strike later.
bool KsuSimulator::fire(FaultKind kind, int count) {
    for (size_t i = 0; i < options_.faults.size(); ++i) {
        if (fired_[i] || options_.faults[i].kind != kind || options_.faults[i].at != count) continue;
        fired_[i] = true;
        return true;
    }
    return false;
}

bool KsuSimulator::fault_fired(FaultKind kind) const {
    for (size_t i = 0; i < options_.faults.size(); ++i)
        if (fired_[i] && options_.faults[i].kind == kind) return true;
    return false;
}

// Looks up with find() so that reading an address does not create it; addresses without an entry
// read as 0.
uint8_t KsuSimulator::memory(uint32_t address) const {
    const auto it = memory_.find(address);
    return it == memory_.end() ? 0 : it->second;
}

void KsuSimulator::set_memory(uint32_t address, uint8_t value) { memory_[address] = value; }

void KsuSimulator::send(const std::string& bytes) {
    if (!bytes.empty()) out_.put(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

void KsuSimulator::send_banner() {
    // The version field is exactly five characters wide: longer text is cut, shorter text is
    // filled with blanks.
    std::string version = options_.version.substr(0, 5);
    version.resize(5, ' ');
    // The Italian KSU says "Versione": one byte more before the text.
    send(std::string("\r\n") + (options_.nation == 9 ? "Versione " : "Version ") + version + "\r\nPASSWORD: ");
    mode_ = Mode::password;
    line_.clear();
}

void KsuSimulator::receive(const uint8_t* data, int n) {
    // The mode is looked up again for each byte, so one buffer may hold the password, its CR and
    // the start of a packet. Once deaf_ is set nothing clears it, and the rest of the buffer is
    // dropped as well.
    for (int i = 0; i < n && !deaf_; ++i) {
        const uint8_t b = data[i];
        switch (mode_) {
            case Mode::idle:
                if (b == CR) {
                    if (fire(FaultKind::silent, 0)) {
                        deaf_ = true;
                        break;
                    }
                    send_banner();
                }
                break;
            case Mode::password:
                if (b == CR) {
                    if (line_.empty())
                        send_banner();
                    else
                        on_password(line_);
                    // The monitor collects its commands in the same line_, so the password must be
                    // gone before the next byte.
                    line_.clear();
                } else if (line_.size() < 64) {
                    line_.push_back(static_cast<char>(b));
                }
                break;
            case Mode::connected: on_connected_byte(b); break;
            case Mode::sending: on_sending_byte(b); break;
            case Mode::monitor: on_monitor_byte(b); break;
            case Mode::modify: on_modify_byte(b); break;
        }
    }
}

void KsuSimulator::idle(uint64_t quiet_ms) {
    // A PC that gave up in the middle of a packet starts over with a login.
    if (quiet_ms >= 1000 && !packet_.empty()) packet_.clear();
}

void KsuSimulator::on_password(const std::string& typed) {
    const bool wants_a = options_.version.compare(0, 4, "2.0G") == 0;
    const std::string& expected = wants_a ? options_.password_a : options_.password_b;
    // Tested before the login password, so the monitor wins if both are the same. An empty monitor
    // password turns this way in off, and an empty login password refuses every login.
    if (!options_.monitor_password.empty() && typed == options_.monitor_password) {
        send("\r\nmon> ");
        mode_ = Mode::monitor;
        return;
    }
    if (expected.empty() || typed != expected) {
        send("\r\nERROR\r\n");
        mode_ = Mode::idle;
        return;
    }
    ++logins_;
    ++identifications_;
    int nation = options_.nation;
    if (fire(FaultKind::wrong_nation, identifications_)) nation = (nation + 1) % 20;
    std::string id = "\r\n";
    id.push_back(static_cast<char>(SOH));
    // The nation is sent as one printable character: nation 1 becomes 33, "!". The wrong-nation
    // fault moves on by one and wraps, so 19 becomes 0.
    id.push_back(static_cast<char>(nation + 32));
    send(id);
    mode_ = Mode::connected;
    // Block numbers restart at 1 in both directions only here. A second transfer in the same login
    // carries on counting.
    expected_block_ = 1;
    send_block_ = 1;
    packet_.clear();
    upload_stream_.clear();
}

void KsuSimulator::on_connected_byte(uint8_t b) {
    // Between packets, bytes other than SOH, EOT and CR are ignored. Inside a packet every byte
    // counts as data, CR included, until 133 have come in.
    if (packet_.empty()) {
        if (b == SOH || b == EOT)
            packet_.push_back(b);
        else if (b == CR)
            send_banner();  // a new connection
        return;
    }
    packet_.push_back(b);
    if (packet_.size() == FRAME) {
        on_packet();
        packet_.clear();
    }
}

void KsuSimulator::on_packet() {
    ++packets_received_;
    if (fire(FaultKind::silent, packets_received_)) {
        deaf_ = true;
        return;
    }
    const uint8_t number = packet_[1];
    const bool complement_ok = packet_[2] == static_cast<uint8_t>(~number);
    // Running the CRC on over the two received CRC bytes leaves zero when they match the payload.
    const bool crc_ok = crc16_update(crc16(packet_.data() + 3, 128), packet_.data() + 131, 2) == 0;
    const std::string ack(1, static_cast<char>(ACK)), nak(1, static_cast<char>(NAK));
    if (!complement_ok || !crc_ok) {
        send(nak);
        return;
    }
    if (number != static_cast<uint8_t>(expected_block_ & 0xFF)) {
        // The PC did not get our ACK and sent the packet again.
        send(number == static_cast<uint8_t>((expected_block_ - 1) & 0xFF) ? ack : nak);
        return;
    }
    // The nak and no-ack faults return before expected_block_ moves, so the PC's repeat is taken
    // as new. With garbage-ack the packet has been accepted, and a repeat is answered as a
    // duplicate.
    if (fire(FaultKind::nak, packets_received_)) {
        send(nak);
        return;
    }
    if (fire(FaultKind::no_ack, packets_received_)) return;
    ++expected_block_;
    send(fire(FaultKind::garbage_ack, packets_received_) ? std::string("?") : ack);
    // The ACK is already out, so it precedes any data packet that on_payload() starts. An EOT
    // packet is acknowledged, but its payload is not used.
    if (packet_[0] == SOH) on_payload(packet_.data() + 3);
}

void KsuSimulator::on_payload(const uint8_t* payload) {
    upload_stream_.append(reinterpret_cast<const char*>(payload), 128);
    // A stream may span several packets; nothing happens until its end mark arrives. What follows
    // the mark in the last packet is padding and is dropped.
    const auto end = upload_stream_.find(static_cast<char>(STREAM_END));
    if (end == std::string::npos) return;
    const std::string stream = upload_stream_.substr(0, end + 1);
    upload_stream_.clear();
    const auto records = split_records(stream);
    // The first record alone decides: class 0x20 asks for the records named by its type, 0x22 for
    // the configuration. Any other stream is treated as an upload.
    if (!records.empty() && records[0].record_class == 0x20) {
        start_sending(db_->records_for(records[0].type) + static_cast<char>(STREAM_END));
        return;
    }
    if (!records.empty() && records[0].record_class == 0x22) {
        start_sending(db_->configuration_record() + static_cast<char>(STREAM_END));
        return;
    }
    for (const auto& r : records) {
        if (r.record_class != '!' && r.record_class != '#') continue;
        uploaded_[r.type] = r.bytes;
        upload_order_.push_back(r.type);
    }
    store_upload();
    db_->take_upload(stream);
}

void KsuSimulator::store_upload() {
    if (options_.store_dir.empty()) return;
    for (const auto& [type, bytes] : uploaded_) {
        char name[32];
        std::snprintf(name, sizeof name, "/record_%02x.bin", type);
        const std::string path = options_.store_dir + name;
        // Written under a temporary name and renamed only after a good flush, so a failed write
        // leaves the earlier record file in place.
        const std::string temp = path + ".tmp";
        {
            std::ofstream f(temp, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!f.flush()) continue;
        }
        std::rename(temp.c_str(), path.c_str());
    }
}

void KsuSimulator::start_sending(const std::string& stream) {
    outgoing_.clear();
    // A stream of 300 bytes makes three blocks, the last with 44 bytes of data and 84 blanks.
    for (size_t i = 0; i < stream.size(); i += 128) {
        std::string block = stream.substr(i, 128);
        block.resize(128, ' ');
        outgoing_.push_back(block);
    }
    outgoing_index_ = 0;
    resend_count_ = 0;
    mode_ = Mode::sending;
    send_current_packet();
}

void KsuSimulator::send_current_packet() {
    // An index one past the last block stands for the end packet, an EOT frame of blanks. It takes
    // a block number of its own: after blocks 1 to 3 it is number 4.
    const bool end = outgoing_index_ >= outgoing_.size();
    const std::string payload = end ? std::string(128, ' ') : outgoing_[outgoing_index_];
    const std::string good = frame_of(end ? EOT : SOH, send_block_, payload);
    // Repeats are counted too, so a fault at 2 can hit the second sending of the first block.
    ++packets_sent_;
    if (fire(FaultKind::bad_crc, packets_sent_)) {
        std::string bad = good;
        bad[FRAME - 1] = static_cast<char>(bad[FRAME - 1] ^ 0x5A);
        send(bad + good);  // the corrupted copy, then the KSU's repeat
        return;
    }
    if (fire(FaultKind::bad_complement, packets_sent_)) {
        std::string bad = good;
        bad[2] = static_cast<char>(bad[2] ^ 0x01);
        send(bad + good);
        return;
    }
    if (fire(FaultKind::drop_byte, packets_sent_)) {
        std::string cut = good;
        // Only 132 bytes go out and no good copy follows; the block is sent again only when the PC
        // answers with NAK.
        cut.erase(60, 1);
        send(cut);
        return;
    }
    send(good);
}

void KsuSimulator::on_sending_byte(uint8_t b) {
    if (b == ACK) {
        ++send_block_;
        resend_count_ = 0;
        if (outgoing_index_ >= outgoing_.size()) {
            mode_ = Mode::connected;  // the end packet was taken
            outgoing_.clear();
            return;
        }
        ++outgoing_index_;
        send_current_packet();
        return;
    }
    if ((b == SOH || b == EOT) && outgoing_index_ >= outgoing_.size()) {
        // Our end packet went unanswered and the PC sends a packet of its own:
        // it has moved on.
        outgoing_.clear();
        mode_ = Mode::connected;
        // The byte that shows this is already the first of the new packet, so it is kept;
        // otherwise the packet would come up one byte short.
        packet_.assign(1, b);
        return;
    }
    if (b == CR) {  // the PC gave up and logs in again
        outgoing_.clear();
        send_banner();
        return;
    }
    // Three repeats are allowed for each block, since an ACK resets the count. The fourth NAK in a
    // row falls through and ends the transfer.
    if (b == NAK && ++resend_count_ <= 3) {
        send_current_packet();
        return;
    }
    if (resend_count_ > 3) mode_ = Mode::connected;
}

void KsuSimulator::on_monitor_byte(uint8_t b) {
    if (b == CR) {
        send("\r\n");
        const std::string line = line_;
        line_.clear();
        on_monitor_line(line);
        return;
    }
    // Control characters and anything beyond 80 characters are neither stored nor echoed.
    if (b < 0x20 || line_.size() >= 80) return;
    line_.push_back(static_cast<char>(b));
    send(std::string(1, static_cast<char>(b)));  // the monitor echoes what is typed
}

void KsuSimulator::on_monitor_line(const std::string& line) {
    unsigned long first = 0, last = 0;
    if (line.rfind("d ", 0) == 0 && std::sscanf(line.c_str() + 2, "%lx %lx", &first, &last) == 2 && last >= first &&
        last - first < 0x10000) {
        std::string out;
        for (unsigned long a = first; a <= last; a += 16) {
            char buf[8];
            out += hex_address(static_cast<uint32_t>(a));
            for (unsigned long k = a; k <= last && k < a + 16; ++k) {
                std::snprintf(buf, sizeof buf, " %02x", memory(static_cast<uint32_t>(k)));
                out += buf;
            }
            out += "\r\n";
        }
        send(out + "mon> ");
        return;
    }
    if (line.rfind("m ", 0) == 0 && std::sscanf(line.c_str() + 2, "%lx", &first) == 1) {
        modify_address_ = static_cast<uint32_t>(first);
        modify_value_.clear();
        char buf[8];
        std::snprintf(buf, sizeof buf, " %02x ", memory(modify_address_));
        send(hex_address(modify_address_) + buf);
        mode_ = Mode::modify;
        return;
    }
    if (line == "x") {
        send("bye\r\n");
        mode_ = Mode::idle;
        return;
    }
    send(line.empty() ? "mon> " : "?\r\nmon> ");
}

void KsuSimulator::on_modify_byte(uint8_t b) {
    if (b == ETX) {
        send("\r\nmon> ");
        mode_ = Mode::monitor;
        return;
    }
    if (b == CR) {
        unsigned long v = 0;
        // Without a valid hex value the byte stays as it is, so a bare CR just steps to the next
        // address. Only the low eight bits are stored: "1ff" writes ff. ETX leaves without storing
        // what was typed.
        if (!modify_value_.empty() && std::sscanf(modify_value_.c_str(), "%lx", &v) == 1)
            memory_[modify_address_] = static_cast<uint8_t>(v & 0xFF);
        modify_value_.clear();
        ++modify_address_;
        char buf[8];
        std::snprintf(buf, sizeof buf, " %02x ", memory(modify_address_));
        send("\r\n" + hex_address(modify_address_) + buf);
        return;
    }
    if (b <= 0x20 || modify_value_.size() >= 8) return;
    modify_value_.push_back(static_cast<char>(b));
    send(std::string(1, static_cast<char>(b)));
}

}  // namespace velda::sim
