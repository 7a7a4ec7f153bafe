#pragma once
// Menu handlers that live in the shell layer because they join several layers
// (files, the KSU link, the editors) for one menu item. Each returns a screen
// result code; one that is not built yet returns -1.
#include "shell/app.h"

namespace velda {

// FILE
int write_file_handler(App& app);
int read_file_handler(App& app);
// The same two under their own names: write_customer_file asks first and
// reports a failed write; read_customer_file marks every table as changed.
int write_customer_file(App& app);
int read_customer_file(App& app);
int dos_shell_handler(App& app);
int quit_handler(App& app);
// LOAD
int to_ksu_handler(App& app);
int from_ksu_handler(App& app);
// CONFIG
int password_handler(App& app);
int comm_port_handler(App& app);
int init_database_handler(App& app);
int load_config_handler(App& app);
int modem_dialing_handler(App& app);
// REPORT
int report_handler(App& app);

}  // namespace velda
