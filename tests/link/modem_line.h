#pragma once
// The simulator's Hayes modem on the far end of an in-memory line, answering
// from the line's receive hook: one thread, fake time. What passes through to
// the KSU is collected.
#include <memory>
#include <string>

#include "hayes_modem.h"
#include "link/memory_line.h"
#include "link/modem_control.h"

namespace velda::test {

struct FarModem {
    std::unique_ptr<MemorySerialPort> far;
    std::unique_ptr<sim::HayesModem> modem;
    std::string to_ksu;

    FarModem(Clock& clock, std::unique_ptr<MemorySerialPort> port, sim::HayesModemOptions options)
        : far(std::move(port)) {
        modem = std::make_unique<sim::HayesModem>(
            clock, options,
            [this](std::string_view s) {
                if (far) far->write(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()), 0);
            },
            [this](std::string_view s) { to_ksu.append(s); });
        far->set_receive_hook([this] {
            uint8_t buffer[256];
            int n = 0;
            while (far && (n = far->read_available(buffer, sizeof buffer)) > 0)
                modem->from_line(std::string_view(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n)));
        });
    }
    // The line goes dead: no carrier any more.
    void unplug() { far.reset(); }
};

// A driver of its own with the modem on the far end.
struct ModemRig : MemoryLine {
    FarModem peer;
    sim::HayesModem* modem;
    std::string& to_ksu;
    ModemCommands commands;
    int modem_connected = 0;
    int carrier_lost = 0;
    uint8_t line_settings = 0x83;  // 1200 bit/s, 8N1
    ModemLine m{driver, commands, modem_connected, carrier_lost, line_settings};

    explicit ModemRig(sim::HayesModemOptions options = {})
        : peer(clock, std::move(far), options), modem(peer.modem.get()), to_ksu(peer.to_ksu) {}
    void ksu_sends(const std::string& s) { modem->from_ksu(s); }
};

// A modem on the far end of a line attached to an existing driver.
inline std::unique_ptr<FarModem> attach_modem(SerialDriver& driver, MemorySerialPort** ours,
                                              sim::HayesModemOptions options = {}) {
    auto [a, b] = make_memory_serial_pair();
    if (ours) *ours = a.get();
    driver.attach(std::move(a));
    return std::make_unique<FarModem>(driver.clock(), std::move(b), options);
}

}  // namespace velda::test
