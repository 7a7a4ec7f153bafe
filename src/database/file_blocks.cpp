/*
 * Carries the record stream to and from a file. On the reading side read_block and next_bytes both
 * go through read_up_to, sharing the descriptor, the bytes left and any pending error, so either
 * continues where the other stopped.
 */
#include "database/file_blocks.h"

#include <cerrno>
#include <unistd.h>

namespace velda {

int FileBlockSink::write_block(const uint8_t* block) {
    return file_.write(block, RECORD_BLOCK_SIZE) ? 0 : FILE_WRITE_FAILED;
}

FileBlockSource::~FileBlockSource() { close(); }

bool FileBlockSource::open(const std::string& path, long max_bytes) {
    close();
    fd_ = open_regular_file(path, status_);
    left_ = max_bytes;
    error_pending_ = false;
    return fd_ >= 0;
}

void FileBlockSource::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int FileBlockSource::read_up_to(uint8_t* out, int want) {
    if (fd_ < 0) return 0;
    // The bytes before the error went out in the previous call; the error is reported from now on
    // until open clears it.
    if (error_pending_) return -FILE_READ_FAILED;
    // At the limit want becomes 0, which callers see as the end of the file.
    if (left_ < want) want = static_cast<int>(left_);
    int got = 0;
    while (got < want) {
        const ssize_t r = ::read(fd_, out + got, static_cast<size_t>(want - got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            status_ = FileStatus::failed;
            error_pending_ = true;
            if (got == 0) return -FILE_READ_FAILED;
            break;
        }
        if (r == 0) break;
        got += static_cast<int>(r);
    }
    left_ -= got;
    return got;
}

int FileBlockSource::read_block(uint8_t* block) { return read_up_to(block, RECORD_BLOCK_SIZE); }

int FileBlockSource::next_bytes(const uint8_t*& data, uint8_t*) {
    if (chunk_.empty()) chunk_.resize(CHUNK_BYTES);
    data = chunk_.data();
    return read_up_to(chunk_.data(), CHUNK_BYTES);
}

}  // namespace velda
