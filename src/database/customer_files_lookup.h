#pragma once
// The customer's three files: the customer name plus ".CST", ".CFG" or
// ".EXT" in the working directory. Files copied from DOS disks come in any
// case ("ACME.CST", "acme.cst"), so an existing file is found whatever its
// case; a new one is made as name + the upper-case extension.
#include <string>
#include <string_view>

namespace velda {

inline constexpr char CUSTOMER_FILE_EXTENSION[] = ".CST";
inline constexpr char CONFIG_FILE_EXTENSION[] = ".CFG";
inline constexpr char EXTENSION_FILE_EXTENSION[] = ".EXT";

// A name typed at sign-on names files in the working directory only: 1 to 8
// characters, none of them "/" or a control character.
bool customer_name_usable(std::string_view customer);

// File names compared as DOS does: equal ignoring ASCII case.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// The path of an existing entry of `dir` whose name equals `name` ignoring
// ASCII case (an exact match wins), or "" when there is none.
std::string find_file_ignoring_case(const std::string& dir, std::string_view name);

// The existing file for customer + extension, else dir/customer + extension.
std::string customer_file_path(const std::string& dir, std::string_view customer,
                               std::string_view extension);

// The extension file that goes with a customer file: its name up to the
// first "." plus ".EXT", found ignoring case like the others.
std::string extension_file_path_for(const std::string& customer_file_path);

}  // namespace velda
