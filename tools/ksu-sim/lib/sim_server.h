#pragma once
// Serving a ByteStage (the simulator, or a modem in front of it) on a
// pseudo-terminal: poll, never a spin; output paced as a line of N bit/s.
//
//   PtyEndpoint pty; pty.open()      master side, raw; pty.slave_path() for the PC
//   PacedFdSink sink(fd, baud)       writes what the stage answers, 10 bits per byte
//   serve(fd, stage, stop_fd)        until stop_fd reaches its end (-1: never)
//   PtySimulator sim(options)        all of it on a thread, for tests in-process
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "ksu_sim.h"

namespace velda::sim {

class PtyEndpoint {
public:
    PtyEndpoint() = default;
    ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;
    // Opens a new pseudo-terminal; false with a reason in *error.
    bool open(std::string* error = nullptr);
    int master() const { return master_; }
    const std::string& slave_path() const { return slave_path_; }

private:
    int master_ = -1;
    int keep_slave_ = -1;  // held open so the master never sees a hang-up between clients
    std::string slave_path_;
};

class PacedFdSink final : public ByteSink {
public:
    PacedFdSink(int fd, int baud);
    void put(const uint8_t* data, int n) override;
    uint64_t bytes_written() const { return written_; }

private:
    int fd_;
    int baud_;
    int64_t next_ns_ = 0;
    uint64_t written_ = 0;
};

// Feeds what arrives on fd to the stage until stop_fd reaches its end (what
// is read from it meanwhile is ignored). The lock, when given, is held while the stage works.
// With a baud rate, received bytes reach the stage no faster than such a line
// delivers them (10 bits a byte).
void serve(int fd, ByteStage& stage, int stop_fd, std::mutex* lock = nullptr, int baud = 0);

class PtySimulator {
public:
    explicit PtySimulator(SimOptions options);
    ~PtySimulator();
    bool start(std::string* error = nullptr);
    void stop();
    const std::string& path() const { return pty_.slave_path(); }
    // Snapshots, safe while the simulator runs.
    std::map<uint8_t, std::string> uploaded();
    std::vector<uint8_t> upload_order();
    uint8_t memory(uint32_t address);
    void set_memory(uint32_t address, uint8_t value);
    int logins();
    bool fault_fired(FaultKind kind);
    uint64_t bytes_sent() { return sink_ ? sink_->bytes_written() : 0; }

private:
    SimOptions options_;
    PtyEndpoint pty_;
    std::unique_ptr<PacedFdSink> sink_;
    std::unique_ptr<KsuSimulator> sim_;
    std::mutex lock_;
    std::thread thread_;
    int stop_pipe_[2] = {-1, -1};
};

}  // namespace velda::sim
