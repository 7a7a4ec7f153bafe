/*
 * Checks the byte layout of the modem setup and the dialing directory, and how their readers and
 * writers behave with good, missing, damaged and blocked files. typed_setup and sample_directory
 * build the known values that most tests write into a fresh temporary folder, read back and
 * compare whole. Damaged input is mostly made by changing bytes in an image of a good file. The
 * readers answer 1 for a file taken, 0 for no file and -1 for bad content, with a separate code
 * for a name that is no regular file; the writers answer 1 or 0.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "link/dialing_directory.h"
#include "link/modem_setup.h"
#include "support/test_support.h"

namespace velda {
namespace {

using test::names_in;
using test::TempDir;

// Binary mode keeps carriage returns and control bytes as stored. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string read_all(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before a reader opens it. Earlier contents are replaced.
void write_all(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The texts go through setup_store_text, as typed input would, so the setup holds the stored
// forms: "^M" becomes a single carriage return. A failed EXPECT here is reported, but the caller
// still gets a setup.
ModemSetup typed_setup() {
    ModemSetup s;
    EXPECT_EQ(setup_store_text(s, SETUP_A, "ATE0 Q0 V1"), 1);
    EXPECT_EQ(setup_store_text(s, SETUP_B, "ATD"), 1);
    EXPECT_EQ(setup_store_text(s, SETUP_C, "^M"), 1);
    EXPECT_EQ(setup_store_text(s, SETUP_D, "+++"), 1);
    EXPECT_EQ(setup_store_text(s, SETUP_E, "ATH0"), 1);
    return s;
}

TEST(ModemSetupFile, CaretMIsSavedAsCarriageReturnShownAsCaretMAndReadBack) {
    TempDir dir;
    const ModemSetup s = typed_setup();
    EXPECT_EQ(s.command[SETUP_C], "\r");
    // The displayed form has a trailing blank, so one stored character takes three columns.
    EXPECT_EQ(setup_display_text(s, SETUP_C), "^M ");
    ASSERT_EQ(write_modem_setup(dir.file("MSETUP.PAR"), s), 1);
    // A 0x07 ends each of the five commands. C is one carriage return in memory but two in the
    // file, while B and D have none. The literals are split because a hex escape runs on through
    // hex digits: in "\x07ATD" the A would join the number.
    EXPECT_EQ(read_all(dir.file("MSETUP.PAR")), "ATE0 Q0 V1\r\x07" "ATD\x07" "\r\r\x07" "+++\x07" "ATH0\r\r\x07");
    ModemSetup back;
    ASSERT_EQ(read_modem_setup(dir.file("MSETUP.PAR"), back), 1);
    EXPECT_EQ(back, s);
    EXPECT_EQ(setup_display_text(back, SETUP_A), "ATE0 Q0 V1");
    EXPECT_EQ(setup_display_text(back, SETUP_C), "^M ");
    // Saved again, the file does not grow.
    ASSERT_EQ(write_modem_setup(dir.file("MSETUP.PAR"), back), 1);
    // If the reader kept the extra carriage return that the writer adds to C, this second save
    // would come out one byte longer.
    EXPECT_EQ(read_all(dir.file("MSETUP.PAR")), modem_setup_bytes(s));
}

TEST(ModemSetupFile, SuffixEntries) {
    struct Case {
        const char* typed;
        // A result of 1 means the text was taken, 0 that it was refused. A caret and one letter in
        // either case give the control code: J is the tenth letter, so "^J" is 10, a line feed. A
        // bare letter, a caret with a digit, an empty text and a third character are refused.
        int stored;
        const char* command;
        const char* shown;
    } cases[] = {{"^M", 1, "\r", "^M "}, {"^m", 1, "\r", "^M "}, {"^J", 1, "\n", "^J "},
                 {"^A", 1, "\x01", "^A "}, {"M", 0, "\r", "^M "},  {"^1", 0, "\r", "^M "},
                 {"", 0, "\r", "^M "},     {"^MM", 0, "\r", "^M "}};
    for (const auto& c : cases) {
        ModemSetup s;
        // Starting from a carriage return rather than nothing shows that a refused text leaves the
        // old suffix in place.
        s.command[SETUP_C] = "\r";
        EXPECT_EQ(setup_store_text(s, SETUP_C, c.typed), c.stored) << c.typed;
        EXPECT_EQ(s.command[SETUP_C], c.command) << c.typed;
        EXPECT_EQ(setup_display_text(s, SETUP_C), c.shown) << c.typed;
    }
}

TEST(ModemSetupFile, MissingFileClearsAToDAndDamagedFileIsRefused) {
    TempDir dir;
    ModemSetup s = typed_setup();
    // A missing file is not an error: the result is 0, and commands A to D are emptied even though
    // the setup held values before.
    EXPECT_EQ(read_modem_setup(dir.file("MSETUP.PAR"), s), 0);
    for (int i = SETUP_A; i <= SETUP_D; ++i) EXPECT_EQ(setup_display_text(s, i), "") << i;

    const ModemSetup before = typed_setup();
    // The four cases are an empty file, a file that stops after two of the five commands, 5000
    // bytes without an end mark, and four end marks where five are needed.
    const std::string damaged[] = {"", "ATZ\r\x07" "ATD\x07", std::string(5000, 'A'),
                                   std::string("\x07\x07\x07\x07", 4)};
    for (const auto& bytes : damaged) {
        write_all(dir.file("MSETUP.PAR"), bytes);
        // A new copy for each file keeps a change made by one case from carrying over into the
        // next.
        ModemSetup t = before;
        EXPECT_EQ(read_modem_setup(dir.file("MSETUP.PAR"), t), -1) << bytes.size();
        EXPECT_EQ(t, before);
    }
    // Over-long commands are cut to the field's 36 characters.
    write_all(dir.file("MSETUP.PAR"), std::string(50, 'X') + "\r\x07\x07\r\x07\x07\r\x07");
    ModemSetup t;
    ASSERT_EQ(read_modem_setup(dir.file("MSETUP.PAR"), t), 1);
    // The carriage return does not count towards the 36: of 50 letters 36 stay, and the string in
    // memory has 37 characters.
    EXPECT_EQ(t.command[SETUP_A], std::string(36, 'X') + "\r");
}

TEST(ModemSetupFile, F3CommandsReplaceTheWorkingOnesOnlyWhereSet) {
    ModemCommands w;
    make_working_commands(ModemSetup{}, w);
    EXPECT_EQ(w, ModemCommands{}) << "never saved: the built-in commands stay";
    // With A unset the built-in text comes back without a carriage return; a stored A, as at the
    // end of this test, brings its own.
    EXPECT_EQ(setup_init_command(ModemSetup{}, w), "ATE0 Q0 V1");

    ModemSetup s = typed_setup();
    setup_store_text(s, SETUP_B, "ATDW");
    // "^J" is a valid suffix to store, but it is a line feed, so the working suffix must not take
    // it over.
    setup_store_text(s, SETUP_C, "^J");
    make_working_commands(s, w);
    EXPECT_EQ(w.dial, "ATDW");
    EXPECT_EQ(w.suffix, "\r") << "only a carriage return becomes the suffix";
    EXPECT_EQ(w.escape, "+++");
    EXPECT_EQ(w.hang_up, "ATH0\r");
    EXPECT_EQ(setup_init_command(s, w), "ATE0 Q0 V1\r");
}

// Three entries are filled: the first, one in the middle, and 89, the last. The name of entry 0
// has the full 10 characters and the number of entry 7 the full 32, so both limits are met
// exactly.
DialingDirectory sample_directory() {
    DialingDirectory d;
    auto set = [&](int i, const char* name, const char* number, int type, int baud, int parity, const char* data,
                   const char* stop) {
        DialEntry& e = d.entry[i];
        // memcpy writes no terminator, so the text ends properly because a new entry starts out
        // zeroed. The other copies below rely on the same thing.
        std::memcpy(e.name, name, std::min<size_t>(DIAL_NAME_MAX, std::strlen(name)));
        std::memcpy(e.number, number, std::min<size_t>(DIAL_NUMBER_MAX, std::strlen(number)));
        e.type = static_cast<uint8_t>(type);
        e.baud = static_cast<uint8_t>(baud);
        e.parity = static_cast<uint8_t>(parity);
        std::memcpy(e.data_bits, data, std::min<size_t>(2, std::strlen(data)));
        std::memcpy(e.stop_bits, stop, std::min<size_t>(2, std::strlen(stop)));
    };
    set(0, "HEAD OFFIC", "0231234567", 0, 1, 0, "8", "1");
    set(7, "DEPOT", "9,017123456789012345678901234567", 1, 0, 2, "7", "2");
    set(89, "LAST", "1", 0, 0, 1, "8", "1");
    return d;
}

TEST(DialingDirectoryFile, WrittenAndReadBackEqual) {
    TempDir dir;
    const DialingDirectory d = sample_directory();
    ASSERT_EQ(write_dialing_directory(dir.file("MDIAL.PAR"), d), 1);
    const std::string bytes = read_all(dir.file("MDIAL.PAR"));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(DIAL_FILE_BYTES));
    EXPECT_EQ(bytes[0], '\x09');
    // Entry 7 at its place: start mark, name, number, marked settings, bits, end mark.
    const std::string e7 = bytes.substr(1 + 7 * DIAL_ENTRY_BYTES, DIAL_ENTRY_BYTES);
    EXPECT_EQ(e7[0], '\x07');
    EXPECT_EQ(e7.substr(1, 6), std::string("DEPOT\0", 6));
    // Settings are stored with the top bit set: type 1 becomes 0x81, baud 0 becomes 0x80 and
    // parity 2 becomes 0x82.
    EXPECT_EQ(static_cast<uint8_t>(e7[45]), 0x81);
    EXPECT_EQ(static_cast<uint8_t>(e7[46]), 0x80);
    EXPECT_EQ(static_cast<uint8_t>(e7[47]), 0x82);
    // The literal is split because "\02" would be read as one octal escape. The explicit length
    // keeps the zero bytes in the comparison.
    EXPECT_EQ(e7.substr(48, 4), std::string("7\0" "2\0", 4));
    EXPECT_EQ(e7[52], '\x08');
    DialingDirectory back;
    ASSERT_EQ(read_dialing_directory(dir.file("MDIAL.PAR"), back), 1);
    EXPECT_EQ(back, d);
}

TEST(DialingDirectoryFile, WrongFirstByteShortOrGarbledFilesAreRefused) {
    TempDir dir;
    const std::string good = dialing_directory_bytes(sample_directory());
    std::string wrong_first = good;
    wrong_first[0] = '\x07';
    std::string bad_mark = good;
    // This is the last byte of entry 3, its end mark. The entry is unused in the sample, so marks
    // are checked on empty entries too.
    bad_mark[1 + 3 * DIAL_ENTRY_BYTES + DIAL_ENTRY_BYTES - 1] = 'x';
    const std::string files[] = {wrong_first, good.substr(0, good.size() - 1), "", "\x09", bad_mark};
    for (const auto& bytes : files) {
        write_all(dir.file("MDIAL.PAR"), bytes);
        DialingDirectory d = sample_directory();
        EXPECT_EQ(read_dialing_directory(dir.file("MDIAL.PAR"), d), -1) << bytes.size();
        EXPECT_EQ(d, sample_directory()) << "the directory stays as it was";
    }
    DialingDirectory d = sample_directory();
    // Unlike the setup reader, which clears A to D when there is no file, this one leaves the
    // directory untouched.
    EXPECT_EQ(read_dialing_directory(dir.file("none.PAR"), d), 0);
    EXPECT_EQ(d, sample_directory());
}

TEST(DialingDirectoryFile, SettingsAreMaskedAndUnterminatedTextsCut) {
    TempDir dir;
    std::string bytes = dialing_directory_bytes(sample_directory());
    // Pointing past the file's first byte lets the offsets below match the positions within an
    // entry.
    char* e0 = bytes.data() + 1;
    std::memset(e0 + 1, 'N', 11);   // name without terminator
    std::memset(e0 + 12, '5', 33);  // number without terminator
    // Eight bytes are the seven characters and their terminator. The number is cut at the carriage
    // return, so it reads back as "12" and the rest does not become part of what is dialled.
    std::memcpy(e0 + DIAL_ENTRY_BYTES + 12, "12\rATH1", 8);  // entry 1's number with a second command
    e0[45] = static_cast<char>(0x01);  // unmarked
    e0[47] = static_cast<char>(0xFF);  // out of range
    write_all(dir.file("MDIAL.PAR"), bytes);
    DialingDirectory d;
    ASSERT_EQ(read_dialing_directory(dir.file("MDIAL.PAR"), d), 1);
    EXPECT_EQ(std::string(d.entry[0].name), std::string(10, 'N'));
    EXPECT_EQ(std::string(d.entry[0].number), std::string(32, '5'));
    // The sample had type 0, so a 1 here comes from the unmarked byte 0x01: a missing top bit does
    // not spoil the value. Parity 0xFF is outside 0 to 2 and falls back to 0.
    EXPECT_EQ(d.entry[0].type, 1);
    EXPECT_EQ(d.entry[0].parity, 0);
    EXPECT_STREQ(d.entry[1].number, "12");
}

// The byte packs baud in the top three bits, then two for parity, one for stop bits and two for
// data bits. For example 0xBE is 101 11 1 10: 2400, even, two stop bits, seven data bits. Empty
// bit texts count as 8 and 1, which gives 0x83.
TEST(DialingDirectory, EntryLineSettings) {
    struct Case {
        int baud, parity;
        const char* data;
        const char* stop;
        uint8_t byte;
    } cases[] = {{0, 0, "8", "1", 0x83}, {1, 0, "8", "1", 0xA3}, {1, 1, "7", "1", 0xAA},
                 {0, 2, "8", "2", 0x9F}, {0, 0, "", "", 0x83},   {1, 2, "7", "2", 0xBE}};
    for (const auto& c : cases) {
        DialEntry e;
        e.baud = static_cast<uint8_t>(c.baud);
        e.parity = static_cast<uint8_t>(c.parity);
        std::memcpy(e.data_bits, c.data, std::strlen(c.data));
        std::memcpy(e.stop_bits, c.stop, std::strlen(c.stop));
        EXPECT_EQ(e.line_settings(), c.byte) << c.baud << c.parity << c.data << c.stop;
    }
}

TEST(DialingDirectory, ListingFormat) {
    const std::string listing = dialing_directory_listing(sample_directory());
    const std::string head = "\r\n                 [DIALING TABLE]      \r\n"
                             "  NO         NAME             NUMBER               BAUD  PARITY   D   S   TYPE  \r\n";
    ASSERT_EQ(listing.substr(0, head.size()), head);
    // The searched text runs on into entry 1 to show that an unused entry is listed with its
    // number alone.
    EXPECT_NE(listing.find("\r\n  0  HEAD OFFIC            0231234567              2400NONE   8   1    TONE\r\n  1  \r\n"),
              std::string::npos);
    EXPECT_NE(listing.find("\r\n  7  DEPOT                 9,017123456789012345678901234567  1200EVEN   7   2    DIAL"),
              std::string::npos);
    EXPECT_NE(listing.find("\r\n 89  LAST"), std::string::npos);
}

// Both files are replaced whole: a second name for the old file still holds
// the old bytes (nothing was written into it), and a write that cannot be
// completed leaves nothing behind.
TEST(ModemFiles, WrittenToATemporaryNameAndRenamed) {
    // Both writers are wrapped to take just a path, so the two files go through identical checks.
    struct Case {
        const char* name;
        std::function<int(const std::string&)> write;
        std::string bytes;
    } cases[] = {
        {"MSETUP.PAR", [](const std::string& p) { return write_modem_setup(p, typed_setup()); },
         modem_setup_bytes(typed_setup())},
        {"MDIAL.PAR", [](const std::string& p) { return write_dialing_directory(p, sample_directory()); },
         dialing_directory_bytes(sample_directory())},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file(c.name);
        write_all(path, "old contents");
        ASSERT_EQ(::link(path.c_str(), dir.file("second-name").c_str()), 0);
        ASSERT_EQ(c.write(path), 1) << c.name;
        EXPECT_EQ(read_all(path), c.bytes) << c.name;
        EXPECT_EQ(read_all(dir.file("second-name")), "old contents") << c.name;
        // The two names are the file itself and second-name.
        EXPECT_EQ(names_in(dir.path()).size(), 2u) << c.name << ": no temporary left";

        // The name is taken by a folder: the rename fails, reported, nothing left over.
        TempDir blocked;
        ASSERT_EQ(::mkdir(blocked.file(c.name).c_str(), 0755), 0);
        // A folder with something in it cannot be taken away by a plain remove, so it must still
        // be there after the failed write.
        ASSERT_EQ(::mkdir(blocked.file(std::string(c.name) + "/inside").c_str(), 0755), 0);
        EXPECT_EQ(c.write(blocked.file(c.name)), 0) << c.name;
        EXPECT_EQ(names_in(blocked.path()), std::vector<std::string>{c.name}) << c.name;
        EXPECT_EQ(c.write(blocked.file("no/such/folder/") + c.name), 0) << c.name;
    }
}

// Whatever a damaged file holds, a reader takes a sound directory or setup
// from it or refuses it and keeps what it had.
TEST(ModemFiles, DamagedBytesAreReadSoundlyOrRefused) {
    TempDir dir;
    // The fixed seed repeats the same damage on every run, so the round number in a failure leads
    // back to the same bytes.
    std::mt19937 rng(7);
    const std::string good_dial = dialing_directory_bytes(sample_directory());
    const std::string good_setup = modem_setup_bytes(typed_setup());
    for (int round = 0; round < 300; ++round) {
        std::string dial = good_dial, setup = good_setup;
        const int hits = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < hits; ++i) {
            dial[rng() % dial.size()] = static_cast<char>(rng());
            setup[rng() % setup.size()] = static_cast<char>(rng());
        }
        // The new length runs from 0 to the full size, so both an empty file and an uncut one can
        // occur.
        if (round % 3 == 0) dial.resize(rng() % (dial.size() + 1));
        if (round % 4 == 0) setup.resize(rng() % (setup.size() + 1));
        // Up to 199 copies of one byte are added, which covers setup files that are longer than
        // they should be.
        if (round % 5 == 0) setup += std::string(rng() % 200, static_cast<char>(rng()));
        dial[0] = round % 2 ? '\x09' : dial.empty() ? '\x09' : dial[0];

        write_all(dir.file("MDIAL.PAR"), dial);
        DialingDirectory d = sample_directory();
        const int r = read_dialing_directory(dir.file("MDIAL.PAR"), d);
        // The file exists, so 0 for a missing one would be wrong here.
        ASSERT_TRUE(r == 1 || r == -1) << round;
        if (r == -1) {
            EXPECT_EQ(d, sample_directory()) << round;
        }
        for (const DialEntry& e : d.entry) {
            ASSERT_LE(std::strlen(e.name), static_cast<size_t>(DIAL_NAME_MAX)) << round;
            ASSERT_LE(std::strlen(e.number), static_cast<size_t>(DIAL_NUMBER_MAX)) << round;
            // Without the unsigned cast, bytes from 0x80 up could compare as negative and fail,
            // though only control characters are ruled out.
            for (const char* p = e.number; *p; ++p) ASSERT_GE(static_cast<unsigned char>(*p), 0x20) << round;
            ASSERT_LE(e.type, 1) << round;
            ASSERT_LE(e.baud, 1) << round;
            ASSERT_LE(e.parity, 2) << round;
        }

        write_all(dir.file("MSETUP.PAR"), setup);
        ModemSetup s = typed_setup();
        const int q = read_modem_setup(dir.file("MSETUP.PAR"), s);
        ASSERT_TRUE(q == 1 || q == -1) << round;
        if (q == -1) {
            EXPECT_EQ(s, typed_setup()) << round;
        }
        for (int i = 0; i < SETUP_COMMANDS; ++i)
            ASSERT_LE(setup_display_text(s, i).size(), static_cast<size_t>(SETUP_COMMAND_MAX)) << round;
        // The suffix must be exactly one character whether the file was taken or the earlier setup
        // was kept.
        ASSERT_EQ(s.command[SETUP_C].size(), 1u) << round;
    }
}

// A FIFO named MSETUP.PAR or MDIAL.PAR blocked the screen in open(); a
// directory or /dev/zero is no file either. Each is refused at once and the
// commands and the directory stay as they were.
TEST(ModemFiles, NamesThatAreNoFileAreRefusedAtOnce) {
    for (const test::NotAFile& k : test::NOT_A_FILE) {
        TempDir dir;
        ASSERT_TRUE(k.make(dir.file("MSETUP.PAR")) && k.make(dir.file("MDIAL.PAR"))) << k.name;
        // The steady clock is not moved by changes to the system time, so the one second limit
        // measures real waiting.
        const auto start = std::chrono::steady_clock::now();
        ModemSetup setup;
        // A recognisable value shows that this case differs from a missing file, which would have
        // cleared A.
        setup.command[SETUP_A] = "ATZ\r";
        EXPECT_EQ(read_modem_setup(dir.file("MSETUP.PAR"), setup), MODEM_FILE_NOT_REGULAR) << k.name;
        EXPECT_EQ(setup.command[SETUP_A], "ATZ\r") << k.name;
        DialingDirectory d;
        std::strcpy(d.entry[0].name, "KEEP");
        EXPECT_EQ(read_dialing_directory(dir.file("MDIAL.PAR"), d), MODEM_FILE_NOT_REGULAR) << k.name;
        EXPECT_STREQ(d.entry[0].name, "KEEP") << k.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << k.name;
    }
}

}  // namespace
}  // namespace velda
