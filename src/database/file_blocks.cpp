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
    return fd_ >= 0;
}

void FileBlockSource::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int FileBlockSource::read_block(uint8_t* block) {
    if (fd_ < 0) return 0;
    const int want = left_ < RECORD_BLOCK_SIZE ? static_cast<int>(left_) : RECORD_BLOCK_SIZE;
    int got = 0;
    while (got < want) {
        const ssize_t r = ::read(fd_, block + got, static_cast<size_t>(want - got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            status_ = FileStatus::failed;
            return -FILE_READ_FAILED;
        }
        if (r == 0) break;
        got += static_cast<int>(r);
    }
    left_ -= got;
    return got;
}

}  // namespace velda
