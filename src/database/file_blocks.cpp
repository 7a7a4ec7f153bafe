#include "database/file_blocks.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velda {

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::open(const std::string& path) {
    discard();
    path_ = path;
    temp_ = path + ".tmp~";
    failed_ = false;
    error_ = 0;
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        failed_ = true;
        error_ = errno;
        return false;
    }
    // A replaced file keeps its permissions.
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd_, st.st_mode & 07777);
    return true;
}

bool AtomicFile::write(const uint8_t* data, int n) {
    if (fd_ < 0 || failed_) {
        failed_ = true;
        return false;
    }
    while (n > 0) {
        const ssize_t w = ::write(fd_, data, static_cast<size_t>(n));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            failed_ = true;
            error_ = w < 0 ? errno : ENOSPC;
            return false;
        }
        data += w;
        n -= static_cast<int>(w);
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0 || failed_) {
        failed_ = true;
        discard();
        return false;
    }
    bool ok = ::fsync(fd_) == 0;
    if (!ok) error_ = errno;
    if (::close(fd_) != 0 && ok) {
        ok = false;
        error_ = errno;
    }
    fd_ = -1;
    if (ok && ::rename(temp_.c_str(), path_.c_str()) != 0) {
        ok = false;
        error_ = errno;
    }
    if (!ok) {
        failed_ = true;
        ::unlink(temp_.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const size_t slash = path_.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path_.substr(0, slash ? slash : 1);
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void AtomicFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temp_.c_str());
    }
}

int FileBlockSink::write_block(const uint8_t* block) {
    return file_.write(block, RECORD_BLOCK_SIZE) ? 0 : FILE_WRITE_FAILED;
}

FileBlockSource::~FileBlockSource() { close(); }

bool FileBlockSource::open(const std::string& path) {
    close();
    failed_ = false;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

void FileBlockSource::adopt(int fd) {
    close();
    failed_ = false;
    fd_ = fd;
}

void FileBlockSource::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int FileBlockSource::read_block(uint8_t* block) {
    if (fd_ < 0) return 0;
    int got = 0;
    while (got < RECORD_BLOCK_SIZE) {
        const ssize_t r = ::read(fd_, block + got, static_cast<size_t>(RECORD_BLOCK_SIZE - got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            failed_ = true;
            return -FILE_READ_FAILED;
        }
        if (r == 0) break;
        got += static_cast<int>(r);
    }
    return got;
}

bool read_file_prefix(const std::string& path, std::string& out, long max_bytes) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[4096];
    bool ok = true;
    while (static_cast<long>(out.size()) < max_bytes) {
        long want = max_bytes - static_cast<long>(out.size());
        if (want > static_cast<long>(sizeof buf)) want = sizeof buf;
        const ssize_t r = ::read(fd, buf, static_cast<size_t>(want));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            ok = false;
            break;
        }
        if (r == 0) break;
        out.append(buf, static_cast<size_t>(r));
    }
    ::close(fd);
    return ok;
}

}  // namespace velda
