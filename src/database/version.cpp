/*
 * Ranks a version text by its first four characters and orders two texts character by character,
 * the first difference deciding.
 */
#include "database/version.h"

namespace velda {

int ksu_version_level(std::string_view text) {
    const std::string_view head = text.substr(0, 4);
    if (head == "2.0B" || head == "2.0C" || head == "2.0D" || head == "2.0E") return 0;
    // head has lost the fifth character, so the b is sought in text: "2.0Fa" gives 1, "2.0Fb"
    // gives 2.
    if (head == "2.0F") return text.substr(0, 5) == "2.0Fb" ? 2 : 1;
    if (head == "2.0G") return 2;
    return 3;
}

static unsigned char version_char(std::string_view s, int i) {
    if (i >= static_cast<int>(s.size())) return 0;
    unsigned char c = static_cast<unsigned char>(s[i]);
    // "B.0" reads as "2.0"; letters further on stay as they are.
    if (i == 0 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        c = (c >= 'A' && c <= 'I') ? static_cast<unsigned char>('1' + (c - 'A')) : '1';
    return c;
}

int compare_versions(std::string_view a, std::string_view b, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned char ca = version_char(a, i), cb = version_char(b, i);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}

}  // namespace velda
