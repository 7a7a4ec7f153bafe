#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/printer.h"
#include "support/test_support.h"

namespace velda {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

constexpr int READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;

TEST(Printer, FileDestinationAppendsJobs) {
    test::TempDir dir;
    const std::string path = dir.file("PRN.TXT");
    // Asking whether the printer is ready prints nothing, not even an empty file.
    EXPECT_EQ(Printer("file:" + path).status(), READY);
    EXPECT_FALSE(std::ifstream(path).good());
    for (const char* job : {"first\r\n", "second\f"}) {
        Printer p("file:" + path);
        EXPECT_EQ(p.status(), READY);
        EXPECT_TRUE(p.write(job));
        EXPECT_TRUE(p.finish());
    }
    EXPECT_EQ(slurp(path), "first\r\nsecond\f");
}

TEST(Printer, DeviceDestinationWritesToTheDevice) {
    Printer p("device:/dev/null");
    EXPECT_EQ(p.status(), READY);
    EXPECT_TRUE(p.write("report\f"));
    EXPECT_TRUE(p.finish());
}

TEST(Printer, UnusableDestinationsReportAnError) {
    for (const char* dest : {"file:/nonexistent-dir/x/PRN.TXT", "device:/nonexistent/lp0",
                             "pipe:/nonexistent/lp -d office", "pipe:", "lpt1", ""}) {
        Printer p(dest);
        EXPECT_TRUE(p.status() & PRINTER_IO_ERROR) << dest;
        EXPECT_FALSE(p.write("x")) << dest;
    }
}

TEST(Printer, PipeRunsTheCommandWithoutAShell) {
    test::TempDir dir;
    const std::string out = dir.file("out");
    // A shell would end the command at ";" and expand "$HOME"; run directly,
    // tee gets them as parts of file names.
    Printer p("pipe:tee " + out + " " + dir.file("a;b$HOME"));
    ASSERT_EQ(p.status(), READY);
    EXPECT_TRUE(p.write("report"));
    EXPECT_TRUE(p.finish());
    EXPECT_EQ(slurp(out), "report");
    EXPECT_EQ(slurp(dir.file("a;b$HOME")), "report");
}

// A print command that fails, or that goes away without reading, is a failed
// job, never a killed program (SIGPIPE) or a job reported done.
TEST(Printer, PipeCommandThatFailsOrStopsReadingFailsTheJob) {
    {
        Printer p("pipe:false");
        ASSERT_EQ(p.status(), READY);
        EXPECT_TRUE(p.write("report"));
        EXPECT_FALSE(p.finish());
    }
    {
        Printer p("pipe:true");
        ASSERT_EQ(p.status(), READY);
        // More than a pipe holds: the write meets the closed end.
        EXPECT_FALSE(p.write(std::string(1 << 20, 'x')));
        p.finish();
    }
}

TEST(Printer, SplitWordsHonoursQuotes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Printer::split_words("lp -d office"), (V{"lp", "-d", "office"}));
    EXPECT_EQ(Printer::split_words("  lp  -t 'my report'  "), (V{"lp", "-t", "my report"}));
    EXPECT_EQ(Printer::split_words("a \"\" b"), (V{"a", "", "b"}));
}

}  // namespace
}  // namespace velda
