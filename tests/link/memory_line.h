#pragma once
// A driver on one end of an in-memory line, in fake time; the test plays the
// other end.
#include <string>

#include "link/serial_driver.h"
#include "platform/clock.h"
#include "platform/serial_memory.h"

namespace velda::test {

struct MemoryLine {
    FakeClock clock;
    SerialDriver driver{clock};
    MemorySerialPort* ours = nullptr;  // the driver's end, still owned by the driver
    std::unique_ptr<MemorySerialPort> far;

    MemoryLine() {
        auto [a, b] = make_memory_serial_pair();
        ours = a.get();
        far = std::move(b);
        driver.attach(std::move(a));
    }
    // The other end sends bytes.
    void peer_sends(const std::string& bytes) {
        far->write(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), 0);
    }
    // Everything the driver has sent so far.
    std::string sent() const { return ours->written(); }
};

inline std::string bytes_of(const uint8_t* p, size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

}  // namespace velda::test
