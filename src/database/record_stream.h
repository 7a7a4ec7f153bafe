#pragma once
// The database record stream: framing marks, the value forms every table uses,
// the block writer and the five-state decoder.
//
// Writing (one record at a time, through a BlockSink in 128-byte blocks):
//   RecordWriter w;  w.begin_records(sink);
//   w.begin_record('"');  LineBuilder b; b.offset(5); ...; w.put_line(b);  w.end_record();
//   ... w.end_stream();   -> RECORD_OK (6), or the sink's first failure code
//
// Reading: RecordDecoder feeds bytes through the states and hands every line
// to a LineHandler; read_records (record_registry.h) joins it to the decoders.
//
// Lines are built and read with LineBuilder / LineReader: each form has one
// put and one get. A getter returns false, and leaves its target untouched,
// when the line has ended (so a short line leaves the rest of a table as it
// was). A decoder that has taken a line's data whole (r.take_bytes(n)) may
// read them with a LineCursor instead: the same getters, no end checks.
//
// The word and vector helpers below (bytes_below, bytes_below_8, copy_noting_low,
// put_packed_flags, put_slot_chars ...) are the fast paths the writer, the
// decoder and the record files share; a record that builds its line through
// a pointer of its own writes with them what the builder would.
#include <cstddef>
#include <cstdint>
#include <array>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "database/block_io.h"

namespace velda {

inline constexpr uint8_t RECORD_START = 0x03;
inline constexpr uint8_t LINE_START = 0x07;
inline constexpr uint8_t RECORD_END = 0x05;
inline constexpr uint8_t STREAM_END = 0x04;

// Record classes (byte after RECORD_START).
inline constexpr uint8_t CLASS_DATA = '!';
inline constexpr uint8_t CLASS_DATA_ALT = '#';
inline constexpr uint8_t CLASS_REQUEST = ' ';
inline constexpr uint8_t CLASS_CONFIG_REQUEST = '"';
inline constexpr uint8_t CLASS_CONFIG = '$';

// The single byte every "not assigned" value travels as.
inline constexpr uint8_t UNASSIGNED = 0xFF;

// Bytes a payload never holds: a 0 ends the line, the marks frame the stream.
constexpr bool is_stream_mark(uint8_t b) {
    return b == 0 || b == STREAM_END || b == RECORD_END || b == LINE_START;
}

// Writer results: RECORD_OK when the sink took everything, else the first
// failure the sink reported (0x15 / 0x17 on the KSU link, FILE_WRITE_FAILED
// for a file).
inline constexpr int RECORD_OK = 6;

// read_records results: a data block held STREAM_END; the source ended
// without it; any other value is the source's failure code (0x15 / 0x17).
inline constexpr int READ_STREAM_END = 1;
inline constexpr int READ_SOURCE_END = 4;

// Longest line the decoder keeps; longer lines are cut (never overrun).
inline constexpr int MAX_LINE_BYTES = 4608;

// Eight bytes at a time: true when one of them is below n (n <= 128). The
// payload passes (guarding, finding marks, finding a 0) skip a word whole
// when no byte of it can be a 0 or a mark.
inline uint64_t load_word(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
constexpr bool any_byte_below(uint64_t w, uint8_t n) {
    constexpr uint64_t ONES = 0x0101010101010101ull;
    return ((w - ONES * n) & ~w & (ONES * 0x80)) != 0;
}
// The high bit of each byte below n (n <= 128); the lowest one set is exact
// (bits above it may be false), so it names the first such byte.
constexpr uint64_t bytes_below(uint64_t w, uint8_t n) {
    constexpr uint64_t ONES = 0x0101010101010101ull;
    return (w - ONES * n) & ~w & (ONES * 0x80);
}
// Index of the byte a bytes_below mask names first (mask not 0).
inline int first_byte_of(uint64_t mask) { return __builtin_ctzll(mask) >> 3; }

// Sixteen bytes at a time, in the compiler's vectors (SSE2 on x86-64): the
// bytes below 8 (a 0, a mark or another control byte), one bit each. Lines
// are mostly free of them, so the scans and the guard skip sixteen bytes per
// test.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
struct Mask16 {
    unsigned bits;  // bit i: byte i
    bool any() const { return bits != 0; }
    // Index of the first byte marked (any() true).
    int first() const { return __builtin_ctz(bits); }
};
// One bit per byte of a compare's result (each byte 0 or 0xFF).
inline Mask16 mask_of(Bytes16 m) {
#if defined(__SSE2__)
    // One instruction for the sixteen bits, where the words would take
    // two moves out of the vector and a merge.
    return {static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(m)))};
#else
    uint64_t w[2];
    std::memcpy(w, &m, sizeof w);
    unsigned bits = 0;
    for (int i = 0; i < 16; ++i) bits |= static_cast<unsigned>((w[i / 8] >> (8 * (i % 8) + 7)) & 1) << i;
    return {bits};
#endif
}
inline Bytes16 load_16(const uint8_t* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline Mask16 bytes_below_8(const uint8_t* p) { return mask_of(reinterpret_cast<Bytes16>(load_16(p) < 8)); }
// The lower-case ASCII letters of sixteen bytes in upper case. As signed
// bytes, those of 0x80 and above are below "a".
inline Bytes16 upper_16(Bytes16 v) {
    using Signed16 = int8_t __attribute__((vector_size(16)));
    const auto s = reinterpret_cast<Signed16>(v);
    return v ^ (reinterpret_cast<Bytes16>((s >= 'a') & (s <= 'z')) & 0x20);
}
// Lower-case ASCII letters of a word in upper case, every other byte as it was.
constexpr uint64_t upper_word(uint64_t w) {
    constexpr uint64_t ONES = 0x0101010101010101ull, HIGH = ONES * 0x80;
    const uint64_t low7 = w & ~HIGH;
    const uint64_t from_a = low7 + ONES * (0x80 - 'a');
    const uint64_t past_z = low7 + ONES * (0x7F - 'z');
    return w ^ (((from_a & ~past_z & ~w & HIGH)) >> 2);
}

// Lines are short: whole words (the last one overlapping) copy them faster
// than a call to memcpy.
inline void copy_bytes(uint8_t* dst, const uint8_t* src, int n) {
    if (n > 48) {
        std::memcpy(dst, src, static_cast<size_t>(n));
        return;
    }
    if (n >= 8) {
        for (int i = 0; i + 8 < n; i += 8) std::memcpy(dst + i, src + i, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
        return;
    }
    if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
        return;
    }
    for (int i = 0; i < n; ++i) dst[i] = src[i];
}

// dst[i] = src[i] + add (modulo 256), sixteen bytes at a time, then words.
inline void add_to_bytes(uint8_t* dst, const uint8_t* src, int n, uint8_t add) {
    constexpr uint64_t ONES = 0x0101010101010101ull, LOW7 = ONES * 0x7F;
    const uint64_t a = ONES * add;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const Bytes16 v = load_16(src + i) + add;
        std::memcpy(dst + i, &v, sizeof v);
    }
    for (; i + 8 <= n; i += 8) {
        const uint64_t w = load_word(src + i);
        const uint64_t sum = ((w & LOW7) + (a & LOW7)) ^ ((w ^ a) & ~LOW7);
        std::memcpy(dst + i, &sum, sizeof sum);
    }
    for (; i < n; ++i) dst[i] = static_cast<uint8_t>(src[i] + add);
}

