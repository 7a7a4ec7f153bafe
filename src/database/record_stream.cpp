#include "database/record_stream.h"

#include <algorithm>
#include <cstring>

namespace velda {

// --- guarding ------------------------------------------------------------

namespace {
// w with every byte that is a 0 or a mark made UNASSIGNED.
constexpr uint64_t guard_word(uint64_t w) {
    constexpr uint64_t ONES = 0x0101010101010101ull;
    const uint64_t marks = zero_bytes(w) | zero_bytes(w ^ ONES * STREAM_END) | zero_bytes(w ^ ONES * RECORD_END) |
                           zero_bytes(w ^ ONES * LINE_START);
    return w | (marks >> 7) * 0xFF;
}
}  // namespace

// A word at a time, the last one overlapping (guarding twice changes nothing).
void guard_in_place(uint8_t* p, int n) {
    if (n >= 8) {
        for (int i = 0; i + 8 < n; i += 8) {
            const uint64_t w = guard_word(load_word(p + i));
            std::memcpy(p + i, &w, sizeof w);
        }
        const uint64_t w = guard_word(load_word(p + n - 8));
        std::memcpy(p + n - 8, &w, sizeof w);
        return;
    }
    for (int i = 0; i < n; ++i) p[i] = is_stream_mark(p[i]) ? UNASSIGNED : p[i];
}

// --- LineBuilder ---------------------------------------------------------

LineBuilder& LineBuilder::wide_decimal(long v, int w) {
    if (w <= 0) return *this;
    if (w > 18) w = 18;
    long limit = 1;
    for (int i = 0; i < w; ++i) limit *= 10;
    if (v < 0) v = 0;
    if (v >= limit) v = limit - 1;
    uint8_t digits[18];
    uint8_t* out = extend(w);  // written in place when the line has room
    if (!out) out = digits;
    for (int i = w - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>('0' + v % 10);
        v /= 10;
    }
    if (out == digits)
        for (int i = 0; i < w; ++i) byte(digits[i]);
    return *this;
}

LineBuilder& LineBuilder::decimal_or_unset(long v, int w, long unset) {
    if (v != unset) return decimal(v, w);
    for (int i = 0; i < w; ++i) byte('?');
    return *this;
}

LineBuilder& LineBuilder::signed_pair(int v) {
    byte(v < 0 ? 0x81 : 0x80);
    const int m = v < 0 ? -v : v;
    return byte(static_cast<uint8_t>((m & 0x7F) | 0x80));
}

LineBuilder& LineBuilder::split_byte(uint8_t b) {
    byte(static_cast<uint8_t>((b >> 4) | 0x80));
    return byte(static_cast<uint8_t>((b & 0x0F) | 0x80));
}

static size_t text_length(std::string_view s) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    size_t n = 0;
    while (s.size() - n >= 8 && !any_byte_below(load_word(p + n), 1)) n += 8;
    while (n < s.size() && s[n] != 0) ++n;
    return n;
}

LineBuilder& LineBuilder::counted_text(std::string_view s, bool upper) {
    const int at = size_;
    byte(0);
    int n = append_chars(s.data(), s.size() < 0x7F ? s.size() : 0x7F, upper);
    // A cut line still says how long the text was.
    if (overflow_) n = static_cast<int>(std::min<size_t>(text_length(s), 0x7F));
    if (at < CAPACITY) buf_[at] = static_cast<uint8_t>(n | 0x80);
    return *this;
}

LineBuilder& LineBuilder::padded_text(std::string_view s, int w, bool upper) {
    if (w <= 0) return *this;
    const int k = append_chars(s.data(), s.size() < static_cast<size_t>(w) ? s.size() : static_cast<size_t>(w), upper);
    for (int i = k; i < w; ++i) byte(' ');
    return *this;
}

// --- LineReader ----------------------------------------------------------

LineReader::LineReader(const uint8_t* data, int size) : data_(data), size_(0) {
    if (!data || size <= 0) return;
    if (size > 48) {
        const void* zero = std::memchr(data, 0, static_cast<size_t>(size));
        size_ = zero ? static_cast<int>(static_cast<const uint8_t*>(zero) - data) : size;
        return;
    }
    while (size_ < size && data[size_] != 0) ++size_;
}

bool LineReader::decimal_value(long& v, int w, bool* is_unset) {
    if (w <= 0 || remaining() < w) return false;
    const uint8_t* p = data_ + pos_;
    pos_ += w;
    if (is_unset && p[0] == '?') {
        *is_unset = true;
        v = 0;
        return true;
    }
    v = 0;
    for (int i = 0; i < w && i < 18 && p[i] >= '0' && p[i] <= '9'; ++i) v = v * 10 + (p[i] - '0');
    return true;
}

