#pragma once
// The KSU software version text: its level and the version comparison.
//
//   version_level("2.0G") == 2      "2.0B".."2.0E" 0, "2.0F" 1, "2.0Fb"/"2.0G" 2, the rest 3
//   compare_version(a, b, n)        <0, 0, >0 over the first n characters, a leading
//                                   letter "A".."I" counting as "1".."9", any other as "1"
#include <string_view>

namespace velda {

int version_level(std::string_view text);
int compare_version(std::string_view a, std::string_view b, int n);

}  // namespace velda
