/*
 * Opens a serial line and drives it through one of two SerialPort implementations: one on
 * libserialport, the other on plain termios. open_serial_port takes the lock file first, tries
 * libserialport, and falls back to a raw descriptor only when the library does not know the
 * device. Whichever port results owns both the device and the lock, and gives up the lock before
 * closing. Each successful configure also stores the time one byte takes at the new settings,
 * which the waits for several bytes then use.
 */
#include "platform/serial_port.h"

#include <fcntl.h>
#include <libserialport.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/serial_fd.h"
#include "platform/serial_lock.h"

namespace velda {

// For example 0x7A (011 11 0 10) gives speed code 3, 600 baud, parity code 3, even, one stop bit
// and 5 + 2 = 7 data bits. Parity codes 0 and 2 both mean none.
LineSettings decode_line_settings(uint8_t byte) {
    static constexpr int SPEEDS[8] = {110, 150, 300, 600, 1200, 2400, 4800, 9600};
    LineSettings s;
    s.baud = SPEEDS[(byte >> 5) & 7];
    const int parity = (byte >> 3) & 3;
    s.parity = parity == 1 ? 'O' : parity == 3 ? 'E' : 'N';
    s.stop_bits = (byte & 0x04) ? 2 : 1;
    s.data_bits = 5 + (byte & 3);
    return s;
}

namespace {

// Start bit, data bits, parity, stop bits: how long one byte takes on the line.
int byte_time_us(const LineSettings& ls) {
    // At 9600 baud, 8N1, this is 1 + 8 + 0 + 1 = 10 bits, so 10,000,000 / 9600 = 1041
    // microseconds, rounded down. A speed of zero or less gives 0 instead of a division by zero.
    const int bits = 1 + ls.data_bits + (ls.parity != 'N' ? 1 : 0) + ls.stop_bits;
    return ls.baud > 0 ? bits * 1'000'000 / ls.baud : 0;
}

speed_t termios_speed(int baud) {
    switch (baud) {
        case 110: return B110;
        case 150: return B150;
        case 300: return B300;
        case 600: return B600;
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 19200: return B19200;
        case 38400: return B38400;
        default: return B9600;
    }
}

// A terminal driven through termios: pseudo-terminals, and any tty that
// libserialport does not enumerate.
class FdSerialPort final : public SerialPort {
public:
    FdSerialPort(int fd, std::string path, SerialLockFile lock)
        : fd_(fd), path_(std::move(path)), lock_(std::move(lock)) {}
    // The lock file goes first: once the descriptor is closed a pseudo-
    // terminal's number may be handed to someone else at once, and they must
    // not find our lock on it.
    ~FdSerialPort() override {
        lock_.release();
        ::close(fd_);
    }

    const std::string& path() const override { return path_; }

    bool configure(const LineSettings& ls) override {
        termios t{};
        if (tcgetattr(fd_, &t) != 0) return false;
        fd_make_raw(t);
        // These fields are only ORed in below, so bits left from earlier settings must go first:
        // an old CSTOPB would keep two stop bits. CLOCAL then makes the driver ignore the modem
        // lines, and CREAD turns the receiver on.
        t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cflag |= ls.data_bits == 5 ? CS5 : ls.data_bits == 6 ? CS6 : ls.data_bits == 7 ? CS7 : CS8;
        if (ls.parity != 'N') t.c_cflag |= PARENB;
        // PARODD only selects the kind of parity; even parity is PARENB alone.
        if (ls.parity == 'O') t.c_cflag |= PARODD;
        if (ls.stop_bits == 2) t.c_cflag |= CSTOPB;
        cfsetispeed(&t, termios_speed(ls.baud));
        cfsetospeed(&t, termios_speed(ls.baud));
        if (tcsetattr(fd_, TCSANOW, &t) != 0) return false;
        // Updated only once the device has taken the settings, so after a refusal the waits keep
        // the previous byte time.
        byte_us_ = byte_time_us(ls);
        return true;
    }

    int read_available(uint8_t* buffer, int max) override { return fd_read_available(fd_, buffer, max); }
    bool wait_readable(int real_ms) override { return fd_wait_readable(fd_, real_ms); }
    bool wait_readable_bytes(int count, int real_ms) override {
        return fd_wait_bytes(fd_, count, byte_us_, real_ms);
    }
    int write(const uint8_t* data, int n, int real_ms) override { return fd_write_bounded(fd_, data, n, real_ms); }

    bool carrier() override {
        int bits = 0;
        if (ioctl(fd_, TIOCMGET, &bits) == 0) return (bits & TIOCM_CAR) != 0;
        // A pseudo-terminal has no modem lines: its carrier is the other side.
        return !fd_hung_up(fd_);
    }

