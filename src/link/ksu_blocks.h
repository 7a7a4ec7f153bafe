#pragma once
// The record stream on the KSU link: each 128-byte block is one packet.
//
//   KsuBlockSink sink(driver);    write_block: one data packet; 0 when acknowledged,
//                                 else the link result (LINK_NAK / LINK_NO_ANSWER); after
//                                 a failure nothing more is sent and the failure repeats
//   sink.finish()                 after end_stream: the end-of-transmission packet
//   KsuBlockSource source(driver) read_block: 128 for a data packet, 0 for the end
//                                 packet, negative on failure (the link result negated)
//   KsuBlockSource source(driver, &bytes)   also appends every data block taken to bytes
//   KsuBlockSource source(driver, &bytes, on_block)   and calls on_block after each
#include <functional>
#include <vector>

#include "database/block_io.h"
#include "link/serial_driver.h"

namespace velda {

class KsuBlockSink final : public BlockSink {
public:
    explicit KsuBlockSink(SerialDriver& driver) : driver_(driver) {}
    int write_block(const uint8_t* block) override;
    // Sends the end-of-transmission packet; returns its link result.
    int finish();
    // LINK_ACK while every packet so far was acknowledged, else the first failure.
    int result() const { return result_; }

private:
    SerialDriver& driver_;
    int result_ = LINK_ACK;
};

// More packets than any database needs: a KSU that never ends its stream is
// given up on.
inline constexpr int KSU_SOURCE_MAX_PACKETS = 8192;

class KsuBlockSource final : public BlockSource {
public:
    explicit KsuBlockSource(SerialDriver& driver, std::vector<uint8_t>* capture = nullptr,
                            std::function<void()> on_block = {})
        : driver_(driver), capture_(capture), on_block_(std::move(on_block)) {}
    int read_block(uint8_t* block) override;

private:
    SerialDriver& driver_;
    std::vector<uint8_t>* capture_;
    std::function<void()> on_block_;
    int packets_ = 0;
};

}  // namespace velda
