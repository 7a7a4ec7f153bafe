/*
 * Drives the shell-out command and the quit command through a rig with fake services, typed keys
 * and a readable screen, and checks what each leaves behind. A test sets settings, flags and keys,
 * calls the handler, then reads the fake's log, the screen rows and the quit flags. Quit reaches
 * the write handler through the action table, and the database_saved flag set there decides
 * whether the program may end. Two tests work on real files in a temporary directory.
 */
#include <gtest/gtest.h>

#include "shell/commands.h"
#include "shell/handlers.h"
#include "shell/menu.h"
#include "shell/shell_test_support.h"
#include "texts/commands_texts.h"

namespace velda {
namespace {

using test::FakeServices;
using test::InTempDir;
using test::ServiceRig;

// A setting of blanks alone counts as empty, and an empty $SHELL counts as unset. Quotes in the
// setting group words, so vim -n 'two words' gives three words.
TEST(DosShell, ProgramComesFromTheSettingThenShellThenBinSh) {
    struct Case { const char* setting; const char* shell_env; std::vector<std::string> want; };
    const Case cases[] = {
        {"vim -n 'two words'", "/bin/bash", {"vim", "-n", "two words"}},
        {"", "/bin/zsh", {"/bin/zsh"}},
        {"", nullptr, {"/bin/sh"}},
        {"", "", {"/bin/sh"}},
        {"   ", "/bin/dash", {"/bin/dash"}},
        // $SHELL names one program; blanks in it are part of the path.
        {"", "/opt/my shell/sh", {"/opt/my shell/sh"}},
    };
    for (const Case& c : cases) EXPECT_EQ(shell_command_words(c.setting, c.shell_env), c.want) << c.setting;
}

TEST(DosShell, HandsTheTerminalOverAroundTheProgramAndClearsWithTheStartupAttribute) {
    ServiceRig r;
    r.settings.shell_command = "mc --nosubshell";
    r.app.shell.startup_text_attribute = 0x1E;
    r.con.text_attribute(0x70);
    // Window and attribute both differ from what must be found afterwards: the banner belongs on
    // row 1, outside this window, and the left edge must be back at 1 instead of 3.
    r.con.window(3, 6, 78, 22);
    EXPECT_EQ(dos_shell(r.app), 1);
    EXPECT_EQ(r.fake.log, (std::vector<std::string>{"release", "run", "retake"}));
    EXPECT_EQ(r.fake.program_argv, (std::vector<std::string>{"mc", "--nosubshell"}));
    EXPECT_EQ(r.row(1).substr(0, 27), text::DOS_SHELL_BANNER);
    EXPECT_EQ(r.attr(40, 12), 0x1E);
    EXPECT_EQ(r.con.win_left(), 1);
    EXPECT_FALSE(r.showed(text::DOS_SHELL_FAILED));
}

TEST(DosShell, AProgramThatCannotStartIsReported) {
    ServiceRig r;
    // -1 is the runner's result for a program that never started, which keeps it apart from an
    // exit status such as the 1 of "false".
    r.fake.program_status = -1;
    EXPECT_EQ(dos_shell(r.app), 1);
    EXPECT_TRUE(r.showed(text::DOS_SHELL_FAILED));
}

// The real runner: the setting's words go to the program as they are, no
// shell sees ";" or "*".
TEST(DosShell, SettingIsRunWithoutAShellInterpretingIt) {
    InTempDir here;
    ShellServices real;
    EXPECT_EQ(real.run_program(shell_command_words("touch 'a;b' '*'", nullptr)), 0);
    EXPECT_TRUE(test::file_exists("a;b"));
    EXPECT_TRUE(test::file_exists("*"));
    EXPECT_FALSE(test::file_exists("b"));
    EXPECT_EQ(real.run_program({"false"}), 1);
    EXPECT_EQ(real.run_program({"/no/such/program"}), -1);
}

// Counts handler calls across both fakes. It is a global because the fakes are plain functions
// without state, so each case must reset it.
int g_writes = 0;
int fake_write_file(App& app) {
    ++g_writes;
    app.changes.database_saved = 1;
    return 1;
}
// Returns 1 just like the successful writer, so quit can tell the failure from database_saved
// alone.
int failing_write_file(App&) {
    ++g_writes;
    return 1;
}

TEST(Quit, AsksToSaveOnlyTheManagerWithUnsavedEdits) {
    struct Case {
        const char* name;
        bool edited;
        int manager;
        int saved;
        Handler writer;
        std::string keys;
        bool asked, quits;
        int writes;
    };
    // The length is given because the string starts with a zero byte, where a plain C string would
    // end. The pair is one extended key and must be skipped as a whole.
    const std::string ext_f1 = std::string("\0;", 2);
    const Case cases[] = {
        {"after WRITE FILE", true, 1, 1, fake_write_file, "", false, true, 0},
        {"no edits", false, 1, 0, fake_write_file, "", false, true, 0},
        {"not manager", true, 0, 0, fake_write_file, "", false, true, 0},
        {"ESC cancels", true, 1, 0, fake_write_file, "\x1b", true, false, 0},
        {"n quits unsaved", true, 1, 0, fake_write_file, "N", true, true, 0},
        {"y saves then quits", true, 1, 0, fake_write_file, "y", true, true, 1},
        {"other keys ignored", true, 1, 0, fake_write_file, "x5" + ext_f1 + "n", true, true, 0},
        {"failed save stays", true, 1, 0, failing_write_file, "Y", true, false, 1},
    };
    for (const Case& c : cases) {
        ServiceRig r;
        g_writes = 0;
        r.app.actions[MENU_FILE][0] = c.writer;
        if (c.edited) r.changes.mark(MOD_HUNT_GROUPS);
        r.config.is_manager = c.manager;
        r.changes.database_saved = static_cast<int16_t>(c.saved);
        r.keys.type(c.keys);
        const std::string before = r.row(25);
        EXPECT_EQ(quit_program(r.app), 1) << c.name;
        EXPECT_EQ(r.showed(text::SAVE_QUESTION), c.asked) << c.name;
        EXPECT_EQ(r.app.shell.quit_requested, c.quits) << c.name;
        EXPECT_EQ(g_writes, c.writes) << c.name;
        // No key may be left over, nor may one be missing: a case without a question types none.
        EXPECT_EQ(r.keys.pending(), 0u) << c.name;
        // Staying in the program means the question is gone from the bottom line and the edits
        // still count as unsaved.
        if (!c.quits) {
            EXPECT_EQ(r.row(25), before) << c.name;
            EXPECT_FALSE(r.changes.database_saved) << c.name;
        }
    }
}

TEST(Quit, HangsUpAModemConnectionFirst) {
    ServiceRig r;
    r.app.link.modem_connected = 1;
    quit_program(r.app);
    EXPECT_TRUE(r.fake.logged("hang up"));
    EXPECT_EQ(r.app.link.modem_connected, 0);
    EXPECT_TRUE(r.app.shell.quit_requested);
    EXPECT_EQ(r.app.shell.exit_status, 0);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// QUIT's "y" through the program's own WRITE FILE: the customer file is on
// disk before the program ends; refusing the overwrite keeps the program up.
TEST(Quit, YesWritesTheCustomerFileThroughWriteFile) {
    struct Case { const char* keys; bool written; bool quits; };
    // The first key answers quit's question, the second the one WRITE FILE asks itself. With "yn"
    // nothing is written, database_saved stays unset and quit gives up.
    const Case cases[] = {{"yY", true, true}, {"yn", false, false}};
    for (const Case& c : cases) {
        test::InTempDir here;
        test::ServiceRig r;
        r.app.actions = default_menu_actions();
        r.app.customer_name = "ACME";
        r.config.is_manager = 1;
        r.changes.mark(MOD_TIMERS);
        r.keys.type(c.keys);
        EXPECT_EQ(quit_program(r.app), 1);
        EXPECT_EQ(test::file_exists("ACME.CST"), c.written) << c.keys;
        EXPECT_EQ(r.app.shell.quit_requested, c.quits) << c.keys;
    }
}

}  // namespace
}  // namespace velda
