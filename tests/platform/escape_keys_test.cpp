#include "platform/escape_keys.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace velda {
namespace {

// Sequences of the terminals installers use (tmux, PuTTY, xterm, the Linux
// console) that a terminal description may leave out.
TEST(EscapeKeys, RawSequencesBecomeThePcKeys) {
    struct Case {
        const char* seq;
        int scan;
    } cases[] = {
        {"[1~", scan::HOME}, {"[7~", scan::HOME}, {"[H", scan::HOME}, {"OH", scan::HOME},
        {"[4~", scan::END},  {"[8~", scan::END},  {"[F", scan::END},  {"OF", scan::END},
        {"[2~", scan::INS},  {"[3~", scan::DEL},  {"[5~", scan::PGUP}, {"[6~", scan::PGDN},
        {"[A", scan::UP},    {"OB", scan::DOWN},  {"[C", scan::RIGHT}, {"[1;5D", scan::LEFT},
        {"OP", scan::F1},    {"[11~", scan::F1},  {"[15~", scan::F5},  {"[17~", scan::F6},
        {"[21~", scan::F10}, {"[24~", scan::F12}, {"[3;5~", scan::DEL}, {"[Z", scan::SHIFT_TAB},
        // Complete, but no key of the PC keyboard: nothing at all.
        {"[16~", 0}, {"[99~", 0}, {"[123456~", 0}, {"[", 0}, {"x", 0}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(scan_of_escape_sequence(c.seq), c.scan) << c.seq;
}

TEST(EscapeKeys, SequencesEndAtTheirFinalByte) {
    EXPECT_FALSE(ends_escape_sequence('[', '1'));
    EXPECT_FALSE(ends_escape_sequence('[', ';'));
    EXPECT_TRUE(ends_escape_sequence('[', '~'));
    EXPECT_TRUE(ends_escape_sequence('[', 'A'));
    EXPECT_TRUE(ends_escape_sequence('O', 'H'));
}

}  // namespace
}  // namespace velda
