#pragma once
// What the shell's commands and the sign-on need from the rest of the
// program: the real terminal (handed to a child program and taken back), the
// serial line and the KSU, the modem, and the database files and defaults.
// The defaults are the program's own; tests override what they stand in for.
#include <cstdint>
#include <string>
#include <vector>

#include "database/block_io.h"
#include "shell/app.h"

namespace velda {

class AtomicFile;

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // --- the terminal -----------------------------------------------------
    // Gives the terminal back as it was before the program started (the
    // DOS SHELL banner shown on it), and takes it over again with a redraw.
    virtual void release_terminal() {}
    virtual void retake_terminal() {}
    // Runs a program (argv[0] looked up on PATH, no shell in between) and
    // waits for it: its exit status, or -1 when it could not be started.
    virtual int run_program(const std::vector<std::string>& argv);

    // --- the serial line, the KSU and the modem ---------------------------
    // Opens the configured COM port with the configured line settings.
    virtual void init_serial_port(App& app);
    // Hangs up a modem connection; afterwards modem_connected is 0.
    virtual void hang_up_modem(App& app);
    // "+++", 2 s, "ath0" CR, 1 s, reset_link: the line is free for the KSU.
    virtual void modem_hang_up_sequence(App& app);
    // Dials the KSU through the dialing directory: 1 connected, 0 not,
    // -1 when there is no dialing directory.
    virtual int dial_ksu(App& app);
    // Logs in to the KSU (reads its version text): 0 identified, else the
    // failure code for show_link_error.
    virtual int connect_ksu(App& app);
    virtual void show_link_error(App& app, int code);
    // Link results (6 acknowledged, 0x15, 0x17).
    virtual int send_configuration_request(App& app);
    virtual int send_end_packet(App& app);
    // Request of a download item (8 attendant/DID/date/time, 9 slot
    // assignment), its records read into the database and the end packet:
    // the read result (7 or more is a failure).
    virtual int download_item(App& app, int item);
    // The slot assignment over the monitor link (KSU version 3.0 and later).
    virtual int monitor_slot_assignment(App& app);
    // One of the protocol's long pauses.
    virtual void fixed_wait(App& app, uint64_t ms);

    // --- the database -----------------------------------------------------
    // Decodes a configuration record (class "$") into the KSU defaults, from
    // `source` or, when it is null, from the KSU link. With `file` every line
    // is also written to the new configuration file. The read result.
    virtual int read_configuration_record(App& app, BlockSource* source, AtomicFile* file);
    virtual void apply_ksu_defaults(App& app);
    // The whole database to its defaults (the caller decides about asking).
    virtual void init_database(App& app);
    // The customer file and its extension file read into the tables; tables
    // are not marked changed. A CUSTOMER_FILE_ result code.
    virtual int read_customer_file(App& app, const std::string& path);
    // CONFIG_FILE_OK, _MISSING (nothing changed) or _NOT_REGULAR (refused).
    virtual int read_extension_file(App& app, const std::string& path);
};

// The services installed in the App, or the program's defaults.
ShellServices& services(App& app);

}  // namespace velda
