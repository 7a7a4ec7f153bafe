/*
 * Lets command and sign-on tests run without a terminal, a KSU or database files. ServiceRig
 * installs FakeServices in the application; the code under test then calls it through
 * ShellServices, and each fake answers from fields that a test sets beforehand. Most calls also
 * leave an entry in a log, so a test can check what was asked and in what order. InTempDir has to
 * be created before relative files are touched.
 */
#pragma once
// For the command and sign-on tests: a working directory of their own, and
// services that stand in for the terminal, the KSU link and the database
// files, recording what was asked of them.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/configuration_file.h"
#include "database/safe_file.h"
#include "shell/shell_services.h"
#include "support/test_support.h"

namespace velda::test {

// Runs the test inside a fresh directory (the program's files are relative).
struct InTempDir {
    // Members are destroyed after the destructor's body, so the process has already left the
    // directory when TempDir's own destructor runs.
    TempDir dir;
    std::string old;
    InTempDir() {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : ".";
        // Going on after a failed change would let the test write its relative files into whatever
        // directory it was started from. The working directory belongs to the whole process, so
        // tests sharing a process must not run in parallel threads.
        if (chdir(dir.path().c_str()) != 0) std::abort();
    }
    ~InTempDir() {
        if (chdir(old.c_str()) != 0) std::abort();
    }
};

// A missing file gives an empty vector, just as an empty file does; file_exists tells them apart.
inline std::vector<uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Replaces an existing file completely. The stream is closed on return, so the bytes can be read
// back at once.
inline void put_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

struct FakeServices : ShellServices {
    std::vector<std::string> log;
    // The KSU.
    std::vector<int> connect_results;  // taken in turn; 0 when used up
    int config_request_result = 6;
    int config_record_result = 1;
    int item_result = 1;
    std::string version = "2.0I";
    // Two short lines, each opened by 0x07, followed by the closing 0x05 0x04.
    std::vector<uint8_t> record_lines = {0x07, 'L', '1', 0x07, 'L', '5', 0x05, 0x04};
    std::vector<uint8_t> record_read_from_file;
    // The terminal and programs.
    int program_status = 0;
    std::vector<std::string> program_argv;
    bool write_succeeds = true;
    // Stays -1 until init_database runs, so a test can tell "never called" from a recorded 0 or 1.
    int asks_during_init = -1;
    int customer_file_result = 0;

    App* app = nullptr;

    void release_terminal() override { log.push_back("release"); }
    void retake_terminal() override { log.push_back("retake"); }
    int run_program(const std::vector<std::string>& argv) override {
        log.push_back("run");
        program_argv = argv;
        return program_status;
    }
    void init_serial_port(App& a) override {
        log.push_back("port " + std::to_string(a.config.com_port) + " " + std::to_string(a.config.line_settings));
    }
    // Clears the connected flag as well as logging, because callers go on to look at that state.
    void hang_up_modem(App& a) override {
        log.push_back("hang up");
        a.link.modem_connected = 0;
    }
    void modem_hang_up_sequence(App&) override { log.push_back("+++ ath0"); }
    int dial_ksu(App&) override { return -1; }
    // Uses up one prepared result per call. With {5, 0} the first call fails with 5, the second
    // connects, and later ones connect too. The version text is filled in only on success.
    int connect_ksu(App& a) override {
        log.push_back("connect");
        int rc = 0;
        if (!connect_results.empty()) {
            rc = connect_results.front();
            connect_results.erase(connect_results.begin());
        }
        if (rc == 0) a.config.ksu_version_text = version;
        return rc;
    }
    void show_link_error(App&, int code) override { log.push_back("link error " + std::to_string(code)); }
    int send_configuration_request(App&) override {
        log.push_back("config request");
        return config_request_result;
    }
    int send_end_packet(App&) override {
        log.push_back("end");
        return 6;
    }
    int download_item(App&, int code) override {
        char b[16];
        std::snprintf(b, sizeof b, "item %d", code);
        log.push_back(b);
        return item_result;
    }
    int monitor_slot_assignment(App&) override {
        log.push_back("monitor slots");
        return item_result;
    }
    // Works in two directions. With a source it drains the blocks into record_read_from_file and
    // returns 1, whatever config_record_result says. Without one it plays the KSU: it writes
    // record_lines to the file, if given, and returns config_record_result, so a failing result
    // still leaves lines written.
    int read_configuration_record(App&, BlockSource* source, AtomicFile* file) override {
        if (source) {
            log.push_back("record from file");
            uint8_t block[128];
            for (int n; (n = source->read_block(block)) > 0;)
                record_read_from_file.insert(record_read_from_file.end(), block, block + n);
            return 1;
        }
        log.push_back("record from ksu");
        if (file) file->write(record_lines.data(), record_lines.size());
        return config_record_result;
    }
    void apply_ksu_defaults(App&) override { log.push_back("defaults"); }
    void init_database(App& a) override {
        log.push_back("init");
        asks_during_init = a.shell.init_asks_confirmation;
    }
    int read_customer_file(App& a, const std::string& path) override {
        log.push_back("read " + path);
        // The flags are set even when customer_file_result stands for a failure, so a test can see
        // whether the caller deals with them afterwards.
        a.changes.set_all_modified_flags();
        return customer_file_result;
    }
    int read_extension_file(App&, const std::string& path) override {
        log.push_back("ext " + path);
        return 0;
    }

    // Matches a whole entry, so "item 1" does not match "item 12"; showed below looks for a part
    // of the line instead.
    bool logged(const std::string& entry) const {
        for (const auto& e : log)
            if (e == entry) return true;
        return false;
    }
};

// A rig with the fake services installed and bottom-line texts remembered.
struct ServiceRig : Rig {
    FakeServices fake;
    std::vector<std::string> bottom_lines;
    ServiceRig() {
        // An installation whose settings hold the KSU passwords.
        settings.ksu_password_a = "PASSWORD-A";
        settings.ksu_password_b = "PASS-B";
        settings.ksu_monitor_password = "MONPAS";
        app.services = &fake;
        fake.app = &app;
        // Row 25 is copied only when the program pauses, so a message that is drawn and
        // overwritten without a pause between is not remembered.
        clock.on_sleep = [this](uint64_t) { bottom_lines.push_back(con.row_text(25)); };
    }
    bool showed(const std::string& text) const {
        for (const auto& l : bottom_lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace velda::test
