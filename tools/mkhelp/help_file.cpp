/*
 * Packs numbered topic sources into one binary file: an index of 32-bit offsets, a zeroed field,
 * then the topic texts back to back. build_help_file reads the topics in order, has prepare_topic
 * normalize and check each one, and records where it lands. The file is assembled in memory, so a
 * bad topic stops the build before anything is written to disk.
 */
#include "help_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "texts/help_file_format.h"

namespace velda::mkhelp {

namespace {

// The viewer breaks a line that reaches its width; the sources stay below it
// so that every line shows exactly as written.
constexpr int BODY_LINE_LIMIT = HELP_LINE_WIDTH - 1;

// Pads to three digits: topic 7 of "help" is "help/007.txt".
std::string topic_file(const std::string& dir, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "/%03d.txt", n);
    return dir + name;
}

// Stores the low byte first whatever the host's byte order: 0x1234 becomes 34 12 00 00. It
// overwrites in place, so the four bytes must already exist.
void put_u32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

bool prepare_topic(const std::string& source, std::string& stored, std::string& error) {
    stored.clear();
    for (size_t i = 0; i < source.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays and is refused by the
        // character check below.
        if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
        stored += source[i];
    }
    if (!stored.empty() && stored.back() != '\n') stored += '\n';

    int line_no = 1;
    size_t begin = 0;
    while (begin < stored.size()) {
        // The LF added above guarantees a match, so end is not npos.
        const size_t end = stored.find('\n', begin);
        const std::string line = stored.substr(begin, end - begin);
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u != '\t' && (u < 0x20 || u > 0x7E)) {
                error = "line " + std::to_string(line_no) + ": only printable ASCII and tabs";
                return false;
            }
        }
        if (line_no == 1) {
            if (line.find_first_not_of(" \t") == std::string::npos) {
                error = "line 1: the title is empty";
                return false;
            }
            // The title may fill the full width, while body lines must stay one below it. A tab
            // counts as one character in both.
            if (static_cast<int>(line.size()) > HELP_LINE_WIDTH) {
                error = "line 1: the title is longer than " + std::to_string(HELP_LINE_WIDTH) + " characters";
                return false;
            }
        } else if (static_cast<int>(line.size()) > BODY_LINE_LIMIT) {
            error = "line " + std::to_string(line_no) + ": longer than " + std::to_string(BODY_LINE_LIMIT) +
                    " characters";
            return false;
        }
        begin = end + 1;
        ++line_no;
    }
    if (stored.empty()) {
        error = "empty topic";
        return false;
    }
    if (static_cast<int>(stored.size()) > HELP_TOPIC_MAX_BYTES) {
        error = "longer than " + std::to_string(HELP_TOPIC_MAX_BYTES) + " bytes";
        return false;
    }
    return true;
}

int build_help_file(const std::string& help_dir, const std::string& out_path, std::string& error) {
    std::string file(static_cast<size_t>(HELP_TEXT_START), '\0');  // index, then the zero password field
    for (int n = 0; n < HELP_TOPIC_COUNT; ++n) {
        const std::string path = topic_file(help_dir, n);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = path + ": cannot be read";
            return 1;
        }
        std::ostringstream source;
        source << in.rdbuf();
        std::string stored;
        if (!prepare_topic(source.str(), stored, error)) {
            error = path + ": " + error;
            return 1;
        }
        // The offset is taken before the text is appended and counts from the start of the file,
        // so topic 0 gets HELP_TEXT_START and topic 1 that plus the stored size of topic 0.
        put_u32(file, static_cast<size_t>(4 * n), static_cast<uint32_t>(file.size()));
        file += stored;
    }

    // The temporary sits beside the target, so the rename stays on one file system and an earlier
    // output remains intact until the new one is complete.
    const std::string temp = out_path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = temp + ": cannot be created";
        return 1;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    const bool flushed = std::fflush(f) == 0;
    // fclose comes first in the condition so that the file is closed even after a failed write,
    // and the rename runs only when every earlier step succeeded.
    if (std::fclose(f) != 0 || !written || !flushed || std::rename(temp.c_str(), out_path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = out_path + ": cannot be written";
        return 1;
    }
    return 0;
}

}  // namespace velda::mkhelp
