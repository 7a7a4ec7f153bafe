/*
 * Runs the key loops that edit one field in place. Each loop reads a byte, lets ending_key deal
 * with the keys that end or refuse, and handles the remaining bytes by its own rules. Work is done
 * on a local copy, which is written to the caller's value on Enter alone, so leaving by another
 * key needs no undo. The editors here draw nothing before the first accepted key, so the value
 * must already be on screen. edit_field picks the editor from the field kind.
 */
#include "ui/field_edit.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/keyboard.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/screen.h"
#include "ui/station_entry.h"

namespace velda {

namespace {

// Negative, to stay apart from the key codes, which start at 1, and from 0, which means a refused
// key that was already dealt with.
constexpr int NOT_ENDING = -1;

// Enter, Tab, ESC and listed extended keys end every field: their code. An
// unlisted extended key beeps and gives 0; any other byte is the editor's own.
int ending_key(UiContext& ui, int c, KeyList allowed) {
    switch (c) {
    case KEY_ENTER_BYTE: return key::ENTER;
    case KEY_TAB_BYTE: return key::TAB;
    case KEY_ESC_BYTE: return key::ESC;
    case 0: {
        // An extended key arrives as two bytes. The second must be taken here even if the key is
        // refused, or the next read would treat the scan code as a typed character.
        const int code = read_extended_key(ui);
        if (key_in_list(code, allowed) == 1) return code;
        beep_error(ui);
        return 0;
    }
    default: return NOT_ENDING;
    }
}

// The key loop of the number and text editors. `text` holds the old value's
// text and is left holding what was typed; the field is fresh until the first
// character or Backspace.
template <typename Accepts>
int type_into(UiContext& ui, int row, int column, std::string& text, int width, KeyList allowed,
              Accepts accepts) {
    // Decides whether a character replaces the old text or extends it. With 120 in the field,
    // typing 7 gives 7, while Backspace first gives 12 and a 7 after that gives 127.
    bool fresh = true;
    for (;;) {
        const int c = ui.keys.read_byte();
        // Runs before the character test, so the ending keys can never land in the text, whatever
        // the accept rule says.
        const int end = ending_key(ui, c, allowed);
        if (end > 0) return end;
        if (end == 0) continue;
        if (c == KEY_BACKSPACE_BYTE) {
            // Backspace on an empty text changes nothing and does not beep.
            if (!text.empty()) {
                text.pop_back();
                fresh = false;
            }
        } else if (accepts(c)) {
            if (fresh) {
                fresh = false;
                text.clear();
            }
            // A character beyond the width is dropped without a beep. The old text was cleared
            // first if the field was fresh, so a full field can still be replaced by typing.
            if (static_cast<int>(text.size()) < width) text.push_back(static_cast<char>(c));
        } else {
            beep_error(ui);
            continue;
        }
        show_edit_buffer(ui, row, column, text, width);
    }
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// String-to-number as atoi reads it, saturating instead of wrapping.
long long to_number(const std::string& s, long long low, long long high) {
    size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (negative) ++i;
    long long v = 0;
    // The cap is far above the 32-bit limits and far below that of long long, so long digit
    // strings cannot overflow before the clamp. Reading stops at the first non-digit: 12-3 gives
    // 12, and a lone minus gives 0.
    for (; i < s.size() && is_digit(s[i]); ++i) v = std::min(v * 10 + (s[i] - '0'), 1'000'000'000'000LL);
    return std::clamp(negative ? -v : v, low, high);
}

// With first 0 and last 2 the steps run 0, 1, 2, 0. A value outside the range, such as 255 for a
// blank, goes to first.
int next_in_cycle(int value, int first, int last) { return value < first || value >= last ? first : value + 1; }

void show_digit_at(UiContext& ui, int row, int column, int digit) {
    set_colour(ui, COLOUR_EDIT);
    ui.con.gotoxy(column, row);
    ui.con.put_text(std::to_string(digit));
    // Puts the cursor back on the digit, so the next one overwrites it.
    ui.con.gotoxy(column, row);
}

// Kinds without an editor: one key, a printable character as itself.
int read_one_key(UiContext& ui, KeyList allowed) {
    for (;;) {
        const int c = ui.keys.read_byte();
        // Returns extended keys without looking at the allowed list, so an unlisted one neither
        // beeps nor is refused here.
        if (c == 0) return read_extended_key(ui);
        const int end = ending_key(ui, c, allowed);
        if (end > 0) return end;
        // Key codes end at 28 and the blank is 32, so printable characters and key codes can share
        // one return value. Other control bytes, Backspace among them, beep.
        if (c >= ' ') return c;
        beep_error(ui);
    }
}

}  // namespace

int edit_number(UiContext& ui, int row, int column, int16_t& value, int width, KeyList allowed,
                bool byte_sized) {
    const bool empty = value == -1 || (byte_sized && value == 255);
    std::string text = empty ? std::string() : std::to_string(value);
    const int k = type_into(ui, row, column, text, width, allowed, [](int c) { return is_digit(c) || c == '-'; });
    // The clamp comes before the narrowing cast, so 99999 is stored as 32767 instead of wrapping.
    if (k == key::ENTER) value = text.empty() ? -1 : static_cast<int16_t>(to_number(text, INT16_MIN, INT16_MAX));
    return k;
}

int edit_long(UiContext& ui, int row, int column, int32_t& value, int width, KeyList allowed) {
    const bool empty = value == -1 || value == LONG_EMPTY;
    std::string text = empty ? std::string() : std::to_string(value);
    const int k = type_into(ui, row, column, text, width, allowed, is_digit);
    if (k == key::ENTER)
        value = text.empty() ? LONG_EMPTY : static_cast<int32_t>(to_number(text, INT32_MIN, INT32_MAX));
    return k;
}

int edit_unsigned(UiContext& ui, int row, int column, uint16_t& value, int width, KeyList allowed) {
    std::string text = value == 0xFFFF ? std::string() : std::to_string(value);
    const int k = type_into(ui, row, column, text, width, allowed, is_digit);
    if (k == key::ENTER) value = text.empty() ? 0xFFFF : static_cast<uint16_t>(to_number(text, 0, 0xFFFF));
    return k;
}

int edit_text(UiContext& ui, int row, int column, char* text, int width, int char_class, KeyList allowed,
              const char* extra) {
    // A negative width counts as 0. The copy stops at the width or at the terminator, so it holds
    // at most width characters.
    width = std::max(width, 0);
    std::string copy;
    for (int i = 0; i < width && text[i] != 0; ++i) copy.push_back(text[i]);
    const auto accepts = [&](int c) {
        // strchr also finds the terminating zero of its string, so a zero byte has to be excluded
        // before the search.
        return char_in_class(c, char_class) || (extra && c != 0 && std::strchr(extra, c) != nullptr);
    };
    const int k = type_into(ui, row, column, copy, width, allowed, accepts);
    if (k == key::ENTER) {
        // The copy never grows past the width, so the terminator lands at text[width] at the
        // latest, the last byte of the buffer.
        std::memcpy(text, copy.data(), copy.size());
        text[copy.size()] = 0;
    }
    return k;
}

int edit_choice(UiContext& ui, int row, int column, int16_t& value, int first, int last, int width,
                const char* const* texts, KeyList allowed) {
    int index = value;
    for (;;) {
        const int c = ui.keys.read_byte();
        const int end = ending_key(ui, c, allowed);
        // Must come before the return below, since Enter is itself an ending key. Without a Space
        // press it stores the starting value again.
        if (end == key::ENTER) value = static_cast<int16_t>(index);
        if (end > 0) return end;
        if (end == 0) continue;
        if (c != ' ') {
            beep_error(ui);
            continue;
        }
        index = next_in_cycle(index, first, last);
        show_choice(ui, row, column, index, width, texts, 1, 1);
    }
}

int edit_digit(UiContext& ui, int row, int column, int16_t& value, int first, int last, KeyList allowed) {
    int digit = value;
    for (;;) {
        const int c = ui.keys.read_byte();
        const int end = ending_key(ui, c, allowed);
        if (end == key::ENTER) value = static_cast<int16_t>(digit);
        if (end > 0) return end;
        if (end == 0) continue;
        // Only the Space steps use first and last; a digit key sets its digit directly. After a 9
        // in a range of 1 to 4, Space goes to 1.
        if (c == ' ')
            digit = next_in_cycle(digit, first, last);
        else if (is_digit(c))
            digit = c - '0';
        else {
            beep_error(ui);
            continue;
        }
        show_digit_at(ui, row, column, digit);
    }
}

int edit_field(UiContext& ui, int row, int column, int16_t& value, int kind, int first, int last, int width,
               const char* const* texts, KeyList allowed, const StationIndex* stations, bool byte_sized) {
    switch (kind) {
    case FIELD_CHOICE: return edit_choice(ui, row, column, value, first, last, width, texts, allowed);
    case FIELD_DIGIT: return edit_digit(ui, row, column, value, first, last, allowed);
    case FIELD_NUMBER: return edit_number(ui, row, column, value, width, allowed, byte_sized);
    case FIELD_STATION: {
        // Takes the place of a null station index and lives until edit_station has returned.
        const StationIndex empty_index;
        const StationEntry field{.row = row, .column = column, .width = width, .refusal = StationRefusal::unchecked};
        return edit_station(ui, stations ? *stations : empty_index, field, value, allowed);
    }
    // Here value is neither read nor changed; the key is the whole result.
    default: return read_one_key(ui, allowed);
    }
}

}  // namespace velda
