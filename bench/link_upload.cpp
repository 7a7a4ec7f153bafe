// ALL DATABASE to and from the KSU simulator on a pseudo-terminal paced as a 9600 bit/s
// line, with the protocol's fixed pauses scaled to 0: how close the transfer
// comes to what the line allows (bytes on the wire x 10 / 9600 s), and how much
// of that time the program itself computes.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "database/change_tracker.h"
#include "database/customer_database.h"
#include "database/system_config.h"
#include "ksu_sim.h"
#include "link/ksu_connection.h"
#include "link/ksu_transfer.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/serial_port.h"
#include "platform/speaker.h"
#include "sim_server.h"

namespace {

using namespace velda;

constexpr int BAUD = 9600;

double now_s(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Real time on the line; the bottom-line pauses cost nothing.
class LineClock final : public Clock {
public:
    uint64_t now_ms() override { return static_cast<uint64_t>(now_s(CLOCK_MONOTONIC) * 1000) + skipped_; }
    void sleep_ms(uint64_t ms) override { skipped_ += ms; }
    uint64_t real_ms(uint64_t ms) const override { return ms; }

private:
    uint64_t skipped_ = 0;
};

// Counts what the program puts on the line.
class CountingPort final : public SerialPort {
public:
    explicit CountingPort(std::unique_ptr<SerialPort> p) : p_(std::move(p)) {}
    const std::string& path() const override { return p_->path(); }
    bool configure(const LineSettings& s) override { return p_->configure(s); }
    int read_available(uint8_t* b, int max) override {
        const int n = p_->read_available(b, max);
        if (n > 0) ++reads;
        return n;
    }
    bool wait_readable(int ms) override {
        ++waits;
        return p_->wait_readable(ms);
    }
    bool wait_readable_bytes(int count, int ms) override {
        ++waits;
        return p_->wait_readable_bytes(count, ms);
    }
    int write(const uint8_t* d, int n, int ms) override {
        const int w = p_->write(d, n, ms);
        written += w > 0 ? static_cast<uint64_t>(w) : 0;
        return w;
    }
    bool carrier() override { return p_->carrier(); }
    void discard_input() override { p_->discard_input(); }
    uint64_t written = 0;
    uint64_t reads = 0;  // reads that found bytes
    uint64_t waits = 0;  // waits for input: each a wake-up of the program

private:
    std::unique_ptr<SerialPort> p_;
};

// One transfer against a fresh simulator: wall and program CPU time, and what
// went over the line. ok is false when the transfer failed.
struct TransferRun {
    bool started = false, ok = false;
    double wall = 0, own_cpu = 0;
    uint64_t written = 0, received = 0, reads = 0, waits = 0;
};

template <typename Transfer>
TransferRun run_transfer(Transfer transfer) {
    TransferRun r;
    sim::SimOptions o;
    o.version = "3.0";
    o.baud = BAUD;
    sim::PtySimulator ksu(o);
    if (!ksu.start()) return r;
    r.started = true;
    Console con;
    ScriptedKeyboard keys;
    LineClock clock;
    Speaker speaker;
    UiContext ui{con, keys, clock, speaker, {}};
    Settings settings;
    settings.ksu_password_a = o.password_a;
    settings.ksu_password_b = o.password_b;
    settings.ksu_monitor_password = o.monitor_password;
    CustomerDatabase db;
    ChangeTracker changes;
    SystemConfig config;
    LinkState link_state;
    SerialDriver driver(clock);
    auto port = std::make_unique<CountingPort>(open_serial_port(ksu.path()));
    CountingPort* counter = port.get();
    driver.attach(std::move(port));
    LinkContext ctx{ui, settings, driver, db, changes, config, link_state, 0.0};

    const double w0 = now_s(CLOCK_MONOTONIC), c0 = now_s(CLOCK_THREAD_CPUTIME_ID);
    r.ok = transfer(ctx) == 1;
    r.wall = now_s(CLOCK_MONOTONIC) - w0;
    r.own_cpu = now_s(CLOCK_THREAD_CPUTIME_ID) - c0;
    ksu.stop();
    r.written = counter->written;
    r.received = ksu.bytes_sent();
    r.reads = counter->reads;
    r.waits = counter->waits;
    return r;
}

void BM_AllDatabaseUpload9600(benchmark::State& state) {
    double wall = 0, own_cpu = 0, wire_bytes = 0;
    int failures = 0;
    for (auto _ : state) {
        const TransferRun r = run_transfer([](LinkContext& c) { return upload_item(c, UPLOAD_ALL_DATABASE); });
        if (!r.started) {
            state.SkipWithError("no pseudo-terminal");
            return;
        }
        failures += r.ok ? 0 : 1;
        wall += r.wall;
        own_cpu += r.own_cpu;
        wire_bytes += static_cast<double>(r.written + r.received);
    }
    const double n = static_cast<double>(state.iterations());
    const double limit = wire_bytes / n * 10.0 / BAUD;
    state.counters["wire_bytes"] = wire_bytes / n;
    state.counters["line_limit_s"] = limit;
    state.counters["measured_s"] = wall / n;
    state.counters["ratio"] = wall / n / limit;
    state.counters["program_cpu_s"] = own_cpu / n;
    state.counters["failures"] = failures;
}
BENCHMARK(BM_AllDatabaseUpload9600)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// ALL DATABASE from the KSU simulator at 9600 bit/s: how often the program
// wakes and reads for what it receives, and the CPU it spends on it.
void BM_AllDatabaseDownload9600(benchmark::State& state) {
    double wall = 0, own_cpu = 0, received = 0, reads = 0, waits = 0;
    int failures = 0;
    for (auto _ : state) {
        const TransferRun r =
            run_transfer([](LinkContext& c) { return download_item(c, DOWNLOAD_ALL_DATABASE); });
        if (!r.started) {
            state.SkipWithError("no pseudo-terminal");
            return;
        }
        failures += r.ok ? 0 : 1;
        wall += r.wall;
        own_cpu += r.own_cpu;
        received += static_cast<double>(r.received);
        reads += static_cast<double>(r.reads);
        waits += static_cast<double>(r.waits);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["received_bytes"] = received / n;
    state.counters["wake_ups"] = waits / n;
    state.counters["bytes_per_read"] = received / reads;
    state.counters["measured_s"] = wall / n;
    state.counters["program_cpu_s"] = own_cpu / n;
    state.counters["failures"] = failures;
}
BENCHMARK(BM_AllDatabaseDownload9600)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
