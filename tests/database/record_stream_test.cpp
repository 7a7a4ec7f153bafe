// The record stream's framing, value forms, block writer and decoder, against
// bytes worked out by hand; the decoder also against itself, the same bytes
// handed out in place and block by block.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"
#include "database/record_stream.h"
#include "database/records/slot_io.h"

namespace velda {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const LineBuilder& b) { return Bytes(b.data(), b.data() + b.size()); }
Bytes bytes_of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// --- value forms -----------------------------------------------------------

struct FormCase {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, which is why the input
    // arrays below stand at namespace scope.
    void (*build)(LineBuilder&);
    Bytes expected;
};

// Bit 7 is set in the flag byte and the first flag goes to bit 6. These seven give 1010001 below
// it, so 0xD1; the 5 counts as on.
const int FLAGS7[7] = {1, 0, 5, 0, 0, 0, 1};
// Six per byte fill bits 6 to 1 below a set bit 7. The first group 1,0,1,2,1,0 gives 11010100, or
// 0xD4, with the 2 sent as off. The single flag of the last group gives 0xC0.
const int PACKED[13] = {1, 0, 1, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1};  // 2 is "on" only for flag bytes
// An odd count leaves the last low nibble at 0, so the 9 goes as 0x90.
const int NIBBLES[5] = {1, 2, 3, 4, 9};
// Pairs whose byte would be 0 or a mark, and a 15 that shares a byte with one.
const int MARK_NIBBLES[10] = {0, 0, 0, 4, 0, 5, 0, 7, 15, 4};

// The tables keep flags and ring bytes as bytes: these go through the
// word-at-a-time forms.
const uint8_t PACKED_BYTES[20] = {1, 2, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 255};
// Nineteen values make two 8-byte words and a rest of three. 0xDF and 0xE0 stand side by side
// because adding 0x20 gives 0xFF for one and wraps to 0x00 for the other; a carry must not spill
// into the neighbouring byte.
const uint8_t RING_VALUES[19] = {0, 1, 31, 32, 0xDE, 0xDF, 0xE0, 0xE4, 0xFF, 7, 8, 9, 10, 11, 12, 13, 14, 0x7F, 0x80};
// Text fills the whole slot, so the slot's size is the only thing that can stop a reader here.
const TextSlot<13> FULL_SLOT = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm'};  // no 0
// The eight characters fill exactly one 8-byte word, which puts the ending 0 at the start of the
// next.
const TextSlot<17> SLOT_0_AT_8 = {'n', 'u', 'm', 'b', 'e', 'r', '.', '9'};
// Both neighbours of a..z and bytes of 0x80 and above, in the first sixteen
// bytes and after them; the 0 in the third word.
const TextSlot<25> MIXED_SLOT = {'a', '`', '{', '@', '[', 'z', 'A', 'Z', '\x80', '\xE1', '\xFA', 'q',
                                 '0', '9', ' ', 'm', 'b', '`', 'y', '\xC1', 0};

