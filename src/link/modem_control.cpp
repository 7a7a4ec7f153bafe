/*
 * Drives a modem on the serial line with text commands and reads its answers line by line.
 * Commands, dialing and hanging up share one reader, which works to an absolute deadline and skips
 * blank lines and the echoed command. A dial answer becomes a result code, from which the line
 * settings for the connection are derived. The connected mark is cleared before a hang-up and put
 * back if the carrier stays up without an acknowledgement.
 */
#include "link/modem_control.h"

#include <algorithm>
#include <cctype>

namespace velda {

namespace {

constexpr int ANSWER_LINE_MAX = 80;
constexpr uint64_t ESCAPE_GUARD_MS = 2000;
constexpr uint64_t AFTER_HANG_UP_MS = 1000;
constexpr uint64_t HANG_UP_GUARD_MS = 1000;

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: toupper is undefined for negative char values, which line noise can
    // produce.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Modems set to numeric results answer 0 in place of the word.
bool is_ok_line(std::string_view line) { return equal_ignoring_case(line, "OK") || line == "0"; }

// What a modem echoes of a command: the text up to its carriage return.
std::string_view echo_of(std::string_view command) {
    // The result is a view into the command, so the command must outlive it: "ath0\r" gives
    // "ath0".
    const size_t cr = command.find('\r');
    return cr == std::string_view::npos ? command : command.substr(0, cr);
}

}  // namespace

uint64_t ticks_to_ms(int ticks) {
    // Multiplying before dividing loses only one fraction: 1 tick gives 54 ms, but 18 ticks give
    // 988 ms, not 18 times 54 = 972.
    return static_cast<uint64_t>(ticks) * 65536ULL * 1000ULL / 1193180ULL;
}

// Numbers are tried first, then the words, whose table may hold null entries. A line that matches
// neither counts as a connection.
int modem_result_code(std::string_view line) {
    for (int code = 0; code <= 12; ++code)
        if (equal_ignoring_case(line, std::to_string(code))) return code;
    for (int code = 0; code < 14; ++code)
        if (MODEM_RESULT_WORDS[code] && equal_ignoring_case(line, MODEM_RESULT_WORDS[code])) return code;
    return MODEM_CONNECT;
}

// Returns 1 with a line, 0 at the deadline, or MODEM_KEY_BASE plus a key. Bytes already waiting
// are read before the time is checked, so a buffered answer is still found after the deadline.
int read_answer_line(SerialDriver& driver, Keyboard* keys, uint64_t deadline_ms, std::string& line,
                     std::string_view skip_echo) {
    Clock& clock = driver.clock();
    const uint64_t tick = ticks_to_ms(1);
    line.clear();
    for (;;) {
        uint8_t b = 0;
        while (driver.poll_byte(b)) {
            if (b == '\n') continue;
            if (b == '\r') {
                // Answers framed by CR LF on both sides would otherwise yield an empty line first.
                if (line.empty()) continue;
                // A modem left with echo on repeats the command first; that is
                // not its answer.
                if (!skip_echo.empty() && equal_ignoring_case(line, skip_echo)) {
                    line.clear();
                    continue;
                }
                return 1;
            }
            // Excess characters are dropped, but the line still ends at its carriage return.
            if (static_cast<int>(line.size()) < ANSWER_LINE_MAX) line += static_cast<char>(b);
        }
        if (keys && keys->key_waiting()) {
            int c = keys->read_byte();
            // A zero byte announces a two-byte key: 0 followed by 0x3B becomes 0x13B, apart from
            // the plain codes.
            if (c == 0) c = 0x100 + keys->read_byte();
            return MODEM_KEY_BASE + c;
        }
        const uint64_t now = clock.now_ms();
        if (now >= deadline_ms) return 0;
        const uint64_t left = deadline_ms - now;
        // With a keyboard the wait is cut to one tick, about 54 ms, so that keys are noticed;
        // without one it can last the whole remaining time.
        driver.wait_for_input(keys ? std::min(left, tick) : left);
    }
}

int modem_command(ModemLine& m, int seconds, std::string_view text) {
    m.driver.send_text(text);
    const uint64_t deadline = m.driver.clock().now_ms() + ticks_to_ms(seconds * TICKS_PER_SECOND_COUNT);
    std::string line;
    // Only the first line that is not the echo counts; anything but an OK there is a failure.
    if (read_answer_line(m.driver, nullptr, deadline, line, echo_of(text)) != 1) return 0;
    return is_ok_line(line) ? 1 : 0;
}

int modem_dial(ModemLine& m, Keyboard* keys, std::string_view number, char type_letter, int seconds) {
    SerialDriver& d = m.driver;
    d.reset_link();
    std::string command = m.commands.dial;
    command += type_letter;
    command.append(number);
    // The suffix is sent separately, so command stays exactly the text to compare with the echo.
    d.send_text(command);
    d.send_text(m.commands.suffix);
    const uint64_t deadline = d.clock().now_ms() + ticks_to_ms(seconds * TICKS_PER_SECOND_COUNT);
    std::string line;
    const int r = read_answer_line(d, keys, deadline, line, command);
    if (r == 1) return modem_result_code(line);
    if (r == 0) return MODEM_NONE;
    // Any key ends the wait, and the call with it: a modem left dialing could
    // connect behind a program that reports the dial failed.
    modem_escape_and_hang_up(m);
    return r == MODEM_KEY_BASE + KEY_ESC_BYTE ? MODEM_ABORT : r;
}

void modem_escape_and_hang_up(ModemLine& m) {
    SerialDriver& d = m.driver;
    d.send_text("+++");
    // The escape sequence needs silence after it; text sent too early would go to the far end as
    // data.
    d.clock().sleep_ms(ESCAPE_GUARD_MS);
    d.send_text("ath0\r");
    d.clock().sleep_ms(AFTER_HANG_UP_MS);
    d.reset_link();
}

int modem_hang_up(ModemLine& m, std::string_view text) {
    SerialDriver& d = m.driver;
    d.reset_link();
    d.send_text("+++");
    d.clock().sleep_ms(HANG_UP_GUARD_MS);
    d.send_text(text);
    d.send_text(m.commands.suffix);
    // What the modem says meanwhile is thrown away; an "OK" among it tells
    // that the command was taken.
    const uint64_t deadline = d.clock().now_ms() + ticks_to_ms(TICKS_PER_SECOND_COUNT);
    bool acknowledged = false;
    std::string line;
    // The loop does not stop at an OK but drains answers until the shared deadline, so leftovers
    // do not reach the next command.
    while (read_answer_line(d, nullptr, deadline, line, echo_of(text)) == 1)
        if (is_ok_line(line)) acknowledged = true;
    return acknowledged ? 1 : 0;
}

bool carrier_present(ModemLine& m) { return m.driver.carrier(); }

int connect_speed_bits(int result) {
    switch (result) {
    case MODEM_CONNECT: return 0b101;
    case MODEM_CONNECT_1200: return 0b100;
    case MODEM_CONNECT_2400: return 0b101;
    case MODEM_CONNECT_4800: return 0b110;
    case MODEM_CONNECT_9600: return 0b111;
    default: return -1;
    }
}

void apply_connect_speed(ModemLine& m, int result) {
    const int bits = connect_speed_bits(result);
    if (bits < 0) return;
    // The speed takes the top three bits and the low five stay: 0x03 with a 9600 connection
    // becomes 0x03 | 0xE0 = 0xE3.
    m.line_settings = static_cast<uint8_t>((m.line_settings & 0x1F) | (bits << 5));
    m.driver.apply_line_settings(m.line_settings);
}

int hang_up_connection(ModemLine& m) {
    // Off the carrier watch meanwhile: a carrier that goes now was hung up,
    // not lost.
    const int was_connected = m.modem_connected;
    m.modem_connected = 0;
    const int acknowledged = modem_hang_up(m, m.commands.hang_up);
    // Without an acknowledgement the carrier decides: if it is gone, the hang-up worked. If it is
    // still up, the old mark returns and the connection counts as before.
    if (acknowledged != 1 && carrier_present(m)) {
        m.modem_connected = was_connected;
        return 0;
    }
    return 1;
}

}  // namespace velda
