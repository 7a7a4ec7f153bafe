#pragma once
// Faults a save can meet, made real for the length of one call (they hold
// for root too): every whole-file writer is tested against the same table.
//
//   for (const test::FileFault& f : test::FILE_FAULTS) {
//       test::FaultScope scope(f);   // on until the scope ends
//       ... save; expect failure and the old file intact ...
//   }
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace velda::test {

struct FileFault {
    const char* name;
    int resource;  // the limit lowered while the fault holds
};

// A file may grow no further than a few bytes (the write fails with EFBIG),
// or no descriptor is left (the temporary cannot be created).
inline constexpr FileFault FILE_FAULTS[] = {
    {.name = "the disk takes no more bytes", .resource = RLIMIT_FSIZE},
    {.name = "no file can be created", .resource = RLIMIT_NOFILE},
};

class FaultScope {
public:
    explicit FaultScope(const FileFault& f) : resource_(f.resource) {
        getrlimit(resource_, &saved_);
        rlimit low = saved_;
        if (resource_ == RLIMIT_FSIZE) {
            old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
            low.rlim_cur = 4;
        } else {
            // The lowest free descriptor becomes the limit: every open fails.
            const int probe = dup(0);
            if (probe >= 0) close(probe);
            low.rlim_cur = probe >= 0 ? static_cast<rlim_t>(probe) : 0;
        }
        setrlimit(resource_, &low);
    }
    ~FaultScope() {
        setrlimit(resource_, &saved_);
        if (resource_ == RLIMIT_FSIZE) std::signal(SIGXFSZ, old_signal_);
    }
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;

private:
    int resource_;
    rlimit saved_{};
    void (*old_signal_)(int) = SIG_DFL;
};

}  // namespace velda::test
