#pragma once
// The KSU's configuration record (class "$"): line n carries the KSU's
// defaults of one group and is decoded into config.ksu_defaults. While the
// record arrives from the KSU each line is also kept for the configuration
// file: LINE_START and the payload, and RECORD_END STREAM_END after line 5
// (the lines from 6 on follow those two bytes and are never read back).
//
//   decode_config_line(n, payload, size, target)   n = 1..8; any other n is ignored
//   parse_numbering_line(payload, size, plan, seen) the flexible numbering form
#include <array>
#include <cstdint>
#include <vector>

#include "database/customer_database.h"
#include "database/system_config.h"

namespace velda {

inline constexpr int CONFIG_RECORD_LINES = 8;

struct ConfigLineTarget {
    SystemConfig& config;
    // Line 6 also spreads the plan into the working numbering tables; null
    // leaves them alone.
    NumberingTables* numbering = nullptr;
    // The configuration file's bytes while the record comes from the KSU;
    // null when nothing is to be kept (reading the file back).
    std::vector<uint8_t>* file_out = nullptr;
};

// The payload ends at size bytes or at the first 0. Fields the line does not
// carry keep their value, except the timers and feature options that a short
// line leaves out: those take their built-in values.
void decode_config_line(int line, const uint8_t* payload, int size, ConfigLineTarget& target);

// Entries "nnn" + code (1-4 characters, a space after a shorter one, one
// space for none) into plan[nnn]; seen[nnn] set for every entry read. Stops
// at the first field that is not an entry number. Returns the entries read.
int parse_numbering_line(const uint8_t* payload, int size, std::array<CodeSlot, PLAN_SIZE>& plan,
                         std::array<bool, PLAN_SIZE>& seen);

}  // namespace velda
