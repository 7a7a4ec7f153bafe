#include "platform/settings.h"

#include <cstdlib>
#include <filesystem>
#include <toml++/toml.h>

namespace velda {

namespace {
void read_string(const toml::table& t, const char* section, const char* key, std::string& out) {
    if (auto v = t[section][key].value<std::string>()) out = *v;
}
}  // namespace

Settings load_settings_from(const std::string& path) {
    Settings s;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return s;
    toml::table t;
    try {
        t = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        s.error = std::string("settings file ") + path + ": " + std::string(e.description());
        return s;
    }
    s.source = path;
    read_string(t, "serial", "com1", s.com[0]);
    read_string(t, "serial", "com2", s.com[1]);
    read_string(t, "serial", "com3", s.com[2]);
    read_string(t, "ksu", "password_a", s.ksu_password_a);
    read_string(t, "ksu", "password_b", s.ksu_password_b);
    read_string(t, "ksu", "monitor_password", s.ksu_monitor_password);
    read_string(t, "manager", "default_password", s.default_manager_password);
    read_string(t, "printer", "destination", s.printer_destination);
    read_string(t, "shell", "command", s.shell_command);
    if (auto v = t["timing"]["scale"].value<double>(); v && *v > 0) s.time_scale = *v;
    if (auto v = t["speaker"]["sound"].value<bool>()) s.sound = *v;
    return s;
}

void apply_environment(Settings& s) {
    const char* names[3] = {"VELDA_COM1", "VELDA_COM2", "VELDA_COM3"};
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]); v && *v) s.com[i] = v;
    if (const char* v = std::getenv("VELDA_TIME_SCALE"); v && *v) {
        char* end = nullptr;
        const double scale = std::strtod(v, &end);
        if (end && *end == '\0' && scale > 0) s.time_scale = scale;
    }
}

Settings load_settings() {
    const char* path = std::getenv("VELDA_SETTINGS");
    Settings s = load_settings_from(path && *path ? path : "velda.toml");
    apply_environment(s);
    return s;
}

}  // namespace velda