// Up to 8 bytes between memory and the low bytes of a word (n fixed per call
// site, so these become one or two moves).
inline uint64_t load_bytes(const uint8_t* p, int n) {
    uint32_t lo, hi;
    if (n >= 4) {
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        return lo | static_cast<uint64_t>(hi) << (8 * (n - 4));
    }
    uint64_t w = 0;
    for (int i = 0; i < n && i < 3; ++i) w |= static_cast<uint64_t>(p[i]) << (8 * i);
    return w;
}
inline void store_bytes(uint8_t* p, uint64_t w, int n) {
    if (n >= 4) {
        const auto lo = static_cast<uint32_t>(w), hi = static_cast<uint32_t>(w >> (8 * (n - 4)));
        std::memcpy(p, &lo, 4);
        std::memcpy(p + n - 4, &hi, 4);
        return;
    }
    for (int i = 0; i < n && i < 3; ++i) p[i] = static_cast<uint8_t>(w >> (8 * i));
}

// The low n bytes of a word set (0 <= n <= 8).
constexpr uint64_t low_bytes(int n) { return n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1; }

// The high bit of each byte of x that is 0, exactly (no false bits).
constexpr uint64_t zero_bytes(uint64_t x) {
    constexpr uint64_t LOW7 = 0x0101010101010101ull * 0x7F;
    return ~(((x & LOW7) + LOW7) | x) & ~LOW7;
}
// n bytes from src to dst as they are, in whole pieces (the last one
// overlapping); true when one of them is below 8, a 0 or a mark maybe, so
// that the copy wants guard_in_place. One test per line, not per piece.
inline bool copy_noting_low(uint8_t* dst, const uint8_t* src, int n) {
    if (n >= 16) {
        unsigned low = 0;
        for (int i = 0; i + 16 < n; i += 16) {
            low |= bytes_below_8(src + i).bits;
            std::memcpy(dst + i, src + i, 16);
        }
        low |= bytes_below_8(src + n - 16).bits;
        std::memcpy(dst + n - 16, src + n - 16, 16);
        return low != 0;
    }
    if (n >= 8) {
        const uint64_t first = load_word(src), last = load_word(src + n - 8);
        std::memcpy(dst, &first, sizeof first);
        std::memcpy(dst + n - 8, &last, sizeof last);
        return (bytes_below(first, 8) | bytes_below(last, 8)) != 0;
    }
    if (n >= 4) {
        uint32_t first, last;
        std::memcpy(&first, src, 4);
        std::memcpy(&last, src + n - 4, 4);
        std::memcpy(dst, &first, 4);
        std::memcpy(dst + n - 4, &last, 4);
        return any_byte_below(first | static_cast<uint64_t>(last) << 32, 8);
    }
    bool low = false;
    for (int i = 0; i < n; ++i) low |= (dst[i] = src[i]) < 8;
    return low;
}
// n bytes guarded where they stand: each 0 or mark made UNASSIGNED (0xFF).
// Rare, and out of line, so that the copy before it needs no registers for it.
void guard_in_place(uint8_t* p, int n);

