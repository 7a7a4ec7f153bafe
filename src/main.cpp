// velda: the command line, then the full-screen program.
#include <cstdio>
#include <cstring>

#include "shell/startup.h"

namespace {

// VELDA_DATA_DIR has to be a string literal, since it is joined to its neighbours at compile time.
// The text is printed through fputs or as a %s argument, never as a format, so a percent sign in
// it would do no harm.
const char USAGE[] =
    "usage: velda [--help | --version]\n"
    "\n"
    "VELDA is the PC administration program of the TALMOR key telephone system:\n"
    "it edits one customer's KSU programming on an 80x25 terminal, saves it to the\n"
    "customer's files, prints it, and moves it to and from the KSU over a serial\n"
    "line, directly or through a Hayes modem.\n"
    "\n"
    "Start it without arguments in the working directory that holds its files:\n"
    "  velda.hlp                     the help file (required)\n"
    "  velda.toml                    installation settings: COM1/COM2 devices, KSU\n"
    "                                passwords, default manager password, printer\n"
    "                                (readable by the installers only: mode 0600)\n"
    "  NAME.CST, NAME.CFG, NAME.EXT  a customer's database, configuration, extension\n"
    "  MSETUP.PAR, MDIAL.PAR         modem setup, dialing directory\n"
    "\n"
    "Environment:\n"
    "  VELDA_SETTINGS                the settings file instead of ./velda.toml\n"
    "  VELDA_COM1, VELDA_COM2        device paths of COM1 and COM2; COM3 is driven\n"
    "                                on COM1's device (VELDA_COM3 is read, not used)\n"
    "  VELDA_TIME_SCALE              multiplies every pause and protocol wait\n"
    "\n"
    "The help file and the example settings are installed in " VELDA_DATA_DIR "/.\n"
    "See velda(1).\n";

}  // namespace

// With no arguments the exit status is whatever run_velda returns. A lone help or version option
// prints to standard output and gives 0; anything else prints the complaint and the usage to
// standard error and gives 2.
int main(int argc, char** argv) {
    if (argc == 1) return velda::run_velda();
    auto is = [](const char* a, const char* long_name, const char* short_name) {
        return std::strcmp(a, long_name) == 0 || std::strcmp(a, short_name) == 0;
    };
    const bool help = is(argv[1], "--help", "-h");
    const bool version = is(argv[1], "--version", "-V");
    // The options count only when they stand alone. With "--help extra" this test fails, and the
    // message below names argv[2], "extra"; with "foo" it names argv[1]. Reading argv[2] there
    // relies on both lone-option cases having returned already.
    if (argc == 2 && help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (argc == 2 && version) {
        std::printf("velda %s\n", VELDA_VERSION);
        return 0;
    }
    // Never the full-screen program on a command line it does not understand.
    std::fprintf(stderr, "velda: unknown argument '%s'\n%s", argv[help || version ? 2 : 1], USAGE);
    return 2;
}
