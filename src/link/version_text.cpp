/*
 * Ranks KSU version texts, either as a coarse level from a fixed list or by comparing their first
 * characters as plain text.
 */
#include "link/version_text.h"

#include <cctype>
#include <string>

namespace velda {

namespace {
// Only the first character is mapped, in either case: "B.0F" becomes "2.0F", and "K.0F" becomes
// "1.0F". A negative n gives an empty string, so such a comparison finds both texts equal.
std::string comparable(std::string_view text, int n) {
    std::string s(text.substr(0, static_cast<size_t>(n < 0 ? 0 : n)));
    if (!s.empty() && std::isalpha(static_cast<unsigned char>(s[0]))) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        s[0] = (up >= 'A' && up <= 'I') ? static_cast<char>('1' + (up - 'A')) : '1';
    }
    return s;
}
}  // namespace

int version_level(std::string_view text) {
    static constexpr const char* LIST[13] = {"2.0B", "2.0C", "2.0D", "2.0E", "2.0F", "2.0G", "2.0H",
                                             "2.0I", "2.0J", "2.0K", "2.0L", "2.0M", "2.0N"};
    const std::string_view four = text.substr(0, 4);
    for (int i = 0; i < 13; ++i) {
        if (four != LIST[i]) continue;
        if (i <= 3) return 0;
        if (i == 4) return text.substr(0, 5) == "2.0Fb" ? 2 : 1;
        if (i == 5) return 2;
        return 3;
    }
    // An unlisted, empty or shortened text ranks with the newest, so "2.0" gives 3.
    return 3;
}

int compare_version(std::string_view a, std::string_view b, int n) {
    const std::string x = comparable(a, n), y = comparable(b, n);
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace velda
