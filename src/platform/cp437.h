#pragma once
#include <cstdint>

namespace velda {
// The Unicode character that shows CP437 code c on a terminal.
char32_t cp437_to_unicode(uint8_t c);
}  // namespace velda