// An offset adds 0x20 to the value, so 191 goes as 0xDF. A marked value has bit 7 set, so 95 also
// goes as 0xDF, and the reader must know which form to expect. A digit adds '0', which turns 12
// into '<'. A signed pair is a sign byte and then the size with bit 7 set: -12 gives 0x81 0x8C. A
// split byte sends each nibble with bit 7 set: 0xA7 gives 0x8A 0x87. Unassigned is 0xFF in the
// one-byte forms.
const FormCase FORM_CASES[] = {
    {"offset", [](LineBuilder& b) { b.offset(0).offset(5).offset(191).offset(222); }, {0x20, 0x25, 0xDF, 0xFE}},
    {"marked", [](LineBuilder& b) { b.marked(0).marked(95).marked(127); }, {0x80, 0xDF, 0xFF}},
    {"digit", [](LineBuilder& b) { b.digit(0).digit(9).digit(12); }, {'0', '9', '<'}},
    {"unassigned in every one-byte form",
     [](LineBuilder& b) { b.offset_or_none(-1).offset_or_none(255).marked_or_none(-1).digit_or_none(255); },
     {0xFF, 0xFF, 0xFF, 0xFF}},
    {"assigned through the _or_none forms",
     [](LineBuilder& b) { b.offset_or_none(0).marked_or_none(3).digit_or_none(7); }, {0x20, 0x83, '7'}},
    {"decimal width 3", [](LineBuilder& b) { b.decimal(7, 3).decimal(999, 3).decimal(0, 3); },
     bytes_of("007999000")},
    {"decimal held to its width", [](LineBuilder& b) { b.decimal(1234, 3).decimal(-5, 2); }, bytes_of("99900")},
    {"unset decimal", [](LineBuilder& b) { b.decimal_or_unset(-1, 4, -1).decimal_or_unset(20, 4, -1); },
     bytes_of("????0020")},
    {"flag byte: first flag in bit 6, any non-zero is on", [](LineBuilder& b) { b.flags(FLAGS7, 7); }, {0xD1}},
    {"flag byte with fewer flags", [](LineBuilder& b) { b.flags(FLAGS7, 2); }, {0xC0}},
    {"packed flags 6 per byte: only 1 is on", [](LineBuilder& b) { b.packed_flags(PACKED, 13, 6); },
     {0xD4, 0xFE, 0xC0}},
    {"packed flags 5 per byte", [](LineBuilder& b) { b.packed_flags(PACKED, 10, 5); }, {0xD4, 0xBC}},
    {"packed flags of table bytes, 6 and 5 per byte, a short last group",
     [](LineBuilder& b) { b.packed_flags(PACKED_BYTES, 20, 6).packed_flags(PACKED_BYTES, 10, 5); },
     {0xD6, 0xBE, 0xC2, 0xC0, 0xD4, 0xDC}},
    {"packed flags of fewer table bytes than a word", [](LineBuilder& b) { b.packed_flags(PACKED_BYTES, 5, 5); },
     {0xD4}},
    {"ring bytes move by 32 modulo 256", [](LineBuilder& b) { b.offsets(RING_VALUES, 19); },
     {0x20, 0x21, 0x3F, 0x40, 0xFE, 0xFF, 0x00, 0x04, 0x1F, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x9F, 0xA0}},
    {"upper case touches only a..z, across words",
     [](LineBuilder& b) { b.text("abcxyz`{@[AZ09 \x80\xE1\xFAqrstuvwz", true); },
     bytes_of("ABCXYZ`{@[AZ09 \x80\xE1\xFAQRSTUVWZ")},
    {"a slot without its 0 is sent whole; one with a 0 after a word stops there",
     [](LineBuilder& b) { b.text(FULL_SLOT, true).text(SLOT_0_AT_8); }, bytes_of("ABCDEFGHIJKLMnumber.9")},
    {"upper case of a slot touches only a..z, in and after its first sixteen bytes",
     [](LineBuilder& b) { b.text(MIXED_SLOT, true).counted_text(MIXED_SLOT); },
     bytes_of("A`{@[ZAZ\x80\xE1\xFAQ09 MB`Y\xC1\x94" "a`{@[zAZ\x80\xE1\xFAq09 mb`y\xC1")},
    {"counted and padded slots",
     [](LineBuilder& b) { b.counted_text(SLOT_0_AT_8, true).padded_text(FULL_SLOT, 10).padded_text(SLOT_0_AT_8, 12); },
     bytes_of("\x88NUMBER.9abcdefghijnumber.9    ")},
    {"signed byte pair", [](LineBuilder& b) { b.signed_pair(-12).signed_pair(0).signed_pair(35); },
     {0x81, 0x8C, 0x80, 0x80, 0x80, 0xA3}},
    {"nibble pairs: even value high, odd count padded", [](LineBuilder& b) { b.nibble_pairs(NIBBLES, 5); },
     {0x12, 0x34, 0x90}},
    {"nibble pairs that would be a 0 or a mark lead with 15", [](LineBuilder& b) { b.nibble_pairs(MARK_NIBBLES, 10); },
     {0xF0, 0xF4, 0xF5, 0xF7, 0xF4}},
    {"a lone 0 is padded into a 15", [](LineBuilder& b) { b.nibble_pairs(MARK_NIBBLES, 1); }, {0xF0}},
    {"split byte", [](LineBuilder& b) { b.split_byte(0x00).split_byte(0xA7).split_byte(0xFF); },
     {0x80, 0x80, 0x8A, 0x87, 0x8F, 0x8F}},
    {"text stops at 0, upper case on request",
     [](LineBuilder& b) { b.text(std::string_view("ab1\0zz", 6)).text("p#x", true); }, bytes_of("ab1P#X")},
    {"counted text", [](LineBuilder& b) { b.counted_text("555").counted_text(""); }, {0x83, '5', '5', '5', 0x80}},
    {"padded text cut and padded", [](LineBuilder& b) { b.padded_text("ab", 4).padded_text("abcdef", 3, true); },
     bytes_of("ab  ABC")},
};

TEST(ValueForms, EncodeAsWorkedOutByHand) {
    for (const FormCase& c : FORM_CASES) {
        // Values are appended to the builder, so each case needs a new one to start from an empty
        // line.
        LineBuilder b;
        c.build(b);
        EXPECT_EQ(bytes_of(b), c.expected) << c.name;
    }
}

