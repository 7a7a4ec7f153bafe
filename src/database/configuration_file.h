#pragma once
// The customer's configuration file (name + ".CFG"): a 6-byte header (port,
// line settings, nation code, CO lines, stations, version level + 32), then
// the KSU's configuration record as it was received.
//
// Files written before the version byte existed have the record's 0x03 at
// byte 5: they are read as version level 0 with the record starting there.
// Header values outside their ranges are replaced by the built-in ones, so a
// damaged file can never size a table beyond its array.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/system_config.h"

namespace velda {

inline constexpr int CONFIG_HEADER_SIZE = 6;
inline constexpr uint8_t CONFIG_VERSION_BIAS = 32;
inline constexpr uint8_t CONFIG_LEGACY_RECORD_BYTE = 0x03;
inline constexpr int CUSTOMER_NAME_MAX = 8;

// Result codes of the file operations here.
inline constexpr int CONFIG_FILE_OK = 0;
inline constexpr int CONFIG_FILE_MISSING = 1;
inline constexpr int CONFIG_FILE_FAILED = -1;
inline constexpr int CONFIG_FILE_NOT_REGULAR = 2;  // a directory, device or FIFO: not read

// Header, record start and eight lines of at most 4608 bytes each, and the
// lines kept after the stream end: no configuration file comes near this.
inline constexpr size_t CONFIG_FILE_MAX_BYTES = 64 * 1024;

struct ConfigurationHeader {
    int port_index = 0;
    uint8_t line_settings = 0xE3;
    int nation_code = 1;
    int co_line_count = 96;
    int station_count = 192;
    int version_level = 0;
};

struct ConfigurationImage {
    // false for a file shorter than its header: nothing of it is used.
    bool has_header = false;
    bool legacy = false;
    ConfigurationHeader header;
    // The configuration record part (may be empty: no record).
    std::vector<uint8_t> record;
};

// Splits the bytes of a configuration file into header and record.
ConfigurationImage parse_configuration_file(const uint8_t* bytes, size_t size);
// Reads a whole configuration file (at most CONFIG_FILE_MAX_BYTES are looked
// at): CONFIG_FILE_OK, _MISSING, _NOT_REGULAR or _FAILED.
int load_configuration_image(const std::string& path, ConfigurationImage& out);

void apply_configuration_header(const ConfigurationHeader& h, SystemConfig& config);
// The header of a new file for the configuration in force.
void make_configuration_header(const SystemConfig& config, uint8_t* header);

// A customer name names files: 1 to 8 letters, digits, "_" or "-".
bool valid_customer_name(std::string_view name);

// The first file in dir whose name matches "*.cfg" (any case), other than
// `except`; "" when none.
std::string first_configuration_file(const std::string& dir, const std::string& except);

// Copies a regular file byte for byte through a temporary name and a rename:
// CONFIG_FILE_OK, _MISSING, _NOT_REGULAR (the source) or _FAILED.
int copy_file(const std::string& from, const std::string& to);

// Rewrites bytes 0 and 1 of the customer's configuration file in dir:
// CONFIG_FILE_OK, CONFIG_FILE_MISSING (no such file), CONFIG_FILE_FAILED.
int write_com_settings(const std::string& customer, int port_index, uint8_t line_settings,
                       const std::string& dir = ".");

// Byte 5 := level + 32, as WRITE FILE keeps it. A file from before the version
// byte gets the byte inserted in front of its record instead of losing the
// record's first byte. CONFIG_FILE_OK, CONFIG_FILE_MISSING (no file, or too
// short to have a header: left alone), CONFIG_FILE_FAILED.
int set_configuration_version_byte(const std::string& path, int version_level);

}  // namespace velda
