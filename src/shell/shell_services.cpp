/*
 * Runs child programs and gives the shell's commands one overridable way to the serial line, the
 * KSU, the modem and the database. Callers get the object from services(app); it has no fields, so
 * all state lives in the App. The methods mostly build a short-lived LinkContext or RecordContext
 * over the App and hand it to the function doing the work. Records read through tracked_context
 * report their changes to app.changes.
 */
#include "shell/shell_services.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include "database/configuration_file.h"
#include "database/customer_file.h"
#include "database/extension_file.h"
#include "database/init_database.h"
#include "database/ksu_defaults.h"
#include "database/record_registry.h"
#include "link/ksu_blocks.h"
#include "link/ksu_connection.h"
#include "link/monitor_link.h"
#include "shell/modem_menu.h"
#include "ui/screen.h"

extern char** environ;

namespace velda {

namespace {
// Records read for the program mark what they change.
RecordContext tracked_context(App& app, RecordOrigin origin) {
    // The context points into app, so it must not outlive it.
    RecordContext rc(app.db, app.config);
    rc.changes = &app.changes;
    rc.origin = origin;
    return rc;
}
}  // namespace

int ShellServices::run_program(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    // The pointers borrow the strings of argv, which stay alive until the child has ended. The
    // list must end with a null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // Ctrl-C and Ctrl-\ belong to the child while it runs, as with system().
    struct sigaction ignore{}, old_int{}, old_quit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // Ignored before the spawn, so that a Ctrl-C just after the child starts cannot end this
    // program. The old actions are kept for restoring below.
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);

    // Ignored signals stay ignored across exec, so without this attribute the child could not be
    // stopped with Ctrl-C either.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);

    int result = -1;
    if (rc == 0) {
        int status = 0;
        // A signal handled meanwhile interrupts the wait; it is repeated so that the child is
        // still collected.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal gives 128 plus its number, as shells do: SIGKILL (9) becomes
        // 137.
        result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

void ShellServices::init_serial_port(App& app) {
    LinkContext ctx = app.link_context();
    // The qualifier is needed here and in the wrappers below: the plain name would find the member
    // function, not the one taking a LinkContext.
    velda::init_serial_port(ctx);
}

void ShellServices::hang_up_modem(App& app) { hang_up_modem_before_exit(app); }

void ShellServices::modem_hang_up_sequence(App& app) {
    LinkContext ctx = app.link_context();
    // The modem takes "+++" as its escape only when silence follows, hence the pause before the
    // hang-up command. No reply is read, and modem_connected is left as it was.
    app.serial.send_text("+++");
    velda::fixed_wait(ctx, 2000);
    app.serial.send_text("ath0\r");
    velda::fixed_wait(ctx, 1000);
    app.serial.reset_link();
}

// The modem setup, F3 to the dialing directory, dial.
int ShellServices::dial_ksu(App& app) { return dial_from_modem_setup(app); }

int ShellServices::connect_ksu(App& app) {
    LinkContext ctx = app.link_context();
    return velda::connect_ksu(ctx);
}

void ShellServices::show_link_error(App& app, int code) {
    LinkContext ctx = app.link_context();
    velda::show_link_error(ctx, code);
}

int ShellServices::send_configuration_request(App& app) {
    LinkContext ctx = app.link_context();
    return velda::send_configuration_request(ctx);
}

int ShellServices::send_end_packet(App& app) { return app.serial.send_end_packet(); }

// Records are read only after the request was acknowledged; otherwise its link result is returned
// and no end packet goes out. Once reading has begun, the end packet is sent whatever the outcome,
// and its own result does not replace the read result.
int ShellServices::download_item(App& app, int item) {
    LinkContext ctx = app.link_context();
    const int r = send_request(ctx, item);
    if (r != LINK_ACK) return r;
    KsuBlockSource source(app.serial);
    RecordContext rc = tracked_context(app, RecordOrigin::ksu);
    const int result = read_records(source, rc);
    app.serial.send_end_packet();
    return result;
}

int ShellServices::monitor_slot_assignment(App& app) {
    LinkContext ctx = app.link_context();
    // Translates the monitor's result into the codes of the other downloads: 1 becomes a normal
    // stream end, anything else no answer.
    return monitor_download(ctx, MONITOR_SLOT_ASSIGNMENT, 1) == 1 ? READ_STREAM_END : LINK_NO_ANSWER;
}

void ShellServices::fixed_wait(App& app, uint64_t ms) {
    LinkContext ctx = app.link_context();
    velda::fixed_wait(ctx, ms);
}

int ShellServices::read_configuration_record(App& app, BlockSource* source, AtomicFile* file) {
    RecordContext rc = tracked_context(app, source ? RecordOrigin::file : RecordOrigin::ksu);
    std::vector<uint8_t> kept;
    // The reader collects the lines in this buffer, which must therefore live until the write
    // below.
    if (file) rc.config_file_out = &kept;
    int result;
    if (source) {
        result = read_records(*source, rc);
    } else {
        KsuBlockSource ksu(app.serial);
        result = read_records(ksu, rc);
    }
    // Written in one piece after reading, even when the read failed; the caller has the result to
    // decide what becomes of the file.
    if (file) file->write(kept.data(), kept.size());
    return result;
}

void ShellServices::apply_ksu_defaults(App& app) {
    velda::apply_ksu_defaults(app.config.ksu_defaults, app.config.default_columns);
}

void ShellServices::init_database(App& app) { velda::init_database(app.db, app.config); }

int ShellServices::read_customer_file(App& app, const std::string&) {
    CustomerFiles files;
    files.customer = app.customer_name;
    RecordContext rc = tracked_context(app, RecordOrigin::file);
    // With the extension file, as READ FILE: the database initialisation
    // before this read has set its ISDN station attributes to 0, and the next
    // WRITE FILE would store those zeros over the installer's values.
    return load_customer_file(files, rc, true);
}

int ShellServices::read_extension_file(App& app, const std::string& path) {
    ExtensionData data;
    ExtensionFound found;
    const FileStatus status = velda::read_extension_file(path, data, &found);
    // Returns before anything is applied, so the database is untouched. Every failure other than a
    // non-regular file is reported as missing.
    if (status != FileStatus::ok) return status == FileStatus::not_regular ? CONFIG_FILE_NOT_REGULAR : CONFIG_FILE_MISSING;
    RecordContext rc = tracked_context(app, RecordOrigin::file);
    // Found goes along with the data from the read to the apply step.
    apply_extension_data(rc, data, found);
    return CONFIG_FILE_OK;
}

ShellServices& services(App& app) {
    // One shared default serves every App without its own services; an installed object is only
    // borrowed here.
    static ShellServices defaults;
    return app.services ? *app.services : defaults;
}

}  // namespace velda
