#pragma once
// Holding a serial device for this program alone, as serial terminal programs
// do, so two programs never share one KSU line.
//
//   SerialLockFile lock; lock.acquire(device, dir, &why)   the UUCP lock file dir/LCK..NAME
//                                       (HDB form: the PID in ten characters and a newline);
//                                       a stale one (its process gone) is taken over
//   system_lock_dir()                   /run/lock or /var/lock where one exists, else ""
//   hold_device(fd, path, &why)         an advisory flock and TIOCEXCL on an open device
//   device_holder(path)                 "NAME (PID N)" of another process that has the
//                                       device open, or ""
//   open_failure_reason(error, path)    the short reason for a failed open: no such device,
//                                       permission denied with the device's group, held by ...
//   release_serial_lock_at_signal()     removes the lock file held, from a signal handler
#include <string>

namespace velda {

class SerialLockFile {
public:
    SerialLockFile() = default;
    SerialLockFile(const SerialLockFile&) = delete;
    SerialLockFile& operator=(const SerialLockFile&) = delete;
    SerialLockFile(SerialLockFile&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    SerialLockFile& operator=(SerialLockFile&& other) noexcept;
    ~SerialLockFile() { release(); }

    // False when another live process holds the lock (*why names it). A
    // directory where no lock file can be made is no failure: the device's
    // own lock (hold_device) still keeps other programs out.
    [[nodiscard]] bool acquire(const std::string& device, const std::string& dir, std::string* why);
    void release();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string system_lock_dir();
// Async-signal-safe: for a program ended by a signal, which runs no destructor.
void release_serial_lock_at_signal();
// The lock file's name for a device: LCK.. and the path below /dev with "/"
// as "_" (LCK..ttyUSB0, LCK..pts_3).
std::string lock_file_name(const std::string& device);
[[nodiscard]] bool hold_device(int fd, const std::string& path, std::string* why);
std::string device_holder(const std::string& path);
std::string open_failure_reason(int error, const std::string& path);

}  // namespace velda
