// SYSTEM SPEED DIAL walked from bin 200 to bin 999 with Down: the screen
// scrolls one line per key and has no paging, so this is the longest walk a
// user makes on one screen. Time per scrolled line on a headless console, and
// the bytes the terminal renderer sends per scrolled line (ncurses on a
// pseudo-terminal, drained after every key as a terminal would read it).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "database/init_database.h"
#include "editors/editor_context.h"
#include "editors/tables/system_speed.h"
#include "platform/terminal.h"

namespace velda {
namespace {

constexpr int LINES_SCROLLED = SPEED_BINS - 12;  // the first 12 bins are in view from the start

// Types one key per read, and shows the console on the terminal before each,
// as the program's own keyboard does.
class WalkKeyboard final : public Keyboard {
public:
    WalkKeyboard(const Console& con, TerminalScreen* screen, int master) : con_(con), screen_(screen), master_(master) {}
    void start() {
        keys_ = 0;
        bytes = 0;
        first_screen_bytes = 0;
    }
    size_t bytes = 0;               // all the walk sent
    size_t first_screen_bytes = 0;  // of which the screen drawn before the first Down

protected:
    bool fill(int) override {
        if (screen_) {
            screen_->render(con_);
            drain();
            if (keys_ == 0) first_screen_bytes = bytes;
        }
        const uint8_t scan_code = keys_++ < SPEED_BINS - 1 ? scan::DOWN : scan::F10;
        queue_.push_back(0);
        queue_.push_back(scan_code);
        return true;
    }
    int exhausted() override { return 0; }

private:
    void drain() {
        char buffer[65536];
        ssize_t n;
        while ((n = read(master_, buffer, sizeof buffer)) > 0) bytes += static_cast<size_t>(n);
    }
    const Console& con_;
    TerminalScreen* screen_;
    int master_;
    int keys_ = 0;
};

struct Walk {
    Console con;
    FakeClock clock;
    Speaker speaker;
    std::unique_ptr<WalkKeyboard> keys;
    std::unique_ptr<UiContext> ui;
    CustomerDatabase db;
    ChangeTracker changes;
    SystemConfig config;
    EditorState state;

    Walk(TerminalScreen* screen, int master) {
        keys = std::make_unique<WalkKeyboard>(con, screen, master);
        ui = std::make_unique<UiContext>(UiContext{con, *keys, clock, speaker, {}});
        init_database(db, config);
        // Every bin filled, so each scrolled line carries a full row of text.
        for (int b = 0; b < SPEED_BINS; ++b) {
            const auto i = static_cast<size_t>(b);
            db.speed_dial.bin_co_line[i] = static_cast<uint8_t>(1 + b % 24);
            set_slot_text(db.speed_dial.bin_number[i], "0215550" + std::to_string(1000 + b));
            set_slot_text(db.speed_dial.bin_name[i], "CUSTOMER " + std::to_string(b));
        }
    }
    void run() {
        keys->start();
        EditorContext ctx{*ui, db, changes, config, 0, state};
        benchmark::DoNotOptimize(system_speed_screen(ctx));
    }
};

void BM_SpeedBinsDownHeadless(benchmark::State& state) {
    Walk walk(nullptr, -1);
    for (auto _ : state) walk.run();
    // items_per_second: scrolled lines per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * LINES_SCROLLED);
}
BENCHMARK(BM_SpeedBinsDownHeadless)->Unit(benchmark::kMillisecond);

void BM_SpeedBinsDownTerminal(benchmark::State& state) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    ioctl(slave, TIOCSWINSZ, &size);
    fcntl(master, F_SETFL, O_NONBLOCK);
    // ncurses takes stdin and stdout: the pseudo-terminal for the walk, the
    // real ones back for the report.
    const int saved_in = dup(0), saved_out = dup(1);
    dup2(slave, 0);
    dup2(slave, 1);
    setenv("TERM", "xterm-256color", 1);
    TerminalScreen screen;
    size_t bytes = 0, first = 0;
    if (screen.start() == TerminalStart::started) {
        Walk walk(&screen, master);
        for (auto _ : state) {
            walk.run();
            bytes = walk.keys->bytes;
            first = walk.keys->first_screen_bytes;
        }
        screen.shutdown();
    }
    std::fflush(stdout);
    dup2(saved_in, 0);
    dup2(saved_out, 1);
    close(saved_in);
    close(saved_out);
    close(slave);
    close(master);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * LINES_SCROLLED);
    state.counters["first_screen_bytes"] = static_cast<double>(first);
    state.counters["bytes_per_line"] = static_cast<double>(bytes - first) / LINES_SCROLLED;
}
BENCHMARK(BM_SpeedBinsDownTerminal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velda

BENCHMARK_MAIN();
