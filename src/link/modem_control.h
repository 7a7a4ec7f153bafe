#pragma once
// The Hayes modem on the serial line: AT commands, answer lines and their
// result codes, dialing, hanging up, the carrier.
//
//   modem_result_code(line)            the answer line's result code (nothing matching: 1)
//   modem_command(m, seconds, text)    1 when the answer line is "OK" or "0", else 0
//   modem_dial(m, keys, number, type, seconds)
//                                      a result code 0..13, or MODEM_KEY_BASE + the key byte
//   modem_hang_up(m, text)             1 when the modem acknowledged, else 0
//   carrier_present(m)                 data carrier detect
//   connect_speed_bits / apply_connect_speed
//                                      the line speed a CONNECT result asks for
//
// Every wait goes through the driver's Clock: seconds are counted in BIOS
// ticks (18.2 per second) as the PC counted them.
#include <cstdint>
#include <string>
#include <string_view>

#include "link/serial_driver.h"
#include "platform/keyboard.h"

namespace velda {

// Result codes.
inline constexpr int MODEM_OK = 0;
inline constexpr int MODEM_CONNECT = 1;
inline constexpr int MODEM_RING = 2;
inline constexpr int MODEM_NO_CARRIER = 3;
inline constexpr int MODEM_ERROR = 4;
inline constexpr int MODEM_CONNECT_1200 = 5;
inline constexpr int MODEM_NO_DIALTONE = 6;
inline constexpr int MODEM_BUSY = 7;
inline constexpr int MODEM_NO_ANSWER = 8;
inline constexpr int MODEM_NONE = 9;  // no answer line in time
inline constexpr int MODEM_CONNECT_2400 = 10;
inline constexpr int MODEM_CONNECT_4800 = 11;
inline constexpr int MODEM_CONNECT_9600 = 12;
inline constexpr int MODEM_ABORT = 13;  // Esc while dialing
// A key other than Esc ended the dialing wait (the modem is hung up as for
// Esc): this plus the key's byte (an extended key gives 0x100 + 0x100 + its
// scan code), so it can never be mistaken for a modem's result.
inline constexpr int MODEM_KEY_BASE = 0x100;

// The words of the answer lines, by result code; codes 9 and 13 have none.
inline constexpr const char* MODEM_RESULT_WORDS[14] = {
    "OK",         "CONNECT", "RING",      "NO CARRIER",   "ERROR",        "CONNECT 1200", "NO DIALTONE",
    "BUSY",       "NO ANSWER", nullptr,  "CONNECT 2400", "CONNECT 4800", "CONNECT 9600", nullptr};

inline constexpr int TICKS_PER_SECOND_COUNT = 19;  // seconds x 19 ticks, as the waits count
inline constexpr int CARRIER_WATCH_TICKS = 79;
// Milliseconds of n BIOS clock ticks (65536 / 1193180 s each).
uint64_t ticks_to_ms(int ticks);

// The working command strings. They start as the built-in texts; the modem
// setup's F3 replaces them.
struct ModemCommands {
    std::string dial = "ATD";
    std::string suffix = "\r";
    std::string escape = "+++";
    std::string hang_up = "+++ ATH0";
    std::string init = "ATE0 Q0 V1";
    bool operator==(const ModemCommands&) const = default;
};

// What the modem functions work on: the line, the connection flags and the
// configured line settings (which a CONNECT changes).
struct ModemLine {
    SerialDriver& driver;
    ModemCommands& commands;
    int& modem_connected;
    int& carrier_lost;
    uint8_t& line_settings;
};

int modem_result_code(std::string_view line);

// Reads one answer line: characters other than CR and LF, ended by a CR after
// at least one of them. 1 with a line; 0 at the deadline (clock ms); with
// keys, MODEM_KEY_BASE + byte when a key was pressed (the key is consumed).
int read_answer_line(SerialDriver& driver, Keyboard* keys, uint64_t deadline_ms, std::string& line,
                     std::string_view skip_echo = {});

int modem_command(ModemLine& m, int seconds, std::string_view text);
int modem_dial(ModemLine& m, Keyboard* keys, std::string_view number, char type_letter, int seconds);
int modem_hang_up(ModemLine& m, std::string_view text);
// "+++", 2 s, "ath0" and a carriage return, 1 s, reset_link: what Esc while
// dialing and the sign-on send to free the line.
void modem_escape_and_hang_up(ModemLine& m);
bool carrier_present(ModemLine& m);

// The BIOS speed bits (7-5) a connect result gives: 1 -> 2400 (101), 5 -> 1200,
// 10 -> 2400, 11 -> 4800, 12 -> 9600; -1 for other codes.
int connect_speed_bits(int result);
// Keeps parity, stop bits and word length, puts the new speed in, applies
// it to the line.
void apply_connect_speed(ModemLine& m, int result);

// Hangs up a connected modem and tells whether it went: the modem acknowledged
// or the carrier is gone. modem_connected := 0 when it did.
int hang_up_connection(ModemLine& m);

}  // namespace velda
