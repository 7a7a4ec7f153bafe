#pragma once
// Two ends of an in-memory serial line, for tests: what one end writes the
// other reads. Thread-safe, so a peer may run in its own thread; or a peer can
// answer synchronously from the receive hook, which keeps a test in one thread
// and in fake time.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/serial_port.h"

namespace velda {

class MemorySerialPort final : public SerialPort {
public:
    struct Line;
    MemorySerialPort(std::shared_ptr<Line> line, int side, std::string name);
    ~MemorySerialPort() override;

    const std::string& path() const override { return name_; }
    bool configure(const LineSettings& settings) override;
    int read_available(uint8_t* buffer, int max) override;
    bool wait_readable(int real_ms) override;
    int write(const uint8_t* data, int n, int real_ms) override;
    bool carrier() override;
    void discard_input() override;

    // Called (outside the line's lock) each time bytes arrive at this end.
    void set_receive_hook(std::function<void()> hook);
    // A transmitter that never empties: writes take nothing.
    void set_stuck(bool stuck);
    // The line settings last applied to this end.
    LineSettings settings() const;
    // Everything this end has written, for tests that check bytes on the wire.
    std::string written() const;

private:
    std::shared_ptr<Line> line_;
    int side_;
    std::string name_;
};

std::pair<std::unique_ptr<MemorySerialPort>, std::unique_ptr<MemorySerialPort>> make_memory_serial_pair();

}  // namespace velda
