#pragma once
// Where the record stream goes and comes from, in 128-byte blocks: a file, or
// the KSU link (one data packet per block).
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
};

}  // namespace velda