bool LineReader::ksu_time_value(long& v, bool* is_unset) {
    if (remaining() < 4) return false;
    const uint8_t* p = data_ + pos_;
    pos_ += 4;
    if (p[0] == '?') {
        *is_unset = true;
        v = 0;
        return true;
    }
    const int start = p[0] > '9' ? 1 : 0;
    v = 0;
    for (int i = start; i < 4 && p[i] >= '0' && p[i] <= '9'; ++i) v = v * 10 + (p[i] - '0');
    if (v > 10 && v % 10 == 0) v -= 10;
    if (v > 100 && (v / 10) % 10 == 0) v -= 100;
    if (v >= 1001 && v <= 1999) v -= 1000;
    return true;
}

// --- RecordWriter --------------------------------------------------------

void RecordWriter::begin_records(BlockSink& sink) {
    sink_ = &sink;
    fill_ = 0;
    last_result_ = RECORD_OK;
    first_failure_ = RECORD_OK;
    total_ = 0;
}

int RecordWriter::flush_block() {
    int r = sink_ ? sink_->write_block(block_) : 0x15;
    r = r == 0 ? RECORD_OK : r;
    // A sink that reports a code of 6 or below for a failure still failed.
    last_result_ = r;
    if (r != RECORD_OK && first_failure_ == RECORD_OK) first_failure_ = r;
    fill_ = 0;
    return r;
}

int RecordWriter::put_bytes_across(const uint8_t* data, int n) {
    while (n > 0) {
        const int k = n < RECORD_BLOCK_SIZE - fill_ ? n : RECORD_BLOCK_SIZE - fill_;
        std::memcpy(block_ + fill_, data, static_cast<size_t>(k));
        fill_ += k;
        total_ += k;
        data += k;
        n -= k;
        if (fill_ == RECORD_BLOCK_SIZE) {
            const int r = flush_block();
            if (r != RECORD_OK) return r;
        }
    }
    return RECORD_OK;
}

int RecordWriter::begin_record(uint8_t record_class, uint8_t type) {
    const uint8_t head[3] = {RECORD_START, record_class, type};
    return put_bytes(head, 3);
}

int RecordWriter::put_line(const uint8_t* payload, int n) {
    const uint8_t mark = LINE_START;
    const int r = put_bytes(&mark, 1);
    if (r != RECORD_OK) return r;
    return put_bytes(payload, n);
}

int RecordWriter::carry_block() {
    const int rest = fill_ - RECORD_BLOCK_SIZE;
    total_ -= rest;
    const int r = flush_block();
    if (r != RECORD_OK) return r;
    copy_bytes(block_, block_ + RECORD_BLOCK_SIZE, rest);
    fill_ = rest;
    total_ += rest;
    return RECORD_OK;
}

int RecordWriter::put_guarded_line(const uint8_t* payload, int n) {
    // A line shorter than a block fits in the buffer at any fill: mark and
    // payload go in one copy, guarded afterwards only when it may hold a 0 or
    // a mark. The part past the block then moves to the front.
    if (n >= 0 && n < RECORD_BLOCK_SIZE) {
        uint8_t* const out = block_ + fill_;
        out[0] = LINE_START;
        if (copy_noting_low(out + 1, payload, n)) guard_in_place(out + 1, n);
        fill_ += n + 1;
        total_ += n + 1;
        return fill_ < RECORD_BLOCK_SIZE ? RECORD_OK : carry_block();
    }
    return put_long_guarded_line(payload, n);
}

int RecordWriter::put_long_guarded_line(const uint8_t* payload, int n) {
    const uint8_t mark = LINE_START;
    int r = put_bytes(&mark, 1);
    // Block by block, straight from the payload into the block buffer.
    while (r == RECORD_OK && n > 0) {
        const int k = n < RECORD_BLOCK_SIZE - fill_ ? n : RECORD_BLOCK_SIZE - fill_;
        if (copy_noting_low(block_ + fill_, payload, k)) guard_in_place(block_ + fill_, k);
        fill_ += k;
        total_ += k;
        payload += k;
        n -= k;
        if (fill_ == RECORD_BLOCK_SIZE) r = flush_block();
    }
    return r;
}

int RecordWriter::end_record() {
    const uint8_t mark = RECORD_END;
    return put_bytes(&mark, 1);
}

int RecordWriter::end_stream() {
    const uint8_t mark = STREAM_END;
    const int r = put_bytes(&mark, 1);
    if (r != RECORD_OK) return r;
    if (fill_ == 0) return last_result_;
    std::memset(block_ + fill_, ' ', static_cast<size_t>(RECORD_BLOCK_SIZE - fill_));
    return flush_block();
}

// --- RecordDecoder -------------------------------------------------------

void RecordDecoder::close_line(const uint8_t* payload, int size) {
    handler_.on_line(record_class_, type_, payload, size, line_index_);
    ++line_index_;
    line_size_ = 0;
    line_zero_ = -1;
}

