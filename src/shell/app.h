#pragma once
// The context every menu handler receives: the machine, the customer's data,
// the configuration and the shell's own state. No hidden globals: a test builds
// one with a headless console, a scripted keyboard and a fake clock.
#include <array>
#include <cstdint>
#include <string>

#include "database/change_tracker.h"
#include "database/customer_database.h"
#include "database/system_config.h"
#include "editors/editor_state.h"
#include "link/ksu_connection.h"
#include "link/link_state.h"
#include "link/serial_driver.h"
#include "texts/help_file_format.h"
#include "platform/settings.h"
#include "report/report_context.h"
#include "ui/context.h"
#include "ui/screen.h"

namespace velda {

struct ShellState {
    int current_menu = 1;
    int current_item = 0;
    int last_editor_menu = 1;
    int last_editor_item = 0;
    int resume_flag = 0;
    int all_menu = 2;
    int all_item = 1;
    int all_last_move = 0;
    int menu_all_pos = 1;
    int menu_all_last_move = 0;
    WorkAreaBuffer saved_work_area{};
    BottomLineBuffer saved_bottom_line{};
    uint8_t startup_text_attribute = 0x07;
    int init_asks_confirmation = 1;
    bool quit_requested = false;
    int exit_status = 0;
};

using Handler = int (*)(struct App&);
inline constexpr int MENU_SLOTS = 11;
inline constexpr int ITEM_SLOTS = 13;
// What Enter runs for each menu and item; a null entry is "not available".
using MenuActions = std::array<std::array<Handler, ITEM_SLOTS>, MENU_SLOTS>;

class ShellServices;

struct App {
    UiContext& ui;
    const Settings& settings;
    CustomerDatabase& db;
    ChangeTracker& changes;
    SystemConfig& config;
    ShellState shell{};
    LinkState link{};
    // The serial line to the KSU (no device attached until init_serial_port).
    SerialDriver serial{ui.clock};
    MenuActions actions{};
    // The editor screens' own state (cursor, page), kept for the run.
    EditorState editors{};
    // The REPORT menu's current and first shown item, kept for the run.
    ReportState report{};
    // F9 on the menu bar: offer to hang up the modem (the dialing directory's).
    int (*offer_hang_up)(App&) = nullptr;
    std::string customer_name;
    // The manager password field as read from the help file.
    uint8_t manager_password_field[HELP_PASSWORD_BYTES]{};
    bool manager_password_from_file = false;
    // The terminal, serial port and modem as the running program has them; null in tests.
    ShellServices* services = nullptr;

    App(UiContext& u, const Settings& s, CustomerDatabase& d, ChangeTracker& c, SystemConfig& cfg)
        : ui(u), settings(s), db(d), changes(c), config(cfg) {
        ui.status.ksu_version_text = &config.ksu_version_text;
        ui.status.modem_connected = &link.modem_connected;
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // What the link functions need of the program.
    LinkContext link_context() { return LinkContext{ui, settings, serial, db, changes, config, link}; }
};

}  // namespace velda
