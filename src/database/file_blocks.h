#pragma once
// The record stream in a file: blocks written through an AtomicFile, which
// replaces the real file only when complete and flushed; blocks read back
// from a regular file, no further than a limit.
//
//   FileBlockSink sink;  sink.open(path)      false: cannot create (error() says why)
//   ... write_block ...                       0, or FILE_WRITE_FAILED (kept: failed())
//   sink.commit()                             flush, sync, rename over path: 0 or FILE_WRITE_FAILED
//   (destroyed without commit: the temporary is removed, path untouched)
//
//   FileBlockSource src; src.open(path, max)  false: missing, unreadable or not a regular
//                                             file (status() says which)
//   read_block                                128, fewer for a short last piece, 0 at the end
//                                             or at max bytes, -FILE_READ_FAILED on a read error
//   next_bytes                                the same, up to 16 KiB a call in the source's own
//                                             buffer; bytes read before an error come first
#include <cstdint>
#include <string>
#include <vector>

#include "database/block_io.h"
#include "database/safe_file.h"

namespace velda {

// Failure codes, above 6 like the link's so callers treat them alike.
inline constexpr int FILE_WRITE_FAILED = 0x46;
inline constexpr int FILE_READ_FAILED = 0x47;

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

    bool open(const std::string& path, long max_bytes);
    int read_block(uint8_t* block) override;
    // A customer file in a few reads, not one per block.
    int next_bytes(const uint8_t*& data, uint8_t* space) override;
    void close();
    bool is_open() const { return fd_ >= 0; }
    FileStatus status() const { return status_; }
    // A read failed (not the same as the end of the file).
    bool failed() const { return status_ == FileStatus::failed; }

private:
    static constexpr int CHUNK_BYTES = 16 * 1024;
    // Up to want bytes (fewer at the end, or before an error, which is then
    // kept for the next call); -FILE_READ_FAILED when nothing came first.
    int read_up_to(uint8_t* out, int want);

    int fd_ = -1;
    long left_ = 0;
    bool error_pending_ = false;
    FileStatus status_ = FileStatus::missing;
    std::vector<uint8_t> chunk_;
};

}  // namespace velda
