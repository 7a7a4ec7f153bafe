#pragma once
// Every file the program writes whole, and every file it reads, goes through
// here: a new file appears under its name only complete and on disk, and a
// file to be read must be a regular one, opened without blocking and read no
// further than its format can reach.
//
//   AtomicFile f;  f.open(path)        a new temporary beside path that cannot be an
//                                      existing file or link (O_CREAT|O_EXCL|O_NOFOLLOW,
//                                      random name); false: error() says why
//   f.write(data, n)                   false, and failed() from then on, on a short write
//   f.commit()                         flush, sync, rename over path, sync the directory;
//                                      a replaced file keeps its permissions
//   (destroyed or failed uncommitted)  the temporary is removed, path untouched
//   replace_file(path, data, n)        the four steps above in one call
//
//   open_regular_file(path, status)    read-only descriptor or -1; status says why not
//   read_regular_file(path, out, max)  the first max bytes of a regular file
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velda {

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open(const std::string& path);
    bool write(const uint8_t* data, size_t n);
    bool write(const uint8_t* data, int n) { return n >= 0 && write(data, static_cast<size_t>(n)); }
    bool commit();
    void discard();
    bool failed() const { return failed_; }
    bool is_open() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    const std::string& temp_path() const { return temp_; }
    // errno of the first failure (0 when none).
    int error() const { return error_; }

private:
    void fail(int err);

    std::string path_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    int error_ = 0;
};

[[nodiscard]] bool replace_file(const std::string& path, const uint8_t* data, size_t n);
[[nodiscard]] inline bool replace_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    return replace_file(path, bytes.data(), bytes.size());
}
[[nodiscard]] inline bool replace_file(const std::string& path, const std::string& bytes) {
    return replace_file(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

enum class FileStatus {
    ok,
    missing,      // no such file, or not permitted
    not_regular,  // a directory, a device, a FIFO, a socket
    failed,       // opened, but a read failed
};

// A FIFO would block open() and /dev/zero never ends a read: the file is
// opened non-blocking and refused unless it is a regular file.
[[nodiscard]] int open_regular_file(const std::string& path, FileStatus& status);
[[nodiscard]] FileStatus read_regular_file(const std::string& path, std::string& out, size_t max_bytes);
[[nodiscard]] FileStatus read_regular_file(const std::string& path, std::vector<uint8_t>& out, size_t max_bytes);
// True for a path naming a regular file (links followed), without opening it.
bool is_regular_file(const std::string& path);

}  // namespace velda
