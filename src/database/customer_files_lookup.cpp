/*
 * Turns a customer name into a path by scanning the directory, so an entry spelled in another case
 * is reused and a new name is built only when none matches. Both path functions end in
 * find_file_ignoring_case, which returns "" for no match and for a directory that cannot be opened
 * alike. Nothing is cached: each call scans again.
 */
#include "database/customer_files_lookup.h"

#include <dirent.h>

namespace velda {

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

static std::string join(const std::string& dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

bool customer_name_usable(std::string_view customer) {
    if (customer.empty() || customer.size() > 8) return false;
    // Where char is signed, a byte such as 0xE9 is negative and without the cast would be refused
    // as below 0x20.
    for (char c : customer)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

std::string find_file_ignoring_case(const std::string& dir, std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return "";
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return "";
    std::string found;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry(e->d_name);
        if (entry == name) {
            found = entry;
            break;
        }
        // The first match in another case is only kept in reserve, since an exact one may still
        // follow.
        if (found.empty() && same_name_ignoring_case(entry, name)) found = entry;
    }
    ::closedir(d);
    return found.empty() ? "" : join(dir, found);
}

std::string customer_file_path(const std::string& dir, std::string_view customer,
                               std::string_view extension) {
    const std::string name = std::string(customer) + std::string(extension);
    std::string existing = find_file_ignoring_case(dir, name);
    return existing.empty() ? join(dir, name) : existing;
}

std::string extension_file_path_for(const std::string& cst_path) {
    const size_t slash = cst_path.rfind('/');
    // For "/acme.cst" the slash is at 0, so one character is kept: an empty dir would mean the
    // working directory.
    const std::string dir =
        slash == std::string::npos ? "" : cst_path.substr(0, slash ? slash : 1);
    const std::string base = slash == std::string::npos ? cst_path : cst_path.substr(slash + 1);
    const std::string stem = base.substr(0, base.find('.'));
    return customer_file_path(dir, stem, EXTENSION_FILE_EXTENSION);
}

}  // namespace velda
