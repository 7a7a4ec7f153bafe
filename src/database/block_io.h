#pragma once
// Where the record stream goes and comes from, in 128-byte blocks: a file, or
// the KSU link (one data packet per block).
//
//   sink.write_block(block)          0, or the failure code
//   source.read_block(block)         bytes delivered (128, fewer last), 0 at the end, <0 failure
//   source.next_bytes(data, space)   the same, but a source holding the stream in memory
//                                    may hand out many blocks where they stand (data)
#include <cstdint>

namespace velda {

inline constexpr int RECORD_BLOCK_SIZE = 128;

class BlockSink {
public:
    virtual ~BlockSink() = default;
    // Takes one full block. Returns 0 on success, any other value is the
    // failure code the caller reports (for the KSU link: its link result code).
    virtual int write_block(const uint8_t* block) = 0;
};

class BlockSource {
public:
    virtual ~BlockSource() = default;
    // Fills one block. Returns the number of bytes delivered (128, or fewer for
    // the last piece of a truncated file), 0 at the end, negative on failure.
    virtual int read_block(uint8_t* block) = 0;
    // The next bytes, at data: by default one block read into space (128
    // bytes). A source that holds the stream in memory points data at it
    // instead and may hand out several blocks at once, so nothing is copied;
    // results as read_block (a count above 128 only from such a source).
    virtual int next_bytes(const uint8_t*& data, uint8_t* space) {
        data = space;
        const int r = read_block(space);
        return r > RECORD_BLOCK_SIZE ? RECORD_BLOCK_SIZE : r;
    }
};

}  // namespace velda
