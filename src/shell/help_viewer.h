#pragma once
// The help viewer (F1): one topic of the help file in a window over the
// current screen, page by page, until ESC. The file's layout is in
// texts/help_file_format.h.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "texts/help_file_format.h"

namespace velda {

struct UiContext;

// The help file for reading, or null: a FIFO, a device or a directory in its
// place is refused without blocking (*not_regular says so when given).
std::FILE* open_help_file(const char* path, bool* not_regular = nullptr);

// The raw text of a topic as the viewer reads it: at most 8,000 bytes, cut at
// a NUL. Empty when the file, the topic number or its index entry is unusable.
std::string read_help_topic(const char* path, int topic);

struct HelpTopic {
    std::string title;                            // blanks removed at both ends
    std::vector<std::vector<std::string>> pages;  // at least one page
};

// Splits a topic text into its title and pages of 14 lines of at most 58
// characters (tabs become blanks; long lines break at the last blank at or
// before column 57, or are cut at 58).
HelpTopic layout_help_topic(std::string_view text);

// F1: shows a topic of the help file in the working directory.
void show_help(UiContext& ui, int topic);
// The same from a given file (tests).
void show_help_file(UiContext& ui, const char* path, int topic);

}  // namespace velda