// Writes the forms into one line and reads them back in the same order. The line holds no field
// names, so a reader that takes a wrong width misreads the fields after it.
TEST(ValueForms, DecodeWhatEncodeWrote) {
    LineBuilder b;
    b.offset(191).marked(100).digit(9).offset_or_none(-1).marked_or_none(255).digit_or_none(-1);
    b.decimal(42, 3).decimal_or_unset(-1, 4, -1).flags(FLAGS7, 7).packed_flags(PACKED, 13, 6);
    b.signed_pair(-99).nibble_pairs(NIBBLES, 5).split_byte(0xC3).counted_text("12#").padded_text("AB", 4);
    // Plain text has no length or end mark of its own and runs to the end of the line, so it has
    // to be the last field.
    b.text("REST");

    LineReader r(b.data(), b.size());
    int offset = 0, marked = 0, digit = 0, o_none = 0, m_none = 0, d_none = 0, dec = 0, unset = 0;
    // The && operator runs its operands from left to right, which keeps the reads in field order;
    // it also stops at the first field that fails.
    ASSERT_TRUE(r.offset(offset) && r.marked(marked) && r.digit(digit));
    // All three bytes are 0xFF on the line. What an unassigned value becomes is up to the caller,
    // so the same byte reads as -1, 255 and -1.
    ASSERT_TRUE(r.offset_or_none(o_none, -1) && r.marked_or_none(m_none, 255) && r.digit_or_none(d_none, -1));
    ASSERT_TRUE(r.decimal(dec, 3) && r.decimal_or_unset(unset, 4, -1));
    EXPECT_EQ(offset, 191);
    EXPECT_EQ(marked, 100);
    EXPECT_EQ(digit, 9);
    EXPECT_EQ(o_none, -1);
    EXPECT_EQ(m_none, 255);
    EXPECT_EQ(d_none, -1);
    EXPECT_EQ(dec, 42);
    EXPECT_EQ(unset, -1);

    int flags[7] = {}, packed[13] = {}, nibbles[5] = {}, sp = 0, split = 0;
    ASSERT_TRUE(r.flags(flags, 7) && r.packed_flags(packed, 13, 6));
    // Flags come back as 0 or 1, so the 5 that was written returns as 1.
    const int flags_back[7] = {1, 0, 1, 0, 0, 0, 1};
    // The packed form treats the 2 as off, so it returns as 0 and the round trip is not exact for
    // such a value.
    const int packed_back[13] = {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(std::equal(flags, flags + 7, flags_back));
    EXPECT_TRUE(std::equal(packed, packed + 13, packed_back));
    ASSERT_TRUE(r.signed_pair(sp) && r.nibble_pairs(nibbles, 5) && r.split_byte(split));
    EXPECT_EQ(sp, -99);
    EXPECT_TRUE(std::equal(nibbles, nibbles + 5, NIBBLES));
    EXPECT_EQ(split, 0xC3);

    // Eight bytes leave room for seven characters and the ending 0. The padded field "AB  " comes
    // back without its spaces.
    TextSlot<8> counted, padded, rest;
    ASSERT_TRUE(get_counted_slot(r, counted) && get_padded_slot(r, padded, 4) && get_text_slot(r, rest));
    EXPECT_STREQ(counted.data(), "12#");
    EXPECT_STREQ(padded.data(), "AB");
    EXPECT_STREQ(rest.data(), "REST");
    EXPECT_TRUE(r.at_end());
}

// A high nibble of 15 is read as 0 only where the real byte would have been 0 or a mark. 0xF4
// gives 0 and 4, but 0xF1 stays 15 and 1, and 0xFF stays 15 and 15. A genuine 15 in front of a 4
// is also sent as 0xF4 and so returns as 0.
TEST(ValueForms, NibblePairsLedBy15AreReadAsTheZeroTheyStandFor) {
    const Bytes line = {0xF0, 0xF4, 0xF5, 0xF7, 0xF4, 0xF1, 0xFF, 0x03};
    LineReader r(line.data(), static_cast<int>(line.size()));
    int out[16] = {};
    ASSERT_TRUE(r.nibble_pairs(out, 16));
    const int expected[16] = {0, 0, 0, 4, 0, 5, 0, 7, 0, 4, 15, 1, 15, 15, 0, 3};
    EXPECT_TRUE(std::equal(out, out + 16, expected));
}

TEST(ValueForms, ShortLineLeavesTheRestUnchanged) {
    // The literal is split because a \x escape takes in every hex digit that follows; "\x8512"
    // would be read as one oversized character.
    LineReader r(std::string_view("0\x85" "12"));
    int digit = -5, marked = -5, dec = -5, after = -5;
    EXPECT_TRUE(r.digit(digit));
    EXPECT_TRUE(r.marked(marked));
    EXPECT_FALSE(r.decimal(dec, 3)) << "two characters left for a width-3 field";
    EXPECT_EQ(dec, -5);
    EXPECT_EQ(r.remaining(), 2) << "a refused field does not consume";
    // The refused decimal left both characters in place, so this one-byte read still finds the
    // '1'.
    EXPECT_TRUE(r.offset(after));
}

// The reader cuts the line at the first 0 when it is made: three bytes are passed in, but the size
// is 1. The first read gives 0x25 - 0x20 = 5, and the second fails and leaves its target at 99.
TEST(ValueForms, LineEndsAtZeroByte) {
    const uint8_t line[] = {0x25, 0x00, 0x26};
    LineReader r(line, 3);
    int a = 0, b = 99;
    EXPECT_EQ(r.size(), 1);
    EXPECT_TRUE(r.offset(a));
    EXPECT_FALSE(r.offset(b));
    EXPECT_EQ(b, 99);
}

TEST(ValueForms, TextsNeverOverrunTheirTarget) {
    // The first field is eight characters wide, then 0x8F announces a text of 15 characters where
    // only two are left.
    LineReader r(std::string_view("ABCDEFGH\x8F" "12"));
    TextSlot<4> small;
    // All eight characters are consumed although the slot has room for three and the ending 0.
    // Without that the next read would begin at 'D' and not at the length byte.
    EXPECT_TRUE(get_padded_slot(r, small, 8));
    EXPECT_STREQ(small.data(), "ABC");
    TextSlot<16> counted;
    EXPECT_TRUE(get_counted_slot(r, counted)) << "a length past the line's end is cut to it";
    EXPECT_STREQ(counted.data(), "12");
    EXPECT_TRUE(r.at_end());
}

// World-time fields: the plain decimal of a customer file, and the KSU's form
// with its adjustments.
TEST(ValueForms, WorldTimeFieldsFromFileAndFromKsu) {
    // Both readers get the same four characters and may disagree: "0020" is 20 from a file and 10
    // from the KSU, while "0015" is 15 from either. A caller therefore has to know where the field
    // came from. A leading '?' makes the whole field unset, whatever follows it.
    struct Case {
        const char* field;
        int from_file;
        int from_ksu;
    } cases[] = {
        {"0020", 20, 10}, {"0380", 380, 370}, {"2010", 2010, 900}, {"????", -1, -1}, {"?123", -1, -1},
        {"0015", 15, 15}, {"0010", 10, 10},   {"1500", 1500, 490}, {":123", 0, 123}, {"0000", 0, 0},
    };
    for (const Case& c : cases) {
        // The start value -7 occurs nowhere among the expected results, so a reader that reports
        // success without storing anything is caught.
        int file = -7, ksu = -7;
        LineReader a{std::string_view(c.field)}, b{std::string_view(c.field)};
        ASSERT_TRUE(a.decimal_or_unset(file, 4, -1));
        ASSERT_TRUE(b.ksu_world_time_field(ksu, -1));
        EXPECT_EQ(file, c.from_file) << c.field;
        EXPECT_EQ(ksu, c.from_ksu) << c.field;
    }
}

// --- block writer ----------------------------------------------------------

TEST(RecordWriter, RecordFramingAndFillAfterStreamEnd) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    EXPECT_EQ(w.begin_record('"'), RECORD_OK);
    // 0xFF may stand in a line as it is, since it is not one of the stream's marks.
    EXPECT_EQ(w.put_line(std::string_view("\x25\xFF")), RECORD_OK);
    EXPECT_EQ(w.end_record(), RECORD_OK);
    EXPECT_EQ(sink.blocks, 0) << "nothing leaves before a block is full";
    EXPECT_EQ(w.end_stream(), RECORD_OK);
    ASSERT_EQ(sink.bytes.size(), 128u);
    // The record start, class and type come first, then 0x07 and the two payload bytes, then 0x05
    // for the record's end and 0x04 for the stream's.
    const Bytes head = {0x03, '!', '"', 0x07, 0x25, 0xFF, 0x05, 0x04};
    EXPECT_EQ(Bytes(sink.bytes.begin(), sink.bytes.begin() + 8), head);
    // The rest of the block is filled with spaces, because the sink takes nothing smaller than 128
    // bytes.
    for (size_t i = 8; i < 128; ++i) ASSERT_EQ(sink.bytes[i], ' ');
}

