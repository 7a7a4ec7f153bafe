#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/print_spooler.h"

namespace velda {

namespace {
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A command that can be found: a path that is executable, or a name on PATH.
bool command_exists(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
    const char* path = getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = colon == 0 ? std::string_view(".") : dirs.substr(0, colon);
        std::string candidate(dir);
        candidate.push_back('/');
        candidate.append(name);
        if (access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return false;
}

// The folder a file would be made in.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Asking must not leave an empty file behind: the file, or the folder it
// would be made in, has to be writable.
bool file_writable(const std::string& path) {
    if (::access(path.c_str(), F_OK) == 0) return ::access(path.c_str(), W_OK) == 0;
    return ::access(folder_of(path).c_str(), W_OK | X_OK) == 0;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Controls (line ends, form feeds) and ASCII stay as they are.
std::string pc_text_as_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        if (b < 0x80) out += ch;
        else append_utf8(out, cp437_to_unicode(b));
    }
    return out;
}

// The spooler is asked about its queue at most this often while a job runs:
// a report checks the printer before nearly every line.
constexpr int64_t SPOOLER_ASK_INTERVAL_MS = 1000;

// While a write waits, how often (real time) the stop check is asked: keys,
// Ctrl-C typed as the byte 3 among them, come through the keyboard, which has
// no descriptor to wait on here.
constexpr int STOP_LOOK_MS = 100;
// A killed command that takes longer than this to go has SIGKILL.
constexpr int COMMAND_TERM_MS = 1000;

bool set_non_blocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// A descriptor that polls readable once the process has ended; -1 without.
// (Through syscall: this C library declares pidfd_open without C linkage.)
int open_process(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Waits up to ms (real) for the process to end; true once it has.
bool wait_for_exit(int pidfd, int64_t ms) {
    const int64_t deadline = real_monotonic_ms() + ms;
    for (;;) {
        const int64_t left = deadline - real_monotonic_ms();
        pollfd p{pidfd, POLLIN, 0};
        const int r = poll(&p, 1, static_cast<int>(left > 0 ? left : 0));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}
}  // namespace

Printer::Printer(std::string destination, const Clock* clock) : clock_(clock) {
    if (starts_with(destination, "file:")) {
        kind_ = Kind::file;
        target_ = destination.substr(5);
    } else if (starts_with(destination, "pipe:")) {
        kind_ = Kind::pipe;
        target_ = destination.substr(5);
    } else if (starts_with(destination, "device:")) {
        kind_ = Kind::device;
        target_ = destination.substr(7);
    } else if (starts_with(destination, "cups:")) {
        kind_ = Kind::cups;
        target_ = destination.substr(5);
    }
    if (target_.empty() && kind_ != Kind::cups) kind_ = Kind::invalid;
}

Printer::~Printer() { finish(); }

std::vector<std::string> Printer::split_words(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    char quote = 0;
    for (char c : command) {
        if (quote) {
            if (c == quote) quote = 0;
            else word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            in_word = true;
        } else if (c == ' ' || c == '\t') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

int Printer::spooler_status() {
    const int64_t now = real_monotonic_ms();
    if (spooler_asked_ms_ < 0 || now - spooler_asked_ms_ >= SPOOLER_ASK_INTERVAL_MS) {
        spooler_answer_ = velda::spooler_status(target_);
        spooler_asked_ms_ = now;
    }
    return spooler_answer_;
}

int64_t Printer::real_ms(int ms) const {
    return clock_ ? static_cast<int64_t>(clock_->real_ms(static_cast<uint64_t>(ms))) : ms;
}

int Printer::status() {
    constexpr int READY = PRINTER_READY;
    if (failure_) return failure_;
    if (kind_ == Kind::cups) return spooler_status();
    if (fd_ >= 0) return READY;
    switch (kind_) {
    case Kind::file: return file_writable(target_) ? READY : PRINTER_IO_ERROR;
    case Kind::device: {
        const int fd = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) return errno == EAGAIN || errno == EBUSY ? PRINTER_TIME_OUT : PRINTER_IO_ERROR;
        ::close(fd);
        return READY;
    }
    case Kind::pipe: {
        const auto words = split_words(target_);
        return !words.empty() && command_exists(words[0]) ? READY : PRINTER_IO_ERROR;
    }
    case Kind::cups:
    case Kind::invalid: break;
    }
    return PRINTER_IO_ERROR;
}

bool Printer::open() {
    if (fd_ >= 0 || job_.open()) return true;
    if (failure_) return false;
    switch (kind_) {
    case Kind::cups: return job_.start(target_, "VELDA");
    case Kind::file:
        fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        break;
    case Kind::device:
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ >= 0 && !set_non_blocking(fd_)) {
            ::close(fd_);
            fd_ = -1;
        }
        break;
    case Kind::pipe: {
        const auto words = split_words(target_);
        if (words.empty() || !command_exists(words[0])) return false;
        int p[2];
        if (pipe2(p, O_CLOEXEC) != 0) return false;
        std::vector<char*> argv;
        for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            ::close(p[0]);
            ::close(p[1]);
            return false;
        }
        if (pid == 0) {
            dup2(p[0], STDIN_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execvp(argv[0], argv.data());
            _exit(127);
        }
        ::close(p[0]);
        fd_ = p[1];
        child_ = pid;
        signal(SIGPIPE, SIG_IGN);
        // The command's end of the pipe stays blocking: only this side waits in poll.
        if (!set_non_blocking(fd_)) return false;
        break;
    }
    case Kind::invalid: return false;
    }
    return fd_ >= 0;
}

bool Printer::write(std::string_view bytes) {
    if (stopped_) return false;
    if (!open()) {
        if (!failure_) failure_ = PRINTER_IO_ERROR;
        return false;
    }
    const bool ok = kind_ == Kind::device ? send(bytes) : send(pc_text_as_utf8(bytes));
    if (!ok && !stopped_ && !failure_) failure_ = PRINTER_IO_ERROR;
    return ok;
}

bool Printer::send(std::string_view bytes) {
    if (kind_ == Kind::cups) return job_.write(bytes);
    int64_t deadline = real_monotonic_ms() + real_ms(PRINTER_STALL_MS);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            deadline = real_monotonic_ms() + real_ms(PRINTER_STALL_MS);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            return false;
        } else if (!wait_for_room(deadline)) {
            return false;
        }
    }
    return true;
}

// The printer takes nothing now: waits for room, a stop or the stall limit.
bool Printer::wait_for_room(int64_t deadline_ms) {
    if (stop_ && stop_()) {
        stopped_ = true;
        return false;
    }
    const int64_t left = deadline_ms - real_monotonic_ms();
    if (left <= 0) {
        failure_ = PRINTER_TIME_OUT;
        return false;
    }
    pollfd p{fd_, POLLOUT, 0};
    const int r = poll(&p, 1, static_cast<int>(stop_ && left > STOP_LOOK_MS ? STOP_LOOK_MS : left));
    // An error or hang-up on the descriptor is told by the next write.
    return r >= 0 || errno == EINTR;
}

// Closes the command's input and reaps it: it gets the stall limit to end
// after a whole job, none after a cut one.
bool Printer::end_command(bool whole_job) {
    const int pidfd = open_process(child_);
    // Without a descriptor to wait on (an old kernel), a whole job waits as long as it takes.
    bool ended = whole_job && (pidfd < 0 || wait_for_exit(pidfd, real_ms(PRINTER_STALL_MS)));
    if (!ended) {
        killed_ = whole_job;
        kill(child_, SIGTERM);
        if (pidfd < 0 || !wait_for_exit(pidfd, real_ms(COMMAND_TERM_MS))) kill(child_, SIGKILL);
    }
    if (pidfd >= 0) ::close(pidfd);
    int st = 0;
    while (waitpid(child_, &st, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
    return ended && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

bool Printer::finish() {
    const bool whole = !failure_ && !stopped_;
    bool ok = whole;
    killed_ = false;
    if (job_.open()) {
        if (!whole) job_.cancel();
        else ok = job_.finish();
    }
    if (fd_ >= 0) {
        if (kind_ == Kind::file && fsync(fd_) != 0) ok = false;
        if (::close(fd_) != 0) ok = false;
        fd_ = -1;
    }
    if (child_ > 0 && !end_command(whole)) ok = false;
    failure_ = 0;
    stopped_ = false;
    return ok;
}

std::string printer_destination_problem(const std::string& destination) {
    const std::string prefix = "printer destination \"" + destination + "\": ";
    if (starts_with(destination, "file:")) {
        const std::string path = destination.substr(5);
        if (path.empty() || !file_writable(path)) return prefix + "the file cannot be written";
        return "";
    }
    if (starts_with(destination, "pipe:")) {
        const auto words = Printer::split_words(destination.substr(5));
        if (words.empty() || !command_exists(words[0])) return prefix + "the program is not found";
        return "";
    }
    if (starts_with(destination, "device:")) return destination.size() > 7 ? "" : prefix + "no device named";
    if (starts_with(destination, "cups:")) {
        const std::string why = spooler_queue_problem(destination.substr(5));
        return why.empty() ? "" : prefix + why;
    }
    return prefix + "not file:, pipe:, device: or cups:";
}

}  // namespace velda
