/*
 * Writes a file by filling a temporary beside it and renaming that over the target, and reads
 * regular files up to a byte limit. An AtomicFile goes through open, any number of writes, then
 * commit; its descriptor, temporary name and first error carry the state between them. A failure
 * is sticky, so later writes and the commit refuse. The readers share one template, which gets its
 * descriptor from the same checked open that callers can use directly.
 */
#include "database/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velda {

namespace {

constexpr int NAME_TRIES = 16;
constexpr char NAME_CHARS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// "NAME.CST.x7Qp2a~": beside the real file (so the rename stays in one
// directory), and a name nobody can plant a link at in advance.
std::string temporary_name(const std::string& path) {
    uint8_t r[6] = {};
    if (getrandom(r, sizeof r, 0) != static_cast<ssize_t>(sizeof r)) {
        // No entropy source: the exclusive create still refuses any planted name.
        static unsigned counter = 0;
        // The counter changes the seed on each call, so a retry within one process gets another
        // name.
        const unsigned seed = static_cast<unsigned>(getpid()) * 2654435761u + ++counter;
        for (size_t i = 0; i < sizeof r; ++i) r[i] = static_cast<uint8_t>(seed >> (i * 5));
    }
    std::string t = path + ".";
    for (uint8_t b : r) t += NAME_CHARS[b % (sizeof NAME_CHARS - 1)];
    return t + "~";
}

std::string directory_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/NAME" the prefix before the slash is empty, so the root is returned explicitly; "a/b"
    // gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::fail(int err) {
    // Keeps the first cause: a later EBADF from write or commit does not replace, say, an earlier
    // ENOSPC.
    if (!failed_) error_ = err;
    failed_ = true;
}

bool AtomicFile::open(const std::string& path) {
    discard();
    path_ = path;
    failed_ = false;
    error_ = 0;
    for (int i = 0; i < NAME_TRIES && fd_ < 0; ++i) {
        temp_ = temporary_name(path);
        // O_EXCL: never an existing file; O_NOFOLLOW: never through a link.
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name collision is worth another try; other errors would recur with a new name.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        fail(errno);
        temp_.clear();
        return false;
    }
    // A replaced file keeps its permissions.
    struct stat st;
    // The create mode is cut by the umask, fchmod is not, so the old mode bits are set exactly.
    if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd_, st.st_mode & 07777);
    return true;
}

bool AtomicFile::write(const uint8_t* data, size_t n) {
    if (fd_ < 0 || failed_) {
        fail(EBADF);
        return false;
    }
    while (n > 0) {
        const ssize_t w = ::write(fd_, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A return of 0 sets no errno, so ENOSPC stands in for it.
            fail(w < 0 ? errno : ENOSPC);
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0 || failed_) {
        fail(EBADF);
        discard();
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd_) != 0) fail(errno);
    if (::close(fd_) != 0) fail(errno);
    // From here discard() does nothing, so the failure branch below has to unlink the temporary
    // itself.
    fd_ = -1;
    if (!failed_ && ::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
    if (failed_) {
        ::unlink(temp_.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const int dfd = ::open(directory_of(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void AtomicFile::discard() {
    // An open descriptor also marks that a temporary exists, which makes repeated calls and the
    // destructor after a commit harmless.
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
}

bool replace_file(const std::string& path, const uint8_t* data, size_t n) {
    AtomicFile f;
    return f.open(path) && f.write(data, n) && f.commit();
}

int open_regular_file(const std::string& path, FileStatus& status) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        status = FileStatus::missing;
        return -1;
    }
    struct stat st;
    // Checks the descriptor, not the path, so the file examined is the one that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        status = FileStatus::not_regular;
        return -1;
    }
    status = FileStatus::ok;
    return fd;
}

namespace {
template <class Bytes>
FileStatus read_prefix(const std::string& path, Bytes& out, size_t max_bytes) {
    out.clear();
    FileStatus status;
    const int fd = open_regular_file(path, status);
    if (fd < 0) return status;
    char buf[4096];
    while (out.size() < max_bytes) {
        // With max_bytes 5000 the reads ask for 4096, then 904.
        const size_t want = max_bytes - out.size() < sizeof buf ? max_bytes - out.size() : sizeof buf;
        const ssize_t r = ::read(fd, buf, want);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            // Bytes read before the error stay in out.
            status = FileStatus::failed;
            break;
        }
        if (r == 0) break;
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return status;
}
}  // namespace

FileStatus read_regular_file(const std::string& path, std::string& out, size_t max_bytes) {
    return read_prefix(path, out, max_bytes);
}

FileStatus read_regular_file(const std::string& path, std::vector<uint8_t>& out, size_t max_bytes) {
    return read_prefix(path, out, max_bytes);
}

bool is_regular_file(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace velda
