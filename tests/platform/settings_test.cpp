#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string write_file(const test::TempDir& dir, const std::string& text) {
    const std::string path = dir.file("velda.toml");
    std::ofstream(path) << text;
    return path;
}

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
    EnvVar file("VELDA_SETTINGS", write_file(dir, FULL).c_str());
    EnvVar com1("VELDA_COM1", "/dev/pts/3");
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

}  // namespace
}  // namespace velda
