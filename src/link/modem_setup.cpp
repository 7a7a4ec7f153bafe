#include "link/modem_setup.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "database/safe_file.h"

namespace velda {

namespace {

constexpr size_t SETUP_FILE_MAX = 4096;

std::string without_cr(std::string_view s) {
    std::string t(s);
    while (!t.empty() && t.back() == '\r') t.pop_back();
    return t;
}

bool ends_with_cr(int index) { return index == SETUP_A || index == SETUP_E; }

}  // namespace

std::string modem_setup_bytes(const ModemSetup& setup) {
    std::string out;
    for (int i = 0; i < SETUP_COMMANDS; ++i) {
        const std::string& c = setup.command[i];
        if (i == SETUP_A)
            out += without_cr(c) + '\r';
        else if (i == SETUP_C || i == SETUP_E)
            out += c + '\r';
        else
            out += c;
        out += SETUP_END;
    }
    return out;
}

int read_modem_setup(const std::string& path, ModemSetup& setup) {
    std::string bytes;
    // One byte past the largest file tells a file too long to be one.
    const FileStatus status = read_regular_file(path, bytes, SETUP_FILE_MAX + 1);
    if (status == FileStatus::missing) {
        for (int i = SETUP_A; i <= SETUP_D; ++i) setup.command[i].clear();
        return 0;
    }
    if (status == FileStatus::not_regular) return MODEM_FILE_NOT_REGULAR;
    if (status != FileStatus::ok || bytes.size() > SETUP_FILE_MAX) return -1;

    ModemSetup read;
    size_t at = 0;
    for (int i = 0; i < SETUP_COMMANDS; ++i) {
        const size_t end = bytes.find(SETUP_END, at);
        if (end == std::string::npos) return -1;
        std::string field = bytes.substr(at, end - at);
        at = end + 1;
        if (i == SETUP_C) {
            // One character, then the carriage return written after it.
            read.command[i] = field.empty() ? std::string("\r") : field.substr(0, 1);
            continue;
        }
        if (ends_with_cr(i)) field = without_cr(field);
        if (field.size() > SETUP_COMMAND_MAX) field.resize(SETUP_COMMAND_MAX);
        read.command[i] = ends_with_cr(i) ? field + '\r' : field;
    }
    setup = read;
    return 1;
}

int write_modem_setup(const std::string& path, const ModemSetup& setup) {
    return replace_file(path, modem_setup_bytes(setup)) ? 1 : 0;
}

std::string setup_display_text(const ModemSetup& setup, int index) {
    const std::string& c = setup.command[index];
    if (index != SETUP_C) return without_cr(c);
    if (c.empty()) return "";
    const auto ch = static_cast<unsigned char>(c[0]);
    if (ch < 0x20) return std::string("^") + static_cast<char>(ch + 64) + ' ';
    return std::string(1, static_cast<char>(ch));
}

int setup_store_text(ModemSetup& setup, int index, std::string_view typed) {
    if (index == SETUP_C) {
        if (typed.size() != 2 || typed[0] != '^' || !std::isalpha(static_cast<unsigned char>(typed[1]))) return 0;
        setup.command[index] = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(typed[1])) - 64));
        return 1;
    }
    std::string text(typed.substr(0, SETUP_COMMAND_MAX));
    setup.command[index] = ends_with_cr(index) ? text + '\r' : text;
    return 1;
}

void make_working_commands(const ModemSetup& setup, ModemCommands& commands) {
    if (!setup.command[SETUP_B].empty()) commands.dial = setup.command[SETUP_B];
    if (setup.command[SETUP_C] == "\r") commands.suffix = setup.command[SETUP_C];
    if (!setup.command[SETUP_D].empty()) commands.escape = setup.command[SETUP_D];
    if (!without_cr(setup.command[SETUP_E]).empty()) commands.hang_up = setup.command[SETUP_E];
}

std::string setup_init_command(const ModemSetup& setup, const ModemCommands& commands) {
    if (!without_cr(setup.command[SETUP_A]).empty()) return setup.command[SETUP_A];
    return commands.init;
}

}  // namespace velda
