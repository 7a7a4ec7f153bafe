// Lines cut short or made of any bytes stay inside the tables and never
// derail the stream; values without a byte form of their own do not cut it.
#include <gtest/gtest.h>

#include <set>

#include "records_test_support.h"

namespace velda {
namespace {

using test::Bytes;
using test::operator+;
using test::RecordRig;

constexpr uint8_t TYPES[] = {'#', '$', '&', '*', ',', '+', '-', '4', ';', '=', '>'};

// An SMDR record that must still arrive after whatever came before it.
Bytes smdr_marker() {
    // Seven option bytes carry the values 1 to 7 under a set high bit, so 0x87 arrives as 7 in
    // options[6]. The text behind them is divided by width: six digits of setting, three
    // characters of text, then five short texts of two characters.
    Bytes line{0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87};
    for (char c : std::string("654321XYZ1122334455")) line.push_back(static_cast<uint8_t>(c));
    return RecordRig::make_record('$', {line});
}

bool marker_arrived(const RecordRig& rig) {
    return rig.db.smdr.numeric_setting == 654321 && rig.db.smdr.options[6] == 7;
}

void configure(RecordRig& rig, int nation, int level) {
    rig.config.nation_code = nation;
    rig.config.ksu_version_level = level;
}

TEST(HostileLines, EveryTruncationOfEveryLine) {
    for (int nation : {8, 17})
        for (int level : {0, 3}) {
            RecordRig source;
            configure(source, nation, level);
            // Type 3 lines are the ones with an extra byte behind an assigned member and 26
            // attribute bytes, so the cuts also fall between a member and its extra byte.
            source.db.hunt_groups.groups[2].hunt_type = 3;
            source.db.hunt_groups.groups[2].members[0] = {4, 2};
            set_slot_text(source.db.speed_dial.bin_number[0], "123");
            source.db.station_speed.entries[1][1] = {5, LINE_KIND_CO_LINE};
            for (uint8_t type : TYPES) {
                // The marker is an SMDR record too. It would overwrite whatever a cut "$" line had
                // stored, so the check could not tell the two apart.
                if (type == '$') continue;
                const auto all = source.lines(type);
                // Equal lines would be cut in the same places. The speed dial record alone has 800
                // lines, nearly all of them alike, so working on the distinct ones saves most of
                // the decoding.
                const std::set<Bytes> distinct(all.begin(), all.end());
                for (const Bytes& line : distinct) {
                    // Lines over 200 bytes are tried at every seventh length. A 208-byte line is
                    // therefore cut last at 203, while one of 210 bytes is also tried whole.
                    const size_t step = line.size() > 200 ? 7 : 1;
                    for (size_t n = 0; n <= line.size(); n += step) {
                        RecordRig rig;
                        configure(rig, nation, level);
                        Bytes stream = RecordRig::make_record(type, {Bytes(line.begin(), line.begin() + static_cast<long>(n))});
                        const Bytes marker = smdr_marker();
                        stream.insert(stream.end(), marker.begin(), marker.end());
                        rig.decode(stream);
                        ASSERT_TRUE(marker_arrived(rig)) << type << " cut at " << n;
                    }
                }
            }
        }
}

TEST(HostileLines, RandomBytesUnderEveryNationAndLevel) {
    // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
    uint32_t s = 12345;
    auto next = [&s] {
        // Unsigned arithmetic wraps modulo 2^32 here. The lowest bit of such a sequence merely
        // alternates, so the low eight bits are dropped.
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    };
    for (int nation : {1, 8, 17})
        for (int level = 0; level <= 3; ++level)
            for (uint8_t type : TYPES)
                for (int round = 0; round < 15; ++round) {
                    RecordRig rig;
                    configure(rig, nation, level);
                    rig.config.station_count = static_cast<int>(next() % 192) + 1;
                    rig.config.co_line_count = static_cast<int>(next() % 96) + 1;
                    std::vector<Bytes> lines(next() % 4);
                    for (Bytes& l : lines) {
                        l.resize(next() % 1200);
                        for (uint8_t& b : l) {
                            b = static_cast<uint8_t>(next());
                            // These values frame lines and records; left in, they would divide the
                            // data in places the round did not intend.
                            if (b == LINE_START || b == RECORD_END || b == STREAM_END || b == 0) b = 0xFF;
                        }
                    }
                    Bytes stream = RecordRig::make_record(type, lines);
                    const Bytes marker = smdr_marker();
                    stream.insert(stream.end(), marker.begin(), marker.end());
                    rig.decode(stream);
                    ASSERT_TRUE(marker_arrived(rig)) << type << " round " << round;
                    // What came in goes out again as a stream that reads back.
                    const Bytes again = rig.record(type);
                    RecordRig back;
                    configure(back, nation, level);
                    // Only the marker is compared, because random values may have no byte form and
                    // then come back changed.
                    back.decode(again + smdr_marker());
                    ASSERT_TRUE(marker_arrived(back)) << type << " round " << round;
                }
}

TEST(HostileLines, ValuesWithoutAByteFormTravelAsNotAssigned) {
    RecordRig rig;
    rig.config.ksu_version_level = 2;
    rig.db.co_lines.ring_table[0].day_ring[3] = 0xE4;    // +32 would be STREAM_END
    rig.db.buttons.buttons[0][0] = {4, 10};              // type code 4 is a mark
    rig.db.attendant.digit_options = {1, 0, 5, 0, 7, 1, 1};  // nibble pairs 0x05 and 0x07
    rig.db.hunt_groups.groups[0].hunt_type = 5;
    rig.db.hunt_groups.groups[0].attributes[1] = 2;
    rig.db.hunt_groups.groups[0].attributes[2] = 57;     // 57 + 199 is 0 modulo 256
    for (uint8_t type : {'*', '+', '&', '#'}) {
        const Bytes record = rig.record(type);
        // The first three bytes are the start, class and type of the record and the last is its
        // end mark. LINE_START is not looked for, since it rightly stands before every line.
        for (size_t i = 3; i + 1 < record.size(); ++i)
            EXPECT_FALSE(record[i] == 0 || record[i] == STREAM_END || record[i] == RECORD_END) << type << " at " << i;
        RecordRig back;
        back.config = rig.config;
        back.decode(record + smdr_marker());
        EXPECT_TRUE(marker_arrived(back)) << type;
    }
    RecordRig back;
    back.decode(rig.record('*'));
    // The value goes out as 0xFF, and the decoder takes 32 off again: 0xFF - 0x20 is 0xDF. It does
    // not come back as 0xFF, whose own byte is 0x1F.
    EXPECT_EQ(back.db.co_lines.ring_table[0].day_ring[3], 0xDF);
    // The neighbouring byte shows that the replaced value still took up one place and nothing
    // behind it moved.
    EXPECT_EQ(back.db.co_lines.ring_table[0].day_ring[4], rig.db.co_lines.ring_table[0].day_ring[4]);
}

}  // namespace
}  // namespace velda
