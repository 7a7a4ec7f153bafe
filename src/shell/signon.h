#pragma once
// The customer sign-on: who is working (manager or not), for which customer,
// and the customer's configuration, read from its file or made from the KSU.
#include <string>

#include "shell/app.h"

namespace velda {

// sign_on results.
inline constexpr int SIGNON_DONE = 0;
inline constexpr int SIGNON_EXIT = 1;  // the user ended the program (quit_requested is set)

// The whole sequence; called once by start-up.
int sign_on(App& app);

// The welcome screen and its two questions; for tests of each step.
void draw_welcome_screen(UiContext& ui);
// The password step: 0 done (is_manager set), SIGNON_EXIT on Alt-X.
int ask_manager_password(App& app);
// The customer name step: 0 done (customer_name set, `customer_exists`), SIGNON_EXIT on Alt-X.
int ask_customer_name(App& app, bool& customer_exists);

// Makes the configuration file from the KSU: 1 on success, 0 on failure,
// MAKE_CONFIG_NOT_TRIED when a KSU password it needs is not set (said already).
inline constexpr int MAKE_CONFIG_NOT_TRIED = -1;
int make_configuration_from_ksu(App& app);
// Reads an existing configuration file: header into the configuration,
// record into the KSU defaults, then the customer's extension file.
int read_configuration_file(App& app, const std::string& path);

// Where the nation screen runs: at sign-on Alt-X ends the program; from
// LOAD CONFIG it (or ESC) returns to the menu with nothing changed.
enum class NationScreenUse { sign_on, load_config };
// nation_screen results.
inline constexpr int NATION_LOADED = 1;
inline constexpr int NATION_LEFT = 0;
int nation_screen(App& app, NationScreenUse use);
// LOAD CONFIG: the nation screen and the configuration read from the KSU.
int run_configuration_load(App& app, NationScreenUse use);

// The connection choice screen; its results.
inline constexpr int CHOICE_DIRECT = 0;
inline constexpr int CHOICE_MODEM = 1;
inline constexpr int CHOICE_COPY = 2;
inline constexpr int CHOICE_EXIT = -1;
int connection_choice_screen(App& app);
// COPY found no configuration file: "Do you want to make config file from ksu
// directly?(Y/N)" with Yes / No. 1 Yes, 0 No.
int ask_make_from_ksu(App& app);

// The configuration file path for the signed-on customer (existing spelling kept).
std::string configuration_file_path(const App& app);

}  // namespace velda
