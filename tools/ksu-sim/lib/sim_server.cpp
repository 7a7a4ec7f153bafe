/*
 * Carries bytes between a pseudo-terminal and a protocol stage at the speed of a serial line.
 * serve is the read half: it polls the descriptor, holds each block back until a real line would
 * have delivered it, and passes it to the stage, which answers through a ByteSink such as
 * PacedFdSink. PtySimulator runs that loop on its own thread: start opens the terminal and a stop
 * pipe, builds sink and simulator, then launches the thread; stop ends the loop through the pipe
 * and joins. Its query methods share one mutex with the loop.
 */
#include "sim_server.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/serial_fd.h"

namespace velda::sim {

namespace {
int64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}
// The deadline is absolute, so a retry after a signal does not lengthen the wait, and a time
// already past returns at once. clock_nanosleep returns its error code instead of setting errno.
void sleep_until_ns(int64_t t) {
    timespec ts{static_cast<time_t>(t / 1'000'000'000LL), static_cast<long>(t % 1'000'000'000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}
}  // namespace

PtyEndpoint::~PtyEndpoint() {
    if (keep_slave_ >= 0) ::close(keep_slave_);
    if (master_ >= 0) ::close(master_);
}

bool PtyEndpoint::open(std::string* error) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        if (error) *error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char* name = ptsname(master_);
    if (!name) {
        if (error) *error = "no name for the pseudo-terminal";
        return false;
    }
    slave_path_ = name;
    // Raw mode is set through the slave side before the path is handed out, and this open
    // descriptor keeps the settings alive between clients.
    keep_slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (keep_slave_ >= 0) {
        termios t{};
        if (tcgetattr(keep_slave_, &t) == 0) {
            fd_make_raw(t);
            tcsetattr(keep_slave_, TCSANOW, &t);
        }
    }
    return true;
}

PacedFdSink::PacedFdSink(int fd, int baud) : fd_(fd), baud_(baud) {}

void PacedFdSink::put(const uint8_t* data, int n) {
    if (baud_ <= 0) {
        written_ += static_cast<uint64_t>(fd_write_bounded(fd_, data, n, 2000));
        return;
    }
    // 10 bits a byte; a few bytes at a time keeps the pace without a wake-up per byte.
    const int64_t byte_ns = 10'000'000'000LL / baud_;
    const int64_t now = monotonic_ns();
    // After a pause the schedule restarts at now, so idle time is not saved up as a burst; calls
    // in quick succession continue from the last deadline. At 9600 baud byte_ns is 1041666, so 20
    // bytes leave as 8, 8 and 4, the first about 8.3 ms after the start.
    if (next_ns_ < now) next_ns_ = now;
    for (int i = 0; i < n;) {
        const int chunk = std::min(8, n - i);
        next_ns_ += byte_ns * chunk;
        sleep_until_ns(next_ns_);
        written_ += static_cast<uint64_t>(fd_write_bounded(fd_, data + i, chunk, 2000));
        i += chunk;
    }
}

void serve(int fd, ByteStage& stage, int stop_fd, std::mutex* lock, int baud) {
    int64_t last_input = monotonic_ns();
    int64_t line_free_ns = 0;  // when the receive line has delivered what came so far
    // Starts true so that poll waits without a timeout and idle is not reported before the first
    // input.
    bool quiet_told = true;
    for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {stop_fd, POLLIN, 0}};
        const int count = stop_fd >= 0 ? 2 : 1;
        const int r = ::poll(p, static_cast<nfds_t>(count), quiet_told ? -1 : 1000);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return;
        if (count == 2 && p[1].revents) {
            // Input on the stop descriptor is read and ignored; its end stops.
            char junk[64];
            const ssize_t n = ::read(stop_fd, junk, sizeof junk);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return;
        }
        if (p[0].revents & POLLIN) {
            uint8_t buffer[512];
            const int n = fd_read_available(fd, buffer, sizeof buffer);
            if (n > 0) {
                if (baud > 0) {
                    const int64_t now = monotonic_ns();
                    // A block read while the line is still busy queues behind the earlier ones. At
                    // 9600 baud 96 bytes add about 100 ms.
                    line_free_ns = std::max(line_free_ns, now) + 10'000'000'000LL / baud * n;
                    sleep_until_ns(line_free_ns);
                }
                // Quiet time counts from the paced delivery, not from the read. Clearing the flag
                // arms one idle call for the next pause.
                last_input = monotonic_ns();
                quiet_told = false;
                if (lock) {
                    std::lock_guard g(*lock);
                    stage.receive(buffer, n);
                } else {
                    stage.receive(buffer, n);
                }
                continue;
            }
        }
        // Reached only when this round read no bytes, so buffered data goes to the stage before an
        // error or hang-up is acted on.
        if (p[0].revents & (POLLERR | POLLNVAL)) return;
        if (p[0].revents & POLLHUP) {
            // Nobody on the other side: wait for the next client without spinning.
            ::poll(nullptr, 0, 100);
            continue;
        }
        const uint64_t quiet = static_cast<uint64_t>((monotonic_ns() - last_input) / 1'000'000);
        if (!quiet_told && quiet >= 1000) {
            quiet_told = true;
            if (lock) {
                std::lock_guard g(*lock);
                stage.idle(quiet);
            } else {
                stage.idle(quiet);
            }
        }
    }
}

PtySimulator::PtySimulator(SimOptions options) : options_(std::move(options)) {}

PtySimulator::~PtySimulator() { stop(); }

bool PtySimulator::start(std::string* error) {
    if (!pty_.open(error)) return false;
    if (::pipe(stop_pipe_) != 0) {
        if (error) *error = "no pipe";
        return false;
    }
    sink_ = std::make_unique<PacedFdSink>(pty_.master(), options_.baud);
    sim_ = std::make_unique<KsuSimulator>(options_, *sink_);
    // The thread starts last because it uses the terminal, the simulator and the pipe at once.
    thread_ = std::thread([this] { serve(pty_.master(), *sim_, stop_pipe_[0], &lock_, options_.baud); });
    return true;
}

void PtySimulator::stop() {
    // Closing the write end gives serve an end of file, which makes it return. The read end stays
    // open until after the join because the loop polls it. The mutex is not taken: holding it here
    // would deadlock with a loop waiting to enter the stage.
    if (thread_.joinable()) {
        ::close(stop_pipe_[1]);
        stop_pipe_[1] = -1;
        thread_.join();
    }
    for (int& fd : stop_pipe_)
        if (fd >= 0) ::close(fd), fd = -1;
}

// Waits while the stage is working. Before start the result is empty; after stop the simulator
// still exists and can be queried.
std::map<uint8_t, std::string> PtySimulator::uploaded() {
    std::lock_guard g(lock_);
    return sim_ ? sim_->uploaded() : std::map<uint8_t, std::string>{};
}
std::vector<uint8_t> PtySimulator::upload_order() {
    std::lock_guard g(lock_);
    return sim_ ? sim_->upload_order() : std::vector<uint8_t>{};
}
uint8_t PtySimulator::memory(uint32_t address) {
    std::lock_guard g(lock_);
    return sim_ ? sim_->memory(address) : 0;
}
void PtySimulator::set_memory(uint32_t address, uint8_t value) {
    std::lock_guard g(lock_);
    if (sim_) sim_->set_memory(address, value);
}
int PtySimulator::logins() {
    std::lock_guard g(lock_);
    return sim_ ? sim_->logins() : 0;
}
bool PtySimulator::fault_fired(FaultKind kind) {
    std::lock_guard g(lock_);
    return sim_ && sim_->fault_fired(kind);
}

}  // namespace velda::sim
