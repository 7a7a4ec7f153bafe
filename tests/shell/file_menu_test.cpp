// WRITE FILE and READ FILE on the bottom line: the question, the messages,
// and the failures the user is told about.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/record_stream.h"
#include "shell/handlers.h"
#include "support/test_support.h"
#include "texts/file_texts.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Runs in a fresh directory (the program works in its current directory)
// and notes every bottom line shown while a message waits.
struct FileRig {
    test::TempDir dir;
    test::Rig r;
    std::vector<std::string> shown;
    fs::path previous = fs::current_path();
    FileRig() {
        fs::current_path(dir.path());
        r.app.customer_name = "ACME";
        r.config.is_manager = 1;
        r.clock.on_sleep = [this](uint64_t) { shown.push_back(r.row(25)); };
    }
    ~FileRig() { fs::current_path(previous); }
    bool saw(const char* text) const {
        for (const auto& s : shown)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(FileMenu, WriteAsksFirstAndOnlyYesWrites) {
    for (const char* keys : {"n", "\x1b", "q"}) {
        FileRig f;
        f.r.keys.type(keys);
        EXPECT_EQ(write_file_handler(f.r.app), 1);
        EXPECT_FALSE(fs::exists("ACME.CST")) << keys;
        EXPECT_EQ(f.r.changes.database_saved, 0);
        EXPECT_EQ(f.r.app.link.smdr_record_written, 0);
    }
    FileRig f;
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
    EXPECT_EQ(fs::file_size("ACME.CST") % 128, 0u);
    EXPECT_TRUE(fs::exists("ACME.EXT"));
    EXPECT_TRUE(f.saw(text::WRITE_COMPLETE));
    EXPECT_EQ(f.r.changes.database_saved, 1);
    EXPECT_EQ(f.r.app.link.smdr_record_written, 1) << "the file holds the SMDR record";
    EXPECT_EQ(f.r.row(25), before) << "the bottom line comes back";
}

TEST(FileMenu, FailedWriteIsAnErrorNotWriteComplete) {
    FileRig f;
    fs::create_directory("ACME.CST.tmp~");  // the new file cannot be made
    f.r.keys.type("y");
    write_file_handler(f.r.app);
    EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_NOT_WRITTEN));
    EXPECT_FALSE(f.saw(text::WRITE_COMPLETE));
    EXPECT_EQ(f.r.changes.database_saved, 0);
    EXPECT_EQ(f.r.app.link.smdr_record_written, 0) << "no file took the SMDR record";
}

TEST(FileMenu, ReadMarksEveryTableChanged) {
    FileRig f;
    f.r.db.timer_options.timers[0] = 99;
    f.r.keys.type("y");
    write_file_handler(f.r.app);
    f.r.db.timer_options.timers[0] = 1;
    f.r.changes.clear_modified_flags();
    f.shown.clear();
    EXPECT_EQ(read_file_handler(f.r.app), 1);
    EXPECT_TRUE(f.saw(text::READ_COMPLETE));
    EXPECT_EQ(f.r.db.timer_options.timers[0], 99);
    EXPECT_TRUE(f.r.changes.any_modified());
    EXPECT_EQ(f.r.changes.co_line_changed[95], 1);
    EXPECT_EQ(f.r.changes.station_buttons_changed[191], 1);
    EXPECT_EQ(f.r.changes.database_saved, 0);
}

TEST(FileMenu, ReadOfAMissingFileIsAnErrorAndChangesNothing) {
    FileRig f;
    f.r.db.timer_options.timers[0] = 42;
    read_file_handler(f.r.app);
    EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_NOT_READ));
    EXPECT_FALSE(f.saw(text::READ_COMPLETE));
    EXPECT_EQ(f.r.db.timer_options.timers[0], 42);
    EXPECT_FALSE(f.r.changes.any_modified());
}

TEST(FileMenu, ReadOfAnIncompleteFileSaysSo) {
    FileRig f;
    const std::string s = "\x03! \x07" "123";  // no record end, no STREAM_END
    std::ofstream("acme.cst", std::ios::binary) << s;
    read_file_handler(f.r.app);
    EXPECT_TRUE(f.saw(text::CUSTOMER_FILE_INCOMPLETE_TEXT));
    EXPECT_FALSE(f.saw(text::READ_COMPLETE));
    EXPECT_TRUE(f.r.changes.any_modified());
}

}  // namespace
}  // namespace velda
