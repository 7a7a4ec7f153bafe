/*
 * Converts the monitor tables and the version text to one run of tagged entries and back. Building
 * writes A, B and C in that order, then V if there is text; parsing accepts them in any order.
 * Parsing overwrites only what an entry supplies, so the caller fills data beforehand with the
 * values to keep and learns from the found flags which entries turned up.
 */
#include "database/extension_file.h"

#include <cstring>

#include "database/safe_file.h"

namespace velda {

// n must fit the two length bytes; 384 goes out as 0x01 0x80.
static void put_entry(std::vector<uint8_t>& out, uint8_t tag, const uint8_t* data, int n) {
    out.push_back(tag);
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(n & 0xFF));
    out.insert(out.end(), data, data + n);
}

std::vector<uint8_t> build_extension_file(const ExtensionData& data) {
    std::vector<uint8_t> out;
    const MonitorTables& t = data.tables;
    uint8_t did[ISDN_DID_ENTRIES * ISDN_DID_SLOT];
    for (int i = 0; i < ISDN_DID_ENTRIES; ++i)
        std::memcpy(did + i * ISDN_DID_SLOT, t.isdn_did_numbers[i].data(), ISDN_DID_SLOT);
    put_entry(out, 'A', did, sizeof did);
    // One byte on file, though the table keeps 16 bits.
    const uint8_t acd = static_cast<uint8_t>(t.acd_print_interval & 0xFF);
    put_entry(out, 'B', &acd, 1);
    uint8_t sta[ISDN_STATION_PORTS * 2];
    for (int p = 0; p < ISDN_STATION_PORTS; ++p) {
        sta[2 * p] = t.isdn_options[p][0];
        sta[2 * p + 1] = t.isdn_options[p][1];
    }
    put_entry(out, 'C', sta, sizeof sta);
    // Measured up to the first 0, because the parser stops there too.
    const size_t len = std::strlen(data.version_text.c_str());
    if (len > 0) {
        // With its 0 the text takes at most 255 bytes, so the largest file is 113 + 4 + 387 + 258
        // = 762 bytes, within EXTENSION_READ_LIMIT.
        const size_t n = len > 254 ? 254 : len;
        std::vector<uint8_t> v(data.version_text.begin(), data.version_text.begin() + static_cast<long>(n));
        v.push_back(0);
        put_entry(out, 'V', v.data(), static_cast<int>(v.size()));
    }
    return out;
}

ExtensionFound parse_extension_file(const uint8_t* bytes, int n, ExtensionData& data) {
    ExtensionFound found;
    MonitorTables& t = data.tables;
    if (!bytes || n <= 0) return found;
    if (n > EXTENSION_READ_LIMIT) n = EXTENSION_READ_LIMIT;
    int pos = 0;
    while (pos < n) {
        const uint8_t tag = bytes[pos];
        if (tag != 'A' && tag != 'B' && tag != 'C' && tag != 'V') {
            ++pos;
            continue;
        }
        // Tag and length must both be there before the length is read. With exactly three bytes
        // left, d points just past the end and only a length of 0 passes the next check.
        if (n - pos < 3) break;
        const int len = bytes[pos + 1] << 8 | bytes[pos + 2];
        const uint8_t* d = bytes + pos + 3;
        if (len > n - pos - 3) break;  // runs past what was read: not applied, walk ends
        switch (tag) {
        case 'A': {
            // Entries copied as far as the entry reaches; each keeps its 0 at the end.
            for (int i = 0; i < ISDN_DID_ENTRIES; ++i)
                for (int k = 0; k < ISDN_DID_SLOT; ++k) {
                    // A 15-byte entry replaces slot 0 and the first four characters of slot 1;
                    // everything after keeps its earlier value.
                    const int at = i * ISDN_DID_SLOT + k;
                    if (at < len) t.isdn_did_numbers[i][k] = static_cast<char>(d[at]);
                }
            for (auto& e : t.isdn_did_numbers) e[ISDN_DID_SLOT - 1] = 0;
            found.isdn_did = true;
            break;
        }
        case 'B':
            // An empty entry has no byte to take, so neither the interval nor its flag changes.
            if (len >= 1) {
                t.acd_print_interval = d[0];
                found.acd_print_interval = true;
            }
            break;
        case 'C':
            // Both bytes of a port must be present: a length of 5 sets ports 0 and 1 and ignores
            // the odd last byte.
            for (int p = 0; p < ISDN_STATION_PORTS && 2 * p + 1 < len; ++p) {
                t.isdn_options[p][0] = d[2 * p];
                t.isdn_options[p][1] = d[2 * p + 1];
            }
            found.isdn_station = true;
            break;
        default: {  // 'V'
            // Collected apart from the old text, so an entry that starts with 0 still replaces it,
            // with an empty one.
            std::string text;
            for (int i = 0; i < len && d[i] != 0; ++i)
                if (d[i] >= 0x20 && d[i] < 0x7F) text.push_back(static_cast<char>(d[i]));
            data.version_text = text;
            found.version_text = true;
            break;
        }
        }
        // Steps by the stored length, not by what was used, so the surplus of an overlong entry is
        // not taken for tags.
        pos += 3 + len;
    }
    return found;
}

bool write_extension_file(const std::string& path, const ExtensionData& data) {
    return replace_file(path, build_extension_file(data));
}

FileStatus read_extension_file(const std::string& path, ExtensionData& data, ExtensionFound* found) {
    std::vector<uint8_t> bytes;
    const FileStatus status = read_regular_file(path, bytes, EXTENSION_READ_LIMIT);
    if (status != FileStatus::ok) return status;
    const ExtensionFound f = parse_extension_file(bytes.data(), static_cast<int>(bytes.size()), data);
    if (found) *found = f;
    return status;
}

}  // namespace velda