namespace {
// LINE_START, RECORD_END and STREAM_END end a run of payload bytes.
inline bool ends_payload(uint8_t b) { return b < 8 && ((0xB0u >> b) & 1u) != 0; }

// The first byte from p on that is below 8 (a mark, a 0 or another control
// byte), or end.
inline const uint8_t* next_low_byte(const uint8_t* p, const uint8_t* end) {
    for (; end - p >= 16; p += 16)
        if (const Mask16 low = bytes_below_8(p); low.any()) return p + low.first();
    while (end - p >= 8) {
        const uint64_t low = bytes_below(load_word(p), 8);
        if (low) return p + first_byte_of(low);
        p += 8;
    }
    while (p < end && *p >= 8) ++p;
    return p;
}
}  // namespace

// Lines that start and end within the bytes, one after the other, each
// handed over where it stands, with the record's class, type and line count
// held in registers across the calls. Stops at the first line it cannot
// close so (one running past the bytes, one holding a 0 or another low byte,
// STREAM_END) or after RECORD_END; returns where it stopped.
const uint8_t* RecordDecoder::whole_lines(const uint8_t* p, const uint8_t* end) {
    LineHandler& handler = handler_;
    const uint8_t record_class = record_class_, type = type_;
    int index = line_index_;
    for (;;) {
        const uint8_t* q = next_low_byte(p, end);
        if (q == end || (*q != LINE_START && *q != RECORD_END)) break;
        const long run = q - p;
        handler.on_line(record_class, type, p, static_cast<int>(run < MAX_LINE_BYTES ? run : MAX_LINE_BYTES), index++);
        p = q + 1;
        if (*q == RECORD_END) {
            index = 0;
            state_ = 1;
            break;
        }
    }
    line_index_ = index;
    return p;
}

// Payload bytes are taken a run at a time, between the marks: a line that
// starts and ends within the bytes fed goes to the handler where it stands,
// one that straddles them is gathered in line_. Every other state takes one
// byte. The bytes do what the five states say either way.
bool RecordDecoder::feed(const uint8_t* data, int n) {
    const uint8_t* p = data;
    const uint8_t* const end = data + (n > 0 ? n : 0);
    while (p < end && !ended_) {
        if (state_ == 5 && line_size_ == 0 && line_zero_ < 0) {
            p = whole_lines(p, end);
            if (state_ != 5 || p == end) continue;
        }
        if (state_ == 5) {
            const uint8_t* q = next_low_byte(p, end);
            while (q < end && !ends_payload(*q)) {
                if (*q == 0 && line_zero_ < 0) line_zero_ = line_size_ + static_cast<int>(q - p);
                q = next_low_byte(q + 1, end);
            }
            const long run = q - p;
            if (q < end && line_size_ == 0 && *q != STREAM_END) {
                // The whole line is here.
                long size = run < MAX_LINE_BYTES ? run : MAX_LINE_BYTES;
                if (line_zero_ >= 0 && line_zero_ < size) size = line_zero_;
                close_line(p, static_cast<int>(size));
                p = q + 1;
                if (*q == RECORD_END) {
                    line_index_ = 0;
                    state_ = 1;
                }
                continue;
            }
            const long room = MAX_LINE_BYTES - line_size_;
            const long take = run < room ? run : room;
            if (take > 0) {
                copy_bytes(line_ + line_size_, p, static_cast<int>(take));
                line_size_ += static_cast<int>(take);
            }
            p = q;
            if (p == end) break;
        } else if (state_ == 1) {
            while (p < end && *p != RECORD_START && *p != STREAM_END) ++p;
            if (p == end) break;
        }
        const uint8_t b = *p++;
        if (b == STREAM_END) {
            ended_ = true;
            break;
        }
        switch (state_) {
        case 1:  // b is RECORD_START
            if (first_record_at_ < 0) first_record_at_ = consumed_ + (p - 1 - data);
            line_index_ = 0;
            state_ = 2;
            break;
        case 2:
            record_class_ = b;
            state_ = 3;
            break;
        case 3:
            type_ = b;
            handler_.on_record(record_class_, type_);
            state_ = 4;
            break;
        case 4:
            if (b == LINE_START) {
                line_size_ = 0;
                line_zero_ = -1;
                state_ = 5;
            } else if (b == RECORD_END) {
                line_index_ = 0;
                state_ = 1;
            }
            break;
        default:  // 5: b is LINE_START or RECORD_END
            close_line(line_, line_zero_ >= 0 && line_zero_ < line_size_ ? line_zero_ : line_size_);
            if (b == RECORD_END) {
                line_index_ = 0;
                state_ = 1;
            }
            break;
        }
    }
    consumed_ += end - data;
    return ended_;
}

// The decoder takes any split of the bytes alike, so a source that hands out
// many blocks in place is decoded in one pass, without a copy.
int decode_blocks(BlockSource& source, RecordDecoder& decoder) {
    uint8_t block[RECORD_BLOCK_SIZE];
    for (;;) {
        const uint8_t* data = block;
        const int r = source.next_bytes(data, block);
        if (r < 0) return -r > RECORD_OK ? -r : 0x15;  // a failure is never read as success
        if (r == 0) return READ_SOURCE_END;
        if (decoder.feed(data, r)) return READ_STREAM_END;
    }
}

}  // namespace velda