// The boundary case for the fill: the end mark takes byte 127 and completes the block, so a block
// of nothing but spaces must not follow. The record is left open because its end mark would be one
// byte too many.
TEST(RecordWriter, StreamEndAsTheLastByteOfABlockSendsNoFurtherBlock) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    w.begin_record(' ');
    w.put_line(Bytes(123, '5').data(), 123);  // 3 + 1 + 123 = 127 bytes
    EXPECT_EQ(w.end_stream(), RECORD_OK);
    EXPECT_EQ(sink.blocks, 1);
    EXPECT_EQ(sink.bytes[127], STREAM_END);
}

TEST(RecordWriter, LineStraddlesBlocksAndEveryBlockIsWhole) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    w.begin_record('%');
    LineBuilder b;
    // The remainder keeps the values from 0 to 99, so the bytes run from 0x20 to 0x83 and contain
    // no mark.
    for (int i = 0; i < 300; ++i) b.offset(i % 100);
    w.put_line(b);
    w.end_record();
    w.end_stream();
    EXPECT_EQ(sink.blocks, 3);
    EXPECT_EQ(sink.bytes.size(), 384u);
    // The count is 306 and leaves out the 78 spaces that fill the third block up to 384.
    EXPECT_EQ(w.bytes_written(), 3 + 1 + 300 + 1 + 1);
    // Four bytes come before the payload, so byte 128 of the stream is payload byte 124, and 124 %
    // 100 is 24.
    EXPECT_EQ(sink.bytes[128], offset_byte(24)) << "the line goes on in the next block";
}

// Every byte value at every place of a word, in lines of every length up to
// three words and at every block offset, and in lines that run into the next
// blocks: exactly the 0 and the marks go as 0xFF.
TEST(RecordWriter, GuardedLineReplacesExactlyTheZeroAndTheMarks) {
    std::vector<int> lengths;
    // Lengths 1 to 24 give every possible remainder after zero, one and two 8-byte words. The
    // longer ones sit around the block size or run over several blocks.
    for (int len = 1; len <= 24; ++len) lengths.push_back(len);
    for (int len : {40, 127, 128, 129, 200, 300}) lengths.push_back(len);
    for (int len : lengths)
        for (int v = 0; v < 256; ++v) {
            uint8_t payload[300];
            // Every third byte is the value under test, and its neighbours depend on both value
            // and place. A replacement that spills over into the next byte is seen that way.
            for (int i = 0; i < len; ++i) payload[i] = static_cast<uint8_t>(i % 3 == 0 ? v : (v * 7 + i) & 0xFF);
            MemoryBlockSink sink;
            RecordWriter w;
            w.begin_records(sink);
            const uint8_t pad[120] = {};
            // Shifts where the line starts, by 0 to 119 bytes. The padding is zeros sent through
            // put_bytes, which passes them on without guarding.
            ASSERT_EQ(w.put_bytes(pad, (len * 5 + v) % 120), RECORD_OK);
            // The added 1 steps over the line mark, so at is the place of the first payload byte
            // in the stream.
            const long at = w.bytes_written() + 1;
            ASSERT_EQ(w.put_guarded_line(payload, len), RECORD_OK);
            // The last part of the line may still be waiting in the writer, and ending the stream
            // hands it to the sink before the bytes are compared.
            w.end_stream();
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(sink.bytes[static_cast<size_t>(at + i)], is_stream_mark(payload[i]) ? UNASSIGNED : payload[i])
                    << "length " << len << " value " << v << " byte " << i;
        }
}

