#pragma once
// Builds the help file from one plain-text source per topic (NNN.txt, first
// line the title), in the layout the help viewer reads.
#include <string>

namespace velda::mkhelp {

// Checks one topic source and returns it as stored (LF line ends, a final LF).
// On a fault returns false with a message naming the line.
bool prepare_topic(const std::string& source, std::string& stored, std::string& error);

// Reads help_dir/000.txt .. 242.txt and writes out_path through a temporary
// file. Returns 0, or 1 with a message.
int build_help_file(const std::string& help_dir, const std::string& out_path, std::string& error);

}  // namespace velda::mkhelp
