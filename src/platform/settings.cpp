#include "platform/settings.h"

#include <toml++/toml.h>

#include <cstdlib>
#include <filesystem>
#include <type_traits>

namespace velda {

namespace {

// The file's name as a message can show it: messages have one line.
std::string short_name(const std::string& path) {
    constexpr size_t LONGEST = 20;
    return path.size() <= LONGEST ? path : "..." + path.substr(path.size() - (LONGEST - 3));
}

// A key of the wrong kind is reported by its name only: its value may be a secret.
void wrong_kind(Settings& s, const std::string& path, const char* section, const char* key) {
    if (s.error.empty())
        s.error = " Settings " + short_name(path) + ": [" + section + "] " + key + " ignored ";
}

// A key left out keeps the default; one of the wrong kind, or not usable, is reported.
template <typename T>
void read_value(Settings& s, const std::string& path, const toml::table& t, const char* section,
                const char* key, T& out, bool (*usable)(std::type_identity_t<T>) = nullptr) {
    const auto node = t[section][key];
    if (!node) return;
    if (auto v = node.value<T>(); v && (!usable || usable(*v)))
        out = *v;
    else
        wrong_kind(s, path, section, key);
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
        // The parser's description may quote the text it choked on, which
        // can be part of a password: only the line is named.
        const auto line = e.source().begin.line;
        s.error =
            " Settings " + short_name(path) +
            (line == 0 ? std::string(" cannot be read") : ": line " + std::to_string(line) + " is bad") +
            ", defaults used ";
        return s;
    }
    s.source = path;
    read_value(s, path, t, "serial", "com1", s.com[0]);
    read_value(s, path, t, "serial", "com2", s.com[1]);
    read_value(s, path, t, "serial", "com3", s.com[2]);
    read_value(s, path, t, "ksu", "password_a", s.ksu_password_a);
    read_value(s, path, t, "ksu", "password_b", s.ksu_password_b);
    read_value(s, path, t, "ksu", "monitor_password", s.ksu_monitor_password);
    read_value(s, path, t, "manager", "default_password", s.default_manager_password);
    read_value(s, path, t, "printer", "destination", s.printer_destination);
    read_value(s, path, t, "shell", "command", s.shell_command);
    read_value(s, path, t, "timing", "scale", s.time_scale, [](double v) { return v > 0; });
    read_value(s, path, t, "speaker", "sound", s.sound);
    return s;
}

void apply_environment(Settings& s) {
    const char* names[3] = {"VELDA_COM1", "VELDA_COM2", "VELDA_COM3"};
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]); v && *v) s.com[i] = v;
    if (const char* v = std::getenv("VELDA_TIME_SCALE"); v && *v) {
        char* end = nullptr;
        const double scale = std::strtod(v, &end);
        if (end && *end == '\0' && scale > 0)
            s.time_scale = scale;
        else if (s.error.empty())
            s.error = " VELDA_TIME_SCALE is not a number above 0, ignored ";
    }
}

Settings load_settings() {
    const char* path = std::getenv("VELDA_SETTINGS");
    const bool named = path && *path;
    Settings s = load_settings_from(named ? path : "velda.toml");
    // A settings file asked for by name and not there is a mistake worth telling.
    std::error_code ec;
    if (named && s.error.empty() && !std::filesystem::exists(path, ec))
        s.error = std::string(" Settings ") + short_name(path) + " not found, defaults used ";
    apply_environment(s);
    return s;
}

}  // namespace velda