// Flag forms of up to seven values at a time: bit 6 - k of a flag byte is
// value k of its group.
// The other way: bit 6 - k of b as byte k (0 or 1) of the word.
inline constexpr auto FLAG_BYTES = [] {
    std::array<uint64_t, 128> t{};
    for (int b = 0; b < 128; ++b)
        for (int k = 0; k < 7; ++k) t[static_cast<size_t>(b)] |= static_cast<uint64_t>((b >> (6 - k)) & 1) << (8 * k);
    return t;
}();
constexpr uint64_t ones_of_flag_bits(uint8_t b) { return FLAG_BYTES[b & 0x7F]; }

// Bit k of m as bit 6 - k of the byte (m below 128): the first flag of a
// byte goes in bit 6.
inline constexpr auto FLAG_ORDER = [] {
    std::array<uint8_t, 128> t{};
    for (int m = 0; m < 128; ++m)
        for (int k = 0; k < 7; ++k) t[static_cast<size_t>(m)] |= static_cast<uint8_t>(((m >> k) & 1) << (6 - k));
    return t;
}();
// Up to 64 values as bits, bit i on when value i is exactly 1: sixteen
// values per compare, the rest a word at a time.
inline uint64_t bits_of_ones(const uint8_t* values, int count) {
    constexpr uint64_t ONES = 0x0101010101010101ull;
    constexpr uint64_t GATHER = 0x0102040810204080ull;  // bit 0 of byte k to bit 56 + k
    uint64_t bits = 0;
    int i = 0;
    for (; count - i >= 16; i += 16)
        bits |= static_cast<uint64_t>(mask_of(reinterpret_cast<Bytes16>(load_16(values + i) == 1)).bits) << i;
    for (; i < count; i += 8) {
        // A short last piece: the table's last word shifted down (or, for a
        // table under a word, its bytes); the zeros above it are no 1.
        const int k = count - i < 8 ? count - i : 8;
        const uint64_t w = k == 8       ? load_word(values + i)
                           : count >= 8 ? load_word(values + count - 8) >> (8 * (8 - k))
                                        : load_bytes(values + i, k);
        bits |= (((zero_bytes(w ^ ONES) >> 7) * GATHER) >> 56) << i;
    }
    return bits;
}

// Flags n per byte (1 <= n <= 7, count <= 64) of values that are on when
// exactly 1, into out; the end of what was written.
inline uint8_t* put_packed_flags(uint8_t* out, const uint8_t* values, int count, int n) {
    const uint64_t bits = bits_of_ones(values, count);
    const uint64_t group = (uint64_t{1} << n) - 1;
#pragma GCC unroll 11
    for (int i = 0; i < count; i += n) *out++ = static_cast<uint8_t>(0x80 | FLAG_ORDER[bits >> i & group]);
    return out;
}

// --- value forms, one byte at a time -------------------------------------

constexpr bool is_unassigned(int v) { return v == -1 || v == 255; }
constexpr uint8_t offset_byte(int v) { return static_cast<uint8_t>(v + 32); }
constexpr uint8_t marked_byte(int v) { return static_cast<uint8_t>(v | 0x80); }
constexpr uint8_t digit_byte(int v) { return static_cast<uint8_t>('0' + v); }
// 0xFF for -1 / 255, else the form.
constexpr uint8_t offset_or_none(int v) { return is_unassigned(v) ? UNASSIGNED : offset_byte(v); }
constexpr uint8_t marked_or_none(int v) { return is_unassigned(v) ? UNASSIGNED : marked_byte(v); }
constexpr uint8_t digit_or_none(int v) { return is_unassigned(v) ? UNASSIGNED : digit_byte(v); }
// Bit k (0 = first flag) of a flag byte.
constexpr bool flag_bit(uint8_t b, int k) { return ((b >> (6 - k)) & 1) != 0; }

// --- building one line's payload ----------------------------------------

