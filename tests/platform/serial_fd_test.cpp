// Waiting for a whole packet on a terminal descriptor: one wait takes what the
// line carried meanwhile, instead of a wake-up for every byte.
#include "platform/serial_fd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace velda {
namespace {

// Both ends of a pseudo-terminal, raw.
struct Pty {
    int master = -1, slave = -1;
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        tcgetattr(slave, &t);
        fd_make_raw(t);
        tcsetattr(slave, TCSANOW, &t);
    }
    ~Pty() {
        ::close(slave);
        ::close(master);
    }
    int waiting() const {
        int n = 0;
        ioctl(slave, FIONREAD, &n);
        return n;
    }
};

TEST(SerialFd, AWaitForAPacketTakesWhatArrivesMeanwhileInOneRead) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    // A packet as the simulator paces it: eight bytes at a time, 1 ms apart.
    std::thread sender([&] {
        const std::vector<uint8_t> eight(8, 0x41);
        for (int i = 0; i < 17; ++i) {
            ASSERT_EQ(::write(pty.master, eight.data(), 8), 8);
            usleep(1000);
        }
    });
    // 9600 bit/s would take 1 ms a byte: far longer than this sender needs.
    EXPECT_TRUE(fd_wait_bytes(pty.slave, 133, 1000, 5000));
    sender.join();
    EXPECT_GE(pty.waiting(), 133) << "the whole packet is there for one read";
    uint8_t buf[200];
    EXPECT_EQ(fd_read_available(pty.slave, buf, sizeof buf), 136);
}

TEST(SerialFd, AWaitForBytesEndsAtItsDeadlineOnASilentLine) {
    Pty pty;
    EXPECT_FALSE(fd_wait_bytes(pty.slave, 10, 1000, 20));
    const uint8_t three[3] = {1, 2, 3};
    ASSERT_EQ(::write(pty.master, three, 3), 3);
    // Some bytes but never all: it still comes back, with what there is.
    EXPECT_TRUE(fd_wait_bytes(pty.slave, 10, 1000, 30));
    EXPECT_EQ(pty.waiting(), 3);
}

}  // namespace
}  // namespace velda
