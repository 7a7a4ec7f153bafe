// The modem's pieces that run on every dial and every visit of the directory:
// answer-line matching, a dial through the simulator's modem in fake time,
// then its hang-up, MDIAL.PAR written and read back, the printed listing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "hayes_modem.h"
#include "link/dialing_directory.h"
#include "link/modem_control.h"
#include "platform/serial_memory.h"

namespace velda {
namespace {

// Four independent benchmarks that share no state: each builds its inputs before its timed loop,
// so only the calls inside the loop are measured. The dial benchmark joins a serial driver to a
// simulated modem through a pair of in-memory ports, while the two directory benchmarks work on
// the same filled directory.
void BM_ResultCode(benchmark::State& state) {
    const char* lines[] = {"OK", "connect 9600", "NO CARRIER", "12", "garbage line from a noisy modem"};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(modem_result_code(lines[i++ % 5]));
}
BENCHMARK(BM_ResultCode);

void BM_DialThroughModem(benchmark::State& state) {
    FakeClock clock;
    SerialDriver driver(clock);
    auto [a, b] = make_memory_serial_pair();
    // The driver takes over one end of the pair; b keeps the other alive for the whole run, so
    // this plain pointer stays valid in both lambdas.
    MemorySerialPort* far = b.get();
    driver.attach(std::move(a));
    sim::HayesModem modem(
        clock, {}, [far](std::string_view s) { far->write(reinterpret_cast<const uint8_t*>(s.data()), int(s.size()), 0); },
        [](std::string_view) {});
    // Closes the loop: what the driver sends is drained here until a read finds nothing, then the
    // modem's answers go back through far. Without it the modem would never see a command.
    far->set_receive_hook([&] {
        uint8_t buf[256];
        int n = 0;
        while ((n = far->read_available(buf, sizeof buf)) > 0)
            modem.from_line(std::string_view(reinterpret_cast<const char*>(buf), size_t(n)));
    });
    ModemCommands commands;
    int connected = 0, lost = 0;
    uint8_t settings = 0xE3;
    ModemLine m{driver, commands, connected, lost, settings};
    for (auto _ : state) {
        benchmark::DoNotOptimize(modem_dial(m, nullptr, "5551234", 'T', 120));
        clock.advance(2000);  // a quiet line before the escape
        // Each dial needs its own hang-up, so that the next pass does not start on a line still
        // connected.
        modem_hang_up(m, "ATH0");
    }
}
BENCHMARK(BM_DialThroughModem);

DialingDirectory full_directory() {
    DialingDirectory d;
    // Fills every entry with distinct text: i = 7 gives SITE07 and 0231234007.
    for (int i = 0; i < DIAL_ENTRIES; ++i) {
        std::snprintf(d.entry[i].name, sizeof d.entry[i].name, "SITE%02d", i);
        std::snprintf(d.entry[i].number, sizeof d.entry[i].number, "0231234%03d", i);
        d.entry[i].data_bits[0] = '8';
        d.entry[i].stop_bits[0] = '1';
    }
    return d;
}

void BM_DirectoryFileRoundTrip(benchmark::State& state) {
    char path[] = "/tmp/velda-bench-mdial-XXXXXX";
    // mkstemp puts the final name into path itself, hence the writable array; the descriptor is
    // closed because the directory functions open the file by name.
    const int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    const DialingDirectory d = full_directory();
    DialingDirectory back;
    for (auto _ : state) {
        write_dialing_directory(path, d);
        benchmark::DoNotOptimize(read_dialing_directory(path, back));
    }
    std::remove(path);
    // Counts the file once per pass, although each pass both writes and reads it.
    state.SetBytesProcessed(int64_t(state.iterations()) * DIAL_FILE_BYTES);
}
BENCHMARK(BM_DirectoryFileRoundTrip);

void BM_DirectoryListing(benchmark::State& state) {
    const DialingDirectory d = full_directory();
    for (auto _ : state) benchmark::DoNotOptimize(dialing_directory_listing(d));
}
BENCHMARK(BM_DirectoryListing);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
