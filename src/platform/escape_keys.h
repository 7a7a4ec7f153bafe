#pragma once
// Keys that a terminal sends as escape sequences its description does not
// list (tmux and PuTTY send Home as ESC [ 1 ~, for instance).
#include <string_view>

namespace velda {

// Whether `b` ends a sequence that began with ESC and then `introducer`
// ('[' or 'O').
bool ends_escape_sequence(char introducer, char b);

// The PC scan code of the key whose sequence is `seq` (the bytes after ESC,
// introducer included: "[1~", "OH", "[1;5A"); 0 for a complete sequence that
// is no key of the PC keyboard.
int scan_of_escape_sequence(std::string_view seq);

}  // namespace velda
