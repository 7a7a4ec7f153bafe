/*
 * Measures program time from construction on the system's monotonic clock and divides it by the
 * scale, while waits are multiplied by it. At scale 0.1, 100 real milliseconds read as 1000, and
 * sleep_ms(1000) takes 100.
 */
#include "platform/clock.h"

#include <ctime>

namespace velda {

namespace {
uint64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1'000'000'000ULL + static_cast<uint64_t>(ts.tv_nsec);
}
}  // namespace

int64_t real_monotonic_ms() { return static_cast<int64_t>(monotonic_ns() / 1'000'000); }

SystemClock::SystemClock(double scale) : scale_(scale > 0 ? scale : 1.0), start_ns_(monotonic_ns()) {}

uint64_t SystemClock::now_ms() {
    const double real_ms = static_cast<double>(monotonic_ns() - start_ns_) / 1e6;
    return static_cast<uint64_t>(real_ms / scale_);
}

uint64_t SystemClock::real_ms(uint64_t ms) const {
    return static_cast<uint64_t>(static_cast<double>(ms) * scale_ + 0.5);
}

void SystemClock::sleep_ms(uint64_t ms) {
    before_wait();
    const uint64_t real = real_ms(ms);
    timespec ts{static_cast<time_t>(real / 1000), static_cast<long>((real % 1000) * 1'000'000)};
    // An interrupted nanosleep leaves the unslept remainder in ts, so the loop sleeps only what is
    // left.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

}  // namespace velda
