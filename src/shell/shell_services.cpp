#include "shell/shell_services.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include "ui/screen.h"

extern char** environ;

namespace velda {

namespace {
constexpr int LINK_NOT_THERE = 0x17;
constexpr int READ_ENDED_WITHOUT_RECORD = 4;
}  // namespace

int ShellServices::run_program(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // Ctrl-C and Ctrl-\ belong to the child while it runs, as with system().
    struct sigaction ignore{}, old_int{}, old_quit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);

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
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

void ShellServices::init_serial_port(App&) {}
void ShellServices::hang_up_modem(App& app) { app.link.modem_connected = 0; }
void ShellServices::modem_hang_up_sequence(App&) {}
int ShellServices::dial_ksu(App&) { return -1; }
int ShellServices::connect_ksu(App&) { return LINK_NOT_THERE; }
void ShellServices::show_link_error(App&, int) {}
int ShellServices::send_configuration_request(App&) { return LINK_NOT_THERE; }
int ShellServices::send_end_packet(App&) { return LINK_NOT_THERE; }
int ShellServices::download_item(App&, int) { return LINK_NOT_THERE; }
int ShellServices::monitor_slot_assignment(App&) { return LINK_NOT_THERE; }
void ShellServices::fixed_wait(App& app, uint64_t ms) { app.ui.pause(ms); }
int ShellServices::read_configuration_record(App&, BlockSource*, ReplacingFileWriter*) {
    return READ_ENDED_WITHOUT_RECORD;
}
void ShellServices::apply_ksu_defaults(App&) {}
void ShellServices::init_database(App&) {}
int ShellServices::read_customer_file(App&, const std::string&) { return 0; }
void ShellServices::read_extension_file(App&, const std::string&) {}

ShellServices& services(App& app) {
    static ShellServices defaults;
    return app.services ? *app.services : defaults;
}

}  // namespace velda