// The 300 bytes make two full blocks and a rest of 44. The sink accepts block 0 and refuses block
// 1; the 44 bytes are dropped and not kept for later, so the count stops at 256.
TEST(RecordWriter, SinkFailureDropsTheRestOfTheStringAndIsKept) {
    MemoryBlockSink sink;
    sink.fail_from = 1;
    sink.fail_code = 0x15;
    RecordWriter w;
    w.begin_records(sink);
    const Bytes data(300, 'x');
    EXPECT_EQ(w.put_bytes(data.data(), 300), 0x15);
    EXPECT_EQ(sink.blocks, 2) << "the failing block was offered once, the rest dropped";
    EXPECT_EQ(w.bytes_written(), 256);
    EXPECT_EQ(w.put_bytes("abc"), RECORD_OK) << "writers go on after a failure";
    EXPECT_EQ(w.first_failure(), 0x15);
    // The "abc" was only buffered. Ending the stream offers it as a third block, which this sink
    // refuses as well.
    EXPECT_EQ(w.end_stream(), 0x15) << "the last sink operation failed too";
    EXPECT_EQ(w.first_failure(), 0x15);
}

// A guarded line does what its mark and its guarded bytes put one after the
// other do, whichever block the sink fails (the blocks after it taken again):
// the same blocks offered, the same results, the same count of bytes.
class OneFailureSink final : public BlockSink {
public:
    explicit OneFailureSink(int failing) : failing_(failing) {}
    std::vector<Bytes> offered;
    // The block is recorded before the result is chosen, so a refused block is also in the list.
    // The first block has number 0, and a failing number of -1 matches none.
    int write_block(const uint8_t* block) override {
        offered.emplace_back(block, block + RECORD_BLOCK_SIZE);
        return static_cast<int>(offered.size()) - 1 == failing_ ? 0x17 : 0;
    }

private:
    int failing_;
};

// Runs two writers side by side, one using the guarded line and one using separate puts of the
// same bytes, and compares results, counts and offered blocks. The separate puts define the right
// behaviour, so no expected bytes are written out here.
TEST(RecordWriter, GuardedLineFailsAsItsBytesPutOneAfterTheOther) {
    for (int len : {0, 1, 30, 127, 128, 200, 255, 300, 700})
        for (int pad : {0, 1, 60, 97, 126, 127})
            for (int failing = -1; failing < 8; ++failing) {
                Bytes payload(static_cast<size_t>(len));
                // Every ninth byte is 7, the line mark, so the guarding has work to do in each
                // line that is not empty.
                for (int i = 0; i < len; ++i) payload[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 9 == 0 ? 7 : 'A' + i % 26);
                Bytes guarded = payload;
                for (uint8_t& b : guarded) b = is_stream_mark(b) ? UNASSIGNED : b;
                const Bytes head(static_cast<size_t>(pad), 'p');
                OneFailureSink got_sink(failing), want_sink(failing);
                RecordWriter got, want;
                got.begin_records(got_sink);
                want.begin_records(want_sink);
                got.put_bytes(head.data(), pad);
                want.put_bytes(head.data(), pad);
                const int r = got.put_guarded_line(payload.data(), len);
                const uint8_t mark = LINE_START;
                int expected = want.put_bytes(&mark, 1);
                // The payload follows only if the mark went through. After 127 bytes of padding
                // the mark completes block 0; if that block is refused, the result is 0x17 and
                // none of the payload is put.
                if (expected == RECORD_OK) expected = want.put_bytes(guarded.data(), len);
                const std::string where = "length " + std::to_string(len) + " after " + std::to_string(pad) +
                                          " failing block " + std::to_string(failing);
                EXPECT_EQ(r, expected) << where;
                EXPECT_EQ(got.bytes_written(), want.bytes_written()) << where;
                EXPECT_EQ(got.first_failure(), want.first_failure()) << where;
                // What follows lands where it would have.
                EXPECT_EQ(got.put_bytes("after"), want.put_bytes("after")) << where;
                EXPECT_EQ(got.end_stream(), want.end_stream()) << where;
                // Comparing the offered blocks byte for byte also covers where the bytes after the
                // failure ended up.
                EXPECT_EQ(got_sink.offered, want_sink.offered) << where;
            }
}

// --- decoder ---------------------------------------------------------------

struct SeenLine {
    uint8_t cls;
    uint8_t type;
    std::string payload;
    int index;
    // The default comparison includes the index, so lines that arrive with the right text but the
    // wrong number count as different.
    bool operator==(const SeenLine&) const = default;
};

