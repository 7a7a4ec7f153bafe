#pragma once
// A stored value that has no byte form of its own (it would come out as 0x00
// or as one of the marks, as a ring byte 0xE4 or a button type 4 does) would
// cut the stream short and lose every record after it. Such a byte travels as
// "not assigned" (0xFF) instead; values the editors store never need this.
#include <cstdint>

#include "database/record_stream.h"

namespace velda {

inline void guard_payload(uint8_t* dst, const uint8_t* src, int n) {
    for (int i = 0; i < n; ++i) dst[i] = is_stream_mark(src[i]) ? UNASSIGNED : src[i];
}

// Guarded on the way into the block buffer: one pass over the payload.
inline int put_guarded_line(RecordWriter& w, const LineBuilder& b) { return w.put_guarded_line(b.data(), b.size()); }

}  // namespace velda
