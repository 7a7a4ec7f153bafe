#pragma once
// Installation settings: one TOML file (velda.toml in the working directory,
// or the path in VELDA_SETTINGS) with environment overrides. Secrets live here
// and nowhere in the code; they are never shown or logged.
#include <string>
#include <vector>

namespace velda {

struct Settings {
    std::string com[3] = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2"};
    // The passwords have no value in the code: an installation without a
    // settings file has none (and then nobody signs on as manager).
    std::string ksu_password_a;
    std::string ksu_password_b;
    std::string ksu_monitor_password;
    std::string default_manager_password;
    std::string printer_destination = "file:PRN.TXT";
    double time_scale = 1.0;
    std::string shell_command;  // empty: $SHELL
    bool sound = true;

    // Where the settings came from, for messages; empty when only defaults apply.
    std::string source;
    // The file that was looked for (whether or not it was there).
    std::string path = "velda.toml";
    // A problem found while reading (a bad file is reported, defaults stay):
    // one bottom line naming every bad and unknown key.
    std::string error;
    // Lines for standard error at start: a file others may read or change,
    // and every key named in full.
    std::vector<std::string> warnings;
};

// The time scale multiplies every wait; outside this range the program
// would stand still or its messages flash by unread.
inline constexpr double TIME_SCALE_MIN = 0.01;
inline constexpr double TIME_SCALE_MAX = 100.0;

// Reads the file (missing is fine) and applies VELDA_COM1..3 and VELDA_TIME_SCALE.
Settings load_settings();
Settings load_settings_from(const std::string& path);
void apply_environment(Settings& s);
// Writes the warnings to standard error, one a line.
void print_settings_warnings(const Settings& s);
// The [ksu] keys of the passwords given, not set: "password_a, password_b".
std::string unset_ksu_passwords(const Settings& s, bool a, bool b, bool monitor);

}  // namespace velda
