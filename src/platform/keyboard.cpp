/*
 * Queues key bytes from a source and hands them out one at a time. A subclass's fill() appends to
 * queue_, wait_for_key() decides how long to let it block, and read_byte() takes from the front.
 * The first pushed_ bytes of the queue are pushed-back ones, so whatever removes bytes there must
 * keep that count in step. While paused_ is set, type_key and type_extended limit how many typed
 * keys may queue up.
 */
#include "platform/keyboard.h"

#include "platform/clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velda {

void Keyboard::set_periodic_task(int interval_ms, std::function<void()> task) {
    periodic_interval_ = interval_ms;
    periodic_ = std::move(task);
}

bool Keyboard::wait_for_key(int real_timeout_ms) {
    if (!queue_.empty()) return true;
    // A source that is not live is asked just once, and the periodic task does not run for it.
    if (!live()) return fill(0) && !queue_.empty();
    const int64_t deadline = real_timeout_ms < 0 ? -1 : real_monotonic_ms() + real_timeout_ms;
    int64_t next_task = periodic_ ? real_monotonic_ms() + periodic_interval_ : -1;
    for (;;) {
        int64_t wake = deadline;
        // Wakes at the nearer of deadline and task: with a 500 ms timeout and a 200 ms interval,
        // at about 200, 400 and 500 ms.
        if (next_task >= 0 && (wake < 0 || next_task < wake)) wake = next_task;
        // A wake time already past must become 0, since a negative timeout would make fill() wait
        // for ever.
        const int timeout = wake < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, wake - real_monotonic_ms()));
        if (fill(timeout) && !queue_.empty()) return true;
        const int64_t now = real_monotonic_ms();
        if (next_task >= 0 && now >= next_task) {
            periodic_();
            // Counting from now means a late run is not followed by a burst of catch-up runs.
            next_task = now + periodic_interval_;
        }
        if (deadline >= 0 && now >= deadline) return !queue_.empty();
        // Else wait on: a live source that came back early was interrupted (a resize).
    }
}

int Keyboard::read_byte() {
    // With no deadline the wait fails only for a source that is not live, so exhausted() is never
    // reached on a live keyboard.
    if (queue_.empty() && !wait_for_key(-1)) return exhausted();
    const uint8_t b = queue_.front();
    queue_.pop_front();
    if (pushed_ > 0) --pushed_;
    return b;
}

int Keyboard::typed_keys() const {
    int keys = 0;
    for (size_t i = static_cast<size_t>(pushed_); i < queue_.size(); ++i) {
        // A 0 and its scan code count as one key: 0, 0x48, 'a' makes two.
        if (queue_[i] == 0 && i + 1 < queue_.size()) ++i;
        ++keys;
    }
    return keys;
}

bool Keyboard::type_key(uint8_t byte) {
    if (buffer_full()) {
        dropped_ = true;
        return false;
    }
    queue_.push_back(byte);
    return true;
}

bool Keyboard::type_extended(uint8_t scan_code) {
    if (buffer_full()) {
        dropped_ = true;
        return false;
    }
    queue_.push_back(0);
    queue_.push_back(scan_code);
    return true;
}

void Keyboard::report_overflow() {
    // The pause ends even when nothing was dropped, so this must follow the type_key and
    // type_extended calls for the keys that arrived, or they would escape the limit.
    paused_ = false;
    if (!dropped_) return;
    dropped_ = false;
    if (overflow_beep_) overflow_beep_();
}

bool Keyboard::take_escape() {
    // Keys scripted ahead were not typed during anything.
    if (!live()) return false;
    fill(0);
    for (size_t i = 0; i < queue_.size(); ++i) {
        if (queue_[i] == 0) {
            ++i;  // the scan code of an extended key is no key of its own
            continue;
        }
        if (queue_[i] != KEY_ESC_BYTE) continue;
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
        // An ESC found among the pushed-back bytes shrinks that front section; otherwise
        // typed_keys() would skip a typed byte.
        if (static_cast<int>(i) < pushed_) --pushed_;
        return true;
    }
    return false;
}

bool Keyboard::key_waiting() {
    if (!queue_.empty()) return true;
    fill(0);
    return !queue_.empty();
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view bytes) {
    for (char c : bytes) queue_.push_back(static_cast<uint8_t>(c));
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::byte(uint8_t b) {
    queue_.push_back(b);
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::ext(uint8_t scan_code) {
    queue_.push_back(0);
    queue_.push_back(scan_code);
    return *this;
}

int ScriptedKeyboard::exhausted() {
    if (++past_end_ > 100000) {
        std::fputs("ScriptedKeyboard: the screen kept reading keys after the script ended\n", stderr);
        std::abort();
    }
    return KEY_ESC_BYTE;
}

}  // namespace velda