    void discard_input() override { tcflush(fd_, TCIFLUSH); }

private:
    int fd_;
    std::string path_;
    int byte_us_ = byte_time_us(LineSettings{});
    SerialLockFile lock_;
};

// A real serial device through libserialport.
class LibSerialPort final : public SerialPort {
public:
    LibSerialPort(sp_port* port, std::string path, SerialLockFile lock)
        : port_(port), path_(std::move(path)), lock_(std::move(lock)) {
        // The port must already be open, or there is no handle to fetch. The library keeps
        // ownership of this descriptor: it is used here for polling and holding the device, and
        // sp_close closes it.
        sp_get_port_handle(port_, &fd_);
    }
    int fd() const { return fd_; }
    ~LibSerialPort() override {
        // Released explicitly, because the member's own destructor would run only after this body,
        // when the device is already closed.
        lock_.release();
        sp_close(port_);
        sp_free_port(port_);
    }

    const std::string& path() const override { return path_; }

    bool configure(const LineSettings& ls) override {
        sp_port_config* cfg = nullptr;
        if (sp_new_config(&cfg) != SP_OK) return false;
        sp_set_config_baudrate(cfg, ls.baud);
        sp_set_config_bits(cfg, ls.data_bits);
        sp_set_config_parity(cfg, ls.parity == 'O' ? SP_PARITY_ODD : ls.parity == 'E' ? SP_PARITY_EVEN
                                                                                      : SP_PARITY_NONE);
        sp_set_config_stopbits(cfg, ls.stop_bits);
        sp_set_config_flowcontrol(cfg, SP_FLOWCONTROL_NONE);
        // DTR and RTS up: a modem or a KSU port expects a terminal that is there.
        sp_set_config_dtr(cfg, SP_DTR_ON);
        sp_set_config_rts(cfg, SP_RTS_ON);
        // The result is kept in a variable so that the configuration is freed on success and on
        // failure alike.
        const bool ok = sp_set_config(port_, cfg) == SP_OK;
        sp_free_config(cfg);
        if (ok) byte_us_ = byte_time_us(ls);
        return ok;
    }

    int read_available(uint8_t* buffer, int max) override {
        const sp_return r = sp_nonblocking_read(port_, buffer, static_cast<size_t>(max));
        return r < 0 ? -1 : static_cast<int>(r);
    }
    bool wait_readable(int real_ms) override { return fd_wait_readable(fd_, real_ms); }
    bool wait_readable_bytes(int count, int real_ms) override {
        return fd_wait_bytes(fd_, count, byte_us_, real_ms);
    }

    int write(const uint8_t* data, int n, int real_ms) override {
        // A timeout of 0 tells libserialport to wait without limit, so zero and negative times
        // become 1 ms to keep the write bounded.
        const sp_return r = sp_blocking_write(port_, data, static_cast<size_t>(n),
                                              static_cast<unsigned>(real_ms > 0 ? real_ms : 1));
        return r < 0 ? 0 : static_cast<int>(r);
    }

    bool carrier() override {
        sp_signal s{};
        if (sp_get_signals(port_, &s) != SP_OK) return false;
        return (s & SP_SIG_DCD) != 0;
    }

    void discard_input() override { sp_flush(port_, SP_BUF_INPUT); }

private:
    sp_port* port_;
    int fd_ = -1;
    std::string path_;
    int byte_us_ = byte_time_us(LineSettings{});
    SerialLockFile lock_;
};

// nullptr with *error empty when libserialport does not know the device.
std::unique_ptr<SerialPort> open_with_libserialport(const std::string& path, SerialLockFile& lock,
                                                    std::string* error) {
    sp_port* port = nullptr;
    // An unknown device leaves *error empty and the lock untouched, so the caller can still hand
    // that lock to the termios port.
    if (sp_get_port_by_name(path.c_str(), &port) != SP_OK) return nullptr;
    if (sp_open(port, SP_MODE_READ_WRITE) != SP_OK) {
        *error = open_failure_reason(sp_last_error_code(), path);
        // No LibSerialPort owns the port yet, so it is freed by hand, after the error code has
        // been read.
        sp_free_port(port);
        return nullptr;
    }
    auto opened = std::make_unique<LibSerialPort>(port, path, std::move(lock));
    // On failure the new object is destroyed on return, which releases the lock and closes the
    // device. The reason must be in *error by then: left empty, the caller would go on to termios
    // with a lock already moved away.
    if (!hold_device(opened->fd(), path, error)) return nullptr;
    return opened;
}

}  // namespace

std::unique_ptr<SerialPort> open_serial_port(const std::string& path, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) -> std::unique_ptr<SerialPort> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (path.empty()) return fail("no device named");
    // The lock file first, so the reason names the program that holds it;
    // then the device itself, locked on its own descriptor.
    SerialLockFile lock;
    if (!lock.acquire(path, system_lock_dir(), &why)) return fail(why);
    if (auto p = open_with_libserialport(path, lock, &why)) return p;
    if (!why.empty()) return fail(why);
    // O_NONBLOCK keeps the open from waiting for carrier, O_NOCTTY keeps the line from becoming
    // the controlling terminal, and O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(open_failure_reason(errno, path));
    if (!isatty(fd)) {
        ::close(fd);
        return fail("not a terminal device");
    }
    if (!hold_device(fd, path, &why)) {
        ::close(fd);
        return fail(why);
    }
    return std::make_unique<FdSerialPort>(fd, path, std::move(lock));
}

}  // namespace velda