// What put_slot_chars may write at out (whole words).
template <size_t N>
constexpr int slot_room() { return static_cast<int>((N + 7) / 8 * 8); }
// A slot's characters before its first 0 (all N when it has none) at out,
// optionally in upper case; the number of characters. N known, its words
// load without a loop; the bytes past the text (up to slot_room) are
// written too and count for nothing.
template <size_t N>
int put_slot_chars(uint8_t* out, const std::array<char, N>& slot, bool upper) {
    const auto* p = reinterpret_cast<const uint8_t*>(slot.data());
    // One word of the slot at i: the text's length when it ends in it, else -1.
    auto word = [&](size_t i, uint64_t w) {
        const uint64_t zero = bytes_below(w, 1);
        if (upper) w = upper_word(w);
        std::memcpy(out + i, &w, sizeof w);
        return zero ? static_cast<int>(i) + first_byte_of(zero) : -1;
    };
    size_t i = 0;
    for (; i + 16 <= N; i += 16) {
        Bytes16 v = load_16(p + i);
        const Mask16 zero = mask_of(reinterpret_cast<Bytes16>(v == 0));
        if (upper) v = upper_16(v);
        std::memcpy(out + i, &v, sizeof v);
        if (zero.any()) return static_cast<int>(i) + zero.first();
    }
    for (; i + 8 <= N; i += 8)
        if (const int n = word(i, load_word(p + i)); n >= 0) return n;
    // The tail, its size a constant: zero-filled, so a slot without a 0 ends here.
    if constexpr (N % 8 != 0) {
        if (const int n = word(i, load_bytes(p + i, N % 8)); n >= 0) return n;
    }
    return static_cast<int>(N);
}


class LineBuilder {
public:
    static constexpr int CAPACITY = MAX_LINE_BYTES;

    void clear() { size_ = 0; overflow_ = false; }
    const uint8_t* data() const { return buf_; }
    int size() const { return size_; }
    // True when something did not fit (the line is cut, never overrun).
    bool overflowed() const { return overflow_; }

