#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
}  // namespace

Printer::Printer(std::string destination) {
    if (starts_with(destination, "file:")) {
        kind_ = Kind::file;
        target_ = destination.substr(5);
    } else if (starts_with(destination, "pipe:")) {
        kind_ = Kind::pipe;
        target_ = destination.substr(5);
    } else if (starts_with(destination, "device:")) {
        kind_ = Kind::device;
        target_ = destination.substr(7);
    }
    if (target_.empty()) kind_ = Kind::invalid;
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

int Printer::status() {
    constexpr int READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;
    if (fd_ >= 0) return READY;
    switch (kind_) {
    case Kind::file: {
        // Asking must not leave an empty file behind: the file, or the folder
        // it would be made in, has to be writable.
        if (::access(target_.c_str(), F_OK) == 0) return ::access(target_.c_str(), W_OK) == 0 ? READY : PRINTER_IO_ERROR;
        const size_t slash = target_.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
        return ::access(folder.c_str(), W_OK | X_OK) == 0 ? READY : PRINTER_IO_ERROR;
    }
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
    case Kind::invalid: break;
    }
    return PRINTER_IO_ERROR;
}

bool Printer::open() {
    if (fd_ >= 0) return true;
    switch (kind_) {
    case Kind::file:
        fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        break;
    case Kind::device:
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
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
        break;
    }
    case Kind::invalid: return false;
    }
    return fd_ >= 0;
}

bool Printer::write(std::string_view bytes) {
    if (!open()) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool Printer::finish() {
    bool ok = true;
    if (fd_ >= 0) {
        if (kind_ == Kind::file && fsync(fd_) != 0) ok = false;
        if (::close(fd_) != 0) ok = false;
        fd_ = -1;
    }
    if (child_ > 0) {
        int st = 0;
        while (waitpid(child_, &st, 0) < 0 && errno == EINTR) {
        }
        ok = ok && WIFEXITED(st) && WEXITSTATUS(st) == 0;
        child_ = -1;
    }
    return ok;
}

}  // namespace velda
