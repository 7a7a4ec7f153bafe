#pragma once
// The extension file: the tables the KSU only exchanges over its monitor
// link, as tagged entries (tag, length high byte first, data).
//
//   "A" 110  ISDN DID table, 10 entries x 11 bytes (10 digits and a 0)
//   "B"   1  ACD print interval (kept as 16 bits)
//   "C" 384  ISDN station attributes, 192 ports x 2 bytes
//   "V" n+1  KSU version text and its 0, only when the text is not empty
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/safe_file.h"
#include "database/tables/monitor_tables.h"

namespace velda {

inline constexpr int ISDN_STATION_PORTS = 192;
inline constexpr int EXTENSION_READ_LIMIT = 1000;

// What the file carries: the monitor-link tables and the KSU version text.
struct ExtensionData {
    MonitorTables tables;
    std::string version_text;
    bool operator==(const ExtensionData&) const = default;
};

// Which entries a read found (a missing entry leaves its table unchanged).
struct ExtensionFound {
    bool isdn_did = false;
    bool acd_print_interval = false;
    bool isdn_station = false;
    bool version_text = false;
};

std::vector<uint8_t> build_extension_file(const ExtensionData& data);

// Walks at most the first EXTENSION_READ_LIMIT bytes: known entries are
// applied, an unknown tag byte is skipped as one byte, an entry running past
// the bytes ends the walk. A version text is taken up to its 0 (or the
// entry's end), and only printable characters are kept.
ExtensionFound parse_extension_file(const uint8_t* bytes, int n, ExtensionData& data);

// Whole-file forms: write is atomic (temporary, flush, rename); false on failure.
bool write_extension_file(const std::string& path, const ExtensionData& data);
// Anything but FileStatus::ok changes nothing.
FileStatus read_extension_file(const std::string& path, ExtensionData& data, ExtensionFound* found = nullptr);

}  // namespace velda
