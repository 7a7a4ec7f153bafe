#pragma once
// The five modem commands of the modem setup and their file MSETUP.PAR.
//
// Stored forms: A (initialisation) and E (hang-up) end with a carriage return;
// B (dialing) and D (escape) are the text; C (dialing suffix) is one character,
// typed as "^" and a letter ("^M" a carriage return).
//
// MSETUP.PAR holds A to E in order, each ended by 0x07: A up to its carriage
// return, then CR; B and D as stored; C and E as stored, then CR. Reading takes
// each up to its 0x07; A, C and E end with one carriage return again.
#include <string>
#include <string_view>

#include "link/modem_control.h"

namespace velda {

inline constexpr int SETUP_COMMANDS = 5;
inline constexpr int SETUP_A = 0, SETUP_B = 1, SETUP_C = 2, SETUP_D = 3, SETUP_E = 4;
inline constexpr int SETUP_COMMAND_MAX = 36;
inline constexpr char SETUP_END = 0x07;
// read_modem_setup / read_dialing_directory: the name is no regular file.
inline constexpr int MODEM_FILE_NOT_REGULAR = -2;

struct ModemSetup {
    std::string command[SETUP_COMMANDS];  // stored forms
    bool operator==(const ModemSetup&) const = default;
};

// 1 read; 0 no file (A to D cleared); -1 damaged, MODEM_FILE_NOT_REGULAR a
// directory, device or FIFO (the commands stay as they were).
int read_modem_setup(const std::string& path, ModemSetup& setup);
// 1 written (whole, to a temporary name renamed over the file), 0 failed.
int write_modem_setup(const std::string& path, const ModemSetup& setup);
std::string modem_setup_bytes(const ModemSetup& setup);

// What the screen shows in a command's field: the text without its carriage
// return; C as "^M " for a carriage return, "^" and the letter for another
// control character.
std::string setup_display_text(const ModemSetup& setup, int index);
// Stores what was typed for a command. 0 when C is not "^" and a letter
// (nothing stored).
int setup_store_text(ModemSetup& setup, int index, std::string_view typed);
// F3: the setup's commands become the working ones where they are set.
void make_working_commands(const ModemSetup& setup, ModemCommands& commands);
// The initialisation command F3 sends: A, or the built-in one when A is empty.
std::string setup_init_command(const ModemSetup& setup, const ModemCommands& commands);

}  // namespace velda