class Recorder final : public LineHandler {
public:
    std::vector<SeenLine> lines;
    void on_line(uint8_t c, uint8_t t, const uint8_t* p, int n, int i) override {
        // The payload comes as a pointer and a length with no ending 0 to rely on, and it is
        // copied so that the list does not depend on the decoder's buffers.
        lines.push_back({c, t, std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)), i});
    }
};

// The bytes through read_block only, as a file or the link hands them out:
// the decoder gets 128 at a time and gathers the lines that straddle them.
class BlockByBlockSource final : public BlockSource {
public:
    explicit BlockByBlockSource(const Bytes& b) : memory(b) {}
    int read_block(uint8_t* block) override { return memory.read_block(block); }
    // Kept as a public member so that a test can set fail_after on it directly.
    MemoryBlockSource memory;
};

struct Decoded {
    std::vector<SeenLine> lines;
    int result;
    long first_record_at;
};

// Runs one source through a new decoder and keeps the three things that can be compared: the
// lines, the result, and where the first record stood. The position is asked for after decoding,
// when it is known.
Decoded decode_from(BlockSource& src) {
    Recorder rec;
    RecordDecoder d(rec);
    const int r = decode_blocks(src, d);
    return {rec.lines, r, d.first_record_at()};
}

std::vector<SeenLine> decode_in_blocks(const Bytes& stream, int* result = nullptr) {
    BlockByBlockSource src(stream);
    const Decoded d = decode_from(src);
    // The result is optional, and callers that care only about the lines pass nothing.
    if (result) *result = d.result;
    return d.lines;
}

TEST(RecordDecoder, StatesAndLineIndices) {
    // Literals are split after \x07 where a digit follows, as the digit would otherwise become
    // part of the escape.
    const std::string s = std::string("junk\x03!.\x07" "12\x07" "345\x05") + "\x07zz\x03!/\x05\x03$ \x07L1\x07L2\x05\x04";
    int r = 0;
    const auto lines = decode_in_blocks(Bytes(s.begin(), s.end()), &r);
    EXPECT_EQ(r, READ_STREAM_END);
    // The index counts lines within their record and starts again at 0 for the '$' record.
    const std::vector<SeenLine> expected = {
        {'!', '.', "12", 0}, {'!', '.', "345", 1}, {'$', ' ', "L1", 0}, {'$', ' ', "L2", 1}};
    EXPECT_EQ(lines, expected) << "bytes between records, and the empty record, dispatch nothing";
}

// The first line ends at byte 123 and the second line's mark is byte 124, so its payload starts at
// 125. Three of its 20 characters lie in block 1 and 17 in block 2, and the decoder has to join
// them.
TEST(RecordDecoder, ALineAcrossABlockBoundaryDecodesAsInOneBlock) {
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    w.begin_record('6');
    w.put_line(std::string(120, 'A'));
    w.put_line(std::string(20, 'B'));  // starts at 125, ends in block 2
    w.end_record();
    w.end_stream();
    ASSERT_EQ(sink.blocks, 2);
    const auto lines = decode_in_blocks(sink.bytes);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].payload, std::string(20, 'B'));
    EXPECT_EQ(lines[1].index, 1);
}

// The stream ends while the line "00" is still open, so that line is dropped. A complete record
// follows in the same block and another in the next, and neither may be read.
TEST(RecordDecoder, StreamEndDropsAnOpenLineAndEndsReading) {
    Bytes s = {0x03, '!', '<', 0x07, '0', '0', 0x04, 0x03, '!', ' ', 0x07, '1', 0x05};
    // Filling up to exactly 128 bytes makes the second record begin in a block of its own.
    s.resize(128, ' ');
    Bytes second = {0x03, '!', '!', 0x07, 'x', 0x05, 0x04};
    s.insert(s.end(), second.begin(), second.end());
    Recorder rec;
    RecordDecoder d(rec);
    MemoryBlockSource src(s);
    EXPECT_EQ(decode_blocks(src, d), READ_STREAM_END);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(src.reads, 1) << "no block is pulled after STREAM_END";
}

// The bytes stop in the middle of the second record. Its line 'x' was not closed and is not
// delivered, while the finished line "12" is.
TEST(RecordDecoder, SourceEndAndFailureResults) {
    const Bytes s = {0x03, '!', ' ', 0x07, '1', '2', 0x05, 0x03, '!', '!', 0x07, 'x'};
    int r = 0;
    auto lines = decode_in_blocks(s, &r);
    EXPECT_EQ(r, READ_SOURCE_END) << "a file without STREAM_END is read as far as it goes";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].payload, "12");

    Bytes big(300, ' ');
    Recorder rec;
    RecordDecoder d(rec);
    MemoryBlockSource src(big);
    // One block is delivered and the next read fails. The source's own code must come back, so
    // that a failed read is not mistaken for the end of the data.
    src.fail_after = 1;
    src.fail_code = 0x17;
    EXPECT_EQ(decode_blocks(src, d), 0x17);
}

TEST(RecordDecoder, AZeroEndsItsLineInOneBlockAndAcrossTwo) {
    // One line lies inside the first block, the next straddles into the second.
    Bytes s = {0x03, '!', '6', 0x07, 'A', 'B', 0, 'C', 0x07};
    // Nine bytes are there already, so this adds 111 'x'. The 'y' and its 0 land at 120 and 121,
    // and the 'z' bytes run on to 129, past the block's end at 127. The 'C' and the 'z' bytes lie
    // behind a 0 and are left out.
    s.resize(120, 'x');
    s.insert(s.end(), {'y', 0, 'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z', 0x05, 0x04});
    const auto lines = decode_in_blocks(s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].payload, "AB");
    EXPECT_EQ(lines[1].payload, std::string(111, 'x') + "y");
}

