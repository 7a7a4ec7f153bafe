/*
 * Checks reading, building, copying and rewriting the configuration file, which is a six-byte
 * header followed by one record. The last header byte holds 32 plus the version level; an older
 * file lacks it, so its record starts at byte 5. Parsing yields an image whose header is applied
 * to the configuration, and rewriting has to leave the record bytes alone. The file tests run in a
 * temporary directory and compare whole contents and directory listings, so a damaged file or a
 * forgotten temporary shows up.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "database/configuration_file.h"
#include "support/file_faults.h"
#include "shell/shell_test_support.h"

namespace velda {
namespace {

using test::file_bytes;
using test::file_exists;
using test::InTempDir;
using test::names_in;
using test::put_file;

TEST(ConfigurationFile, HeaderAndRecordOfEveryShape) {
    using Bytes = std::vector<uint8_t>;
    struct Case {
        const char* name;
        Bytes bytes;
        bool has_header, legacy;
        ConfigurationHeader want;
        Bytes record;
    };
    // Byte 5 decides the shape: 34 is level 2, while 0x03 is already the record's first byte and
    // marks the file as legacy with level 0. Out-of-range values are replaced one by one: port 7
    // becomes 0, nation 20 becomes 1, 0 CO lines become 96, 193 stations become 192 and version
    // byte 40 becomes level 0. The line settings byte is taken as it is.
    const Case cases[] = {
        {"empty", {}, false, false, {}, {}},
        {"five bytes", {1, 0x83, 17, 24, 48}, false, false, {}, {}},
        {"header only", {1, 0x83, 17, 24, 48, 34}, true, false, {1, 0x83, 17, 24, 48, 2}, {}},
        {"header and record", {0, 0xE3, 8, 96, 192, 35, 0x03, '$', ' ', 0x07, 'a', 0x05, 0x04},
         true, false, {0, 0xE3, 8, 96, 192, 3}, {0x03, '$', ' ', 0x07, 'a', 0x05, 0x04}},
        {"before the version byte", {0, 0xE3, 17, 96, 192, 0x03, '$', ' ', 0x07, 'a', 0x05, 0x04},
         true, true, {0, 0xE3, 17, 96, 192, 0}, {0x03, '$', ' ', 0x07, 'a', 0x05, 0x04}},
        {"values out of range", {7, 0x43, 20, 0, 193, 40}, true, false, {0, 0x43, 1, 96, 192, 0}, {}},
        {"largest values", {2, 0x43, 19, 96, 192, 35}, true, false, {2, 0x43, 19, 96, 192, 3}, {}},
    };
    for (const Case& c : cases) {
        const ConfigurationImage img = parse_configuration_file(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(img.has_header, c.has_header) << c.name;
        EXPECT_EQ(img.legacy, c.legacy) << c.name;
        EXPECT_EQ(img.record, c.record) << c.name;
        // Without a header the parsed values mean nothing, so they are not compared.
        if (!c.has_header) continue;
        EXPECT_EQ(img.header.port_index, c.want.port_index) << c.name;
        EXPECT_EQ(img.header.line_settings, c.want.line_settings) << c.name;
        EXPECT_EQ(img.header.nation_code, c.want.nation_code) << c.name;
        EXPECT_EQ(img.header.co_line_count, c.want.co_line_count) << c.name;
        EXPECT_EQ(img.header.station_count, c.want.station_count) << c.name;
        EXPECT_EQ(img.header.version_level, c.want.version_level) << c.name;
    }
}

TEST(ConfigurationFile, HeaderRoundTripsThroughTheConfiguration) {
    SystemConfig c;
    c.com_port = 2;
    c.line_settings = 0x9B;
    c.nation_code = 17;
    c.co_line_count = 40;
    c.station_count = 120;
    c.ksu_version_level = 3;
    uint8_t h[CONFIG_HEADER_SIZE];
    make_configuration_header(c, h);
    // The port is stored counting from 0, so com_port 2 becomes 1, and level 3 becomes 32 + 3 =
    // 35. Applying the header below has to undo both shifts.
    EXPECT_EQ(std::vector<uint8_t>(h, h + 6), (std::vector<uint8_t>{1, 0x9B, 17, 40, 120, 35}));
    SystemConfig back;
    apply_configuration_header(parse_configuration_file(h, 6).header, back);
    EXPECT_EQ(back.com_port, 2);
    EXPECT_EQ(back.line_settings, 0x9B);
    EXPECT_EQ(back.nation_code, 17);
    EXPECT_EQ(back.co_line_count, 40);
    EXPECT_EQ(back.station_count, 120);
    EXPECT_EQ(back.ksu_version_level, 3);
}

// A name has one to eight characters. The refused ones include a dot, a slash, a blank and bytes
// outside ASCII, since the name becomes the stem of file names such as ACME.CFG.
TEST(ConfigurationFile, CustomerNamesAreSafeFileNames) {
    for (const char* ok : {"A", "acme", "ACME_01", "big-co", "12345678"}) EXPECT_TRUE(valid_customer_name(ok)) << ok;
    for (const char* bad : {"", "123456789", "a.b", "../x", "a/b", "a b", "*", "a;b", "\xc3\xa9t\xc3\xa9", "~x"})
        EXPECT_FALSE(valid_customer_name(bad)) << bad;
}

TEST(ConfigurationFile, CopyIsByteForByteAndNeverLeavesAHalfFile) {
    InTempDir here;
    std::vector<uint8_t> big(1000);
    // 31 is odd, so the low byte of i * 31 runs through all 256 values before it repeats; zero
    // bytes and control codes are therefore part of what is copied.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31);
    put_file("FROM.CFG", big);
    EXPECT_EQ(copy_file("FROM.CFG", "TO.CFG"), CONFIG_FILE_OK);
    EXPECT_EQ(file_bytes("TO.CFG"), big);
    EXPECT_EQ(copy_file("NONE.CFG", "X.CFG"), CONFIG_FILE_MISSING);
    // A missing source must be noticed before the target is created.
    EXPECT_FALSE(file_exists("X.CFG"));
    EXPECT_EQ(copy_file("FROM.CFG", "no/such/dir/X.CFG"), CONFIG_FILE_FAILED);

    put_file("KEEP.CFG", {9, 9});
    {
        // The block ends the writer's life without a commit. Its destructor has to drop the new
        // bytes, leaving the 9, 9 already in the file.
        AtomicFile w;
        ASSERT_TRUE(w.open("KEEP.CFG"));
        const uint8_t one = 1;
        EXPECT_TRUE(w.write(&one, size_t{1}));
    }  // dropped without commit
    EXPECT_EQ(file_bytes("KEEP.CFG"), (std::vector<uint8_t>{9, 9}));
    // The full listing also proves that neither the failed copies nor the dropped writer left a
    // temporary behind.
    EXPECT_EQ(names_in("."), (std::vector<std::string>{"FROM.CFG", "KEEP.CFG", "TO.CFG"}));
}

// Every way the configuration file is rewritten meets the faults the
// customer file meets: the old file stays whole and no temporary is left.
TEST(ConfigurationFile, FailedRewritesKeepTheOldFile) {
    // Byte 5 is 0x20, level 0 in the current layout, so the version step replaces a byte here
    // instead of inserting one.
    const std::vector<uint8_t> old = {0, 0xE3, 1, 96, 192, 0x20, 0x03, '$', ' ', 0x07, 'a', 0x05, 0x04};
    struct Step {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the file names
        // are fixed and resolved in the current directory.
        int (*run)();
    } steps[] = {
        {"copy", [] { return copy_file("FROM.CFG", "ACME.CFG"); }},
        {"version byte", [] { return set_configuration_version_byte("ACME.CFG", 3); }},
        {"COM settings", [] { return write_com_settings("ACME", 1, 0x43); }},
    };
    for (const test::FileFault& fault : test::FILE_FAULTS)
        for (const Step& step : steps) {
            // A fresh directory for each pair of fault and step keeps one failure from affecting
            // the next.
            InTempDir here;
            put_file("ACME.CFG", old);
            put_file("FROM.CFG", std::vector<uint8_t>(600, 0x41));
            int r;
            {
                // The fault is active for the rewrite alone. It has to be lifted before the
                // checks, which read files themselves.
                test::FaultScope on(fault);
                r = step.run();
            }
            // Which error code comes back is left open, as it may depend on the fault; success is
            // the one wrong answer.
            EXPECT_NE(r, CONFIG_FILE_OK) << step.name << ", " << fault.name;
            EXPECT_EQ(file_bytes("ACME.CFG"), old) << step.name << ", " << fault.name;
            EXPECT_EQ(names_in("."), (std::vector<std::string>{"ACME.CFG", "FROM.CFG"})) << step.name << ", " << fault.name;
        }
}

// A FIFO would block open() for ever and /dev/zero never ends: neither is
// read, and the answer comes at once.
TEST(ConfigurationFile, NonRegularFilesAreRefusedAtOnce) {
    InTempDir here;
    ASSERT_EQ(mkfifo("FIFO.CFG", 0600), 0);
    std::filesystem::create_directory("DIR.CFG");
    std::filesystem::create_symlink("/dev/zero", "ZERO.CFG");
    for (const char* name : {"FIFO.CFG", "DIR.CFG", "ZERO.CFG"}) {
        // The clock catches a slow refusal. An open() that blocks would never reach the check and
        // would show as a hanging test.
        const auto start = std::chrono::steady_clock::now();
        ConfigurationImage img;
        EXPECT_EQ(load_configuration_image(name, img), CONFIG_FILE_NOT_REGULAR) << name;
        EXPECT_EQ(copy_file(name, "TO.CFG"), CONFIG_FILE_NOT_REGULAR) << name;
        EXPECT_FALSE(file_exists("TO.CFG"));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
    }
    // All three names end in .CFG, so the search must look at the kind of file as well as at the
    // name.
    EXPECT_EQ(first_configuration_file(".", "NEW.CFG"), "") << "none of them is a file to copy";
}

TEST(ConfigurationFile, VersionByteIsInsertedIntoAFileFromBeforeIt) {
    InTempDir here;
    const std::vector<uint8_t> legacy = {0, 0xE3, 17, 96, 192, 0x03, '$', ' ', 0x07, 'a', 0x05, 0x04};
    put_file("OLD.CFG", legacy);
    EXPECT_EQ(set_configuration_version_byte("OLD.CFG", 2), CONFIG_FILE_OK);
    std::vector<uint8_t> want = legacy;
    // 34 is 32 + 2 and goes in front of the old byte 5, so the file grows by one and the record
    // moves up unchanged.
    want.insert(want.begin() + 5, 34);
    EXPECT_EQ(file_bytes("OLD.CFG"), want);
    // Read back: the same record, now with its level.
    const ConfigurationImage img = parse_configuration_file(want.data(), want.size());
    EXPECT_FALSE(img.legacy);
    EXPECT_EQ(img.header.version_level, 2);
    EXPECT_EQ(img.record, std::vector<uint8_t>(legacy.begin() + 5, legacy.end()));
    // A current file has its byte replaced.
    EXPECT_EQ(set_configuration_version_byte("OLD.CFG", 3), CONFIG_FILE_OK);
    want[5] = 35;
    EXPECT_EQ(file_bytes("OLD.CFG"), want);
    put_file("SHORT.CFG", {1, 2, 3});
    // Three bytes are too few for a header, so there is nothing to set the version in. The file is
    // reported as missing and left as it was.
    EXPECT_EQ(set_configuration_version_byte("SHORT.CFG", 1), CONFIG_FILE_MISSING);
    EXPECT_EQ(file_bytes("SHORT.CFG"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(set_configuration_version_byte("NONE.CFG", 1), CONFIG_FILE_MISSING);
}

TEST(ConfigurationFile, FirstConfigurationFileSkipsTheNewOne) {
    InTempDir here;
    EXPECT_EQ(first_configuration_file(".", "NEW.CFG"), "");
    put_file("NEW.CFG", {1});
    EXPECT_EQ(first_configuration_file(".", "NEW.CFG"), "");
    EXPECT_EQ(first_configuration_file(".", "./NEW.CFG"), "");  // as the sign-on names it
    put_file("notes.txt", {1});
    put_file("zeta.Cfg", {1});
    put_file("beta.cfg", {1});
    // notes.txt has the wrong extension and NEW.CFG is excluded by name. beta.cfg is chosen over
    // zeta.Cfg although it was created later, so creation order does not decide.
    EXPECT_EQ(first_configuration_file(".", "NEW.CFG"), "beta.cfg");
}

}  // namespace
}  // namespace velda

#include "shell/handlers.h"

namespace velda {
namespace {

// WRITE FILE keeps byte 5 at the version level; an old file keeps its record.
TEST(ConfigurationFile, WriteFileKeepsTheRecordOfAnOldConfigurationFile) {
    test::InTempDir here;
    const std::vector<uint8_t> legacy = {0, 0xE3, 1, 96, 192, 0x03, '$', ' ', 0x07, 'a', 0x05, 0x04};
    test::put_file("ACME.CFG", legacy);
    test::ServiceRig r;
    r.app.customer_name = "ACME";
    // Level 1 gives the version byte 32 + 1 = 33, expected below in front of the old record.
    r.config.ksu_version_level = 1;
    // Answers WRITE FILE's question; without a yes neither the customer file nor the configuration
    // file would be touched.
    r.keys.type("y");
    EXPECT_EQ(write_file_handler(r.app), 1);
    EXPECT_EQ(r.changes.database_saved, 1);
    std::vector<uint8_t> want = legacy;
    want.insert(want.begin() + 5, 33);
    EXPECT_EQ(test::file_bytes("ACME.CFG"), want);
}

}  // namespace
}  // namespace velda
