// ksu-sim: the KSU on a pseudo-terminal (or a given device), for tests and the demo.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hayes_modem.h"
#include "ksu_sim.h"
#include "platform/clock.h"
#include "platform/serial_fd.h"
#include "sim_server.h"

namespace {

const char USAGE[] =
    "usage: ksu-sim (--pty | --device PATH) [--nation N] [--version TEXT] [--co-lines N]\n"
    "               [--stations N] [--password-a S] [--password-b S] [--monitor-password S]\n"
    "               [--store DIR] [--baud N] [--fault NAME[@N]]... [--no-stdin-watch]\n"
    "               [--modem [--modem-speed N] [--modem-guard MS]]\n"
    "faults: nak no-ack bad-crc bad-complement silent garbage-ack wrong-nation drop-byte\n"
    "modem faults: busy no-answer no-carrier no-dialtone carrier-drop[@BYTES]\n";

bool number_arg(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velda::sim;
    SimOptions options;
    bool use_pty = false, watch_stdin = true, use_modem = false;
    HayesModemOptions modem_options;
    std::string device;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ksu-sim: %s needs a value\n%s", a.c_str(), USAGE);
                std::exit(2);
            }
            return argv[++i];
        };
        bool ok = true;
        if (a == "--pty") use_pty = true;
        else if (a == "--device") device = value();
        else if (a == "--nation") ok = number_arg(value(), 0, 19, options.nation);
        else if (a == "--version") options.version = value();
        else if (a == "--co-lines") ok = number_arg(value(), 1, 96, options.co_lines);
        else if (a == "--stations") ok = number_arg(value(), 1, 192, options.stations);
        else if (a == "--password-a") options.password_a = value();
        else if (a == "--password-b") options.password_b = value();
        else if (a == "--monitor-password") options.monitor_password = value();
        else if (a == "--store") options.store_dir = value();
        else if (a == "--baud") ok = number_arg(value(), 0, 1'000'000, options.baud);
        else if (a == "--fault") {
            const char* name = value();
            Fault f{};
            if (!parse_modem_fault(name, modem_options.fault, &modem_options.drop_after_bytes)) {
                ok = parse_fault(name, f);
                if (ok) options.faults.push_back(f);
            }
        } else if (a == "--modem") use_modem = true;
        else if (a == "--modem-speed") ok = number_arg(value(), 300, 9600, modem_options.connect_speed);
        else if (a == "--modem-guard") {
            int ms = 0;
            ok = number_arg(value(), 0, 10'000, ms);
            modem_options.guard_ms = static_cast<uint64_t>(ms);
        } else if (a == "--no-stdin-watch") watch_stdin = false;
        else if (a == "--help" || a == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else ok = false;
        if (!ok) {
            std::fprintf(stderr, "ksu-sim: bad argument %s\n%s", a.c_str(), USAGE);
            return 2;
        }
    }
    if (use_pty == !device.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    PtyEndpoint pty;
    int fd = -1;
    if (use_pty) {
        std::string error;
        if (!pty.open(&error)) {
            std::fprintf(stderr, "ksu-sim: %s\n", error.c_str());
            return 1;
        }
        fd = pty.master();
        std::printf("%s\n", pty.slave_path().c_str());
    } else {
        fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            std::fprintf(stderr, "ksu-sim: cannot open %s: %s\n", device.c_str(), std::strerror(errno));
            return 1;
        }
        termios t{};
        if (tcgetattr(fd, &t) == 0) {
            velda::fd_make_raw(t);
            tcsetattr(fd, TCSANOW, &t);
        }
        std::printf("%s\n", device.c_str());
    }
    std::fflush(stdout);

    PacedFdSink sink(fd, options.baud);
    if (use_modem) {
        velda::SystemClock clock;
        ModemFront front(clock, modem_options, sink);
        KsuSimulator sim(options, front);
        front.attach_ksu(sim);
        // A pseudo-terminal has no carrier line: the PC sees the carrier go
        // when the simulator lets go of the line.
        front.modem().on_carrier_lost = [](bool by_fault) {
            if (!by_fault) return;
            std::fputs("ksu-sim: carrier dropped\n", stderr);
            std::_Exit(0);
        };
        serve(fd, front, watch_stdin ? STDIN_FILENO : -1);
        return 0;
    }
    KsuSimulator sim(options, sink);
    serve(fd, sim, watch_stdin ? STDIN_FILENO : -1, nullptr, options.baud);
    return 0;
}
