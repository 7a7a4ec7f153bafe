#include "link/ksu_blocks.h"

namespace velda {

int KsuBlockSink::write_block(const uint8_t* block) {
    // Once a packet was refused or unanswered the upload is over: the rest of
    // the stream is not sent (each packet would wait out its time-out again).
    if (result_ != LINK_ACK) return result_;
    const int r = driver_.send_packet(block, PACKET_DATA);
    if (r != LINK_ACK && result_ == LINK_ACK) result_ = r;
    return r == LINK_ACK ? 0 : r;
}

int KsuBlockSink::finish() {
    const int r = driver_.send_end_packet();
    if (r != LINK_ACK && result_ == LINK_ACK) result_ = r;
    return r;
}

int KsuBlockSource::read_block(uint8_t* block) {
    const int r = ++packets_ > KSU_SOURCE_MAX_PACKETS ? LINK_NAK : driver_.receive_packet(block);
    if (r == PACKET_DATA) {
        if (capture_) capture_->insert(capture_->end(), block, block + RECORD_BLOCK_SIZE);
        if (on_block_) on_block_();
        return RECORD_BLOCK_SIZE;
    }
    if (r == PACKET_END) return 0;
    return -r;
}

}  // namespace velda
