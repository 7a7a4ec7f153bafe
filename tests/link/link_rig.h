#pragma once
// The program's side of a KSU link for tests: a headless console, scripted
// keys, the tables, a driver and its LinkContext; and the KSU simulator on
// the other end, either served on a pseudo-terminal (real line, real time for
// the line, message pauses skipped) or answering in-process on a memory line
// in fake time.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ksu_sim.h"
#include "link/ksu_connection.h"
#include "platform/clock.h"
#include "platform/serial_memory.h"
#include "platform/serial_port.h"
#include "sim_server.h"
#include "support/test_support.h"

namespace velda::test {

// Real time for waits on the line; pauses (messages, fixed waits) take no time.
class FastClock final : public Clock {
public:
    uint64_t now_ms() override { return real_.now_ms() + skipped_; }
    void sleep_ms(uint64_t ms) override {
        if (on_sleep) on_sleep(ms);
        skipped_ += ms;
    }
    uint64_t real_ms(uint64_t ms) const override { return ms; }
    std::function<void(uint64_t)> on_sleep;

private:
    SystemClock real_;
    uint64_t skipped_ = 0;
};

inline sim::SimOptions sim_options(int nation = 1, const std::string& version = "2.0Ia") {
    sim::SimOptions o;
    o.nation = nation;
    o.version = version;
    return o;
}

template <class ClockType, class Keys = ScriptedKeyboard>
struct LinkRig : ProgramParts<Keys, ClockType> {
    LinkState state;
    SerialDriver driver{this->clock};
    LinkContext ctx{this->ui, this->settings, driver, this->db, this->changes, this->config, state, 0.0};
    // Bottom-line texts standing while the program paused for a second or more.
    std::vector<std::string> messages;

    explicit LinkRig(int nation = 1) {
        this->settings.ksu_password_a = "KSUADMIN26";
        this->settings.ksu_password_b = "KSUPROG";
        this->settings.ksu_monitor_password = "MONPAS";
        this->config.nation_code = nation;
        this->clock.on_sleep = [this](uint64_t ms) {
            if (ms < 1000) return;
            std::string row = this->con.row_text(25);
            row.erase(row.find_last_not_of(' ') + 1);
            if (!row.empty() && (messages.empty() || messages.back() != row)) messages.push_back(row);
        };
    }
    // The text (without its trailing blanks) stood on the bottom line.
    bool shown(std::string text) const {
        text.erase(text.find_last_not_of(' ') + 1);
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }
    std::string all_messages() const {
        std::string s;
        for (const auto& m : messages) s += "[" + m + "] ";
        return s;
    }
};

// The simulator on a pseudo-terminal, the driver on its other side.
struct PtyLink : LinkRig<FastClock> {
    sim::PtySimulator ksu;
    explicit PtyLink(const sim::SimOptions& o) : LinkRig<FastClock>(o.nation), ksu(o) {
        std::string error;
        if (!ksu.start(&error)) return;
        driver.attach(open_serial_port(ksu.path(), &error));
    }
    bool ready() const { return driver.port_open(); }
};

// The simulator answering in-process from the memory line's receive hook: one
// thread, fake time, so every time-out costs nothing. The keyboard is the
// test's choice.
template <class Keys = ScriptedKeyboard>
struct MemoryLinkOf : LinkRig<FakeClock, Keys>, sim::ByteSink {
    std::unique_ptr<MemorySerialPort> far;
    std::unique_ptr<sim::KsuSimulator> ksu;
    explicit MemoryLinkOf(const sim::SimOptions& o) : LinkRig<FakeClock, Keys>(o.nation) {
        auto [ours, theirs] = make_memory_serial_pair();
        far = std::move(theirs);
        ksu = std::make_unique<sim::KsuSimulator>(o, *this);
        far->set_receive_hook([this] {
            uint8_t buffer[512];
            int n = 0;
            while ((n = far->read_available(buffer, sizeof buffer)) > 0) ksu->receive(buffer, n);
        });
        ours_ = ours.get();
        this->driver.attach(std::move(ours));
    }
    // Everything the program has sent.
    std::string ours_written() const { return ours_->written(); }
    MemorySerialPort* ours_ = nullptr;
    void put(const uint8_t* data, int n) override { far->write(data, n, 0); }
};
using MemoryLink = MemoryLinkOf<>;

}  // namespace velda::test
