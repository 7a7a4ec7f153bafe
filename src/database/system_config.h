#pragma once
// The customer's configuration as the sign-on established it: who is working,
// which KSU variant, its size and its connection settings.
#include <cstdint>
#include <string>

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
    bool operator==(const SystemConfig&) const = default;
};

}  // namespace velda