TEST(RecordDecoder, OverlongLineIsCutNeverOverrun) {
    Bytes s = {0x03, '!', '%', 0x07};
    s.insert(s.end(), MAX_LINE_BYTES + 500, 'Q');
    s.push_back(0x05);
    s.push_back(0x04);
    const auto lines = decode_in_blocks(s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].payload.size(), static_cast<size_t>(MAX_LINE_BYTES));
    EXPECT_GE(MAX_LINE_BYTES, 4095);
}

// A memory source hands its blocks to the decoder in place, many at once; the
// lines, the result and where the first record stood must be what the same
// bytes give 128 at a time, failures after a number of blocks included.
TEST(RecordDecoder, InPlaceAndBlockByBlockDecodeAlike) {
    // The fixed seed gives the same streams on every run with the same standard library, so the
    // stream number in a failure message is enough to find it again.
    std::mt19937 gen(11);
    auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    static constexpr uint8_t MARKS[] = {0x00, 0x03, 0x04, 0x05, 0x07, 0x01, 0xFF};
    for (int k = 0; k < 400; ++k) {
        // Runs of payload between marks, now and then one long enough to be cut.
        Bytes s;
        // Every fiftieth stream is more than twice the longest line, which makes lines that must
        // be cut likely. The others stay at about 2000 bytes, so the test remains quick.
        const int size = k % 50 == 0 ? MAX_LINE_BYTES * 2 + pick(0, 300) : pick(0, 2000);
        while (static_cast<int>(s.size()) < size) {
            if (pick(0, 3) == 0) s.push_back(MARKS[pick(0, sizeof MARKS - 1)]);
            const int run = k % 50 == 0 ? pick(0, MAX_LINE_BYTES + 10) : pick(0, 140);
            // Values from 8 up contain none of the stream's marks, so marks come only from the
            // line above that picks them.
            for (int i = 0; i < run; ++i) s.push_back(static_cast<uint8_t>(pick(8, 255)));
        }
        // Rounds up so that a last partial block counts: 129 bytes make two blocks.
        const int blocks = static_cast<int>((s.size() + RECORD_BLOCK_SIZE - 1) / RECORD_BLOCK_SIZE);
        // Each stream runs twice, once without a failure and once failing after a random number of
        // blocks, from none to the whole stream.
        for (const int fail_after : {-1, pick(0, blocks)}) {
            MemoryBlockSource in_place(s);
            BlockByBlockSource by_block(s);
            in_place.fail_after = by_block.memory.fail_after = fail_after;
            const Decoded a = decode_from(in_place), b = decode_from(by_block);
            EXPECT_EQ(a.lines, b.lines) << "stream " << k << ", failing after " << fail_after;
            EXPECT_EQ(a.result, b.result) << "stream " << k << ", failing after " << fail_after;
            // The position is compared separately, because two decoders could agree on every line
            // and still disagree on where the records began.
            EXPECT_EQ(a.first_record_at, b.first_record_at) << "stream " << k;
        }
    }
}

// --- dispatch by class and type ----------------------------------------------

std::vector<std::string> g_seen;

// Records a call as decoder name, line index and text in one string: the second line "0" of a T2
// record becomes "T2.1:0".
void note(const char* who, LineReader& line, int index) {
    g_seen.push_back(std::string(who) + std::to_string(index) + ":" +
                     std::string(reinterpret_cast<const char*>(line.data()), static_cast<size_t>(line.size())));
}

// A registry with decoders only, hence the null writers. The entries cover each kind of condition:
// none, nation and level. The two configuration decoders are set by line position, counted from 1.
RecordRegistry test_registry() {
    RecordRegistry reg;
    reg.set('.', {nullptr, [](RecordContext&, LineReader& l, int i) { note("T1.", l, i); }, ANY_CONFIG});
    reg.set('/', {nullptr, [](RecordContext&, LineReader& l, int i) { note("T2.", l, i); }, ANY_CONFIG});
    reg.set('>', {nullptr, [](RecordContext&, LineReader& l, int i) { note("KOR.", l, i); }, KOREA_ONLY});
    reg.set(0x60, {nullptr, [](RecordContext&, LineReader& l, int i) { note("NAME.", l, i); }, LEVEL_2_UP});
    reg.set('a', {nullptr, [](RecordContext&, LineReader& l, int i) { note("DIG.", l, i); }, LEVEL_2_UP});
    reg.set_config_decoder(1, [](RecordContext&, LineReader& l, int i) { note("CFG1.", l, i); });
    reg.set_config_decoder(2, [](RecordContext&, LineReader& l, int i) { note("CFG2.", l, i); });
    return reg;
}

std::vector<std::string> dispatch(std::string_view stream, int nation, int level) {
    CustomerDatabase db;
    SystemConfig cfg;
    cfg.nation_code = nation;
    cfg.ksu_version_level = level;
    RecordContext ctx(db, cfg);
    // The list is shared by all calls, so it is emptied first. Tests that call dispatch twice in
    // one comparison depend on this and on getting a copy back.
    g_seen.clear();
    const RecordRegistry reg = test_registry();
    const Bytes b(stream.begin(), stream.end());
    MemoryBlockSource src(b);
    read_records(src, ctx, reg);
    return g_seen;
}

