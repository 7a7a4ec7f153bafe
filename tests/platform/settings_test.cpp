/*
 * Checks how settings are built from defaults, a TOML file and environment variables, and how
 * problems with them are reported. Most tests write a file into a temporary directory and pass its
 * path to load_settings_from. Others set variables through EnvVar and call load_settings, which
 * finds the file through VELDA_SETTINGS, or apply_environment, which works on an existing
 * Settings. Problems come back in two places: error, a short text for the bottom line, and
 * warnings, the full list. Several tests also make sure that neither repeats a password.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace velda {
namespace {

// Sets (or removes) an environment variable for the length of a test.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, so a setting in the caller's own environment cannot
        // affect the test.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        // An empty optional means the variable was not set before, which differs from set but
        // empty, so it is removed again and not set to "".
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// As an installer keeps it: readable and writable by its owner only.
std::string write_file(const test::TempDir& dir, const std::string& text, mode_t mode = 0600) {
    const std::string path = dir.file("velda.toml");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode changes and before anything loads it. With chmod first, mode 0400 could stop an
    // ordinary user from writing it.
    std::ofstream(path) << text;
    // chmod ignores the umask, so the file gets exactly the mode asked for.
    chmod(path.c_str(), mode);
    return path;
}

bool warned(const Settings& s, const std::string& what) {
    for (const std::string& w : s.warnings)
        if (w.find(what) != std::string::npos) return true;
    return false;
}

// Every value differs from its default, so a key that is not read shows up. Both KSU passwords
// contain "SECRET", which lets one search find either of them in a message.
const char FULL[] = R"([serial]
com1 = "/dev/ttyUSB0"
com2 = "/dev/ttyUSB1"
com3 = "/dev/pts/9"
[ksu]
password_a = "SECRET-A-1"
password_b = "SECRETB"
monitor_password = "MONSEC"
[manager]
default_password = "BOSS"
[printer]
destination = "pipe:lpr"
[timing]
scale = 0.25
[shell]
command = "/bin/sh"
[speaker]
sound = false
)";

TEST(Settings, WithoutAFileTheDefaultsHold) {
    test::TempDir dir;
    // Nothing has created this file. A missing file is no error here, unlike one named by
    // VELDA_SETTINGS, and the empty source tells that no file was used.
    const Settings s = load_settings_from(dir.file("velda.toml"));
    EXPECT_EQ(s.com[0], "/dev/ttyS0");
    EXPECT_EQ(s.com[1], "/dev/ttyS1");
    EXPECT_EQ(s.com[2], "/dev/ttyS2");
    EXPECT_EQ(s.printer_destination, "file:PRN.TXT");
    EXPECT_EQ(s.time_scale, 1.0);
    EXPECT_TRUE(s.shell_command.empty());
    EXPECT_TRUE(s.sound);
    // No password lives in the code.
    EXPECT_TRUE(s.ksu_password_a.empty());
    EXPECT_TRUE(s.ksu_password_b.empty());
    EXPECT_TRUE(s.ksu_monitor_password.empty());
    EXPECT_TRUE(s.default_manager_password.empty());
    EXPECT_TRUE(s.source.empty());
    EXPECT_TRUE(s.error.empty());
}

TEST(Settings, EveryKeyIsRead) {
    test::TempDir dir;
    const std::string path = write_file(dir, FULL);
    const Settings s = load_settings_from(path);
    EXPECT_EQ(s.com[0], "/dev/ttyUSB0");
    EXPECT_EQ(s.com[1], "/dev/ttyUSB1");
    EXPECT_EQ(s.com[2], "/dev/pts/9");
    EXPECT_EQ(s.ksu_password_a, "SECRET-A-1");
    EXPECT_EQ(s.ksu_password_b, "SECRETB");
    EXPECT_EQ(s.ksu_monitor_password, "MONSEC");
    EXPECT_EQ(s.default_manager_password, "BOSS");
    EXPECT_EQ(s.printer_destination, "pipe:lpr");
    EXPECT_EQ(s.time_scale, 0.25);
    EXPECT_EQ(s.shell_command, "/bin/sh");
    EXPECT_FALSE(s.sound);
    EXPECT_EQ(s.source, path);
    EXPECT_TRUE(s.error.empty());
}

TEST(Settings, TheShippedExampleHoldsTheDocumentedDefaults) {
    // These values are tied to config/velda.toml, so a change to a default there needs the same
    // change here.
    const Settings s = load_settings_from(std::string(VELDA_SOURCE_DIR) + "/config/velda.toml");
    EXPECT_TRUE(s.error.empty()) << s.error;
    EXPECT_EQ(s.com[0], "/dev/ttyS0");
    EXPECT_EQ(s.ksu_password_a, "KSUADMIN26");
    EXPECT_EQ(s.ksu_password_b, "KSUPROG");
    EXPECT_EQ(s.ksu_monitor_password, "MONPAS");
    EXPECT_EQ(s.default_manager_password, "MANAGE");
    EXPECT_EQ(s.printer_destination, "file:PRN.TXT");
    EXPECT_EQ(s.time_scale, 1.0);
    EXPECT_TRUE(s.sound);
}

TEST(Settings, VeldaSettingsNamesTheFileAndTheEnvironmentOverrides) {
    test::TempDir dir;
    // setenv copies the value, so the temporary string behind c_str only has to last for this
    // statement.
    EnvVar file("VELDA_SETTINGS", write_file(dir, FULL).c_str());
    EnvVar com1("VELDA_COM1", "/dev/pts/3");
    // With the variable removed, com[1] must come from the file, while its two neighbours come
    // from the environment. The time scale is likewise replaced, 0.25 by 0.05.
    EnvVar com2("VELDA_COM2", nullptr);
    EnvVar com3("VELDA_COM3", "/dev/ttyACM0");
    EnvVar scale("VELDA_TIME_SCALE", "0.05");
    const Settings s = load_settings();
    EXPECT_EQ(s.com[0], "/dev/pts/3");
    EXPECT_EQ(s.com[1], "/dev/ttyUSB1");
    EXPECT_EQ(s.com[2], "/dev/ttyACM0");
    EXPECT_EQ(s.time_scale, 0.05);
    EXPECT_EQ(s.ksu_password_a, "SECRET-A-1");
    EXPECT_TRUE(s.error.empty()) << s.error;
}

TEST(Settings, ATimeScaleThatIsNoPositiveNumberIsIgnoredAndSaidSo) {
    for (const char* bad : {"fast", "0", "-1", "2x"}) {
        EnvVar scale("VELDA_TIME_SCALE", bad);
        Settings s;
        // 0.5 is neither the default nor one of the bad values, so finding it afterwards shows
        // that the earlier value was kept, not reset. "2x" shows that a number with text after it
        // is refused as a whole.
        s.time_scale = 0.5;
        apply_environment(s);
        EXPECT_EQ(s.time_scale, 0.5) << bad;
        EXPECT_NE(s.error.find("VELDA_TIME_SCALE"), std::string::npos) << bad;
    }
}

TEST(Settings, AMissingNamedFileIsReported) {
    test::TempDir dir;
    EnvVar file("VELDA_SETTINGS", dir.file("nowhere.toml").c_str());
    const Settings s = load_settings();
    EXPECT_NE(s.error.find("not found"), std::string::npos) << s.error;
    EXPECT_EQ(s.com[0], "/dev/ttyS0");
}

// A broken file keeps every default and says where it broke, without quoting
// the text, which may be a password ("~" stands for its characters).
TEST(Settings, ABadFileIsReportedWithoutItsSecrets) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"[ksu]\npassword_a = \"ab\"~\n", "line 2"},
        {"[ksu]\npassword_a = ~ab\n", "line 2"},
        {"[serial]\ncom1 = \"/dev/ttyS3\"\n[ksu]\nmonitor_password = \"a\\~\"\n", "line 4"},
        {"[ksu]\npassword_b = [\"~\"]\n", "password_b"},
        {"[timing]\nscale = \"~\"\n", "scale"},
        {"[timing]\nscale = -2.0\n", "scale"},
        {"[speaker]\nsound = \"~\"\n", "sound"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const Settings s = load_settings_from(write_file(dir, c.text));
        EXPECT_NE(s.error.find(c.says), std::string::npos) << c.text << " -> " << s.error;
        EXPECT_EQ(s.error.find('~'), std::string::npos) << s.error;
        EXPECT_TRUE(s.ksu_password_b.empty());
        EXPECT_EQ(s.time_scale, 1.0);
        EXPECT_EQ(s.com[0], "/dev/ttyS0");
        // It fits the bottom line behind the error label.
        EXPECT_LE(s.error.size(), 69u) << s.error;
    }
}

// 1e12 froze the program; the scales the tests run at stay usable.
TEST(Settings, TheTimeScaleIsBoundedFromTheFileAndTheEnvironment) {
    // Both limits, 0.01 and 100, are themselves accepted, while 0.001 and 101 fall just outside.
    struct Case {
        const char* value;
        bool taken;
    } cases[] = {{"0.05", true}, {"50", true}, {"0.01", true}, {"100", true},
                 {"1e12", false}, {"0.001", false}, {"101", false}, {"0", false}};
    for (const Case& c : cases) {
        test::TempDir dir;
        const Settings f = load_settings_from(write_file(dir, std::string("[timing]\nscale = ") + c.value + "\n"));
        // No value in the table equals the default of 1.0, so equality here means the value was
        // really taken and not left over.
        EXPECT_EQ(f.time_scale == std::strtod(c.value, nullptr), c.taken) << "file " << c.value;
        EXPECT_EQ(f.error.find("[timing] scale") != std::string::npos, !c.taken) << "file " << c.value << f.error;

        EnvVar scale("VELDA_TIME_SCALE", c.value);
        // A new Settings for each round keeps the error from the file half out of the environment
        // half.
        Settings e;
        apply_environment(e);
        EXPECT_EQ(e.time_scale == std::strtod(c.value, nullptr), c.taken) << "environment " << c.value;
        EXPECT_EQ(e.error.empty(), c.taken) << "environment " << c.value;
    }
}

// As ssh does for its keys: a file others may read or change is named on
// standard error; the owner's own modes are not.
TEST(Settings, AFileOthersMayReadOrChangeIsWarnedAbout) {
    for (const mode_t mode : {0600, 0400, 0700, 0640, 0604, 0620, 0602, 0666}) {
        test::TempDir dir;
        const Settings s = load_settings_from(write_file(dir, FULL, mode));
        // The mask covers read and write for group and others. 0640 & 0066 gives 0040, so it is
        // warned about, while 0700 gives 0 and is not. Execute bits do not count.
        const bool open_to_others = (mode & 0066) != 0;
        EXPECT_EQ(warned(s, "chmod 600"), open_to_others) << std::oct << mode;
        EXPECT_EQ(s.ksu_password_a, "SECRET-A-1") << "the settings still apply";
        for (const std::string& w : s.warnings) EXPECT_EQ(w.find("SECRET"), std::string::npos) << w;
    }
}

// A FIFO blocked the start, a device never ended; a directory is no file.
TEST(Settings, ASettingsPathThatIsNoFileIsRefused) {
    test::TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer comes, and here none does.
    // /dev/zero opens at once but never reaches an end, so the kind of file has to be checked
    // before its content is read.
    ASSERT_EQ(mkfifo(dir.file("fifo.toml").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("dir.toml"));
    for (const std::string& path : {dir.file("fifo.toml"), dir.file("dir.toml"), std::string("/dev/zero")}) {
        const auto start = std::chrono::steady_clock::now();
        const Settings s = load_settings_from(path);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
        EXPECT_NE(s.error.find("not a regular file"), std::string::npos) << path << ": " << s.error;
        EXPECT_TRUE(warned(s, "not a regular file")) << path;
        EXPECT_EQ(s.com[0], "/dev/ttyS0");
    }
}

TEST(Settings, EveryBadAndEveryUnknownKeyIsNamed) {
    test::TempDir dir;
    // com1 has the wrong type and scale is out of range, while com4, pasword_a, [colour] and stray
    // are not known names. The misspelling is intended. Unlike a syntax error, none of these stops
    // password_b from being applied.
    const Settings s = load_settings_from(write_file(dir, R"(stray = 1
[serial]
com1 = 3
com4 = "/dev/ttyS3"
[ksu]
pasword_a = "~"
password_b = "GOOD"
[timing]
scale = 1e12
[colour]
blink = true
)"));
    EXPECT_EQ(s.ksu_password_b, "GOOD") << "good keys still apply";
    EXPECT_EQ(s.com[0], "/dev/ttyS0");
    for (const char* name : {"[serial] com1", "[timing] scale", "[serial] com4", "[ksu] pasword_a", "[colour]", "stray"}) {
        EXPECT_TRUE(warned(s, name)) << name;
    }
    // The bottom line names as many as fit; standard error names them all.
    EXPECT_NE(s.error.find(": [serial] com1, [timing] scale"), std::string::npos) << s.error;
    EXPECT_LE(s.error.size(), 69u) << s.error;
    for (const std::string& w : s.warnings) EXPECT_EQ(w.find('~'), std::string::npos) << w;
}

TEST(Settings, TheShippedExampleHasNoUnknownKeys) {
    const Settings s = load_settings_from(std::string(VELDA_SOURCE_DIR) + "/config/velda.toml");
    // Only unknown keys are looked for, because a checkout may give the file a mode that earns a
    // warning of its own.
    for (const std::string& w : s.warnings) EXPECT_EQ(w.find("unknown"), std::string::npos) << w;
}

TEST(Settings, UnsetKsuPasswordsAreNamedByTheirKeys) {
    Settings s;
    // The three flags choose which passwords are needed, in the order a, b, monitor. With the last
    // one false, the empty monitor password is not named.
    EXPECT_EQ(unset_ksu_passwords(s, true, true, false), "password_a, password_b");
    s.ksu_password_a = "A";
    EXPECT_EQ(unset_ksu_passwords(s, true, true, true), "password_b, monitor_password");
    s.ksu_password_b = "B";
    EXPECT_EQ(unset_ksu_passwords(s, true, true, false), "");
}

}  // namespace
}  // namespace velda
