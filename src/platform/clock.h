#pragma once
// Time for everything that waits: message pauses, protocol time-outs, the
// carrier watch. A scale below 1 makes every wait proportionally shorter.
#include <cstdint>
#include <functional>

namespace velda {

// Real, unscaled monotonic milliseconds: for poll() deadlines on descriptors.
int64_t real_monotonic_ms();

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start, in scaled time.
    virtual uint64_t now_ms() = 0;
    virtual void sleep_ms(uint64_t ms) = 0;
    // The seconds field of the DOS time of day (0..59): protocol time-outs count
    // its changes.
    int dos_seconds() { return static_cast<int>((now_ms() / 1000) % 60); }
    // Converts a scaled duration into real milliseconds, for waits on file
    // descriptors that the clock does not perform itself.
    virtual uint64_t real_ms(uint64_t ms) const = 0;
    // Runs before every wait, so the screen is up to date while nothing moves.
    void set_before_wait(std::function<void()> f) { before_wait_ = std::move(f); }
    void before_wait() {
        if (before_wait_) before_wait_();
    }

private:
    std::function<void()> before_wait_;
};

class SystemClock final : public Clock {
public:
    explicit SystemClock(double scale = 1.0);
    uint64_t now_ms() override;
    void sleep_ms(uint64_t ms) override;
    uint64_t real_ms(uint64_t ms) const override;
    double scale() const { return scale_; }

private:
    double scale_;
    uint64_t start_ns_;
};

// Test time: stands still until slept on, then jumps.
class FakeClock final : public Clock {
public:
    uint64_t now_ms() override { return now_; }
    void sleep_ms(uint64_t ms) override {
        if (on_sleep) on_sleep(ms);
        now_ += ms;
        slept_ += ms;
    }
    // Lets a test look at the screen while a message is shown.
    std::function<void(uint64_t)> on_sleep;
    uint64_t real_ms(uint64_t) const override { return 0; }
    void advance(uint64_t ms) { now_ += ms; }
    uint64_t total_slept() const { return slept_; }

private:
    uint64_t now_ = 0;
    uint64_t slept_ = 0;
};

}  // namespace velda
