#pragma once
// One serial line to the KSU or the modem.
//
//   SerialPort            the interface every line offers: configure, read what
//                         has arrived, wait for input with a deadline, write with
//                         a bound, carrier, discard input.
//   open_serial_port()    a real tty through libserialport, or a pseudo-terminal
//                         through termios (libserialport does not know ptys).
//   decode_line_settings  the BIOS line-settings byte as speed, parity, stops, bits.
//   MemorySerialPort      an in-memory pair for tests (serial_memory.h).
//
// Every wait takes real milliseconds; callers convert their scaled time with
// Clock::real_ms. Nothing here spins.
#include <cstdint>
#include <memory>
#include <string>

namespace velda {

struct LineSettings {
    int baud = 9600;
    char parity = 'N';  // 'N', 'O' or 'E'
    int data_bits = 8;
    int stop_bits = 1;
    bool operator==(const LineSettings&) const = default;
};

// Bits 7-5 speed (010 300 ... 111 9600; other codes 110 and 150 as the BIOS
// had them), bits 4-3 parity (x0 none, 01 odd, 11 even), bit 2 two stop bits,
// bits 1-0 word length (00 five, 01 six, 10 seven, 11 eight bits).
LineSettings decode_line_settings(uint8_t byte);

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // The device path (or a name for an in-memory line).
    virtual const std::string& path() const = 0;
    // Applies speed, parity, stop bits and word length. False when the device refused.
    virtual bool configure(const LineSettings& settings) = 0;
    // Copies up to max bytes that have arrived, without waiting. Returns the
    // count (0 when nothing is there), or -1 when the line is gone.
    virtual int read_available(uint8_t* buffer, int max) = 0;
    // Waits up to real_ms for input. True when a byte can be read.
    virtual bool wait_readable(int real_ms) = 0;
    // Waits up to real_ms for count bytes, without a wake-up per byte where
    // the line allows it. True when at least one byte can be read.
    virtual bool wait_readable_bytes(int count, int real_ms) {
        (void)count;
        return wait_readable(real_ms);
    }
    // Writes up to n bytes, waiting at most real_ms for the line to take them.
    // Returns the number written (fewer than n when the line would not take more).
    virtual int write(const uint8_t* data, int n, int real_ms) = 0;
    // Carrier detect where the device has it; on a pseudo-terminal: the other
    // side still holds it open.
    virtual bool carrier() = 0;
    // Throws away everything received and not yet read.
    virtual void discard_input() = 0;
};

// Opens a device for reading and writing, raw, no flow control, and holds it
// for this program alone while it is open: the UUCP lock file in the system's
// lock directory, an advisory lock on the device and TIOCEXCL. On failure
// returns nullptr and puts a short reason into *error (when given): "no such
// device", "permission denied (group dialout)", "held by NAME (PID N)" ...
std::unique_ptr<SerialPort> open_serial_port(const std::string& path, std::string* error = nullptr);

}  // namespace velda
