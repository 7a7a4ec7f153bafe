#pragma once
// The KSU as the program meets it on its serial line: login banner and
// password prompt, identification, 133-byte packets with CRC-16 and ACK,
// configuration and download requests, uploads stored per record type, and
// the "mon> " memory monitor. It can misbehave on purpose, once each.
//
// The simulator is a byte machine: receive() takes what the PC sent, and every
// answer goes to the ByteSink it was given, at once. It keeps no time of its
// own, so it can answer from a memory line's receive hook in fake time, or be
// served on a pseudo-terminal (sim_server.h). Something in front of it (a
// Hayes modem) is just another ByteStage between the line and the simulator.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velda::sim {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void put(const uint8_t* data, int n) = 0;
};

// Something that takes bytes from the PC's side of the line.
class ByteStage {
public:
    virtual ~ByteStage() = default;
    virtual void receive(const uint8_t* data, int n) = 0;
    // Nothing arrived for quiet_ms: a half-received packet is dropped.
    virtual void idle(uint64_t quiet_ms) { (void)quiet_ms; }
};

enum class FaultKind { nak, no_ack, bad_crc, bad_complement, silent, garbage_ack, wrong_nation, drop_byte };

struct Fault {
    FaultKind kind;
    // Which event it hits, counted from 1: received packets (nak, no-ack,
    // garbage-ack, silent), sent packets (bad-crc, bad-complement, drop-byte),
    // identifications (wrong-nation). silent at 0 ignores the login already.
    int at = 1;
};

// "nak", "bad-crc@3", "silent@0" ... false when the text names no fault.
bool parse_fault(const std::string& text, Fault& fault);

struct SimOptions {
    int nation = 1;
    std::string version = "2.0Ia";
    int co_lines = 96;
    int stations = 192;
    std::string password_a = "KSUADMIN26";
    std::string password_b = "KSUPROG";
    std::string monitor_password = "MONPAS";
    std::string store_dir;  // empty: uploads stay in memory only
    int baud = 0;           // 0: no pacing
    std::vector<Fault> faults;
};

// Where the simulator's records come from and go to: the KSU's own database.
class SimDatabase {
public:
    virtual ~SimDatabase() = default;
    // The record stream (without STREAM_END) for a request code.
    virtual std::string records_for(uint8_t code) = 0;
    // The configuration record ("$" class), RECORD_START to RECORD_END.
    virtual std::string configuration_record() = 0;
    // A complete uploaded stream (up to STREAM_END) to take in.
    virtual void take_upload(const std::string& stream) = 0;
    // What the memory monitor shows at start: the tables at their addresses.
    virtual std::map<uint32_t, uint8_t> memory_image() { return {}; }
};

// One record of a stream: class, type and its bytes from RECORD_START to RECORD_END.
struct StreamRecord {
    uint8_t record_class;
    uint8_t type;
    std::string bytes;
};
// Splits a record stream at its records, up to STREAM_END.
std::vector<StreamRecord> split_records(const std::string& stream);

// The database a simulator starts with: the KSU's defaults, and whatever was
// uploaded since (newest record of each type wins).
std::unique_ptr<SimDatabase> make_default_database(const SimOptions& options);

class KsuSimulator final : public ByteStage {
public:
    KsuSimulator(SimOptions options, ByteSink& out);
    KsuSimulator(SimOptions options, ByteSink& out, std::unique_ptr<SimDatabase> db);
    ~KsuSimulator() override;

    void receive(const uint8_t* data, int n) override;
    void idle(uint64_t quiet_ms) override;

    const SimOptions& options() const { return options_; }
    // The uploaded records, by type (the newest of each type).
    const std::map<uint8_t, std::string>& uploaded() const { return uploaded_; }
    // Every record type uploaded, in the order they arrived.
    const std::vector<uint8_t>& upload_order() const { return upload_order_; }
    // KSU memory as the monitor shows it.
    uint8_t memory(uint32_t address) const;
    void set_memory(uint32_t address, uint8_t value);
    // Counters for tests.
    int packets_received() const { return packets_received_; }
    int packets_sent() const { return packets_sent_; }
    int logins() const { return logins_; }
    bool fault_fired(FaultKind kind) const;

private:
    enum class Mode { idle, password, connected, sending, monitor, modify };
    void send(const std::string& bytes);
    void send_banner();
    void on_password(const std::string& typed);
    void on_connected_byte(uint8_t b);
    void on_packet();
    void on_payload(const uint8_t* payload);
    void start_sending(const std::string& stream);
    void send_current_packet();
    void on_sending_byte(uint8_t b);
    void on_monitor_byte(uint8_t b);
    void on_monitor_line(const std::string& line);
    void on_modify_byte(uint8_t b);
    void store_upload();
    bool fire(FaultKind kind, int count);

    SimOptions options_;
    ByteSink& out_;
    std::unique_ptr<SimDatabase> db_;
    Mode mode_ = Mode::idle;
    std::string line_;
    bool deaf_ = false;
    // Packet reception.
    std::vector<uint8_t> packet_;
    int expected_block_ = 1;
    std::string upload_stream_;
    // Packet sending.
    std::vector<std::string> outgoing_;
    size_t outgoing_index_ = 0;
    int send_block_ = 1;
    int resend_count_ = 0;
    // Monitor.
    std::map<uint32_t, uint8_t> memory_;
    uint32_t modify_address_ = 0;
    std::string modify_value_;
    // Outcome.
    std::map<uint8_t, std::string> uploaded_;
    std::vector<uint8_t> upload_order_;
    int packets_received_ = 0;
    int packets_sent_ = 0;
    int identifications_ = 0;
    int logins_ = 0;
    std::vector<bool> fired_;
};

}  // namespace velda::sim
