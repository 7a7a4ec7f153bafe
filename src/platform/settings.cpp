#include "platform/settings.h"

#include <toml++/toml.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace velda {

namespace {

// No settings file comes near this; a larger one is not read.
constexpr std::streamsize SETTINGS_MAX_BYTES = 64 * 1024;

// The file's name as a message can show it: messages have one line.
std::string short_name(const std::string& path) {
    constexpr size_t LONGEST = 20;
    return path.size() <= LONGEST ? path : "..." + path.substr(path.size() - (LONGEST - 3));
}

// Every key the file may hold.
struct KnownKey {
    const char* section;
    const char* key;
};
constexpr KnownKey KNOWN_KEYS[] = {
    {"serial", "com1"},     {"serial", "com2"},          {"serial", "com3"},
    {"ksu", "password_a"},  {"ksu", "password_b"},       {"ksu", "monitor_password"},
    {"manager", "default_password"},
    {"printer", "destination"},
    {"timing", "scale"},
    {"shell", "command"},
    {"speaker", "sound"},
};

bool known_section(std::string_view section) {
    for (const KnownKey& k : KNOWN_KEYS)
        if (section == k.section) return true;
    return false;
}
bool known_key(std::string_view section, std::string_view key) {
    for (const KnownKey& k : KNOWN_KEYS)
        if (section == k.section && key == k.key) return true;
    return false;
}

// Bad and unknown keys, by name only: a value may be a secret.
struct Findings {
    std::vector<std::string> bad;
    std::vector<std::string> unknown;
};

// A key left out keeps the default; one of the wrong kind, or not usable, is named.
template <typename T>
void read_value(Findings& f, const toml::table& t, const char* section, const char* key, T& out,
                bool (*usable)(std::type_identity_t<T>) = nullptr) {
    const auto node = t[section][key];
    if (!node) return;
    if (auto v = node.value<T>(); v && (!usable || usable(*v)))
        out = *v;
    else
        f.bad.push_back(std::string("[") + section + "] " + key);
}

void find_unknown_keys(Findings& f, const toml::table& t) {
    for (const auto& [section, node] : t) {
        const std::string_view name = section.str();
        const toml::table* keys = node.as_table();
        if (!keys || !known_section(name)) {
            f.unknown.push_back(keys ? "[" + std::string(name) + "]" : std::string(name));
            continue;
        }
        for (const auto& [key, value] : *keys)
            if (!known_key(name, key.str())) f.unknown.push_back("[" + std::string(name) + "] " + std::string(key.str()));
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

// One bottom line (the screen has 80 columns) and, in full, standard error.
void report(Settings& s, const Findings& f) {
    if (f.bad.empty() && f.unknown.empty()) return;
    std::string what;
    if (!f.bad.empty()) what = joined(f.bad) + " ignored";
    if (!f.unknown.empty()) what += (what.empty() ? "" : "; ") + joined(f.unknown) + " unknown";
    std::string line = " Settings " + short_name(s.path) + ": " + what + " ";
    constexpr size_t LONGEST = 69;  // behind the error label on one line
    if (line.size() > LONGEST) line = line.substr(0, LONGEST - 4) + "... ";
    s.error = line;
    if (!f.bad.empty()) s.warnings.push_back("velda: " + s.path + ": ignored (wrong kind or range): " + joined(f.bad));
    if (!f.unknown.empty()) s.warnings.push_back("velda: " + s.path + ": unknown keys: " + joined(f.unknown));
}

bool usable_scale(double v) { return v >= TIME_SCALE_MIN && v <= TIME_SCALE_MAX; }

}  // namespace

Settings load_settings_from(const std::string& path) {
    Settings s;
    s.path = path;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return s;
    // A FIFO would block the start for ever and a device never ends.
    if (!S_ISREG(st.st_mode)) {
        s.error = " Settings " + short_name(path) + " is not a regular file, defaults used ";
        s.warnings.push_back("velda: " + path + " is not a regular file; the defaults are used");
        return s;
    }
    // As ssh does for its keys: the file holds the passwords sent to the KSU.
    if (st.st_mode & (S_IRGRP | S_IROTH | S_IWGRP | S_IWOTH)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        s.warnings.push_back("velda: warning: " + path + " (mode " + mode +
                             ") can be read or changed by others; it holds the KSU passwords (chmod 600 " +
                             path + ")");
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(SETTINGS_MAX_BYTES), '\0');
    in.read(text.data(), SETTINGS_MAX_BYTES);
    text.resize(static_cast<size_t>(in.gcount()));
    toml::table t;
    try {
        t = toml::parse(text, path);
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
    Findings f;
    read_value(f, t, "serial", "com1", s.com[0]);
    read_value(f, t, "serial", "com2", s.com[1]);
    read_value(f, t, "serial", "com3", s.com[2]);
    read_value(f, t, "ksu", "password_a", s.ksu_password_a);
    read_value(f, t, "ksu", "password_b", s.ksu_password_b);
    read_value(f, t, "ksu", "monitor_password", s.ksu_monitor_password);
    read_value(f, t, "manager", "default_password", s.default_manager_password);
    read_value(f, t, "printer", "destination", s.printer_destination);
    read_value(f, t, "shell", "command", s.shell_command);
    read_value(f, t, "timing", "scale", s.time_scale, usable_scale);
    read_value(f, t, "speaker", "sound", s.sound);
    find_unknown_keys(f, t);
    report(s, f);
    return s;
}

void apply_environment(Settings& s) {
    const char* names[3] = {"VELDA_COM1", "VELDA_COM2", "VELDA_COM3"};
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]); v && *v) s.com[i] = v;
    if (const char* v = std::getenv("VELDA_TIME_SCALE"); v && *v) {
        char* end = nullptr;
        const double scale = std::strtod(v, &end);
        if (end && *end == '\0' && usable_scale(scale)) {
            s.time_scale = scale;
        } else {
            char range[64];
            std::snprintf(range, sizeof range, "%g to %g", TIME_SCALE_MIN, TIME_SCALE_MAX);
            if (s.error.empty()) s.error = std::string(" VELDA_TIME_SCALE is not a number from ") + range + ", ignored ";
            s.warnings.push_back(std::string("velda: VELDA_TIME_SCALE must be a number from ") + range + "; ignored");
        }
    }
}

Settings load_settings() {
    const char* path = std::getenv("VELDA_SETTINGS");
    const bool named = path && *path;
    Settings s = load_settings_from(named ? path : "velda.toml");
    // A settings file asked for by name and not there is a mistake worth telling.
    struct stat st;
    if (named && s.error.empty() && ::stat(path, &st) != 0)
        s.error = std::string(" Settings ") + short_name(path) + " not found, defaults used ";
    apply_environment(s);
    return s;
}

void print_settings_warnings(const Settings& s) {
    for (const std::string& w : s.warnings) std::fprintf(stderr, "%s\n", w.c_str());
    std::fflush(stderr);
}

std::string unset_ksu_passwords(const Settings& s, bool a, bool b, bool monitor) {
    std::vector<std::string> keys;
    if (a && s.ksu_password_a.empty()) keys.emplace_back("password_a");
    if (b && s.ksu_password_b.empty()) keys.emplace_back("password_b");
    if (monitor && s.ksu_monitor_password.empty()) keys.emplace_back("monitor_password");
    return joined(keys);
}

}  // namespace velda
