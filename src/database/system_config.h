#pragma once
// The customer's configuration as the sign-on established it: who is working,
// which KSU variant, its size, its connection settings and its defaults.
#include <cstdint>
#include <string>

#include "database/ksu_defaults.h"

namespace velda {

struct SystemConfig {
    int nation_code = 1;         // 0..19; 8 Korea, 17 United Kingdom, 19 Others
    int ksu_version_level = 0;   // 0..3, from the KSU version text
    std::string ksu_version_text;  // as the KSU reported it; "" until known
    int co_line_count = 96;
    int station_count = 192;
    int com_port = 1;            // 1..3
    uint8_t line_settings = 0xE3;  // BIOS line-settings byte: 9600 8N1
    int is_manager = 0;
    KsuDefaults ksu_defaults;     // from the configuration record, else built in
    DefaultColumns default_columns;  // what F2 and initialisation give
    bool operator==(const SystemConfig&) const = default;
};

// The sign-on's step after the configuration is known: the default columns
// take the KSU's defaults.
inline void apply_ksu_defaults(SystemConfig& config) { apply_ksu_defaults(config.ksu_defaults, config.default_columns); }

}  // namespace velda
