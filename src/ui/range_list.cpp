/*
 * Reads a typed list of numbers or codes into a table of pairs. A Tokenizer cuts the line into
 * tokens, parse_pairs checks their order and hands each number to a put callback, and the station
 * and code parsers supply callbacks that convert, check and store. read_ranges joins a parser to
 * the line editor and repeats until the line is valid or ESC is pressed. A failed parse clears the
 * table, so no half-filled one reaches the caller.
 */
#include "ui/range_list.h"

#include <string_view>

#include "texts/ui_texts.h"
#include "ui/char_class.h"
#include "ui/keys.h"
#include "ui/line_editor.h"
#include "ui/screen.h"

namespace velda {

namespace {

enum class TokenKind { number, dash, comma, end, bad };

// text points into the parsed line, which must outlive the token.
struct Token {
    TokenKind kind;
    std::string_view text;
};

class Tokenizer {
public:
    Tokenizer(const char* text, int char_class) : p_(text), class_(char_class) {}

    // Blanks separate tokens but are not reported, so "10 20" gives two numbers in a row, which
    // parse_pairs refuses.
    Token next() {
        while (*p_ == ' ') ++p_;
        const char* start = p_;
        switch (*p_) {
        case 0:
        case '\r': return {TokenKind::end, {}};
        case '-': ++p_; return {TokenKind::dash, {start, 1}};
        case ',': ++p_; return {TokenKind::comma, {start, 1}};
        default: break;
        }
        while (char_in_class(static_cast<unsigned char>(*p_), class_)) ++p_;
        if (p_ == start) return {TokenKind::bad, {start, 1}};
        return {TokenKind::number, {start, static_cast<size_t>(p_ - start)}};
    }

private:
    const char* p_;
    int class_;
};

// The grammar both lists share: entry {"," entry}, entry = number ["-" number].
// put(k, is_last, text) stores a member of pair k and says whether it is valid.
template <typename Put>
bool parse_pairs(const char* text, int char_class, Put put) {
    // For "100-107, 110" the calls are put(0, false, "100"), put(0, true, "107") and put(1, false,
    // "110"). An empty line or a trailing comma ends in expect_first and fails.
    enum { expect_first, after_first, expect_last, after_last } state = expect_first;
    int k = 0;
    Tokenizer tokens(text, char_class);
    for (;;) {
        const Token t = tokens.next();
        switch (t.kind) {
        case TokenKind::number:
            if (state == expect_first) {
                // A comma may raise k to RANGE_PAIRS; this test stops the 41st entry before put
                // can index past the table.
                if (k >= RANGE_PAIRS || !put(k, false, t.text)) return false;
                state = after_first;
            } else if (state == expect_last) {
                if (!put(k, true, t.text)) return false;
                state = after_last;
            } else {
                return false;
            }
            break;
        case TokenKind::dash:
            if (state != after_first) return false;
            state = expect_last;
            break;
        case TokenKind::comma:
            if (state != after_first && state != after_last) return false;
            ++k;
            state = expect_first;
            break;
        case TokenKind::end: return state == after_first || state == after_last;
        case TokenKind::bad: return false;
        }
    }
}

// The decimal value of a run of digits; anything beyond 16 bits is no station number.
int station_number_of(std::string_view digits) {
    int v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        // Tested at every digit, so a run as long as the whole line cannot overflow v.
        if (v > 0xFFFF) return -2;
    }
    return v;
}

// An empty run passes, which lets valid_code_pair accept two equal ends.
bool all_digits(std::string_view s) {
    for (char c : s)
        if (!char_in_class(static_cast<unsigned char>(c), CLASS_DIGITS)) return false;
    return true;
}

int value_of(std::string_view digits) {
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');  // at most 4 digits
    return v;
}

// Both ends the same length, differing only in a trailing run of digits, the
// last not below the first. Equal ends are a range of one code.
bool valid_code_pair(std::string_view first, std::string_view last) {
    if (first.size() != last.size()) return false;
    // "1205" and "1231" share "12", leaving "05" and "31"; 31 is not below 5, so the pair is
    // valid.
    size_t d = 0;
    while (d < first.size() && first[d] == last[d]) ++d;
    const std::string_view a = first.substr(d), b = last.substr(d);
    return all_digits(a) && all_digits(b) && value_of(b) >= value_of(a);
}

template <typename Parse>
int read_ranges(UiContext& ui, int view_width, int char_class, Parse parse) {
    // Remembered because show_error moves the window to the bottom line and puts back only that
    // line's contents.
    const int left = ui.con.win_left(), top = ui.con.win_top();
    const int right = ui.con.win_right(), bottom = ui.con.win_bottom();
    // Lives outside the loop, so a refused line is offered again. Each edit_line call treats it as
    // fresh, so typing a character first replaces it.
    char line[LINE_MAX_LENGTH + 1] = {};
    for (;;) {
        const int k = edit_line(ui, line, view_width, LINE_MAX_LENGTH, "-, ", nullptr, char_class, 0);
        if (k == key::ESC) return -1;
        if (k != key::ENTER) continue;  // Tab confirms nothing: the line is edited again
        if (parse(line)) return 1;
        show_error(ui, text::CHECK_SYNTAX_OR_RANGE, 3, 3000, 1);
        ui.con.window(left, top, right, bottom);
    }
}

}  // namespace

int parse_station_ranges(const char* text, const StationIndex& stations, StationRangeTable& table) {
    table.fill(StationRange{});
    const auto put = [&](int k, bool is_last, std::string_view digits) {
        const int port = port_of_number(stations, station_number_of(digits));
        if (port < 0) return false;
        (is_last ? table[k].last : table[k].first) = static_cast<int16_t>(port);
        return true;
    };
    bool ok = parse_pairs(text, CLASS_DIGITS, put);
    // The ends are compared as ports, not as station numbers. A single station is passed over by
    // its NO_PORT.
    for (const StationRange& r : table)
        if (r.last != NO_PORT && r.last < r.first) ok = false;
    if (!ok) table.fill(StationRange{});
    return ok ? 1 : 0;
}

int parse_code_ranges(const char* text, CodeRangeTable& table) {
    table.fill(CodeRange{});
    const auto put = [&](int k, bool is_last, std::string_view code) {
        // The length test comes first because value_of counts on short codes. parse_pairs delivers
        // the first code before the last, so table[k].first is already stored when the pair is
        // compared.
        if (code.size() > CODE_MAX_CHARS) return false;
        if (is_last && !valid_code_pair(slot_text(table[k].first), code)) return false;
        set_slot_text(is_last ? table[k].last : table[k].first, code);
        return true;
    };
    bool ok = parse_pairs(text, CLASS_DIAL, put);
    for (const CodeRange& r : table)
        if (r.last[0] != SLOT_NO_CODE && slot_text(r.first) > slot_text(r.last)) ok = false;
    if (!ok) table.fill(CodeRange{});
    return ok ? 1 : 0;
}

int read_station_ranges(UiContext& ui, const StationIndex& stations, int view_width, StationRangeTable& table) {
    // Cleared before any key is read, so after ESC the caller finds an empty table, not its former
    // contents.
    table.fill(StationRange{});
    return read_ranges(ui, view_width, CLASS_DIGITS,
                       [&](const char* line) { return parse_station_ranges(line, stations, table) == 1; });
}

int read_code_ranges(UiContext& ui, int view_width, CodeRangeTable& table) {
    table.fill(CodeRange{});
    return read_ranges(ui, view_width, CLASS_DIAL,
                       [&](const char* line) { return parse_code_ranges(line, table) == 1; });
}

}  // namespace velda