    // Room for n more bytes, for the caller to fill; null (and nothing
    // added) when they do not all fit.
    uint8_t* extend(int n) {
        if (n < 0 || CAPACITY - size_ < n) return nullptr;
        uint8_t* p = buf_ + size_;
        size_ += n;
        return p;
    }
    // Byte i, already added, replaced (nothing when there is none).
    void set(int i, uint8_t b) {
        if (i >= 0 && i < size_) buf_[i] = b;
    }
    LineBuilder& byte(uint8_t b) {
        if (size_ < CAPACITY)
            buf_[size_++] = b;
        else
            overflow_ = true;
        return *this;
    }
    // n bytes as they are (cut at the capacity).
    LineBuilder& bytes(const uint8_t* p, int n) {
        int k = CAPACITY - size_ < n ? CAPACITY - size_ : n;
        if (k < n) overflow_ = true;
        if (k > 0) {
            copy_bytes(buf_ + size_, p, k);
            size_ += k;
        }
        return *this;
    }
    // Each byte + 32 (the offset form of a run of values).
    LineBuilder& offsets(const uint8_t* values, int n) {
        int k = CAPACITY - size_ < n ? CAPACITY - size_ : n;
        if (k < n) overflow_ = true;
        if (k > 0) {
            add_to_bytes(buf_ + size_, values, k, 32);
            size_ += k;
        }
        return *this;
    }
    LineBuilder& offset(int v) { return byte(offset_byte(v)); }
    LineBuilder& marked(int v) { return byte(marked_byte(v)); }
    LineBuilder& digit(int v) { return byte(digit_byte(v)); }
    LineBuilder& offset_or_none(int v) { return byte(velda::offset_or_none(v)); }
    LineBuilder& marked_or_none(int v) { return byte(velda::marked_or_none(v)); }
    LineBuilder& digit_or_none(int v) { return byte(velda::digit_or_none(v)); }
    LineBuilder& unassigned() { return byte(UNASSIGNED); }
    // Exactly w digits, zero-padded; a value outside 0..10^w-1 is held to that
    // range so a field can never shift the ones after it. The usual widths
    // (up to 4, known where this is inlined) are written in place.
    LineBuilder& decimal(long v, int w) {
        if (w < 1 || w > 4 || CAPACITY - size_ < 4) return wide_decimal(v, w);
        const long limit = w == 1 ? 10 : w == 2 ? 100 : w == 3 ? 1000 : 10000;
        v = v < 0 ? 0 : v >= limit ? limit - 1 : v;
        uint8_t* out = buf_ + size_;
        for (int i = w - 1; i >= 0; --i, v /= 10) out[i] = static_cast<uint8_t>('0' + v % 10);
        size_ += w;
        return *this;
    }
    // w question marks when v == unset, else decimal(v, w).
    LineBuilder& decimal_or_unset(long v, int w, long unset);
    // Up to 7 flags: the first in bit 6; a flag is on when its value is not 0.
    template <class T>
    LineBuilder& flags(const T* values, int count) {
        uint8_t b = 0x80;
        for (int k = 0; k < count && k < 7; ++k)
            if (values[k] != 0) b |= static_cast<uint8_t>(1 << (6 - k));
        return byte(b);
    }
    // Flags n per byte (n = 5 or 6); a flag is on when its value is exactly 1.
    LineBuilder& packed_flags(const uint8_t* values, int count, int n) {
        if (n < 1 || n > 7 || count < 0 || count > 64) return packed_flags<uint8_t>(values, count, n);
        if (uint8_t* out = extend((count + n - 1) / n)) {
            put_packed_flags(out, values, count, n);
            return *this;
        }
        return packed_flags<uint8_t>(values, count, n);
    }
    template <class T>
    LineBuilder& packed_flags(const T* values, int count, int n) {
        for (int i = 0; i < count; i += n) {
            uint8_t b = 0x80;
            for (int k = 0; k < n && i + k < count; ++k)
                if (values[i + k] == 1) b |= static_cast<uint8_t>(1 << (6 - k));
            byte(b);
        }
        return *this;
    }
    // 0x81 for a negative value, 0x80 otherwise, then the magnitude OR 0x80.
    LineBuilder& signed_pair(int v);
    // Two 4-bit values per byte, the even-numbered one in the high nibble.
    // A pair (0, 0), (0, 4), (0, 5) or (0, 7) would be a 0 or a mark and cut
    // the stream; its first value goes as 15 instead, so the second arrives.
    template <class T>
    LineBuilder& nibble_pairs(const T* values, int count) {
        for (int i = 0; i < count; i += 2) {
            const int hi = static_cast<int>(values[i]) & 0x0F;
            const int lo = i + 1 < count ? static_cast<int>(values[i + 1]) & 0x0F : 0;
            const auto pair = static_cast<uint8_t>(hi << 4 | lo);
            byte(is_stream_mark(pair) ? static_cast<uint8_t>(pair | 0xF0) : pair);
        }
        return *this;
    }
    // One memory byte as two marked nibbles, high first.
    LineBuilder& split_byte(uint8_t b);
    // The characters as stored, stopping at a 0; optionally in upper case.
    LineBuilder& text(std::string_view s, bool upper = false) {
        append_chars(s.data(), s.size(), upper);
        return *this;
    }
    // Length OR 0x80, then the characters.
    LineBuilder& counted_text(std::string_view s, bool upper = false);
    // Cut or space-padded to exactly w characters.
    LineBuilder& padded_text(std::string_view s, int w, bool upper = false);
    // The same for a text slot (its characters before the first 0).
    template <size_t N>
    LineBuilder& text(const std::array<char, N>& slot, bool upper = false) {
        append_slot(slot, upper);
        return *this;
    }
    template <size_t N>
    LineBuilder& counted_text(const std::array<char, N>& slot, bool upper = false) {
        if (N >= 0x7F || CAPACITY - size_ < 1 + slot_room<N>())
            return counted_text(std::string_view(slot.data(), N), upper);
        const int at = size_++;
        buf_[at] = static_cast<uint8_t>(append_slot(slot, upper) | 0x80);
        return *this;
    }
    template <size_t N>
    LineBuilder& padded_text(const std::array<char, N>& slot, int w, bool upper = false) {
        if (w <= 0 || w > 64 || CAPACITY - size_ < slot_room<N>() + 64)
            return padded_text(std::string_view(slot.data(), N), w, upper);
        int n = append_slot(slot, upper);
        if (n > w) {
            size_ -= n - w;
            n = w;
        }
        // Whole words of spaces; those past the field count for nothing.
        constexpr uint64_t SPACES = 0x2020202020202020ull;
        for (int i = 0; i < w - n; i += 8) std::memcpy(buf_ + size_ + i, &SPACES, sizeof SPACES);
        size_ += w - n;
        return *this;
    }

private:
    // Up to n characters of s, stopping at a 0; the number appended.
    int append_chars(const char* s, size_t n, bool upper);
    // decimal for any width.
    LineBuilder& wide_decimal(long v, int w);
    // A slot's characters before its first 0 (all N when it has none), as
    // append_chars takes them.
    template <size_t N>
    int append_slot(const std::array<char, N>& slot, bool upper) {
        if (CAPACITY - size_ < slot_room<N>()) return append_chars(slot.data(), N, upper);
        const int n = put_slot_chars(buf_ + size_, slot, upper);
        size_ += n;
        return n;
    }

    uint8_t buf_[CAPACITY];
    int size_ = 0;
    bool overflow_ = false;
};

