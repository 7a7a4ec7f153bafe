/*
 * Helpers for file tests: a scratch directory that lives as long as its object, a sorted directory
 * listing, and a table of makers for names that are no regular file.
 */
#include "support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace velda::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velda-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl holds the real path only after the call.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const NotAFile NOT_A_FILE[3] = {
    {"FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
    {"directory", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }},
    {"/dev/zero", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
};

}  // namespace velda::test
