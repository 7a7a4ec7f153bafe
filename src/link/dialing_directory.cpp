/*
 * Turns the dialing directory into its fixed-size file image and back, and lays it out as a
 * printed listing. Reading checks the file's size and markers and brings text and settings into
 * range before the caller's directory is replaced. Writing builds the whole image in memory first,
 * then hands it to the file replacement.
 */
#include "link/dialing_directory.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "database/safe_file.h"
#include "link/modem_setup.h"
#include "texts/modem_texts.h"

namespace velda {

namespace {

// The field takes exactly size bytes whatever the text's length, as the reader finds the later
// fields by fixed offsets.
void put_text_field(std::string& out, const char* text, int size) {
    const size_t n = strnlen(text, static_cast<size_t>(size));
    out.append(text, n);
    out.append(static_cast<size_t>(size) - n, '\0');
}

// A field without its terminator never runs over; a control character ends
// it too, so a damaged or foreign file cannot slip a carriage return (and a
// second modem command) into a number that is dialled.
void take_text_field(const uint8_t* p, char* text, int size) {
    int n = 0;
    while (n < size - 1 && p[n] >= 0x20) {
        text[n] = static_cast<char>(p[n]);
        ++n;
    }
    // At least one byte is left to clear, since n stops at size - 1; that is the terminator.
    std::memset(text + n, 0, static_cast<size_t>(size - n));
}

// Drops the marker bit, then falls back to 0 for a value outside the table: 0x81 gives 1, but 0x85
// with last 1 gives 0.
uint8_t setting(uint8_t marked, uint8_t last) {
    const uint8_t v = marked & 0x7F;
    return v <= last ? v : 0;
}

}  // namespace

// The two-byte fields have no room for a terminator, so the length must be bounded here.
std::string two_chars(const char (&field)[2]) { return std::string(field, strnlen(field, 2)); }

uint8_t DialEntry::line_settings() const {
    // The bits are combined by OR: 2400 baud, even parity, one stop bit and 7 data bits give 0xA0
    // | 0x18 | 0x02 = 0xBA. Blank fields count as one stop bit and 8 data bits.
    uint8_t b = baud == 1 ? 0xA0 : 0x80;  // 2400 : 1200
    if (parity == 1) b |= 0x08;
    if (parity == 2) b |= 0x18;
    if (stop_bits[0] == '2') b |= 0x04;
    b |= data_bits[0] == '7' ? 0x02 : 0x03;
    return b;
}

std::string dialing_directory_bytes(const DialingDirectory& dir) {
    std::string out;
    out.reserve(DIAL_FILE_BYTES);
    out += static_cast<char>(DIAL_FILE_START);
    for (const DialEntry& e : dir.entry) {
        out += static_cast<char>(DIAL_ENTRY_START);
        put_text_field(out, e.name, DIAL_NAME_MAX + 1);
        put_text_field(out, e.number, DIAL_NUMBER_MAX + 1);
        out += static_cast<char>(e.type | 0x80);
        out += static_cast<char>(e.baud | 0x80);
        out += static_cast<char>(e.parity | 0x80);
        out.append(e.data_bits, 2);
        out.append(e.stop_bits, 2);
        out += static_cast<char>(DIAL_ENTRY_END);
    }
    return out;
}

int read_dialing_directory(const std::string& path, DialingDirectory& dir) {
    std::vector<uint8_t> file;
    const FileStatus status = read_regular_file(path, file, DIAL_FILE_BYTES);
    if (status == FileStatus::missing) return 0;
    if (status == FileStatus::not_regular) return MODEM_FILE_NOT_REGULAR;
    const uint8_t* bytes = file.data();
    const size_t n = file.size();
    // The length is tested before the first byte is looked at. A full file is 1 + 90 * 53 = 4771
    // bytes, so the entry loop stays inside the buffer.
    if (status != FileStatus::ok || n < 1 || bytes[0] != DIAL_FILE_START || n < DIAL_FILE_BYTES) return -1;
    // Entries go into a local directory, so a bad marker in a late entry leaves the caller's
    // directory whole.
    DialingDirectory read;
    const uint8_t* p = bytes + 1;
    for (DialEntry& e : read.entry) {
        if (p[0] != DIAL_ENTRY_START || p[DIAL_ENTRY_BYTES - 1] != DIAL_ENTRY_END) return -1;
        take_text_field(p + 1, e.name, DIAL_NAME_MAX + 1);
        take_text_field(p + 12, e.number, DIAL_NUMBER_MAX + 1);
        e.type = setting(p[45], 1);
        e.baud = setting(p[46], 1);
        e.parity = setting(p[47], 2);
        std::memcpy(e.data_bits, p + 48, 2);
        std::memcpy(e.stop_bits, p + 50, 2);
        p += DIAL_ENTRY_BYTES;
    }
    dir = read;
    return 1;
}

int write_dialing_directory(const std::string& path, const DialingDirectory& dir) {
    return replace_file(path, dialing_directory_bytes(dir)) ? 1 : 0;
}

std::string dialing_directory_listing(const DialingDirectory& dir) {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "\r\n  %-36s\r\n", text::DIAL_PRINT_HEADING);
    out += line;
    std::snprintf(line, sizeof line, "%-80s\r\n", text::DIAL_PRINT_COLUMNS);
    out += line;
    for (int i = 0; i < DIAL_ENTRIES; ++i) {
        const DialEntry& e = dir.entry[i];
        // The leading CR LF ends the line before, so an empty entry still prints its number.
        std::snprintf(line, sizeof line, "\r\n%3d  ", i);
        out += line;
        if (e.empty()) continue;
        std::snprintf(line, sizeof line, "%-22s%-22s%6s%s   %-2s  %-2s %6s", e.name, e.number,
                      text::DIAL_BAUD_TEXTS[e.baud & 1], text::DIAL_PARITY_TEXTS[e.parity <= 2 ? e.parity : 0],
                      two_chars(e.data_bits).c_str(), two_chars(e.stop_bits).c_str(),
                      text::DIAL_TYPE_TEXTS[e.type & 1]);
        out += line;
    }
    out += "\r\n";
    return out;
}

}  // namespace velda