// Eight characters at a time while the buffer has room for a whole word (a
// text's last few characters are loaded as one word, zero-filled); the bytes
// past a 0 land beyond size_, where they count for nothing.
inline int LineBuilder::append_chars(const char* s, size_t n, bool upper) {
    const int start = size_;
    size_t i = 0;
    while (i < n && CAPACITY - size_ >= 8) {
        const auto* p = reinterpret_cast<const uint8_t*>(s + i);
        uint64_t w = n - i >= 8 ? load_word(p) : load_bytes(p, static_cast<int>(n - i));
        const uint64_t zero = bytes_below(w, 1);
        if (upper) w = upper_word(w);
        std::memcpy(buf_ + size_, &w, sizeof w);
        if (zero) {
            size_ += first_byte_of(zero);
            return size_ - start;
        }
        size_ += 8;
        i += 8;
    }
    for (; i < n && s[i] != 0; ++i) {
        if (size_ >= CAPACITY) {
            overflow_ = true;
            break;
        }
        buf_[size_++] = static_cast<uint8_t>(upper && s[i] >= 'a' && s[i] <= 'z' ? s[i] - 'a' + 'A' : s[i]);
    }
    return size_ - start;
}

// --- reading one line's payload ------------------------------------------

// The value of a byte in each form; 0xFF gives none.
template <class T> constexpr int offset_or(uint8_t b, T none) { return b == UNASSIGNED ? static_cast<int>(none) : b - 32; }
template <class T> constexpr int marked_or(uint8_t b, T none) { return b == UNASSIGNED ? static_cast<int>(none) : b & 0x7F; }

