#pragma once
// The KSU software version: the level its text stands for, and the
// comparison used to decide which monitor-link transfers exist.
#include <string_view>

namespace velda {

// The 13 version texts the sign-on knows, "2.0B" .. "2.0N".
inline constexpr const char* KSU_VERSION_LIST[13] = {"2.0B", "2.0C", "2.0D", "2.0E", "2.0F",
                                                     "2.0G", "2.0H", "2.0I", "2.0J", "2.0K",
                                                     "2.0L", "2.0M", "2.0N"};

// 0 for "2.0B".."2.0E", 1 for "2.0F" (but "2.0Fb"), 2 for "2.0Fb" and
// "2.0G", 3 for everything else (later texts, "3.0", unknown text).
int ksu_version_level(std::string_view version_text);

// strncmp over the first n characters after a leading letter of each text is
// read as a digit ("A".."I" as "1".."9", any other letter as "1"); a text
// shorter than n compares as if padded with 0 bytes. <0, 0, >0.
int compare_versions(std::string_view a, std::string_view b, int n);

// "the version text compares at least <other>" over the length of other.
inline bool version_at_least(std::string_view text, std::string_view other) {
    return compare_versions(text, other, static_cast<int>(other.size())) >= 0;
}

}  // namespace velda
