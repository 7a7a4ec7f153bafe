/*
 * Gives a descriptor that the caller owns raw settings and timed waits, reads and writes. The
 * timed functions fix their end on the real monotonic clock before they loop, so an interrupting
 * signal cannot stretch the limit. fd_wait_bytes uses fd_wait_readable for the first byte, then
 * estimates how long the rest needs.
 */
#include "platform/serial_fd.h"

#include "platform/clock.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace velda {

void fd_make_raw(termios& t) {
    cfmakeraw(&t);
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
}

int fd_read_available(int fd, uint8_t* buffer, int max) {
    // A negative max would become a huge size in the cast, and a zero-byte read would end in the
    // -1 below.
    if (max <= 0) return 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, static_cast<size_t>(max));
        if (n > 0) return static_cast<int>(n);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        return -1;
    }
}

bool fd_wait_readable(int fd, int real_ms) {
    pollfd p{fd, POLLIN, 0};
    const int64_t deadline = real_monotonic_ms() + (real_ms > 0 ? real_ms : 0);
    for (;;) {
        const int64_t left = deadline - real_monotonic_ms();
        const int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
        if (r < 0 && errno == EINTR) continue;
        // A hang-up also wakes poll; without POLLIN it counts as nothing to read, so false can
        // come before the deadline.
        return r > 0 && (p.revents & POLLIN) != 0;
    }
}

bool fd_wait_bytes(int fd, int count, int byte_us, int real_ms) {
    const int64_t deadline = real_monotonic_ms() + (real_ms > 0 ? real_ms : 0);
    for (;;) {
        const int64_t left = deadline - real_monotonic_ms();
        if (!fd_wait_readable(fd, left > 0 ? static_cast<int>(left) : 0)) return false;
        int have = 0;
        if (ioctl(fd, FIONREAD, &have) != 0 || have >= count || byte_us <= 0) return true;
        const int64_t still = deadline - real_monotonic_ms();
        if (still <= 0) return true;
        // The rest cannot be there sooner than the line carries it.
        int64_t us = static_cast<int64_t>(count - have) * byte_us;
        // With 10 bytes wanted, 4 there and 1000 us a byte, the sleep is 6000 us; with 5 ms left
        // it is cut to 5000.
        if (us > still * 1000) us = still * 1000;
        timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
        // nanosleep puts the unslept time back in ts, so a signal only splits the sleep.
        while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
        }
    }
}

int fd_write_bounded(int fd, const uint8_t* data, int n, int real_ms) {
    const int64_t deadline = real_monotonic_ms() + (real_ms > 0 ? real_ms : 0);
    int done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, static_cast<size_t>(n - done));
        if (w > 0) {
            done += static_cast<int>(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        // A full descriptor goes on to the poll; a real error ends the loop, and the count so far
        // is returned.
        if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
        const int64_t left = deadline - real_monotonic_ms();
        if (left <= 0) break;
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
    }
    return done;
}

bool fd_hung_up(int fd) {
    // poll reports hang-up and error even though only POLLIN is asked for.
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace velda
