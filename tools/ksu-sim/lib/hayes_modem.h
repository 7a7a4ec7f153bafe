#pragma once
// A Hayes-compatible modem in front of the KSU simulator, as a byte filter:
// what the PC sends arrives through from_line(); in command mode it is taken
// as AT commands, on line it goes on to the KSU; what the KSU sends comes in
// through from_ksu() and reaches the PC only while on line.
//
// Commands: E (echo), Q (quiet), V (words or digits), H (hang up), D (dial:
// CONNECT at the configured speed, or the fault's word), O (back on line),
// Z (reset); S, X, M, L, & settings are accepted and ignored. "+++" with a
// guard time of silence before and after returns to command mode with the
// connection kept. The carrier-drop fault ends a connection after a number of
// bytes have gone to the KSU.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ksu_sim.h"
#include "platform/clock.h"

namespace velda::sim {

enum class ModemFault { none, busy, no_answer, no_carrier, no_dialtone, carrier_drop };

// "busy", "no-answer", "no-carrier", "no-dialtone", "carrier-drop" (or
// "carrier-drop@N": after N bytes to the KSU, into *count); false for others.
bool parse_modem_fault(std::string_view name, ModemFault& fault, uint64_t* count = nullptr);

struct HayesModemOptions {
    ModemFault fault = ModemFault::none;
    int connect_speed = 9600;         // 300, 1200, 2400, 4800 or 9600
    uint64_t guard_ms = 1000;         // S12 = 50 fiftieths
    uint64_t drop_after_bytes = 1500; // carrier-drop: bytes to the KSU before the carrier goes
};

class HayesModem {
public:
    using Output = std::function<void(std::string_view)>;
    HayesModem(Clock& clock, HayesModemOptions options, Output to_line, Output to_ksu);

    void from_line(std::string_view bytes);
    void from_ksu(std::string_view bytes);
    // Lets time pass: an escape whose closing guard time has run out takes effect.
    void poll();

    bool carrier() const { return connected_; }
    bool on_line() const { return connected_ && data_mode_; }
    bool echo() const { return echo_; }
    bool verbose() const { return verbose_; }
    bool quiet() const { return quiet_; }
    // The last number dialled, as typed after D (type letter included).
    const std::string& dialled() const { return dialled_; }
    // Called when the carrier drops: by a hang-up command, or by the fault.
    std::function<void(bool by_fault)> on_carrier_lost;

private:
    void command_byte(uint8_t b);
    void run_command_line(const std::string& line);
    void dial(std::string_view rest);
    void result(int code, std::string_view word);
    void hang_up();
    void data_byte(uint8_t b, uint64_t now);
    void flush_held_pluses();

    Clock& clock_;
    HayesModemOptions options_;
    Output to_line_;
    Output to_ksu_;
    bool echo_ = true;
    bool verbose_ = true;
    bool quiet_ = false;
    bool connected_ = false;
    bool data_mode_ = false;
    std::string command_line_;
    std::string dialled_;
    // Escape detection.
    bool heard_line_ = false;
    uint64_t last_line_byte_ms_ = 0;
    int pluses_ = 0;
    uint64_t bytes_to_ksu_ = 0;
};

// The modem as a stage of the simulator: the line's bytes go to the modem,
// the KSU's answers come back through it.
//
//   ModemFront front(clock, options, line_sink);
//   KsuSimulator ksu(sim_options, front);   front.attach_ksu(ksu);
//   serve(fd, front, ...);
class ModemFront final : public ByteStage, public ByteSink {
public:
    ModemFront(Clock& clock, HayesModemOptions options, ByteSink& line);
    void attach_ksu(ByteStage& ksu) { ksu_ = &ksu; }
    HayesModem& modem() { return modem_; }

    void receive(const uint8_t* data, int n) override;  // from the line
    void idle(uint64_t quiet_ms) override;
    void put(const uint8_t* data, int n) override;  // from the KSU

private:
    ByteSink& line_;
    ByteStage* ksu_ = nullptr;
    HayesModem modem_;
};

}  // namespace velda::sim
