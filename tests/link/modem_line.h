#pragma once
// The PC's driver on one end of an in-memory line and the simulator's Hayes
// modem on the other, in one thread and fake time: the modem answers from the
// line's receive hook. What passes through to the KSU is collected.
#include <memory>
#include <string>

#include "hayes_modem.h"
#include "link/memory_line.h"
#include "link/modem_control.h"

namespace velda::test {

struct ModemRig : MemoryLine {
    std::string to_ksu;
    std::unique_ptr<sim::HayesModem> modem;
    ModemCommands commands;
    int modem_connected = 0;
    int carrier_lost = 0;
    uint8_t line_settings = 0x83;  // 1200 bit/s, 8N1
    ModemLine m{driver, commands, modem_connected, carrier_lost, line_settings};

    explicit ModemRig(sim::HayesModemOptions options = {}) {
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
    // The KSU's answer through the modem.
    void ksu_sends(const std::string& s) { modem->from_ksu(s); }
};

}  // namespace velda::test
