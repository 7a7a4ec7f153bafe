#pragma once
// The PC's printer, PRN: where report and directory text goes. The destination
// comes from the [printer] destination setting:
//   file:PATH      appended to a file (default file:PRN.TXT)
//   pipe:COMMAND   written to a command's standard input; the command is split
//                  into words and run directly, never through a shell
//   device:PATH    written to a device such as /dev/usb/lp0
// status() answers as the BIOS printer status did, so callers test the same bits.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace velda {

inline constexpr int PRINTER_TIME_OUT = 0x01;
inline constexpr int PRINTER_IO_ERROR = 0x08;
inline constexpr int PRINTER_SELECTED = 0x10;
inline constexpr int PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr int PRINTER_NOT_BUSY = 0x80;

class Printer {
public:
    explicit Printer(std::string destination);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Ready: PRINTER_SELECTED | PRINTER_NOT_BUSY. Off line or unusable: an error bit.
    int status();
    // Sends bytes; false when the printer failed (the caller's critical error).
    bool write(std::string_view bytes);
    // Ends the job: flushes, and for a pipe waits for the command. False on failure.
    bool finish();

    // Splits a pipe command into words: blanks separate, quotes group.
    static std::vector<std::string> split_words(std::string_view command);

private:
    bool open();
    enum class Kind { file, pipe, device, invalid };
    Kind kind_ = Kind::invalid;
    std::string target_;
    int fd_ = -1;
    pid_t child_ = -1;
};

}  // namespace velda
