// WRITE FILE and READ FILE on the bottom line: the question, the messages,
// and the failures the user is told about.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/extension_file.h"
#include "database/record_stream.h"
#include "shell/handlers.h"
#include "support/file_faults.h"
#include "support/test_support.h"
#include "texts/file_texts.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Runs in a fresh directory (the program works in its current directory)
// and notes every bottom line shown while a message waits.
struct FileRig {
    // Declared first, so it is destroyed last, after the destructor body has already moved the
    // process out of the directory.
    test::TempDir dir;
    test::Rig r;
    std::vector<std::string> shown;
    // Initialised before the constructor body runs, so it holds the directory from before the
    // change.
    fs::path previous = fs::current_path();
    FileRig() {
        fs::current_path(dir.path());
        r.app.customer_name = "ACME";
        r.config.is_manager = 1;
        // Messages stand on row 25 while the program sleeps and may be gone when the handler
        // returns, so the row is copied at each sleep. The lambda holds this, so a rig must not be
        // copied or moved.
        r.clock.on_sleep = [this](uint64_t) { shown.push_back(r.row(25)); };
    }
    ~FileRig() { fs::current_path(previous); }
    // Searches every line noted so far. A test that runs two handlers has to clear shown in
    // between, or it finds the first one's messages.
    bool saw(const char* text) const {
        for (const auto& s : shown)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(FileMenu, WriteAsksFirstAndOnlyYesWrites) {
    // Any key but yes is a no here: "q" ends the question, whereas quit's own question goes on
    // reading after an unknown key.
    for (const char* keys : {"n", "\x1b", "q"}) {
        FileRig f;
        f.r.keys.type(keys);
        EXPECT_EQ(write_file_handler(f.r.app), 1);
        EXPECT_FALSE(fs::exists("ACME.CST")) << keys;
        EXPECT_EQ(f.r.changes.database_saved, 0);
        EXPECT_EQ(f.r.app.link.smdr_record_written, 0);
    }
    FileRig f;
    // An extended key arrives as two bytes. If the question took just the first, the second would
    // stay pending and act as the next command.
    f.r.keys.ext(0x3B);
    write_file_handler(f.r.app);
    EXPECT_FALSE(fs::exists("ACME.CST")) << "an extended key is a no";
    EXPECT_EQ(f.r.keys.pending(), 0u) << "and is read whole";
}

TEST(FileMenu, WriteShowsCompleteAndMarksTheDatabaseSaved) {
    FileRig f;
    f.r.keys.type("Y");
    const std::string before = f.r.row(25);
    EXPECT_EQ(write_file_handler(f.r.app), 1);
    EXPECT_TRUE(fs::exists("ACME.CST"));
    // The file is made up of whole 128-byte blocks, so the remainder is zero whatever the database
    // holds.
    EXPECT_EQ(fs::file_size("ACME.CST") % 128, 0u);
    EXPECT_TRUE(fs::exists("ACME.EXT"));
    EXPECT_TRUE(f.saw(text::WRITE_COMPLETE));
    EXPECT_EQ(f.r.changes.database_saved, 1);
    EXPECT_EQ(f.r.app.link.smdr_record_written, 1) << "the file holds the SMDR record";
    EXPECT_EQ(f.r.row(25), before) << "the bottom line comes back";
}

TEST(FileMenu, FailedWriteIsAnErrorNotWriteComplete) {
    for (const test::FileFault& fault : test::FILE_FAULTS) {
        FileRig f;
        f.r.keys.type("y");
        {
            // The fault covers just the handler call, so the checks after the block see the real
            // directory.
            test::FaultScope on(fault);
            write_file_handler(f.r.app);
        }
        EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_NOT_WRITTEN)) << fault.name;
        EXPECT_FALSE(f.saw(text::WRITE_COMPLETE)) << fault.name;
        EXPECT_EQ(f.r.changes.database_saved, 0) << fault.name;
        // The flag may be set only once a file really holds the record; set too early, it would
        // claim a record that was never stored.
        EXPECT_EQ(f.r.app.link.smdr_record_written, 0) << "no file took the SMDR record";
        EXPECT_FALSE(fs::exists("ACME.CST")) << fault.name;
    }
}

TEST(FileMenu, ReadMarksEveryTableChanged) {
    FileRig f;
    // 99 goes into the file and memory is then set to 1, so finding 99 at the end proves that the
    // value came from the file.
    f.r.db.timer_options.timers[0] = 99;
    f.r.keys.type("y");
    write_file_handler(f.r.app);
    f.r.db.timer_options.timers[0] = 1;
    // Cleared so that the flags checked below can come from the read alone.
    f.r.changes.clear_modified_flags();
    f.shown.clear();
    EXPECT_EQ(read_file_handler(f.r.app), 1);
    EXPECT_TRUE(f.saw(text::READ_COMPLETE));
    EXPECT_EQ(f.r.db.timer_options.timers[0], 99);
    EXPECT_TRUE(f.r.changes.any_modified());
    // 95 and 191 are the last of 96 lines and 192 stations, which shows that marking runs to the
    // end of the tables.
    EXPECT_EQ(f.r.changes.co_line_changed[95], 1);
    EXPECT_EQ(f.r.changes.station_buttons_changed[191], 1);
    // Together with the changed flags, a zero here makes quit ask a manager about saving again.
    EXPECT_EQ(f.r.changes.database_saved, 0);
}

