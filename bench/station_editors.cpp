// The station screens' heavy steps: a copy onto 191 stations (with the
// comparison that records every changed station), and a full redraw of the
// station attributes screen, as console work and as bytes on a terminal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "database/init_database.h"
#include "editors/editor_context.h"
#include "editors/station/station_copy.h"
#include "editors/station/station_screens.h"
#include "platform/terminal.h"
#include "ui/screen.h"

namespace velda {
namespace {

struct Parts {
    Console con;
    ScriptedKeyboard keys;
    FakeClock clock;
    Speaker speaker;
    UiContext ui{con, keys, clock, speaker, {}};
    CustomerDatabase db;
    ChangeTracker changes;
    SystemConfig config;
    EditorState state;
    Parts() { init_database(db, config); }
    EditorContext context() { return EditorContext{ui, db, changes, config, 0, state}; }
};

// Copies from port 0 onto ports 1..191 (stations 101-291), the source's
// values changed first so every target really changes.
void BM_CopyToRangeOf191(benchmark::State& state) {
    const auto which = static_cast<StationCopy>(state.range(0));
    Parts p;
    p.db.stations.station_attributes1[0][SA_COS_DAY] = 5;
    p.db.stations.paging_zones[0][3] = 1;
    p.db.buttons.buttons[0][20] = Button{10, 7};
    p.db.monitor.isdn_options[0] = {1, 1};
    const CustomerDatabase fresh = p.db;
    StationRangeTable ranges;
    ranges[0] = StationRange{1, 191};
    EditorContext ctx = p.context();
    for (auto _ : state) {
        state.PauseTiming();
        p.db = fresh;
        p.changes = ChangeTracker{};
        state.ResumeTiming();
        copy_to_ports(ctx, which, 0, ranges);
        benchmark::DoNotOptimize(p.changes.station_attrs_changed.data());
    }
    state.counters["targets"] = 191;
}
BENCHMARK(BM_CopyToRangeOf191)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The screen drawn from scratch and left with F10: frame, panels, 24 cells.
void BM_StationScreenRedraw(benchmark::State& state) {
    Parts p;
    EditorContext ctx = p.context();
    for (auto _ : state) {
        p.keys.type(std::string(1, '\0') + static_cast<char>(scan::F10));
        benchmark::DoNotOptimize(station_attributes_screen(ctx));
    }
}
BENCHMARK(BM_StationScreenRedraw)->Unit(benchmark::kMicrosecond);

// The terminal's share: the renderer on a pseudo-terminal, its output counted.
// "full" shows the station screen over a cleared screen; "next station" is F5
// (only the cells that change are sent).
struct PtyTerminal {
    int master = -1, slave = -1, saved_in = -1, saved_out = -1;
    std::atomic<long> bytes{0};
    std::atomic<bool> stop{false};
    std::thread reader;
    TerminalScreen screen;

    bool start() {
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return false;
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        ioctl(slave, TIOCSWINSZ, &ws);
        saved_in = dup(STDIN_FILENO);
        saved_out = dup(STDOUT_FILENO);
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        setenv("TERM", "xterm-256color", 1);
        fcntl(master, F_SETFL, O_NONBLOCK);
        reader = std::thread([this] {
            char buf[4096];
            // Wakes for output, or every 100 ms to see whether to stop.
            while (!stop) {
                pollfd p{master, POLLIN, 0};
                if (poll(&p, 1, 100) <= 0) continue;
                const ssize_t n = read(master, buf, sizeof buf);
                if (n > 0) bytes += n;
            }
        });
        const bool ok = screen.start() == TerminalStart::started;
        std::fflush(stdout);
        return ok;
    }
    // Waits until the terminal output has been read.
    long settle() {
        long last = -1;
        while (last != bytes) {
            last = bytes;
            usleep(20000);
        }
        return last;
    }
    ~PtyTerminal() {
        screen.shutdown();
        std::fflush(stdout);
        settle();
        stop = true;
        if (reader.joinable()) reader.join();
        if (saved_in >= 0) dup2(saved_in, STDIN_FILENO);
        if (saved_out >= 0) dup2(saved_out, STDOUT_FILENO);
        close(master);
        close(slave);
    }
};

void BM_StationScreenTerminalBytes(benchmark::State& state) {
    const bool next_station = state.range(0) == 1;
    Parts p;
    EditorContext ctx = p.context();
    PtyTerminal t;
    if (!t.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    long sent = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_work_area(p.ui);
        p.state.station.attributes = {};
        std::string keys;
        if (next_station) {
            p.keys.type(std::string(1, '\0') + static_cast<char>(scan::F10));
            (void)station_attributes_screen(ctx);
            t.screen.render(p.con);
            keys = std::string(1, '\0') + static_cast<char>(scan::F5);
        }
        t.screen.render(p.con);
        const long before = t.settle();
        keys += std::string(1, '\0') + static_cast<char>(scan::F10);
        p.keys.type(keys);
        state.ResumeTiming();
        (void)station_attributes_screen(ctx);
        t.screen.render(p.con);
        state.PauseTiming();
        sent += t.settle() - before;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["terminal_bytes"] = runs ? static_cast<double>(sent) / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_StationScreenTerminalBytes)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
