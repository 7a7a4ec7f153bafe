#pragma once
// The PC's printer, PRN: where report and directory text goes. The destination
// comes from the [printer] destination setting:
//   file:PATH      appended to a file (default file:PRN.TXT)
//   pipe:COMMAND   written to a command's standard input; the command is split
//                  into words and run directly, never through a shell
//   device:PATH    written to a device such as /dev/usb/lp0
//   cups:QUEUE     a job on the system's print spooler; cups: alone is its
//                  default queue (CUPS_SERVER names another spooler)
// Text is in the PC character set: a device: printer gets it as it is, every
// other destination gets the characters above 127 as UTF-8.
// status() answers as the BIOS printer status did, so callers test the same
// bits; for the spooler: a queue off line, stopped or not accepting jobs is an
// I/O error, out of paper is out of paper, no answer from the spooler is a
// time-out.
//
// A printer that takes nothing for PRINTER_STALL_MS fails the write with a
// time-out: a wedged device or a print command that stopped reading must not
// hang the program. While a write waits, the stop check (when set) is asked
// every few tenths of a second and at once on a signal (Ctrl-Break); true
// ends the write, which is then stopped(), not failed. After the job, a print
// command gets PRINTER_STALL_MS to end by itself, then it is killed
// (command_killed()); a command whose job was cut short is killed at once.
// The limits are in the clock's scaled time when a clock is given.
//
//   Printer p(dest); p.status(); p.write(bytes); p.finish()   one job
//   printer_destination_problem(dest)   "" when the setting is usable, else a
//                                       one-line text for the start-up check
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/print_spooler.h"

namespace velda {

inline constexpr int PRINTER_TIME_OUT = 0x01;
inline constexpr int PRINTER_IO_ERROR = 0x08;
inline constexpr int PRINTER_SELECTED = 0x10;
inline constexpr int PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr int PRINTER_NOT_BUSY = 0x80;
inline constexpr int PRINTER_READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;
// The bits that mean the printer cannot print now.
inline constexpr int PRINTER_FAULT_BITS = PRINTER_TIME_OUT | PRINTER_IO_ERROR | PRINTER_OUT_OF_PAPER;
// How long a printer may take nothing before the write is a time-out: long
// enough for a laser printer to warm up or a sleeping network printer to wake
// (10-20 s), short enough that a dead one is told within half a minute.
inline constexpr int PRINTER_STALL_MS = 30000;

class Clock;

class Printer {
public:
    explicit Printer(std::string destination, const Clock* clock = nullptr);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Ready: PRINTER_READY. Off line or unusable: an error bit.
    int status();
    // Sends bytes; false when the printer failed (the caller's critical error).
    bool write(std::string_view bytes);
    // Ends the job: flushes, and for a pipe waits for the command, for the
    // spooler hands the job over. False on failure.
    bool finish();
    void set_stop_check(std::function<bool()> stop) { stop_ = std::move(stop); }
    // The last write was ended by the stop check.
    bool stopped() const { return stopped_; }
    // The last finish() killed a print command that had the whole job but did not end.
    bool command_killed() const { return killed_; }

    // Splits a pipe command into words: blanks separate, quotes group.
    static std::vector<std::string> split_words(std::string_view command);

private:
    bool open();
    bool send(std::string_view bytes);
    bool wait_for_room(int64_t deadline_ms);
    bool end_command(bool whole_job);
    int64_t real_ms(int ms) const;
    int spooler_status();
    enum class Kind { file, pipe, device, cups, invalid };
    Kind kind_ = Kind::invalid;
    std::string target_;
    int fd_ = -1;
    pid_t child_ = -1;
    SpoolerJob job_;
    const Clock* clock_;
    std::function<bool()> stop_;
    // The status bit a failed write left (0: none).
    int failure_ = 0;
    bool stopped_ = false;
    bool killed_ = false;
    int spooler_answer_ = 0;
    int64_t spooler_asked_ms_ = -1;
};

std::string printer_destination_problem(const std::string& destination);

}  // namespace velda