TEST(FileMenu, ReadOfAMissingFileIsAnErrorAndChangesNothing) {
    FileRig f;
    f.r.db.timer_options.timers[0] = 42;
    // No key is typed: reading asks no question before it looks for the file.
    read_file_handler(f.r.app);
    EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_NOT_READ));
    EXPECT_FALSE(f.saw(text::READ_COMPLETE));
    EXPECT_EQ(f.r.db.timer_options.timers[0], 42);
    EXPECT_FALSE(f.r.changes.any_modified());
}

TEST(FileMenu, ReadOfAnIncompleteFileSaysSo) {
    FileRig f;
    // The literal is split after \x07 because the digits that follow would otherwise be taken into
    // the hex escape. The file name is in lower case although the customer is ACME, so the lookup
    // must accept that spelling too.
    const std::string s = "\x03! \x07" "123";  // no record end, no STREAM_END
    std::ofstream("acme.cst", std::ios::binary) << s;
    read_file_handler(f.r.app);
    EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_INCOMPLETE_TEXT));
    EXPECT_FALSE(f.saw(text::READ_COMPLETE));
    // An incomplete file still marks tables as changed, unlike a missing one or one that is
    // garbage.
    EXPECT_TRUE(f.r.changes.any_modified());
}

// Nothing a customer file could be: each changes no table, no flag, no
// version text, reads no extension file, and says so at once.
TEST(FileMenu, ReadOfGarbageChangesNothingAndSaysSo) {
    std::string random(8 * 128, '\0');
    // The fixed seed gives the same bytes on every run. The shift takes high bits because the low
    // bits of such a generator repeat after short periods.
    uint32_t x = 12345;
    for (char& c : random) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 23);
    }
    random[0] = 'G';  // whatever the seed: a file of records begins with one
    const struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"random bytes", random, text::CUSTOMER_FILE_NOT_READ},
        {"only unknown types", "\x03!\x5b\x07" "123\x05\x03!z\x07" "9\x05\x04",
         text::CUSTOMER_FILE_NOT_READ},
        {"nothing at all", "", text::CUSTOMER_FILE_NOT_READ},
    };
    for (const Case& c : cases) {
        FileRig f;
        f.r.db.timer_options.timers[0] = 42;
        f.r.config.ksu_version_text = "2.0G";
        ExtensionData ext;
        // Unlike the "2.0G" set above, so a read that went on to the extension file would show in
        // the version text.
        ext.version_text = "9.9";
        ext.tables.isdn_options[0] = {1, 1};
        ASSERT_TRUE(write_extension_file("ACME.EXT", ext));
        std::ofstream("ACME.CST", std::ios::binary) << c.bytes;
        // A full copy taken just before the read, so that a change in any table is found and not
        // just one in the timer.
        const CustomerDatabase db = f.r.db;
        read_file_handler(f.r.app);
        EXPECT_TRUE(f.saw(c.says)) << c.name;
        EXPECT_FALSE(f.saw(text::READ_COMPLETE)) << c.name;
        EXPECT_TRUE(f.r.db == db) << c.name;
        EXPECT_EQ(f.r.config.ksu_version_text, "2.0G") << c.name << ": no extension file read";
        EXPECT_FALSE(f.r.changes.any_modified()) << c.name;
        EXPECT_EQ(f.r.changes.database_saved, 0) << c.name;
    }
}

TEST(FileMenu, UnknownRecordsAmongGoodOnesAreSkippedAndSaid) {
    FileRig f;
    // Station speed dial settings, then a record of no known type.
    const std::string s = "\x03!<\x07" "010020\x05\x03!\x5b\x07" "zz\x05\x04";
    std::ofstream("ACME.CST", std::ios::binary) << s;
    read_file_handler(f.r.app);
    EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_SOME_SKIPPED));
    EXPECT_FALSE(f.saw(text::READ_COMPLETE));
    EXPECT_EQ(f.r.db.station_speed.settings, (std::array<int16_t, 2>{10, 20}));
    EXPECT_TRUE(f.r.changes.any_modified());
}

// A FIFO blocked open() for ever and /dev/zero kept the read going at full
// CPU; a directory is no file either. Each is refused within a second.
TEST(FileMenu, ReadOfSomethingThatIsNoFileIsRefusedAtOnce) {
    for (const char* file : {"ACME.CST", "ACME.EXT"})
        for (const test::NotAFile& k : test::NOT_A_FILE) {
            FileRig f;
            // The extension file is reached after a good customer file, so both are written first.
            // The extension file is then removed to free its name for the special file.
            if (std::string(file) == "ACME.EXT") {
                f.r.keys.type("y");
                write_file_handler(f.r.app);
                fs::remove("ACME.EXT");
                f.shown.clear();
            }
            ASSERT_TRUE(k.make(file)) << k.name;
            // Set after the write, so the customer file holds an earlier value. Finding 42 at the
            // end shows that a refused extension file also keeps the customer file's tables out.
            f.r.db.timer_options.timers[0] = 42;
            const auto start = std::chrono::steady_clock::now();
            read_file_handler(f.r.app);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << file << " " << k.name;
            EXPECT_TRUE(f.saw((std::string(" ") + file + text::NOT_A_REGULAR_FILE).c_str())) << file << " " << k.name;
            EXPECT_EQ(f.r.db.timer_options.timers[0], 42) << file << " " << k.name;
            EXPECT_FALSE(f.r.changes.any_modified()) << file << " " << k.name;
        }
}

}  // namespace
}  // namespace velda
