/*
 * Keeps a serial device to one program by two means: a lock file that names the owner's PID, and a
 * kernel lock on the open descriptor. SerialLockFile makes and removes the file, and copies its
 * path to a static buffer so that a signal handler can remove it too. hold_device needs the device
 * already open. When a device is refused, open_failure_reason words the cause, and for a busy one
 * device_holder searches /proc for the process to name.
 */
#include "platform/serial_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velda {

namespace {

// The lock file held, for a signal handler: one port is open at a time.
char g_held_lock[512];

std::string process_name(long pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/comm", pid);
    std::FILE* f = std::fopen(path, "r");
    if (!f) return "another program";
    char name[64] = {};
    const bool ok = std::fgets(name, sizeof name, f) != nullptr;
    std::fclose(f);
    if (!ok) return "another program";
    name[std::strcspn(name, "\n")] = '\0';
    return name;
}

std::string holder_text(long pid) { return process_name(pid) + " (PID " + std::to_string(pid) + ")"; }

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists under another
// user. The test for pid > 0 matters because kill takes 0 and negative numbers as process groups,
// and lock_owner gives 0 for an unreadable file.
bool process_alive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// The PID in a lock file, 0 when it holds none.
long lock_owner(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging if the name is a FIFO, and O_NOFOLLOW refuses a
    // symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[32] = {};
    // One byte less than the buffer is read, so the text stays zero-terminated for strtol, which
    // skips the blanks that pad the PID.
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

bool is_directory(const char* path) {
    struct stat st{};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

SerialLockFile& SerialLockFile::operator=(SerialLockFile&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up first. The other object's path is then cleared, so its
        // destructor does not remove the file that now belongs here.
        release();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

std::string lock_file_name(const std::string& device) {
    std::string name = device.rfind("/dev/", 0) == 0 ? device.substr(5) : device;
    for (char& c : name)
        if (c == '/') c = '_';
    return "LCK.." + name;
}

bool SerialLockFile::acquire(const std::string& device, const std::string& dir, std::string* why) {
    release();
    if (dir.empty()) return true;
    const std::string path = dir + "/" + lock_file_name(device);
    // The first pass may find a stale file and remove it; the second then tries to create it anew.
    // If both passes meet a stale file, the result is true with path_ empty, as when no file can
    // be made.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // O_EXCL makes the test and the creation one step, so two programs cannot both create the
        // file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            char text[16];
            // PID 1234 becomes six blanks, 1234 and a newline: 11 characters.
            const int n = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
            const bool written = ::write(fd, text, static_cast<size_t>(n)) == n;
            ::close(fd);
            // A file without a full PID would look stale to others, so it is removed and the port
            // is used without one.
            if (!written) {
                ::unlink(path.c_str());
                return true;
            }
            path_ = path;
            // The handler cannot safely use a std::string, hence the plain copy. A path too long
            // for the buffer is left out, and then only release() removes the file.
            if (path.size() < sizeof g_held_lock) std::memcpy(g_held_lock, path.c_str(), path.size() + 1);
            return true;
        }
        if (errno != EEXIST) return true;  // no lock files here (read-only, not ours): go on without
        // This program's own PID counts as alive too, so a second SerialLockFile for the same
        // device is refused while the first holds it.
        const long owner = lock_owner(path);
        if (process_alive(owner)) {
            if (why) *why = "held by " + holder_text(owner);
            return false;
        }
        // Left behind by a program that is gone (or unreadable): taken over.
        ::unlink(path.c_str());
    }
    return true;
}

void SerialLockFile::release() {
    if (path_.empty()) return;
    // Cleared before the unlink, so that a later signal cannot remove a file another program has
    // made under this name since.
    if (path_ == g_held_lock) g_held_lock[0] = '\0';
    // Only our own: a lock taken over by someone else is theirs now.
    if (lock_owner(path_) == ::getpid()) ::unlink(path_.c_str());
    path_.clear();
}

void release_serial_lock_at_signal() {
    // unlink may be called from a signal handler; reading the PID back, as release() does, is left
    // out here.
    if (g_held_lock[0]) ::unlink(g_held_lock);
}

std::string system_lock_dir() {
    for (const char* dir : {"/run/lock", "/var/lock"})
        if (is_directory(dir)) return dir;
    return "";
}

bool hold_device(int fd, const std::string& path, std::string* why) {
    // LOCK_NB fails at once instead of waiting for the holder. The lock belongs to the open file,
    // so it goes when the last descriptor for it is closed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // A lock held elsewhere is reported as EBUSY, which leads open_failure_reason to look up
        // the holder.
        if (why) *why = open_failure_reason(error == EWOULDBLOCK ? EBUSY : error, path);
        return false;
    }
    // Keeps out every later open but root's.
    ::ioctl(fd, TIOCEXCL);
    return true;
}

namespace {
// The process whose advisory lock is on the device's inode, from /proc/locks
// ("1: FLOCK  ADVISORY  WRITE 1234 00:19:5 0 EOF"); 0 when none is.
long flock_owner(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return 0;
    std::FILE* f = std::fopen("/proc/locks", "r");
    if (!f) return 0;
    char line[256];
    long owner = 0;
    while (!owner && std::fgets(line, sizeof line, f)) {
        char kind[16], mode[16], access[16];
        long pid = 0;
        unsigned major = 0, minor = 0;
        unsigned long inode = 0;
        // The leading number is skipped and not counted, which leaves seven fields. In the example
        // above, 00:19:5 is read as hex major 0, hex minor 19 (25) and decimal inode 5. They are
        // compared with st_dev, the file system holding the device node, not with the device's own
        // number.
        if (std::sscanf(line, "%*d: %15s %15s %15s %ld %x:%x:%lu", kind, mode, access, &pid, &major, &minor,
                        &inode) == 7 &&
            std::strcmp(kind, "FLOCK") == 0 && inode == st.st_ino && major == ::major(st.st_dev) &&
            minor == ::minor(st.st_dev) && pid != ::getpid())
            owner = pid;
    }
    std::fclose(f);
    return owner;
}
}  // namespace

std::string device_holder(const std::string& path) {
    if (const long pid = flock_owner(path)) return holder_text(pid);
    char real[4096];
    // The links under /proc/PID/fd show resolved paths, so a device named through a symbolic link
    // must be resolved before comparing.
    if (!::realpath(path.c_str(), real)) return "";
    DIR* proc = ::opendir("/proc");
    if (!proc) return "";
    std::string found;
    const long self = ::getpid();
    while (dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (!end || *end != '\0' || pid <= 0 || pid == self) continue;
        const std::string fd_dir = std::string("/proc/") + e->d_name + "/fd";
        DIR* fds = ::opendir(fd_dir.c_str());
        // Processes whose descriptors this user may not list are passed over, so an empty answer
        // does not prove the device is free.
        if (!fds) continue;
        while (dirent* f = ::readdir(fds)) {
            char target[4096];
            const std::string link = fd_dir + "/" + f->d_name;
            const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
            if (n <= 0) continue;
            target[n] = '\0';
            if (std::strcmp(target, real) == 0) {
                found = holder_text(pid);
                break;
            }
        }
        ::closedir(fds);
        if (!found.empty()) break;
    }
    ::closedir(proc);
    return found;
}

std::string open_failure_reason(int error, const std::string& path) {
    switch (error) {
    case ENOENT: case ENODEV: case ENXIO: return "no such device";
    case EACCES: case EPERM: {
        struct stat st{};
        // The device's group is the one a user would need to join; "dialout" stands in when the
        // file or its group cannot be looked up.
        const group* g = ::stat(path.c_str(), &st) == 0 ? ::getgrgid(st.st_gid) : nullptr;
        return std::string("permission denied (group ") + (g ? g->gr_name : "dialout") + ")";
    }
    case EBUSY: {
        const std::string holder = device_holder(path);
        return "held by " + (holder.empty() ? std::string("another program") : holder);
    }
    default: return std::strerror(error);
    }
}

}  // namespace velda
