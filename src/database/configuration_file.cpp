#include "database/configuration_file.h"

#include "database/customer_files_lookup.h"
#include "database/safe_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace velda {

namespace {


std::string join(const std::string& dir, std::string_view name) {
    if (dir.empty() || dir == ".") return std::string(name);
    return dir + "/" + std::string(name);
}

// Sorted, so "the first" match does not depend on the directory's order.
std::vector<std::string> directory_names(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

ConfigurationImage parse_configuration_file(const uint8_t* b, size_t n) {
    ConfigurationImage img;
    if (n < CONFIG_HEADER_SIZE) return img;
    size_t record_start = CONFIG_HEADER_SIZE;
    if (b[5] == CONFIG_LEGACY_RECORD_BYTE) {
        // Written before the version byte: the record begins at byte 5.
        img.legacy = true;
        record_start = 5;
    }
    img.has_header = true;
    ConfigurationHeader& h = img.header;
    if (b[0] <= 2) h.port_index = b[0];
    h.line_settings = b[1];
    if (b[2] <= 19) h.nation_code = b[2];
    if (b[3] >= 1 && b[3] <= 96) h.co_line_count = b[3];
    if (b[4] >= 1 && b[4] <= 192) h.station_count = b[4];
    if (!img.legacy && b[5] >= CONFIG_VERSION_BIAS && b[5] <= CONFIG_VERSION_BIAS + 3)
        h.version_level = b[5] - CONFIG_VERSION_BIAS;
    img.record.assign(b + record_start, b + n);
    return img;
}

int config_result(FileStatus s) {
    switch (s) {
    case FileStatus::ok: return CONFIG_FILE_OK;
    case FileStatus::missing: return CONFIG_FILE_MISSING;
    case FileStatus::not_regular: return CONFIG_FILE_NOT_REGULAR;
    default: return CONFIG_FILE_FAILED;
    }
}

int load_configuration_image(const std::string& path, ConfigurationImage& out) {
    std::vector<uint8_t> bytes;
    const int r = config_result(read_regular_file(path, bytes, CONFIG_FILE_MAX_BYTES));
    if (r == CONFIG_FILE_OK) out = parse_configuration_file(bytes.data(), bytes.size());
    return r;
}

void apply_configuration_header(const ConfigurationHeader& h, SystemConfig& config) {
    config.com_port = h.port_index + 1;
    config.line_settings = h.line_settings;
    config.nation_code = h.nation_code;
    config.co_line_count = h.co_line_count;
    config.station_count = h.station_count;
    config.ksu_version_level = h.version_level;
}

void make_configuration_header(const SystemConfig& c, uint8_t* header) {
    const int port = c.com_port >= 1 && c.com_port <= 3 ? c.com_port - 1 : 0;
    header[0] = static_cast<uint8_t>(port);
    header[1] = c.line_settings;
    header[2] = static_cast<uint8_t>(c.nation_code);
    header[3] = static_cast<uint8_t>(c.co_line_count);
    header[4] = static_cast<uint8_t>(c.station_count);
    header[5] = static_cast<uint8_t>(c.ksu_version_level + CONFIG_VERSION_BIAS);
}

bool valid_customer_name(std::string_view name) {
    if (name.empty() || name.size() > CUSTOMER_NAME_MAX) return false;
    for (char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!(std::isalnum(c) && c < 0x80) && c != '_' && c != '-') return false;
    }
    return true;
}

std::string first_configuration_file(const std::string& dir, const std::string& except) {
    // "./NEW.CFG" and "NEW.CFG" name the same file.
    const std::string_view skip = std::string_view(except).substr(except.rfind("./", 0) == 0 ? 2 : 0);
    for (const std::string& entry : directory_names(dir)) {
        if (entry.size() < 5) continue;
        if (!same_name_ignoring_case(std::string_view(entry).substr(entry.size() - 4), ".cfg")) continue;
        const std::string path = join(dir, entry);
        if (path == skip || !is_regular_file(path)) continue;
        return path;
    }
    return {};
}

int copy_file(const std::string& from, const std::string& to) {
    std::vector<uint8_t> bytes;
    if (const int r = config_result(read_regular_file(from, bytes, CONFIG_FILE_MAX_BYTES)); r != CONFIG_FILE_OK)
        return r;
    return replace_file(to, bytes) ? CONFIG_FILE_OK : CONFIG_FILE_FAILED;
}

namespace {
int read_whole_file(const std::string& path, std::vector<uint8_t>& bytes) {
    return config_result(read_regular_file(path, bytes, CONFIG_FILE_MAX_BYTES));
}

int rewrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    return replace_file(path, bytes) ? CONFIG_FILE_OK : CONFIG_FILE_FAILED;
}
}  // namespace

int set_configuration_version_byte(const std::string& path, int version_level) {
    std::vector<uint8_t> bytes;
    if (const int r = read_whole_file(path, bytes); r != CONFIG_FILE_OK) return r;
    if (bytes.size() < CONFIG_HEADER_SIZE) return CONFIG_FILE_MISSING;
    const uint8_t b = static_cast<uint8_t>(version_level + CONFIG_VERSION_BIAS);
    if (bytes[5] == CONFIG_LEGACY_RECORD_BYTE)
        bytes.insert(bytes.begin() + 5, b);
    else
        bytes[5] = b;
    return rewrite(path, bytes);
}

int write_com_settings(const std::string& customer, int port_index, uint8_t line_settings,
                       const std::string& dir) {
    const std::string path = find_file_ignoring_case(dir, customer + CONFIG_FILE_EXTENSION);
    if (path.empty()) return CONFIG_FILE_MISSING;
    std::vector<uint8_t> bytes;
    if (const int r = read_whole_file(path, bytes); r != CONFIG_FILE_OK) return r;
    if (bytes.size() < 2) bytes.resize(2, 0);
    bytes[0] = static_cast<uint8_t>(port_index);
    bytes[1] = line_settings;
    return rewrite(path, bytes);
}

}  // namespace velda
