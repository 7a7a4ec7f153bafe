// Any byte sequence as an extension file: the walk stays in bounds, and what
// it took is written and read back unchanged.
#include <cstddef>
#include <cstdint>

#include "database/extension_file.h"

using namespace velda;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExtensionData d;
    parse_extension_file(data, static_cast<int>(size > 1 << 20 ? 1 << 20 : size), d);
    const std::vector<uint8_t> bytes = build_extension_file(d);
    ExtensionData back;
    const ExtensionFound f = parse_extension_file(bytes.data(), static_cast<int>(bytes.size()), back);
    if (!f.isdn_did || !f.acd_print_interval || !f.isdn_station) __builtin_trap();
    // The file keeps the ACD interval in one byte.
    d.tables.acd_print_interval = static_cast<int16_t>(d.tables.acd_print_interval & 0xFF);
    if (!(back == d)) __builtin_trap();
    return 0;
}
