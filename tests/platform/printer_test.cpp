#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "platform/clock.h"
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
        // The command may already be gone when the bytes go (the write then
        // fails), or go after them (the job's end then fails): either way the
        // job must not pass.
        const bool wrote = p.write("report");
        const bool finished = p.finish();
        EXPECT_FALSE(wrote && finished);
    }
    {
        Printer p("pipe:true");
        ASSERT_EQ(p.status(), READY);
        // More than a pipe holds: the write meets the closed end.
        EXPECT_FALSE(p.write(std::string(1 << 20, 'x')));
        p.finish();
    }
}

// A print command that stays alive but never reads (a wedged printer behind
// it): the write is a time-out, not a hang, and the command does not outlive
// the job. Time runs a thousand times fast: the 30 s limit is 30 ms.
TEST(Printer, ACommandThatNeverReadsIsATimeOutAndIsKilled) {
    SystemClock fast(0.001);
    const std::string more_than_a_pipe_holds(1 << 20, 'x');
    {
        Printer p("pipe:sleep 100", &fast);
        EXPECT_FALSE(p.write(more_than_a_pipe_holds));
        EXPECT_FALSE(p.stopped());
        EXPECT_EQ(p.status(), PRINTER_TIME_OUT);
        EXPECT_FALSE(p.finish());
        EXPECT_FALSE(p.command_killed()) << "a cut job's command is ended without a word";
    }
    {
        // The whole job went into the pipe, but the command never ends.
        Printer p("pipe:sleep 100", &fast);
        EXPECT_TRUE(p.write("report"));
        EXPECT_FALSE(p.finish());
        EXPECT_TRUE(p.command_killed());
    }
    {
        // One that ends in time is no killed command.
        Printer p("pipe:true", &fast);
        EXPECT_TRUE(p.finish());
        EXPECT_FALSE(p.command_killed());
    }
}

// The stop check ends a write the printer keeps waiting, long before the
// stall limit (real time here: 30 s), and the job is not a failure.
TEST(Printer, TheStopCheckEndsAWaitingWrite) {
    Printer p("pipe:sleep 100");
    int asked = 0;
    p.set_stop_check([&] { return ++asked == 3; });
    EXPECT_FALSE(p.write(std::string(1 << 20, 'x')));
    EXPECT_TRUE(p.stopped());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(p.status() & PRINTER_FAULT_BITS, 0);
    EXPECT_FALSE(p.write("more")) << "a stopped job takes nothing more";
    EXPECT_FALSE(p.finish());
    EXPECT_FALSE(p.command_killed());
}

TEST(Printer, SplitWordsHonoursQuotes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Printer::split_words("lp -d office"), (V{"lp", "-d", "office"}));
    EXPECT_EQ(Printer::split_words("  lp  -t 'my report'  "), (V{"lp", "-t", "my report"}));
    EXPECT_EQ(Printer::split_words("a \"\" b"), (V{"a", "", "b"}));
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// PC line characters: as they are for a PC printer, UTF-8 for files,
// commands and the spooler.
TEST(Printer, PcCharactersGoAsUtf8ExceptToADevice) {
    test::TempDir dir;
    const std::string text = "\xC4\xB3 caf\x82\r\n\f";
    {
        Printer p("file:" + dir.file("PRN.TXT"));
        ASSERT_TRUE(p.write(text));
        ASSERT_TRUE(p.finish());
        EXPECT_EQ(slurp(dir.file("PRN.TXT")), "\u2500\u2502 caf\u00e9\r\n\f");
    }
    {
        // A character device that keeps what it gets: a fifo read by cat.
        const std::string fifo = dir.file("lp0");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        Printer copier("pipe:sh -c 'cat " + fifo + " > " + dir.file("raw") + "'");
        ASSERT_TRUE(copier.write(""));
        Printer p("device:" + fifo);
        ASSERT_TRUE(p.write(text));
        ASSERT_TRUE(p.finish());
        ASSERT_TRUE(copier.finish());
        EXPECT_EQ(slurp(dir.file("raw")), text);
    }
}

// What the start-up check says of each kind of setting.
TEST(Printer, DestinationProblemsAreNamed) {
    test::TempDir dir;
    const struct {
        std::string destination;
        const char* problem;  // "" none
    } cases[] = {
        {"file:" + dir.file("PRN.TXT"), ""},
        {"file:" + dir.file("missing/PRN.TXT"), "the file cannot be written"},
        {"file:", "the file cannot be written"},
        {"pipe:cat", ""},
        {"pipe:/nonexistent/lp -d x", "the program is not found"},
        {"device:/dev/null", ""},
        {"lpt1", "not file:, pipe:, device: or cups:"},
        {"", "not file:, pipe:, device: or cups:"},
    };
    for (const auto& c : cases) {
        const std::string p = printer_destination_problem(c.destination);
        if (*c.problem == 0) {
            EXPECT_EQ(p, "") << c.destination;
        } else {
            EXPECT_NE(p.find(c.problem), std::string::npos) << c.destination << ": " << p;
            EXPECT_NE(p.find(c.destination), std::string::npos) << "the setting is named";
        }
    }
}

}  // namespace
}  // namespace velda
