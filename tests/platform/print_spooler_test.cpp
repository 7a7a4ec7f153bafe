// cups: destinations against a print spooler of the test's own (one queue
// that copies each job to a file, one stopped queue).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <cups/cups.h>

#include "platform/print_spooler.h"
#include "platform/printer.h"
#include "support/test_support.h"

namespace velda {
namespace {

// The tests compare the whole status with this value, so an extra fault bit fails them as surely
// as a missing one.
constexpr int READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;

// Gives each test its own spooler under a temporary directory and points libcups at it. SetUp
// skips the test when no spooler starts. TearDown still runs after a skip, so it has to cope with
// a spooler that never came up.
class Spooler : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string script = std::string(VELDA_SOURCE_DIR) + "/tests/support/private_cupsd.sh";
        const std::string command = script + " " + dir_.path() + "/cups";
        std::FILE* p = popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char line[512] = {};
        const bool got = std::fgets(line, sizeof line, p) != nullptr;
        // pclose waits for the script to end, so the spooler has to run on without it. The first
        // line of output and a zero exit status are both required.
        const int rc = pclose(p);
        if (!got || rc != 0) GTEST_SKIP() << "no private print spooler could be started";
        std::string socket = line;
        // fgets keeps the newline, which would become part of the socket path. If the line holds
        // nothing else, npos + 1 wraps to 0 and the string is emptied.
        socket.erase(socket.find_last_not_of("\n") + 1);
        use_spooler(socket);
        std::ifstream(dir_.path() + "/cups/cupsd.pid") >> pid_;
    }
    void TearDown() override {
        // kill with -1 would signal every process this user may signal, so the initial value of
        // pid_ must never get there.
        if (pid_ > 0) kill(pid_, SIGTERM);
        unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    // libcups keeps the spooler it found first; each test has its own.
    static void use_spooler(const std::string& socket) {
        setenv("CUPS_SERVER", socket.c_str(), 1);
        cupsSetServer(nullptr);
    }
    // The job the queue wrote, once the spooler has run it.
    std::string job(int number) {
        // Polls up to 100 times, 100 ms apart, so about 10 s in all. If the file never appears the
        // stream does not open and the result is an empty string.
        const std::string path = dir_.path() + "/cups/jobs/job-" + std::to_string(number);
        for (int i = 0; i < 100 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    test::TempDir dir_;
    pid_t pid_ = -1;
};

TEST_F(Spooler, AJobArrivesWithTheTextAsUtf8) {
    // The spooler is new, so the two rounds become jobs 1 and 2, which the checks after the loop
    // rely on.
    for (const char* destination : {"cups:velda", "cups:"}) {
        Printer p(destination);
        EXPECT_EQ(p.status(), READY) << destination;
        ASSERT_TRUE(p.write("REPORT\r\n\xC4\xC4\r\n"));
        ASSERT_TRUE(p.write("\f"));
        EXPECT_TRUE(p.finish()) << destination;
        EXPECT_EQ(printer_destination_problem(destination), "");
    }
    // Each \xC4 byte arrives as U+2500, while the line ends and the form feed pass unchanged.
    EXPECT_EQ(job(1), "REPORT\r\n\u2500\u2500\r\n\f");
    EXPECT_EQ(job(2), job(1)) << "cups: alone is the default queue";
}

TEST_F(Spooler, QueuesThatCannotPrintAnswerWithAnErrorBit) {
    const struct {
        const char* destination;
        int status;
        const char* problem;
    } cases[] = {
        {"cups:stopped", PRINTER_IO_ERROR, ""},
        {"cups:no-such-queue", PRINTER_IO_ERROR, "no queue \"no-such-queue\""},
    };
    for (const auto& c : cases) {
        Printer p(c.destination);
        EXPECT_EQ(p.status(), c.status) << c.destination;
        const std::string problem = printer_destination_problem(c.destination);
        // The stopped queue exists, so its row names no problem and only its status is compared.
        if (*c.problem) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
    Printer p("cups:no-such-queue");
    EXPECT_FALSE(p.write("x"));
}

// The queue's own words, as the spooler lists them, in printer-status terms.
TEST(SpoolerStatus, QueueStatesMapToThePrinterStatusBits) {
    // The reasons are a comma-separated list. With "paused,media-empty-report" in state 5, the
    // paper reason decides and the stop adds no I/O error bit. A queue in state 3 with no reasons
    // still fails when accepting is "false".
    const struct {
        const char* state;
        const char* reasons;
        const char* accepting;
        int status;
    } cases[] = {
        {"3", "none", "true", READY},
        {nullptr, nullptr, nullptr, READY},
        {"4", "media-empty-error", "true", PRINTER_OUT_OF_PAPER},
        {"4", "media-needed", "true", PRINTER_OUT_OF_PAPER},
        {"5", "paused,media-empty-report", "true", PRINTER_OUT_OF_PAPER},  // paper before stopped
        {"3", "timed-out", "true", PRINTER_TIME_OUT},
        {"4", "connecting-to-device", "true", PRINTER_TIME_OUT},
        {"3", "offline-report", "true", PRINTER_IO_ERROR},
        {"3", "none", "false", PRINTER_IO_ERROR},
        {"5", "paused", "true", PRINTER_IO_ERROR},
        {"3", "toner-empty-error", "true", PRINTER_IO_ERROR},
        // A reason is a whole keyword's start, not any text inside one.
        {"3", "cover-timed-out-warning", "true", READY},
        {"3", "marker-supply-low-warning", "true", READY},
    };
    for (const auto& c : cases) {
        // Streaming a null char pointer is undefined, so the row of nulls is printed as dashes.
        EXPECT_EQ(spooler_queue_status(c.state, c.reasons, c.accepting), c.status)
            << (c.state ? c.state : "-") << " " << (c.reasons ? c.reasons : "-") << " "
            << (c.accepting ? c.accepting : "-");
    }
}

TEST_F(Spooler, NoSpoolerIsATimeOut) {
    // The fixture's spooler keeps running. Only the address changes, to a path that nobody creates
    // in this test's directory.
    use_spooler(dir_.path() + "/nothing-listens-here");
    Printer p("cups:velda");
    EXPECT_EQ(p.status(), PRINTER_TIME_OUT);
    EXPECT_NE(printer_destination_problem("cups:velda").find("does not answer"), std::string::npos);
}

}  // namespace
}  // namespace velda
