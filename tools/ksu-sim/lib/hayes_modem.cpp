#include "hayes_modem.h"

#include <cctype>

namespace velda::sim {

namespace {
constexpr size_t COMMAND_LINE_MAX = 256;

int upper(char c) { return std::toupper(static_cast<unsigned char>(c)); }
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool parse_modem_fault(std::string_view name, ModemFault& fault, uint64_t* count) {
    const size_t at = name.find('@');
    if (at != std::string_view::npos) {
        if (name.substr(0, at) != "carrier-drop" || at + 1 >= name.size()) return false;
        uint64_t n = 0;
        for (char c : name.substr(at + 1)) {
            if (!digit(c) || n > 100'000'000) return false;
            n = n * 10 + static_cast<uint64_t>(c - '0');
        }
        fault = ModemFault::carrier_drop;
        if (count) *count = n;
        return true;
    }
    struct Named {
        const char* name;
        ModemFault fault;
    };
    static const Named names[] = {{"busy", ModemFault::busy},
                                  {"no-answer", ModemFault::no_answer},
                                  {"no-carrier", ModemFault::no_carrier},
                                  {"no-dialtone", ModemFault::no_dialtone},
                                  {"carrier-drop", ModemFault::carrier_drop}};
    for (const auto& n : names)
        if (name == n.name) {
            fault = n.fault;
            return true;
        }
    return false;
}

HayesModem::HayesModem(Clock& clock, HayesModemOptions options, Output to_line, Output to_ksu)
    : clock_(clock), options_(options), to_line_(std::move(to_line)), to_ksu_(std::move(to_ksu)) {}

void HayesModem::from_line(std::string_view bytes) {
    poll();
    for (char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        const uint64_t now = clock_.now_ms();
        if (on_line())
            data_byte(b, now);
        else
            command_byte(b);
        last_line_byte_ms_ = now;
        heard_line_ = true;
    }
}

void HayesModem::from_ksu(std::string_view bytes) {
    poll();
    if (on_line() && !bytes.empty()) to_line_(bytes);
}

void HayesModem::poll() {
    if (!on_line() || pluses_ != 3) return;
    if (clock_.now_ms() - last_line_byte_ms_ < options_.guard_ms) return;
    pluses_ = 0;
    data_mode_ = false;
    result(0, "OK");
}

void HayesModem::data_byte(uint8_t b, uint64_t now) {
    const bool quiet_before = !heard_line_ || now - last_line_byte_ms_ >= options_.guard_ms;
    if (b == '+' && (pluses_ > 0 ? pluses_ < 3 : quiet_before)) {
        ++pluses_;  // held back until it is clear whether this is an escape
        return;
    }
    flush_held_pluses();
    if (!on_line()) return;
    const char c = static_cast<char>(b);
    to_ksu_(std::string_view(&c, 1));
    ++bytes_to_ksu_;
    if (options_.fault == ModemFault::carrier_drop && bytes_to_ksu_ >= options_.drop_after_bytes) {
        connected_ = false;
        data_mode_ = false;
        result(3, "NO CARRIER");
        if (on_carrier_lost) on_carrier_lost(true);
    }
}

void HayesModem::flush_held_pluses() {
    const int held = pluses_;
    pluses_ = 0;
    for (int i = 0; i < held && on_line(); ++i) {
        to_ksu_("+");
        ++bytes_to_ksu_;
    }
}

void HayesModem::command_byte(uint8_t b) {
    if (echo_) {
        const char c = static_cast<char>(b);
        to_line_(std::string_view(&c, 1));
    }
    if (b == '\r') {
        const std::string line = command_line_;
        command_line_.clear();
        run_command_line(line);
    } else if (b == '\b') {
        if (!command_line_.empty()) command_line_.pop_back();
    } else if (b != '\n' && command_line_.size() < COMMAND_LINE_MAX) {
        command_line_ += static_cast<char>(b);
    }
}

void HayesModem::result(int code, std::string_view word) {
    if (quiet_) return;
    if (verbose_) {
        std::string s = "\r\n";
        s += word;
        s += "\r\n";
        to_line_(s);
    } else {
        to_line_(std::to_string(code) + "\r");
    }
}

void HayesModem::hang_up() {
    const bool was = connected_;
    connected_ = false;
    data_mode_ = false;
    pluses_ = 0;
    if (was && on_carrier_lost) on_carrier_lost(false);
}

void HayesModem::run_command_line(const std::string& line) {
    // Whatever comes before "AT" is not part of the command.
    size_t at = std::string::npos;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (upper(line[i]) == 'A' && upper(line[i + 1]) == 'T') {
            at = i;
            break;
        }
    if (at == std::string::npos) return;
    size_t i = at + 2;
    auto number = [&](int fallback) {
        int v = 0;
        bool any = false;
        while (i < line.size() && digit(line[i])) {
            v = v * 10 + (line[i++] - '0');
            any = true;
        }
        return any ? v : fallback;
    };
    while (i < line.size()) {
        const int c = upper(line[i++]);
        switch (c) {
        case ' ': break;
        case 'E': echo_ = number(0) != 0; break;
        case 'Q': quiet_ = number(0) != 0; break;
        case 'V': verbose_ = number(0) != 0; break;
        case 'H': number(0); hang_up(); break;
        case 'Z':
            number(0);
            hang_up();
            echo_ = verbose_ = true;
            quiet_ = false;
            break;
        case 'X': case 'M': case 'L': number(0); break;
        case '&':
            if (i < line.size()) ++i;
            number(0);
            break;
        case 'S':
            number(0);
            if (i < line.size() && line[i] == '=') {
                ++i;
                number(0);
            } else if (i < line.size() && line[i] == '?') {
                ++i;
            }
            break;
        case 'O':
            number(0);
            if (!connected_) {
                result(3, "NO CARRIER");
                return;
            }
            data_mode_ = true;
            result(0, "CONNECT");
            return;
        case 'D': dial(std::string_view(line).substr(i)); return;
        default: result(4, "ERROR"); return;
        }
    }
    result(0, "OK");
}

void HayesModem::dial(std::string_view rest) {
    if (connected_) {
        result(4, "ERROR");
        return;
    }
    dialled_.clear();
    for (char c : rest)
        if (c != ' ') dialled_ += c;
    switch (options_.fault) {
    case ModemFault::busy: result(7, "BUSY"); return;
    case ModemFault::no_answer: result(8, "NO ANSWER"); return;
    case ModemFault::no_carrier: result(3, "NO CARRIER"); return;
    case ModemFault::no_dialtone: result(6, "NO DIALTONE"); return;
    default: break;
    }
    connected_ = true;
    data_mode_ = true;
    pluses_ = 0;
    bytes_to_ksu_ = 0;
    switch (options_.connect_speed) {
    case 1200: result(5, "CONNECT 1200"); break;
    case 2400: result(10, "CONNECT 2400"); break;
    case 4800: result(11, "CONNECT 4800"); break;
    case 9600: result(12, "CONNECT 9600"); break;
    default: result(1, "CONNECT"); break;
    }
}

ModemFront::ModemFront(Clock& clock, HayesModemOptions options, ByteSink& line)
    : line_(line),
      modem_(
          clock, options,
          [this](std::string_view s) {
              line_.put(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()));
          },
          [this](std::string_view s) {
              if (ksu_) ksu_->receive(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()));
          }) {}

void ModemFront::receive(const uint8_t* data, int n) {
    modem_.from_line(std::string_view(reinterpret_cast<const char*>(data), static_cast<size_t>(n)));
}

void ModemFront::idle(uint64_t quiet_ms) {
    modem_.poll();
    if (ksu_) ksu_->idle(quiet_ms);
}

void ModemFront::put(const uint8_t* data, int n) {
    modem_.from_ksu(std::string_view(reinterpret_cast<const char*>(data), static_cast<size_t>(n)));
}

}  // namespace velda::sim