class LineReader {
public:
    // The line ends at size bytes or at the first 0, whichever is first.
    LineReader(const uint8_t* data, int size);
    // A line already cut before its first 0 (as the decoder hands them over).
    struct NoZero {};
    LineReader(const uint8_t* data, int size, NoZero) : data_(data), size_(data && size > 0 ? size : 0) {}
    explicit LineReader(std::string_view s)
        : LineReader(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size())) {}

    int position() const { return pos_; }
    int size() const { return size_; }
    int remaining() const { return size_ - pos_; }
    bool at_end() const { return pos_ >= size_; }
    const uint8_t* data() const { return data_; }
    // The next n bytes, taken whole; null (nothing taken) when fewer are left.
    const uint8_t* take_bytes(int n) {
        if (n < 0 || remaining() < n) return nullptr;
        const uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    // The next byte without taking it; 0 at the end.
    uint8_t peek() const { return at_end() ? 0 : data_[pos_]; }
    void skip(int n) { pos_ = n > remaining() ? size_ : pos_ + (n > 0 ? n : 0); }

    bool byte(uint8_t& out) {
        if (at_end()) return false;
        out = data_[pos_++];
        return true;
    }
    // Up to n offset bytes into values (byte - 32); false when the line ended first
    // (the values before its end are stored).
    bool offsets(uint8_t* values, int n) {
        const int k = remaining() < n ? remaining() : n;
        if (k > 0) {
            add_to_bytes(values, data_ + pos_, k, static_cast<uint8_t>(-32));
            pos_ += k;
        }
        return k == n;
    }
    template <class T> bool offset(T& out) { return take(out, [](uint8_t b) { return b - 32; }); }
    template <class T> bool marked(T& out) { return take(out, [](uint8_t b) { return b & 0x7F; }); }
    template <class T> bool digit(T& out) { return take(out, [](uint8_t b) { return b - 0x30; }); }
    // 0xFF gives none, any other byte the form.
    template <class T> bool offset_or_none(T& out, T none) {
        return take(out, [none](uint8_t b) { return offset_or(b, none); });
    }
    template <class T> bool marked_or_none(T& out, T none) {
        return take(out, [none](uint8_t b) { return marked_or(b, none); });
    }
    template <class T> bool digit_or_none(T& out, T none) {
        return take(out, [none](uint8_t b) { return b == UNASSIGNED ? static_cast<int>(none) : b - 0x30; });
    }
    // w characters read as a decimal number (up to the first non-digit).
    template <class T> bool decimal(T& out, int w) {
        long v;
        if (!decimal_value(v, w, nullptr)) return false;
        out = static_cast<T>(v);
        return true;
    }
    // As decimal; a field starting with "?" gives unset.
    template <class T> bool decimal_or_unset(T& out, int w, T unset) {
        long v;
        bool is_unset = false;
        if (!decimal_value(v, w, &is_unset)) return false;
        out = is_unset ? unset : static_cast<T>(v);
        return true;
    }
    // The 4-character world-time field as the KSU sends it: "?" first gives
    // unset; a first character above "9" is dropped; then the KSU's
    // adjustments (x0 above 10: -10; then tens digit 0 above 100: -100; then
    // 1001..1999: -1000). A customer file's field is a plain decimal_or_unset.
    template <class T> bool ksu_world_time_field(T& out, T unset) {
        long v;
        bool is_unset = false;
        if (!ksu_time_value(v, &is_unset)) return false;
        out = is_unset ? unset : static_cast<T>(v);
        return true;
    }
    // A flag byte into count values (1 on, 0 off).
    template <class T> bool flags(T* out, int count) {
        uint8_t b;
        if (!byte(b)) return false;
        for (int k = 0; k < count && k < 7; ++k) out[k] = static_cast<T>(flag_bit(b, k) ? 1 : 0);
        return true;
    }
    // Flags n per byte; stops (false) at the first byte missing.
    bool packed_flags(uint8_t* out, int count, int n) {
        if (n < 1 || n > 7) return packed_flags<uint8_t>(out, count, n);
        for (int i = 0; i < count; i += n) {
            uint8_t b;
            if (!byte(b)) return false;
            if (count - i >= n) store_bytes(out + i, ones_of_flag_bits(b), n);
            else store_bytes(out + i, ones_of_flag_bits(b), count - i);
        }
        return true;
    }
    template <class T> bool packed_flags(T* out, int count, int n) {
        for (int i = 0; i < count; i += n) {
            uint8_t b;
            if (!byte(b)) return false;
            for (int k = 0; k < n && i + k < count; ++k)
                out[i + k] = static_cast<T>(flag_bit(b, k) ? 1 : 0);
        }
        return true;
    }
    template <class T> bool signed_pair(T& out) {
        if (remaining() < 2) return false;
        const uint8_t sign = data_[pos_], mag = data_[pos_ + 1];
        pos_ += 2;
        const int m = mag & 0x7F;
        out = static_cast<T>((sign & 0x7F) == 1 ? -m : m);
        return true;
    }
    // The 15 in front of a 0, 4, 5 or 7 is the 0 the writer sent that way (a
    // real 15 there makes the same byte and comes back as 0).
    template <class T> bool nibble_pairs(T* out, int count) {
        for (int i = 0; i < count; i += 2) {
            uint8_t b;
            if (!byte(b)) return false;
            const uint8_t lo = b & 0x0F;
            out[i] = static_cast<T>(b >> 4 == 0x0F && is_stream_mark(lo) ? 0 : b >> 4);
            if (i + 1 < count) out[i + 1] = static_cast<T>(lo);
        }
        return true;
    }
    template <class T> bool split_byte(T& out) {
        if (remaining() < 2) return false;
        out = static_cast<T>((data_[pos_] & 0x0F) * 16 + (data_[pos_ + 1] & 0x0F));
        pos_ += 2;
        return true;
    }
    // Texts where they stand in the line, taken; records/slot_io.h stores them
    // into slots, cut to the slot:
    //   text_chars     the rest of the line
    //   counted_chars  length AND 0x7F, then that many characters (cut at the line's end)
    //   padded_chars   w characters, the text ending at the first space; fewer
    //                  than w left: false, nothing taken
    bool text_chars(const uint8_t*& chars, int& n) {
        chars = data_ + pos_;
        n = remaining();
        pos_ = size_;
        return true;
    }
    bool counted_chars(const uint8_t*& chars, int& n) {
        uint8_t len;
        if (!byte(len)) return false;
        n = (len & 0x7F) < remaining() ? len & 0x7F : remaining();
        chars = data_ + pos_;
        pos_ += n;
        return true;
    }
    bool padded_chars(const uint8_t*& chars, int& n, int w) {
        if (w < 0 || remaining() < w) return false;
        chars = data_ + pos_;
        n = 0;
        while (n < w && chars[n] != ' ') ++n;
        pos_ += w;
        return true;
    }

private:
    template <class T, class F> bool take(T& out, F f) {
        if (at_end()) return false;
        out = static_cast<T>(f(data_[pos_++]));
        return true;
    }
    bool decimal_value(long& v, int w, bool* is_unset);
    bool ksu_time_value(long& v, bool* is_unset);

    const uint8_t* data_;
    int size_;
    int pos_ = 0;
};

// Bytes of a line already known to be there (taken whole with
// LineReader::take_bytes), read with LineReader's getters minus the end
// checks: the position stays in a register however the tables are written.
// Every getter returns true.
class LineCursor {
public:
    explicit LineCursor(const uint8_t* p) : p_(p) {}
    bool byte(uint8_t& out) {
        out = *p_++;
        return true;
    }
    template <class T> bool offset_or_none(T& out, T none) {
        out = static_cast<T>(offset_or(*p_++, none));
        return true;
    }
    template <class T> bool marked_or_none(T& out, T none) {
        out = static_cast<T>(marked_or(*p_++, none));
        return true;
    }
    bool offsets(uint8_t* values, int n) {
        add_to_bytes(values, p_, n, static_cast<uint8_t>(-32));
        p_ += n;
        return true;
    }
    // Flags n per byte (1 <= n <= 7).
    bool packed_flags(uint8_t* out, int count, int n) {
#pragma GCC unroll 11
        for (int i = 0; i < count; i += n) store_bytes(out + i, ones_of_flag_bits(*p_++), count - i < n ? count - i : n);
        return true;
    }

private:
    const uint8_t* p_;
};

