#pragma once
// The dialing directory: 90 remote sites with their numbers and line
// settings, its file MDIAL.PAR and its printed form.
//
// MDIAL.PAR: 0x09, then per entry 0x07, the 11 name bytes, the 33 number
// bytes, type, baud and parity each OR 0x80, 2 data-bits bytes, 2 stop-bits
// bytes, 0x08.
#include <cstdint>
#include <string>

namespace velda {

inline constexpr int DIAL_ENTRIES = 90;
inline constexpr int DIAL_NAME_MAX = 10;
inline constexpr int DIAL_NUMBER_MAX = 32;
inline constexpr uint8_t DIAL_FILE_START = 0x09;
inline constexpr uint8_t DIAL_ENTRY_START = 0x07;
inline constexpr uint8_t DIAL_ENTRY_END = 0x08;
inline constexpr int DIAL_ENTRY_BYTES = 1 + 11 + 33 + 3 + 2 + 2 + 1;
inline constexpr int DIAL_FILE_BYTES = 1 + DIAL_ENTRIES * DIAL_ENTRY_BYTES;

struct DialEntry {
    char name[DIAL_NAME_MAX + 1]{};
    char number[DIAL_NUMBER_MAX + 1]{};
    uint8_t type = 0;    // 0 TONE ("T"), 1 DIAL ("D")
    uint8_t baud = 0;    // 0 1200, 1 2400
    uint8_t parity = 0;  // 0 none, 1 odd, 2 even
    char data_bits[2]{};
    char stop_bits[2]{};

    bool empty() const { return name[0] == 0; }
    char type_letter() const { return type == 1 ? 'D' : 'T'; }
    // The BIOS line-settings byte the entry asks for.
    uint8_t line_settings() const;
    bool operator==(const DialEntry&) const = default;
};

struct DialingDirectory {
    DialEntry entry[DIAL_ENTRIES]{};
    bool operator==(const DialingDirectory&) const = default;
};

// 1 read; 0 no file (the directory stays as it was); -1 refused: the first
// byte is not 0x09, or the file is short or garbled; MODEM_FILE_NOT_REGULAR
// (modem_setup.h) a directory, device or FIFO (the directory stays as it was).
int read_dialing_directory(const std::string& path, DialingDirectory& dir);
// 1 written whole (temporary name, renamed), 0 failed.
int write_dialing_directory(const std::string& path, const DialingDirectory& dir);
std::string dialing_directory_bytes(const DialingDirectory& dir);

// The printed directory, lines ended by CR LF.
std::string dialing_directory_listing(const DialingDirectory& dir);

// A field's text as the two-character data- and stop-bits columns show it.
std::string two_chars(const char (&field)[2]);

}  // namespace velda
