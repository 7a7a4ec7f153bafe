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
#include "texts/signon_texts.h"

namespace {

// Printed alone after a bad command line and as the first part of the help.
const char USAGE[] =
    "usage: ksu-sim (--pty | --device PATH) [--nation N] [--version TEXT] [--co-lines N]\n"
    "               [--stations N] [--password-a S] [--password-b S] [--monitor-password S]\n"
    "               [--store DIR] [--baud N] [--fault NAME[@N]]... [--no-stdin-watch]\n"
    "               [--modem [--modem-speed N] [--modem-guard MS]]\n"
    "               [--help]\n";

// The ranges here are plain text, so they must be changed together with the number_arg calls in
// main. The closing heading is continued by the table that print_help writes.
const char OPTIONS[] =
    "\n"
    "Answers as a KSU on a new pseudo-terminal (--pty) or on a device, and prints\n"
    "the line's path first. Serves until killed or until standard input closes.\n"
    "\n"
    "  --nation N            the KSU's nation code, 0..19 (default 1; see below)\n"
    "  --version TEXT        the version text of its banner (default 2.0Ia)\n"
    "  --co-lines N          CO lines, 1..96 (96); --stations N: stations, 1..192 (192)\n"
    "  --password-a S, --password-b S, --monitor-password S   the passwords it takes\n"
    "  --store DIR           keeps the newest upload of each record type as DIR/record_XX.bin\n"
    "  --baud N              sends and takes no faster than a line of N bit/s\n"
    "  --no-stdin-watch      does not end when standard input closes\n"
    "  --modem               a Hayes modem in front (--modem-speed N: CONNECT speed,\n"
    "                        --modem-guard MS: silence around +++, default 1000)\n"
    "\n"
    "--fault NAME[@N] misbehaves once, at the N-th event (N is 1 when left out):\n"
    "  nak              answers NAK to the N-th packet received\n"
    "  no-ack           does not answer the N-th packet received\n"
    "  garbage-ack      answers the N-th packet received with '?' instead of ACK\n"
    "  silent           stops answering at all from the N-th packet received;\n"
    "                   silent@0 already ignores the login\n"
    "  bad-crc          sends its N-th packet with a wrong CRC, then a good copy\n"
    "  bad-complement   sends its N-th packet with a wrong block complement, then a good copy\n"
    "  drop-byte        sends its N-th packet one byte short\n"
    "  wrong-nation     identifies itself with another nation code the N-th time\n"
    "with --modem, every dial is answered by:\n"
    "  busy, no-answer, no-carrier, no-dialtone   that result word\n"
    "  carrier-drop[@B] CONNECT, then the carrier goes after B bytes to the KSU (1500)\n"
    "\n"
    "Nation codes:\n";

// The usage, the options, and the nation codes with their names.
void print_help(std::FILE* out) {
    std::fputs(USAGE, out);
    std::fputs(OPTIONS, out);
    for (int n = 0; n < 20; ++n) {
        std::string name = velda::text::NATION_NAMES[n];
        // Trailing blanks go so that the column padding alone sets the width. For a name of blanks
        // only, npos + 1 is 0 and the whole string is erased.
        name.erase(name.find_last_not_of(' ') + 1);
        // Four codes to a row: 3, 7, 11, 15 and 19 end a line, so the table of 20 finishes with a
        // newline.
        if (n % 4 == 3) std::fprintf(out, "  %2d %s\n", n, name.c_str());
        else std::fprintf(out, "  %2d %-16s", n, name.c_str());
    }
}

// Reads base 10 only, so "010" is 10, and rejects trailing text such as "12x". A number too big
// for long is clamped by strtol and then fails the range check. On failure out keeps its earlier
// value, which leaves the default in place.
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
        // Takes the next argument and moves the loop's own index past it, so it is not parsed as
        // an option. The value is not inspected: "--device --pty" names a device called "--pty".
        // With nothing left it exits with status 2 and does not return.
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
            // Modem fault names are tried first, and only a name refused there goes to
            // parse_fault. Simulator faults pile up in a list, so the option can be repeated for
            // several of them.
            if (!parse_modem_fault(name, modem_options.fault, &modem_options.drop_after_bytes)) {
                ok = parse_fault(name, f);
                if (ok) options.faults.push_back(f);
            }
        } else if (a == "--modem") use_modem = true;
        else if (a == "--modem-speed") ok = number_arg(value(), 300, 9600, modem_options.connect_speed);
        else if (a == "--modem-guard") {
            // number_arg fills an int, so the value passes through a local; the lower bound of 0
            // keeps the cast to unsigned from wrapping.
            int ms = 0;
            ok = number_arg(value(), 0, 10'000, ms);
            modem_options.guard_ms = static_cast<uint64_t>(ms);
        } else if (a == "--no-stdin-watch") watch_stdin = false;
        else if (a == "--help" || a == "-h") {
            // Ends the parse at once: a bad argument before this one has already been reported,
            // and later ones are not looked at.
            print_help(stdout);
            return 0;
        } else ok = false;
        if (!ok) {
            std::fprintf(stderr, "ksu-sim: bad argument %s\n%s", a.c_str(), USAGE);
            return 2;
        }
    }
    // True when both or neither were given, so exactly one of --pty and --device must be present.
    // An empty device path counts as not given.
    if (use_pty == !device.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    // Declared outside the branch because its destructor closes the master descriptor that fd
    // refers to until main ends.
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
        // O_NOCTTY keeps the device from becoming the controlling terminal, and O_NONBLOCK keeps
        // the open from waiting for a carrier.
        fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            std::fprintf(stderr, "ksu-sim: cannot open %s: %s\n", device.c_str(), std::strerror(errno));
            return 1;
        }
        termios t{};
        // A path that has no terminal settings fails tcgetattr and is used as it is.
        if (tcgetattr(fd, &t) == 0) {
            velda::fd_make_raw(t);
            tcsetattr(fd, TCSANOW, &t);
        }
        std::printf("%s\n", device.c_str());
    }
    // Stdout to a pipe is block buffered, so without the flush a parent process waiting for the
    // path would not get it while the simulator serves.
    std::fflush(stdout);

    PacedFdSink sink(fd, options.baud);
    if (use_modem) {
        velda::SystemClock clock;
        // Bytes from the line enter front, and the simulator is given front as its sink, so its
        // answers pass through the modem on the way to the paced sink. Each object needs the
        // other, so attach_ksu closes the loop after both exist and before serve starts.
        ModemFront front(clock, modem_options, sink);
        KsuSimulator sim(options, front);
        front.attach_ksu(sim);
        // A pseudo-terminal has no carrier line: the PC sees the carrier go
        // when the simulator lets go of the line.
        front.modem().on_carrier_lost = [](bool by_fault) {
            if (!by_fault) return;
            // stderr is unbuffered, so the message is out before _Exit, which runs no destructors
            // and flushes nothing; the system closes the descriptors.
            std::fputs("ksu-sim: carrier dropped\n", stderr);
            std::_Exit(0);
        };
        serve(fd, front, watch_stdin ? STDIN_FILENO : -1);
        return 0;
    }
    KsuSimulator sim(options, sink);
    // No lock is needed because only this thread touches the simulator. With -1 as stop
    // descriptor, end of input on stdin does not end the loop.
    serve(fd, sim, watch_stdin ? STDIN_FILENO : -1, nullptr, options.baud);
    return 0;
}
