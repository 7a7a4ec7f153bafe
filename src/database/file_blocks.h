#pragma once
// The record stream in a file: blocks written to a temporary file that
// replaces the real one only when complete and flushed; blocks read back.
//
//   FileBlockSink sink;  sink.open(path)      false: cannot create (error() says why)
//   ... write_block ...                       0, or FILE_WRITE_FAILED (kept: failed())
//   sink.commit()                             flush, sync, rename over path: 0 or FILE_WRITE_FAILED
//   (destroyed without commit: the temporary is removed, path untouched)
//
//   FileBlockSource src; src.open(path)       false: missing or unreadable
//   read_block                                128, fewer for a short last piece, 0 at the end,
//                                             -FILE_READ_FAILED on a read error
#include <cstdint>
#include <string>

#include "database/block_io.h"

namespace velda {

// Failure codes, above 6 like the link's so callers treat them alike.
inline constexpr int FILE_WRITE_FAILED = 0x46;
inline constexpr int FILE_READ_FAILED = 0x47;

// Any whole file written the safe way; FileBlockSink is one use of it.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open(const std::string& path);
    // False (and failed() from then on) when not all bytes could be written.
    bool write(const uint8_t* data, int n);
    // Flush, sync and rename over the real name; false on any failure (the
    // previous file is left as it was). Does nothing more after a failure.
    bool commit();
    // Removes the temporary without touching the real file.
    void discard();
    bool failed() const { return failed_; }
    bool is_open() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    const std::string& temp_path() const { return temp_; }
    // errno of the first failure (0 when none).
    int error() const { return error_; }

private:
    std::string path_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    int error_ = 0;
};

class FileBlockSink final : public BlockSink {
public:
    bool open(const std::string& path) { return file_.open(path); }
    int write_block(const uint8_t* block) override;
    // 0 on success, FILE_WRITE_FAILED otherwise.
    int commit() { return file_.commit() ? 0 : FILE_WRITE_FAILED; }
    void discard() { file_.discard(); }
    bool failed() const { return file_.failed(); }
    int error() const { return file_.error(); }
    AtomicFile& file() { return file_; }

private:
    AtomicFile file_;
};

class FileBlockSource final : public BlockSource {
public:
    FileBlockSource() = default;
    ~FileBlockSource();
    FileBlockSource(const FileBlockSource&) = delete;
    FileBlockSource& operator=(const FileBlockSource&) = delete;

    bool open(const std::string& path);
    // Reads from a descriptor already positioned (the configuration record
    // after its header); the source closes it.
    void adopt(int fd);
    int read_block(uint8_t* block) override;
    void close();
    bool is_open() const { return fd_ >= 0; }
    // A read failed (not the same as the end of the file).
    bool failed() const { return failed_; }

private:
    int fd_ = -1;
    bool failed_ = false;
};

// A whole small file into memory, at most max_bytes. False when it cannot be
// opened or read.
bool read_file_prefix(const std::string& path, std::string& out, long max_bytes);

}  // namespace velda
