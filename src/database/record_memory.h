#pragma once
// Block sinks and sources in memory: for tests, the fuzzers, the benchmarks
// and anything that wants a stream as bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/block_io.h"

namespace velda {

class MemoryBlockSink final : public BlockSink {
public:
    std::vector<uint8_t> bytes;
    int blocks = 0;
    // Block number (0-based) from which every write fails with fail_code; -1 never.
    int fail_from = -1;
    int fail_code = 0x17;

    int write_block(const uint8_t* block) override {
        if (fail_from >= 0 && blocks >= fail_from) {
            ++blocks;
            return fail_code;
        }
        bytes.insert(bytes.end(), block, block + RECORD_BLOCK_SIZE);
        ++blocks;
        return 0;
    }
};

// Hands out the bytes in pieces of 128 (the last one shorter), then 0;
// next_bytes hands out every block up to the failure point at once, in place.
class MemoryBlockSource final : public BlockSource {
public:
    MemoryBlockSource(const uint8_t* data, size_t n) : data_(data), n_(n) {}
    explicit MemoryBlockSource(const std::vector<uint8_t>& v) : MemoryBlockSource(v.data(), v.size()) {}
    // After this many blocks every read fails with -fail_code; -1 never.
    int fail_after = -1;
    int fail_code = 0x17;
    // Calls of read_block and next_bytes.
    int reads = 0;

    int read_block(uint8_t* block) override {
        ++reads;
        if (fail_after >= 0 && delivered_ >= fail_after) return -fail_code;
        if (pos_ >= n_) return 0;
        size_t k = n_ - pos_;
        if (k > RECORD_BLOCK_SIZE) k = RECORD_BLOCK_SIZE;
        std::memcpy(block, data_ + pos_, k);
        pos_ += k;
        ++delivered_;
        return static_cast<int>(k);
    }

    int next_bytes(const uint8_t*& data, uint8_t*) override {
        ++reads;
        if (fail_after >= 0 && delivered_ >= fail_after) return -fail_code;
        if (pos_ >= n_) return 0;
        size_t k = n_ - pos_;
        if (fail_after >= 0) k = std::min(k, static_cast<size_t>(fail_after - delivered_) * RECORD_BLOCK_SIZE);
        // A count is an int: a huge buffer goes in several pieces.
        k = std::min(k, size_t{1} << 30);
        data = data_ + pos_;
        pos_ += k;
        delivered_ += static_cast<int>((k + RECORD_BLOCK_SIZE - 1) / RECORD_BLOCK_SIZE);
        return static_cast<int>(k);
    }

private:
    const uint8_t* data_;
    size_t n_;
    size_t pos_ = 0;
    int delivered_ = 0;
};

}  // namespace velda