// --- writing the stream ---------------------------------------------------

class RecordWriter {
public:
    // Selects the sink; the block buffer starts empty.
    void begin_records(BlockSink& sink);
    // Appends bytes; every full block goes to the sink. RECORD_OK, or the
    // sink's failure code (then the rest of these bytes is dropped).
    int put_bytes(const uint8_t* data, int n) {
        // A short piece that fits: copied here, without a call.
        if (n >= 0 && n <= 48 && n < RECORD_BLOCK_SIZE - fill_) {
            copy_bytes(block_ + fill_, data, n);
            fill_ += n;
            total_ += n;
            return RECORD_OK;
        }
        return put_bytes_across(data, n);
    }
    int put_bytes(std::string_view s) {
        return put_bytes(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()));
    }
    // RECORD_START, class "!", type.
    int begin_record(uint8_t type) { return begin_record(CLASS_DATA, type); }
    int begin_record(uint8_t record_class, uint8_t type);
    // LINE_START and the payload.
    int put_line(const uint8_t* payload, int n);
    int put_line(const LineBuilder& b) { return put_line(b.data(), b.size()); }
    // LINE_START and the payload, every byte that would be a 0 or a mark
    // going as 0xFF instead (see records/line_guard.h).
    int put_guarded_line(const uint8_t* payload, int n);
    int put_line(std::string_view s) {
        return put_line(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()));
    }
    int end_record();
    // STREAM_END; a partly filled block is sent whole (filled with spaces).
    // Returns the result of the last sink operation.
    int end_stream();

    // RECORD_OK while every block was taken, else the first failure.
    int first_failure() const { return first_failure_; }
    // Bytes appended since begin_records.
    long bytes_written() const { return total_; }

private:
    int flush_block();
    // After a line that ran past the block: the block sent, the rest moved to
    // the front (dropped when the sink fails).
    [[gnu::noinline]] int carry_block();
    int put_bytes_across(const uint8_t* data, int n);
    int put_long_guarded_line(const uint8_t* payload, int n);

    BlockSink* sink_ = nullptr;
    // The block being filled, then room for the end of a guarded line that
    // runs into the next one.
    uint8_t block_[2 * RECORD_BLOCK_SIZE]{};
    int fill_ = 0;
    int last_result_ = RECORD_OK;
    int first_failure_ = RECORD_OK;
    long total_ = 0;
};

// --- decoding the stream --------------------------------------------------

// Receives every line the decoder closes: the record's class and type, the
// payload (not 0-terminated; `size` bytes, up to the line's first 0, which
// ends it), and the line's index within its record (0 for the first line
// after RECORD_START). The payload lives only for the call.
class LineHandler {
public:
    virtual ~LineHandler() = default;
    virtual void on_line(uint8_t record_class, uint8_t type, const uint8_t* payload, int size,
                         int line_index) = 0;
    // A record's class and type have been read (its lines, if any, follow).
    virtual void on_record(uint8_t record_class, uint8_t type) { (void)record_class, (void)type; }
};

class RecordDecoder {
public:
    explicit RecordDecoder(LineHandler& handler) : handler_(handler) {}
    // Feeds bytes; returns true once STREAM_END has been met (the rest of
    // the bytes, and any line not yet closed, are dropped).
    bool feed(const uint8_t* data, int n);
    bool ended() const { return ended_; }
    int state() const { return state_; }
    // Where the first RECORD_START stood in the bytes fed (-1: none yet).
    long first_record_at() const { return first_record_at_; }

private:
    void close_line(const uint8_t* payload, int size);
    const uint8_t* whole_lines(const uint8_t* p, const uint8_t* end);

    LineHandler& handler_;
    int state_ = 1;
    uint8_t record_class_ = 0;
    uint8_t type_ = 0;
    int line_index_ = 0;
    bool ended_ = false;
    long consumed_ = 0;
    long first_record_at_ = -1;
    int line_size_ = 0;
    // Where the open line's first 0 stands (-1: none yet).
    int line_zero_ = -1;
    uint8_t line_[MAX_LINE_BYTES + 1];
};

// Pulls blocks from the source into the decoder until STREAM_END
// (READ_STREAM_END), the source's end (READ_SOURCE_END) or a failure (the
// source's code, made positive). A short last block is decoded as far as it goes.
int decode_blocks(BlockSource& source, RecordDecoder& decoder);

}  // namespace velda
