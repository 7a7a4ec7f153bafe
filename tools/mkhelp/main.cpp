// mkhelp <help-dir> <out-file>: builds velda.hlp from the topic sources.
#include <cstdio>
#include <string>

#include "help_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkhelp <help-dir> <out-file>\n");
        return 2;
    }
    std::string error;
    if (velda::mkhelp::build_help_file(argv[1], argv[2], error) != 0) {
        std::fprintf(stderr, "mkhelp: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
