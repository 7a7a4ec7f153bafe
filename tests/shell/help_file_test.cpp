/*
 * Builds help files with the real mkhelp program and reads them back both byte by byte and through
 * the viewer's functions. The file is an index of four-byte offsets, a zero password field and
 * then the topic texts, so both sides must agree on offsets and line widths. A source folder with
 * every topic is the starting point, and a test spoils or replaces single topics. The last tests
 * check the help file made by the build and run the main program against things that are no
 * regular file.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/help_viewer.h"
#include "support/test_support.h"

// POSIX leaves this declaration to the program; it passes the test's own environment on to mkhelp.
extern char** environ;

namespace velda {
namespace {

using test::TempDir;

// A file that cannot be opened gives an empty string, so callers find a missing file through their
// size or content checks.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Offsets are stored low byte first, so the loop starts at the highest of the four. The cast keeps
// bytes above 127 from being sign-extended into the result.
uint32_t entry(const std::string& file, int n) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(file[4 * n + i]);
    return v;
}

// Exit status of the built mkhelp on a folder and an output path.
int run_mkhelp(const std::string& dir, const std::string& out) {
    const std::string program = VELDA_BINARY_DIR "/mkhelp";
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(dir.c_str()),
                            const_cast<char*>(out.c_str()), nullptr};
    pid_t pid = 0;
    // -1 stands for a program that did not start or was ended by a signal, so it cannot be
    // mistaken for mkhelp's own error status 1.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string topic_name(int n) {
    // Zero-padded to three digits, so topic 5 is 005.txt, the name under which mkhelp looks for
    // it.
    char name[16];
    std::snprintf(name, sizeof name, "%03d.txt", n);
    return name;
}

// A source folder with every topic: "TITLE n" and a body line.
struct Sources {
    TempDir dir;
    Sources() {
        for (int n = 0; n < HELP_TOPIC_COUNT; ++n)
            spit(dir.file(topic_name(n)), "TITLE " + std::to_string(n) + "\nbody of " + std::to_string(n) + "\n");
    }
    void set(int n, const std::string& text) { spit(dir.file(topic_name(n)), text); }
};

TEST(Mkhelp, WritesIndexZeroPasswordFieldAndTexts) {
    Sources src;
    src.set(5, "DOS LINES\r\nend with CR LF\r\n");
    src.set(7, "NO FINAL LINE FEED\nlast line");
    const std::string out = src.dir.file("velda.hlp");
    ASSERT_EQ(run_mkhelp(src.dir.path(), out), 0);
    const std::string file = slurp(out);
    ASSERT_GE(file.size(), 993u);

    // The index takes 972 bytes, which is 243 offsets of four bytes, and the password field 21
    // more. The first text therefore starts at 972 + 21 = 993.
    EXPECT_EQ(entry(file, 0), 993u);
    for (int i = 972; i < 993; ++i) EXPECT_EQ(file[i], '\0') << "password byte " << i;
    for (int n = 0; n < HELP_TOPIC_COUNT; ++n) {
        const uint32_t start = entry(file, n);
        // A topic has no stored length: it ends where the next begins, and the last one ends with
        // the file.
        const uint32_t end = n + 1 < HELP_TOPIC_COUNT ? entry(file, n + 1) : static_cast<uint32_t>(file.size());
        ASSERT_LT(start, end) << n;
        ASSERT_LE(end, file.size()) << n;
        std::string expected = "TITLE " + std::to_string(n) + "\nbody of " + std::to_string(n) + "\n";
        // Carriage returns are dropped, and below a missing final line feed is added, so stored
        // texts share one form.
        if (n == 5) expected = "DOS LINES\nend with CR LF\n";
        if (n == 7) expected = "NO FINAL LINE FEED\nlast line\n";
        EXPECT_EQ(file.substr(start, end - start), expected) << n;
        // The viewer reads back exactly what was stored.
        EXPECT_EQ(read_help_topic(out.c_str(), n), expected) << n;
    }
}

TEST(Mkhelp, RefusesSourcesTheViewerCannotShowAndKeepsTheOldFile) {
    struct Case { const char* what; std::string text; bool remove = false; };
    // The widths sit one above what the next test accepts: 59 against 58 for a title, 58 against
    // 57 for a body line. The last case is 200 lines of 51 bytes, over 10,000 bytes in one topic.
    const Case cases[] = {
        {"missing topic", "", true},
        {"empty title", "   \nbody\n"},
        {"empty file", ""},
        {"title wider than a line", std::string(59, 'T') + "\nbody\n"},
        {"body line that the viewer would break", "T\n" + std::string(58, 'b') + "\n"},
        {"not ASCII", "T\nCaf\xc3\xa9\n"},
        {"control character", "T\nbell\a\n"},
        {"more than the viewer reads", "T\n" + [] { std::string s; for (int i = 0; i < 200; ++i) s += std::string(50, 'x') + "\n"; return s; }()},
    };
    for (const Case& c : cases) {
        Sources src;
        if (c.remove) std::remove(src.dir.file(topic_name(100)).c_str());
        else src.set(100, c.text);
        const std::string out = src.dir.file("velda.hlp");
        // An older help file is in place first, so the checks show that a refused source does not
        // truncate or replace it.
        spit(out, "previous");
        EXPECT_EQ(run_mkhelp(src.dir.path(), out), 1) << c.what;
        EXPECT_EQ(slurp(out), "previous") << c.what;
    }
}

TEST(Mkhelp, AcceptsTheLongestLinesTheViewerShowsUnbroken) {
    Sources src;
    // Both lines have the greatest allowed width and must come back whole. The tab counts as a
    // single space once the page is laid out.
    src.set(3, std::string(58, 'T') + "\n" + std::string(57, 'b') + "\n\tindented\n");
    const std::string out = src.dir.file("velda.hlp");
    ASSERT_EQ(run_mkhelp(src.dir.path(), out), 0);
    const HelpTopic t = layout_help_topic(read_help_topic(out.c_str(), 3));
    EXPECT_EQ(t.title, std::string(58, 'T'));
    ASSERT_EQ(t.pages.size(), 1u);
    EXPECT_EQ(t.pages[0], (std::vector<std::string>{std::string(57, 'b'), " indented"}));
}

TEST(Mkhelp, MissingSourceFolderIsAnError) {
    // Status 1 also shows that mkhelp ran and refused; a failed start would give -1.
    EXPECT_EQ(run_mkhelp("/nonexistent-help-dir", "/nonexistent-dir/velda.hlp"), 1);
}

// Every topic a screen opens, with the help the installer reads there.
TEST(BuiltHelpFile, EveryOpenedTopicHasATitleAndABody) {
    const std::string path = VELDA_BINARY_DIR "/velda.hlp";
    ASSERT_EQ(slurp(path).size() > 993, true) << path << " is not built";
    // The topics that screens open are 0 to 76, 87 and 103 to 240. A screen that opens another
    // topic needs its number added here, or its text goes unchecked.
    std::vector<int> opened;
    for (int n = 0; n <= 76; ++n) opened.push_back(n);
    opened.push_back(87);
    for (int n = 103; n <= 240; ++n) opened.push_back(n);
    for (int n : opened) {
        const HelpTopic t = layout_help_topic(read_help_topic(path.c_str(), n));
        EXPECT_FALSE(t.title.empty()) << "topic " << n;
        bool body = false;
        int lines = 0;
        for (const auto& page : t.pages)
            for (const std::string& line : page) {
                ++lines;
                // A page of blank lines is no body; one character other than a space is enough.
                if (line.find_first_not_of(' ') != std::string::npos) body = true;
            }
        EXPECT_TRUE(body) << "topic " << n << " has no body";
        // A generic text is for topics no screen opens.
        EXPECT_EQ(read_help_topic(path.c_str(), n).find("No further help"), std::string::npos) << "topic " << n;
    }
    const std::string file = slurp(path);
    for (int i = 972; i < 993; ++i) EXPECT_EQ(file[i], '\0') << "password byte " << i;
}

// A FIFO in the help file's place blocked start-up in open() for ever; a
// device or a directory is no help file either. Each ends the program at
// once with status 1 and says why.
TEST(HelpFile, StartUpRefusesAHelpFileThatIsNoFile) {
    const char* kinds[] = {"mkfifo velda.hlp", "mkdir velda.hlp", "ln -s /dev/zero velda.hlp"};
    for (const char* make : kinds) {
        TempDir dir;
        // The program runs inside the temporary directory, where it finds the odd velda.hlp.
        // Should start-up block, timeout ends it after five seconds with a status other than 1, so
        // the test fails instead of hanging.
        const std::string cmd = "cd '" + dir.path() + "' && " + make + " && VELDA_SETTINGS=none.toml timeout 5 '" +
                                VELDA_BINARY_DIR + "/velda' </dev/null >/dev/null 2>err.txt";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(cmd.c_str());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << make;
        // std::system returns a wait status, not an exit code, so it has to be unpacked before the
        // comparison.
        ASSERT_TRUE(WIFEXITED(status)) << make;
        EXPECT_EQ(WEXITSTATUS(status), 1) << make;
        EXPECT_EQ(slurp(dir.file("err.txt")),
                  "\n\a Error: Not a regular file: velda.hlp\n You need the help file to run VELDA \n")
            << make;
    }
}

}  // namespace
}  // namespace velda
