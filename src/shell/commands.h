#pragma once
// The FILE and CONFIG commands of the shell: DOS shell, quit, manager
// password, COM port settings and the configuration load. Each returns a
// screen result code other than -1.
#include <string>
#include <vector>

#include "shell/app.h"

namespace velda {

int dos_shell(App& app);
int quit_program(App& app);
int change_manager_password(App& app);
int com_port_screen(App& app);
int load_configuration(App& app);

// The program DOS SHELL runs: the [shell] command setting split into words,
// else $SHELL, else /bin/sh.
std::vector<std::string> shell_command_words(const std::string& setting, const char* shell_env);

// The "%4d,%c,%1d,%1d,%s%1d" text of a port index and line-settings byte.
std::string com_setting_text(int port_index, uint8_t line_settings);

}  // namespace velda