// The '.' record has no lines, so its decoder is not called at all. The next record must start
// clean, with its own type and with index 0.
TEST(RecordDispatch, EmptyTableFollowedByAFullOne) {
    const auto seen = dispatch("\x03!.\x05\x03!/\x07" "911\x07" "0\x05\x04", 1, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"T2.0:911", "T2.1:0"}));
}

TEST(RecordDispatch, ClassHashIsClassBang) {
    EXPECT_EQ(dispatch("\x03#.\x07" "55\x05\x04", 1, 2), dispatch("\x03!.\x07" "55\x05\x04", 1, 2));
    // The comparison above would also hold if both classes were ignored, so the actual result is
    // pinned here.
    EXPECT_EQ(dispatch("\x03#.\x07" "55\x05\x04", 1, 2), (std::vector<std::string>{"T1.0:55"}));
}

TEST(RecordDispatch, ConditionsByLevelAndNation) {
    // The 'D' stands in a literal of its own because it is a hex digit and would be taken into
    // \x07. The 'N', 'K' and 'T' are not and can follow directly.
    const std::string s = "\x03!\x60\x07N\x05\x03!a\x07" "D\x05\x03!>\x07K\x05\x03!.\x07T\x05\x04";
    // The same stream is read under five settings. NAME and DIG need level 2, KOR needs nation 8
    // and T1 has no condition, so nation 8 at level 1 gives KOR and T1. Calls come in stream
    // order, not in the order of registration.
    struct Case {
        int nation, level;
        std::vector<std::string> seen;
    } cases[] = {
        {1, 0, {"T1.0:T"}},
        {1, 1, {"T1.0:T"}},
        {1, 2, {"NAME.0:N", "DIG.0:D", "T1.0:T"}},
        {8, 3, {"NAME.0:N", "DIG.0:D", "KOR.0:K", "T1.0:T"}},
        {8, 1, {"KOR.0:K", "T1.0:T"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dispatch(s, c.nation, c.level), c.seen) << "nation " << c.nation << " level " << c.level;
}

TEST(RecordDispatch, ConfigurationLinesByPositionOtherClassesIgnored) {
    const auto seen = dispatch("\x03$ \x07one\x07two\x07three\x05\x03 .\x07no\x05\x03!Z\x07no\x05\x03!.\x07yes\x05\x04", 1, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"CFG1.0:one", "CFG2.1:two", "T1.0:yes"}));
}

// A refused type leaves no entry, so find returns null for it. Configuration positions start at 1,
// which is why 0 is refused like 9.
TEST(RecordRegistry, RefusesTypesOutsideTheCatalogue) {
    RecordRegistry reg;
    EXPECT_FALSE(reg.set(0x1F, {}));
    EXPECT_FALSE(reg.set('L', {}));
    EXPECT_FALSE(reg.set('b', {}));
    EXPECT_TRUE(reg.set('K', {}));
    EXPECT_EQ(reg.find('L'), nullptr);
    EXPECT_FALSE(reg.set_config_decoder(0, nullptr));
    EXPECT_FALSE(reg.set_config_decoder(9, nullptr));
}

TEST(RecordRegistry, WriteRecordHonoursConditions) {
    RecordRegistry reg;
    reg.set('>', {[](RecordWriter& w, const RecordContext&, int) {
                      w.begin_record('>');
                      w.end_record();
                  },
                  nullptr, KOREA_ONLY});
    reg.set('&', {[](RecordWriter& w, const RecordContext&, int arg) {
                      w.begin_record('&');
                      w.put_line(arg == WITH_TEXTS ? "T" : "S");
                      w.end_record();
                  },
                  nullptr, ANY_CONFIG});
    CustomerDatabase db;
    SystemConfig cfg;
    // The context is made once, before the nation is set. The two calls for '>' below give
    // different results, so a later change to cfg has to be visible through it.
    RecordContext ctx(db, cfg);
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    cfg.nation_code = 1;
    // The result tells whether a record was written: 0 when the condition does not hold or there
    // is no writer, 1 when it was.
    EXPECT_EQ(write_record(w, ctx, '>', 0, reg), 0);
    cfg.nation_code = 8;
    EXPECT_EQ(write_record(w, ctx, '>', 0, reg), 1);
    EXPECT_EQ(write_record(w, ctx, '!', 0, reg), 0) << "no writer";
    // The same record type is written twice with different arguments, and the 'T' and 'S' lines
    // show that each step passes its own.
    const RecordStep steps[] = {{'&', WITH_TEXTS}, {'&', TEXTS_AS_SPACES}};
    EXPECT_EQ(write_records(w, ctx, steps, 2, reg), RECORD_OK);
    w.end_stream();
    // The '>' record appears once, from the call made under nation 8. The calls that returned 0
    // left no bytes behind, not even an empty record.
    const Bytes head = {0x03, '!', '>', 0x05, 0x03, '!', '&', 0x07, 'T', 0x05, 0x03, '!', '&', 0x07, 'S', 0x05, 0x04};
    EXPECT_EQ(Bytes(sink.bytes.begin(), sink.bytes.begin() + static_cast<long>(head.size())), head);
}

}  // namespace
}  // namespace velda
