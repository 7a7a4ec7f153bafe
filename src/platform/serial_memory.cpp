/*
 * Joins two in-memory serial ports by one shared Line, so that what one side writes the other can
 * read. Both ports work on the Line under its mutex, each using its own side as index and 1 - side
 * for the peer. A write queues bytes for the peer, wakes waiters, then runs the peer's receive
 * hook. Closing a side is shown to the other as lost carrier.
 */
#include "platform/serial_memory.h"

#include <chrono>

namespace velda {

// inbound[s] holds what side s has yet to read; written[s] keeps all that side s has sent, and
// reading does not shorten it.
struct MemorySerialPort::Line {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<uint8_t> inbound[2];
    std::string written[2];
    std::function<void()> hook[2];
    LineSettings settings[2];
    bool open[2] = {true, true};
    bool stuck[2] = {false, false};
};

MemorySerialPort::MemorySerialPort(std::shared_ptr<Line> line, int side, std::string name)
    : line_(std::move(line)), side_(side), name_(std::move(name)) {}

MemorySerialPort::~MemorySerialPort() {
    std::lock_guard lock(line_->mutex);
    line_->open[side_] = false;
    line_->hook[side_] = nullptr;
    // Wakes a peer blocked in wait_readable, which would otherwise sleep out its full time.
    line_->arrived.notify_all();
}

bool MemorySerialPort::configure(const LineSettings& settings) {
    std::lock_guard lock(line_->mutex);
    line_->settings[side_] = settings;
    return true;
}

LineSettings MemorySerialPort::settings() const {
    std::lock_guard lock(line_->mutex);
    return line_->settings[side_];
}

int MemorySerialPort::read_available(uint8_t* buffer, int max) {
    std::lock_guard lock(line_->mutex);
    auto& q = line_->inbound[side_];
    int n = 0;
    while (n < max && !q.empty()) {
        buffer[n++] = q.front();
        q.pop_front();
    }
    // Bytes sent before the peer closed are still delivered; -1 comes only once a call takes
    // nothing.
    if (n == 0 && !line_->open[1 - side_]) return -1;
    return n;
}

bool MemorySerialPort::wait_readable(int real_ms) {
    std::unique_lock lock(line_->mutex);
    auto ready = [&] { return !line_->inbound[side_].empty() || !line_->open[1 - side_]; };
    if (real_ms > 0) line_->arrived.wait_for(lock, std::chrono::milliseconds(real_ms), ready);
    // A closed peer ends the wait early, but the answer is still false when no bytes are queued.
    return !line_->inbound[side_].empty();
}

int MemorySerialPort::write(const uint8_t* data, int n, int real_ms) {
    std::function<void()> hook;
    {
        std::unique_lock lock(line_->mutex);
        const int peer = 1 - side_;
        if (line_->stuck[side_]) {
            // The wait has no condition, so any notification on the line can end it early; the
            // answer is 0 either way.
            if (real_ms > 0) line_->arrived.wait_for(lock, std::chrono::milliseconds(real_ms));
            return 0;
        }
        line_->written[side_].append(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
        if (!line_->open[peer]) return n;  // a line with nobody on it swallows what is sent
        line_->inbound[peer].insert(line_->inbound[peer].end(), data, data + n);
        hook = line_->hook[peer];
        line_->arrived.notify_all();
    }
    // Called on a copy after the mutex is released, because a hook that reads from its port would
    // otherwise deadlock on it.
    if (hook) hook();
    return n;
}

bool MemorySerialPort::carrier() {
    std::lock_guard lock(line_->mutex);
    return line_->open[1 - side_];
}

void MemorySerialPort::discard_input() {
    std::lock_guard lock(line_->mutex);
    line_->inbound[side_].clear();
}

void MemorySerialPort::set_receive_hook(std::function<void()> hook) {
    std::lock_guard lock(line_->mutex);
    line_->hook[side_] = std::move(hook);
}

void MemorySerialPort::set_stuck(bool stuck) {
    std::lock_guard lock(line_->mutex);
    line_->stuck[side_] = stuck;
    line_->arrived.notify_all();
}

std::string MemorySerialPort::written() const {
    std::lock_guard lock(line_->mutex);
    return line_->written[side_];
}

std::pair<std::unique_ptr<MemorySerialPort>, std::unique_ptr<MemorySerialPort>> make_memory_serial_pair() {
    // Both ports share ownership, so the Line outlives whichever closes first.
    auto line = std::make_shared<MemorySerialPort::Line>();
    return {std::make_unique<MemorySerialPort>(line, 0, "memory:a"),
            std::make_unique<MemorySerialPort>(line, 1, "memory:b")};
}

}  // namespace velda
