/*
 * Checks how a serial port is opened, how its lock is taken and released, and which reason is
 * given when it is refused. Pseudo-terminals stand in for serial devices, and forked children play
 * other programs that hold the device or lack permission to open it. A refusal is checked by its
 * exact text, with the holder's name and PID taken from the running processes. The lock file class
 * is also tested alone in a temporary directory, apart from the system's lock directory.
 */
#include "platform/serial_port.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/serial_lock.h"

namespace velda {
namespace {

// A pseudo-terminal whose other side this test holds: a serial device anyone
// may open.
struct Pty {
    int master = -1;
    std::string path;
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // On failure path stays empty, which the tests check before going on. A master that did
        // open is still closed by the destructor.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        path = ptsname(master);
    }
    ~Pty() {
        if (master >= 0) ::close(master);
    }
};

// The kernel cuts this name to 15 characters, so it is read from /proc and not written out in the
// tests. A forked child keeps the same name, so this also serves as the expected holder when a
// child has the device.
std::string own_name() {
    std::ifstream f("/proc/self/comm");
    std::string name;
    std::getline(f, name);
    return name;
}

struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/velda-lock-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { std::system(("rm -rf " + path).c_str()); }
};

TEST(SerialPortOpen, SaysWhyADeviceCannotBeOpened) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // /dev/null can be opened, so its row shows that a device is also refused for not being a
    // terminal.
    const Case cases[] = {
        {"/dev/velda-no-such-port", "no such device"},
        {"", "no device named"},
        {"/dev/null", "not a terminal device"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(open_serial_port(c.path, &why), nullptr) << c.path;
        EXPECT_EQ(why, c.reason) << c.path;
    }
}

TEST(SerialPortOpen, ASecondOpenerIsRefusedAndTheHolderNamed) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    std::string why;
    auto first = open_serial_port(pty.path, &why);
    ASSERT_NE(first, nullptr) << why;
    // The lock file of the system's lock directory names this process.
    const std::string dir = system_lock_dir();
    // With no system lock directory the lock file checks are left out, but the second opener must
    // still be refused.
    if (!dir.empty()) {
        std::ifstream lock(dir + "/" + lock_file_name(pty.path));
        long pid = 0;
        EXPECT_TRUE(lock >> pid);
        EXPECT_EQ(pid, getpid());
    }
    auto second = open_serial_port(pty.path, &why);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(why, "held by " + own_name() + " (PID " + std::to_string(getpid()) + ")");
    // Closed, it is free again, and its lock file is gone.
    first.reset();
    if (!dir.empty()) {
        EXPECT_NE(access((dir + "/" + lock_file_name(pty.path)).c_str(), F_OK), 0);
    }
    // The returned port is a temporary, so it is released at the end of this statement.
    EXPECT_NE(open_serial_port(pty.path, &why), nullptr) << why;
}

TEST(SerialPortOpen, AnotherProgramsAdvisoryLockKeepsTheDeviceEvenFromRoot) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    // A child holds the device as a serial terminal program would (flock),
    // without any lock file.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child reports over the pipe only after trying for the lock, and the parent's read blocks
    // until then. Without that wait the parent could open the device first.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(pty.path.c_str(), O_RDWR | O_NOCTTY);
        std::string ignored;
        const bool held = fd >= 0 && hold_device(fd, pty.path, &ignored);
        (void)!::write(ready[1], held ? "y" : "n", 1);
        // The lock lasts as long as the descriptor is open, so the child sleeps here until the
        // parent kills it.
        pause();
        // _exit keeps the child from running the exit handlers and flushing the buffers it copied
        // from the test program.
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    std::string why;
    EXPECT_EQ(open_serial_port(pty.path, &why), nullptr);
    EXPECT_EQ(why, "held by " + own_name() + " (PID " + std::to_string(child) + ")");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SerialLockFile, TakesOverAStaleLockAndRefusesALiveOne) {
    TempDir dir;
    const std::string device = "/dev/ttyUSB7";
    const std::string file = dir.path + "/LCK..ttyUSB7";
    struct Case {
        const char* what;
        // 0 writes no file, -2 writes an empty one, and any other value but -1 is written as the
        // PID. 999999999 is above the highest PID Linux gives out, so that owner cannot be alive.
        long owner;  // -1: a live child of ours
        bool taken;
    };
    const Case cases[] = {
        {"no lock file", 0, true},
        {"the owner is gone", 999'999'999, true},
        {"an empty lock file", -2, true},
        {"a live owner", -1, false},
    };
    for (const Case& c : cases) {
        pid_t child = 0;
        if (c.owner == -1) {
            child = fork();
            if (child == 0) {
                pause();
                _exit(0);
            }
        }
        if (c.owner != 0) {
            std::ofstream f(file);
            if (c.owner != -2) f << (child ? child : c.owner) << "\n";
        }
        SerialLockFile lock;
        std::string why;
        EXPECT_EQ(lock.acquire(device, dir.path, &why), c.taken) << c.what;
        if (c.taken) {
            std::ifstream f(file);
            long pid = 0;
            EXPECT_TRUE(f >> pid) << c.what;
            EXPECT_EQ(pid, getpid()) << c.what;
            lock.release();
            EXPECT_NE(access(file.c_str(), F_OK), 0) << c.what;
        } else {
            EXPECT_EQ(why, "held by " + own_name() + " (PID " + std::to_string(child) + ")") << c.what;
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        // Clears the file that a refused acquire leaves in place. After a taken row it is already
        // gone and this does nothing.
        unlink(file.c_str());
    }
}

// The leading /dev/ is dropped and each remaining slash becomes an underscore, so pts/3 gives
// pts_3 and the lock stays a single file name.
TEST(SerialLockFile, NamesFollowTheDevicePath) {
    EXPECT_EQ(lock_file_name("/dev/ttyS0"), "LCK..ttyS0");
    EXPECT_EQ(lock_file_name("/dev/pts/3"), "LCK..pts_3");
    EXPECT_EQ(lock_file_name("/dev/serial/by-id/usb-x"), "LCK..serial_by-id_usb-x");
}

TEST(SerialPortOpen, PermissionDeniedNamesTheDevicesGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become an unprivileged user";
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    // The device as a serial device is set up: root's, group dialout, 0660.
    ASSERT_EQ(chmod(pty.path.c_str(), 0660), 0);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string why = "setuid failed";
        // The groups go first, because after setuid the process may no longer change them. If a
        // step fails, why keeps its first text and the final comparison shows it.
        if (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0) open_serial_port(pty.path, &why);
        (void)!::write(out[1], why.data(), why.size());
        _exit(0);
    }
    ::close(out[1]);
    char buf[256] = {};
    // The parent has closed its own write end, so a child that dies silently gives 0 here and not
    // a hang. One byte of buf is left as the terminating zero.
    const ssize_t n = ::read(out[0], buf, sizeof buf - 1);
    waitpid(child, nullptr, 0);
    ::close(out[0]);
    ASSERT_GT(n, 0);
    struct stat st{};
    ASSERT_EQ(stat(pty.path.c_str(), &st), 0);
    // The group of a pseudo-terminal depends on the system, so the expected name follows the
    // device's actual group.
    const std::string group = st.st_gid == 0 ? "root" : "tty";
    EXPECT_EQ(std::string(buf), "permission denied (group " + group + ")");
}

}  // namespace
}  // namespace velda
