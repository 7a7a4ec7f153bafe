/*
 * Runs a prompt-driven dialogue that sets, for a range of CO lines, which stations or which hunt
 * group ring by day and by night, and lists the result for one line. main_prompt leads to assign,
 * which asks for a CO range and then for stations or a group, or to view. The range stays in
 * first_ and last_ for the later steps. Choices gather in two Period values and reach the ring
 * table only on Enter, when the apply methods also flag the changed CO lines. Steps return a Next
 * that tells the caller how far to go back.
 */
#include "editors/co/ring_assignment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editors/numbering/numbering_lookups.h"
#include "editors/system/hunt_groups.h"
#include "texts/co_texts.h"
#include "texts/ring_texts.h"
#include "ui/char_class.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/station_entry.h"

namespace velda {

namespace {

constexpr int HELP_TOPIC = 126;
constexpr int EDIT_KEYS[] = {key::F10, 0};
constexpr int VIEW_KEYS[] = {key::F10, 0};
constexpr int MAX_GROUP = 30;
// Goes into the first byte of a ring list when a group code was typed instead of a station number.
// It equals 0xFF, the byte that also fills a cleared list.
constexpr int NO_PORT = 255;

// One key as this dialogue reads it: an extended key's code, or the character.
struct Key {
    int code;
    bool extended;
    // Compares the code alone. A caller must check extended too, or have ruled out characters
    // earlier, to tell an extended key from a character with the same number.
    bool is(int c) const { return code == c; }
};

// A 0 byte announces an extended key, whose code is read next. Enter and Esc arrive as plain bytes
// but are returned as extended, so the callers can take whatever is not extended as a typed
// character.
Key read_key(UiContext& ui) {
    const int b = ui.keys.read_byte();
    if (b == 0) return {read_extended_key(ui), true};
    if (b == '\r') return {key::ENTER, true};
    if (b == 0x1B) return {key::ESC, true};
    return {b, false};
}

// What happens after a step.
enum class Next { step1, main, end_screen };

// A working copy for day or night. chosen records that a key has set it; without it, saving
// neither drops a hunt group nor assigns one.
struct Period {
    int hunt;  // the hunt byte: 0 stations ring, 1..30 a group, other unassigned
    int code;  // the start station's ring code, for stations
    bool chosen = false;
};

class RingDialogue {
public:
    explicit RingDialogue(EditorContext& ctx) : ctx_(ctx), ui_(ctx.ui), ix_(current_station_index(ctx)) {}

    // The flag is set for this dialogue only. Every return of main_prompt comes back through here,
    // so the earlier value is put back whichever key ended it.
    ScreenResult run() {
        const int pages_before = ui_.screen_pages_itself;
        ui_.screen_pages_itself = 1;
        const ScreenResult r = main_prompt();
        ui_.screen_pages_itself = pages_before;
        return r;
    }

private:
    // Takes a 0-based index without checking it, while the numbers typed and kept in first_ and
    // last_ start at 1.
    CoRingRecord& ring(int co) { return ctx_.db.co_lines.ring_table[static_cast<size_t>(co)]; }

    void draw_frame() {
        draw_screen_frame(ui_);
        draw_screen_title(ui_, text::CO_LINE_MENU_NAME);
        draw_screen_subtitle(ui_, text::RING_TITLE);
        set_colour(ui_, COLOUR_WORK);
        draw_box_plain(ui_, 19, 10, 66, 13, true);
    }

    // Blanks the row before writing, so a shorter text leaves nothing of a longer one. The 46
    // blanks cover columns 20..65, just inside the box drawn at 19 and 66. The full window is set
    // first because an input field may have left another one, which would shift the coordinates.
    void line(int row, const std::string& s) {
        full_screen_window(ui_);
        set_colour(ui_, COLOUR_WORK);
        ui_.con.gotoxy(20, row);
        put_blank_line();
        put_at(ui_, 20, row, s);
    }
    void put_blank_line() {
        for (int i = 0; i < 46; ++i) ui_.con.put_char(' ');
    }
    void keys(const char* k) { show_bottom_text(ui_, k); }

    std::string group_code(int g) { return std::string(group_code_text(ctx_.db.numbering, g)); }

    // Loops until a key leaves the screen. Returning from view needs a new frame because the ring
    // list takes over the work area; assign writes only to the two rows inside the box, so the
    // frame stands. The page keys count only during an ALL walk, and a character other than 1 or 2
    // leaves like Esc.
    ScreenResult main_prompt() {
        draw_frame();
        for (;;) {
            keys(text::RING_MAIN_KEYS);
            line(11, text::RING_PRESS_1_2);
            line(12, text::RING_MAIN_CHOICES);
            const Key k = read_key(ui_);
            if (!k.extended && k.code == '1') {
                if (assign() == Next::end_screen) return ScreenResult::escape;
                continue;
            }
            if (!k.extended && k.code == '2') {
                if (view() == Next::end_screen) return ScreenResult::menu;
                draw_frame();
                continue;
            }
            if (!k.extended) return ScreenResult::escape;
            if (k.is(key::ENTER) || k.is(key::ESC)) return ScreenResult::escape;
            if (k.is(key::F1)) {
                ui_.show_help(HELP_TOPIC);
                continue;
            }
            if (k.is(key::F10)) return ScreenResult::menu;
            if ((k.is(key::PGUP) || k.is(key::PGDN)) && ui_.all_walk_active) return leave_with(k.code);
            beep_error(ui_);
        }
    }

    // --- assignment -------------------------------------------------------

    Next assign() {
        for (;;) {
            const Next n = assign_once();
            if (n != Next::step1) return n;
        }
    }

    Next out_of_range() {
        error_out_of_range(ui_);
        return Next::step1;
    }

    // Reads the CO range as one run of up to four digits, then asks whether stations or a hunt
    // group should ring. A fifth digit is refused, and a key other than a digit or Enter drops the
    // entry and goes back to the main prompt.
    Next assign_once() {
        keys(text::RING_CANCEL_KEYS);
        line(11, text::RING_ENTER_CO_RANGE);
        line(12, "");
        std::string digits;
        for (;;) {
            ui_.con.gotoxy(35 + static_cast<int>(digits.size()), 12);
            const Key k = read_key(ui_);
            if (!k.extended && k.code >= '0' && k.code <= '9') {
                if (digits.size() == 4) {
                    error_out_of_range(ui_);
                    return Next::main;
                }
                digits += static_cast<char>(k.code);
                put_at(ui_, 35, 12, digits);
                continue;
            }
            if (!k.is(key::ENTER) || !k.extended) return Next::main;
            break;
        }
        // Two digits for each end: "0512" gives 5 and 12, and a single line is typed as "0505".
        // Missing digits become 0, which the range check refuses, so "05" fails; the length tests
        // also keep stoi from an empty string, on which it would throw.
        first_ = digits.size() >= 2 ? std::stoi(digits.substr(0, 2)) : 0;
        last_ = digits.size() > 2 ? std::stoi(digits.substr(2)) : 0;
        if (first_ < 1 || first_ > CO_LINES || last_ < 1 || last_ > CO_LINES || last_ < first_) {
            error_out_of_range(ui_);
            return Next::main;
        }
        char co[24];
        std::snprintf(co, sizeof co, text::RING_CO_RANGE_FORMAT, first_, last_);
        co_text_ = co;
        keys(text::RING_MENU_KEYS);
        line(11, co_text_);
        line(12, text::RING_PRESS_KIND);
        const Key k = read_key(ui_);
        if (!k.extended && k.code == '1') return stations();
        if (!k.extended && k.code == '2') return hunt();
        if (k.is(key::ESC) && k.extended) return Next::main;
        if (k.is(key::F10) && k.extended) return Next::end_screen;
        if (k.extended && !k.is(key::ENTER)) beep_error(ui_);
        return Next::step1;
    }

    // A station number typed at column 51 of row 12: its port; -2 when refused (the
    // message shown), -3 for ESC, -4 for F10.
    int read_station(const char* prompt) {
        line(12, prompt);
        put_at(ui_, 51, 12, "[    ]");
        const StationEntry field{.row = 12, .column = 52, .empty = StationEmpty::refused,
                                 .refusal = StationRefusal::give_back};
        int16_t port = NONE_VALUE;
        const int k = edit_station(ui_, ix_, field, port, EDIT_KEYS);
        if (k == key::F10) return -4;
        return k == key::ENTER ? port : -3;
    }

    // A group shows as H and its code, no ringing as "U0", and a ring code as letter and digit: 3
    // by day is "D3". Codes from 10 up show as 0 to stay one character wide.
    std::string period_text(const Period& p, char letter) {
        if (p.hunt >= 1 && p.hunt <= MAX_GROUP) return std::string("H") + group_code(p.hunt);
        if (p.hunt != 0 || p.code == RING_NONE) return "U0";
        return std::string(1, letter) + static_cast<char>('0' + (p.code >= 10 ? 0 : p.code));
    }

    Next stations() {
        const int start = read_station(text::RING_START_STATION);
        // F10 must be tested before the general negative check, which would only lead back to the
        // CO range.
        if (start == -4) return Next::end_screen;
        if (start < 0) return Next::step1;
        const int end = read_station(text::RING_END_STATION);
        if (end == -4) return Next::end_screen;
        if (end < 0) return Next::step1;
        // The order is judged by station number, but saving runs over ports, and a higher number
        // can sit on a lower port. That is why the ports are sorted for apply_stations: a start on
        // port 7 and an end on port 3 write ports 3..7.
        const int start_number = number_of_port(ix_, start), end_number = number_of_port(ix_, end);
        if (end_number < start_number) return out_of_range();
        // The first CO line and the start station supply the values shown at first. Enter writes
        // both codes to the whole range, also for a period that no key has set.
        const CoRingRecord& first = ring(first_ - 1);
        Period day{first.day_hunt, ring_nibble(first.day_ring, start)};
        Period night{first.night_hunt, ring_nibble(first.night_ring, start)};
        char head[24];
        std::snprintf(head, sizeof head, text::RING_STATIONS_FORMAT, start_number, end_number);
        keys(text::RING_SAVE_KEYS);
        line(11, co_text_);
        for (;;) {
            line(12, head + period_text(day, 'D') + ":" + period_text(night, 'N'));
            Key k = read_key(ui_);
            if (!k.extended && (k.code == '1' || k.code == '2' || k.code == '3' || k.code == '0')) {
                const int which = k.code;
                // The second key is the ring code; other keys are ignored until a digit, Enter,
                // Esc or F10 comes. Typing 3 and then 5 shows "D5:N5". The three ending keys stay
                // in k and are handled below, and the pending 1, 2, 3 or 0 is dropped.
                for (;;) {
                    k = read_key(ui_);
                    if (!k.extended && k.code >= '0' && k.code <= '9') break;
                    if (k.extended && (k.is(key::ENTER) || k.is(key::ESC) || k.is(key::F10))) break;
                }
                if (!k.extended) {
                    const int digit = k.code - '0';
                    auto pick = [&](Period& p, int code) {
                        p.chosen = true;
                        p.hunt = 0;
                        p.code = code;
                    };
                    if (which == '1' || which == '3') pick(day, digit);
                    if (which == '2' || which == '3') pick(night, digit);
                    // The digit typed after 0 is not used; both periods lose their code and, on
                    // saving, their hunt group.
                    if (which == '0') pick(day, RING_NONE), pick(night, RING_NONE);
                    continue;
                }
            }
            if (k.extended && k.is(key::ENTER)) {
                apply_stations(std::min(start, end), std::max(start, end), day, night);
                return Next::step1;
            }
            if (k.extended && k.is(key::ESC)) return Next::step1;
            if (k.extended && k.is(key::F10)) return Next::end_screen;
            return out_of_range();
        }
    }

    void apply_stations(int from, int to, const Period& day, const Period& night) {
        for (int co = first_ - 1; co < last_; ++co) {
            CoRingRecord& r = ring(co);
            // While a group rings, the first byte of the list can hold a station port instead of
            // ring codes, so the list is cleared before the new codes go in; clearing afterwards
            // would erase them. If stations already ring, the codes of ports outside the range are
            // kept.
            if (day.chosen && r.day_hunt != 0) r.day_ring.fill(0xFF), r.day_hunt = 0;
            if (night.chosen && r.night_hunt != 0) r.night_ring.fill(0xFF), r.night_hunt = 0;
            for (int p = from; p <= to; ++p) {
                set_ring_nibble(r.day_ring, p, day.code);
                set_ring_nibble(r.night_ring, p, night.code);
            }
            ctx_.changes.co_line_changed[static_cast<size_t>(co)] = 1;
        }
        ctx_.changes.mark(MOD_RING_ASSIGN);
    }

    // The first group (1..30, not pick-up) that has the port as a member, or 0.
    int group_of_member(int port) {
        // The caller must have ruled out a negative port: empty member slots hold -1 and would
        // match it. A port in several groups yields the lowest group number.
        for (int g = 0; g < HUNT_GROUP_COUNT; ++g) {
            const HuntGroup& hg = ctx_.db.hunt_groups.groups[static_cast<size_t>(g)];
            if (hg.hunt_type == HUNT_PICKUP) continue;
            for (const auto& m : hg.members)
                if (m.port == port) return g + 1;
        }
        return 0;
    }

    std::string hunt_period_text(int hunt, char letter) {
        if (hunt >= 1 && hunt <= MAX_GROUP) return std::string(1, letter) + group_code(hunt);
        return hunt == 0 ? "S" : "U";
    }

    Next hunt() {
        keys(text::RING_MENU_KEYS);
        line(12, text::RING_ENTER_HUNT);
        char typed[CODE_MAX_CHARS + 1] = {};
        const int k = edit_text(ui_, 12, 54, typed, CODE_MAX_CHARS, CLASS_DIAL, EDIT_KEYS);
        full_screen_window(ui_);
        if (k == key::F10) return Next::end_screen;
        if (k != key::ENTER) return Next::step1;
        // The text is tried as a group code first, so a group wins over a station with the same
        // digits. Otherwise it is read as a station number, and the group is one that has this
        // station as a member; empty input becomes -1.
        int group = group_of_code_text(ctx_.db.numbering, typed);
        int station_port = NO_PORT;
        char head[32];
        if (group < 1 || group > MAX_GROUP) {
            const int number = typed[0] ? std::atoi(typed) : -1;
            const int port = typed_station_port(ix_, number, NONE_VALUE);
            if (port < 0) return out_of_range();
            group = group_of_member(port);
            if (group == 0) {
                show_error(ui_, text::RING_NOT_MEMBER, 3, 2000, 1);
                return Next::step1;
            }
            station_port = port;
            std::snprintf(head, sizeof head, text::RING_STA_FORMAT, number);
        } else {
            std::snprintf(head, sizeof head, text::RING_HUNT_FORMAT, typed);
        }
        const CoRingRecord& first = ring(first_ - 1);
        Period day{first.day_hunt, 0}, night{first.night_hunt, 0};
        keys(text::RING_SAVE_KEYS);
        for (;;) {
            line(12, head + hunt_period_text(day.hunt, 'D') + ":" + hunt_period_text(night.hunt, 'N'));
            const Key key = read_key(ui_);
            if (!key.extended && (key.code >= '0' && key.code <= '3')) {
                // One key is enough here: 1 sets day, 2 night, 3 both, and 0 sets both to 255,
                // unassigned. Testing for "not 2" and "not 1" lets 0 and 3 reach both periods.
                const int to = key.code == '0' ? 255 : group;
                if (key.code != '2') day.hunt = to, day.chosen = true;
                if (key.code != '1') night.hunt = to, night.chosen = true;
                continue;
            }
            if (key.extended && key.is(key::ENTER)) {
                apply_hunt(day, night, station_port);
                return Next::step1;
            }
            if (!(key.extended && (key.is(key::ESC) || key.is(key::F10)))) error_out_of_range(ui_);
            return Next::step1;
        }
    }

    // Writes only the chosen periods. The first ring byte takes the member's port, or 255 after a
    // group code; the rest of the list stays until apply_stations clears it.
    void apply_hunt(const Period& day, const Period& night, int station_port) {
        for (int co = first_ - 1; co < last_; ++co) {
            CoRingRecord& r = ring(co);
            if (day.chosen) r.day_hunt = static_cast<uint8_t>(day.hunt), r.day_ring[0] = static_cast<uint8_t>(station_port);
            if (night.chosen)
                r.night_hunt = static_cast<uint8_t>(night.hunt), r.night_ring[0] = static_cast<uint8_t>(station_port);
            ctx_.changes.co_line_changed[static_cast<size_t>(co)] = 1;
        }
        ctx_.changes.mark(MOD_RING_ASSIGN);
    }

    // --- ring list ----------------------------------------------------------

    Next view() {
        for (;;) {
            // The frame is drawn on each pass because ring_list clears the work area before it
            // returns here for the next CO number.
            draw_frame();
            keys(text::RING_MAIN_KEYS);
            line(11, text::RING_ENTER_CO_NUMBER);
            line(12, "");
            int16_t co = -1;
            const int k = edit_number(ui_, 12, 35, co, 2, VIEW_KEYS);
            full_screen_window(ui_);
            if (k == key::F10) return Next::end_screen;
            if (k != key::ENTER) return Next::main;
            if (co < 1 || co > CO_LINES) {
                error_invalid_input(ui_);
                continue;
            }
            if (ring_list(co - 1) == Next::end_screen) return Next::end_screen;
        }
    }

    // Like period_text, except that a period with a hunt group also shows "U0", since the list is
    // about single stations.
    std::string list_part(int hunt, int code, char letter) {
        if (hunt != 0 || code == RING_NONE) return "U0";
        return std::string(1, letter) + static_cast<char>('0' + (code >= 10 ? 0 : code));
    }

    void draw_list(int co, int page) {
        const CoRingRecord& r = ring(co);
        clear_work_area(ui_);
        keys(text::RING_LIST_KEYS);
        full_screen_window(ui_);
        set_colour(ui_, COLOUR_WORK);
        char head[48];
        std::snprintf(head, sizeof head, text::RING_LIST_HEAD_FORMAT, co + 1);
        // Cuts the text at a line break; without one the index is the length, and the write only
        // repeats the closing 0.
        head[std::strcspn(head, "\n")] = 0;
        put_at(ui_, 5, 2, head);
        draw_box_plain(ui_, 3, 3, 77, 24, false);
        // Five ports to a row: page 0 shows ports 0..99 in rows 4..23, page 1 shows 100..191 in
        // rows 4..22, the last row holding just 190 and 191.
        const int first = page == 0 ? 0 : 100, last = page == 0 ? 99 : STATION_PORTS - 1;
        int row = 4;
        for (int p = first; p <= last; p += 5, ++row) {
            std::string s;
            for (int q = p; q < p + 5 && q <= last; ++q) {
                const int number = number_of_port(ix_, q);
                char n[16];
                if (number >= 0) std::snprintf(n, sizeof n, "%4d-", number);
                s += number >= 0 ? n : text::RING_NONE;
                s += list_part(r.day_hunt, ring_nibble(r.day_ring, q), 'D') + ":" +
                     list_part(r.night_hunt, ring_nibble(r.night_ring, q), 'N') + "  ";
            }
            put_at(ui_, 5, row, s);
        }
        // A period rings the group when its own list leaves port 0 without a code.
        const auto rings_group = [](const auto& list, int hunt) {
            return ring_nibble(list, 0) == RING_NONE && hunt >= 1 && hunt <= MAX_GROUP;
        };
        // Only the second page has a free row above the box's lower edge; row is 23 here.
        if (page == 1) {
            const bool day = rings_group(r.day_ring, r.day_hunt);
            const bool night = rings_group(r.night_ring, r.night_hunt);
            if (day || night) {
                const int g = day ? r.day_hunt : r.night_hunt;
                char s[32];
                std::snprintf(s, sizeof s, day && night ? text::RING_24_HOUR : day ? text::RING_DAY_ONLY : text::RING_NIGHT_ONLY,
                              group_code(g).c_str());
                put_at(ui_, 5, row, s);
            }
        }
    }

    Next ring_list(int co) {
        int page = 0;
        for (;;) {
            draw_list(co, page);
            const Key k = read_key(ui_);
            // The page keys set a fixed page, so they never run past either end; an unknown key
            // just redraws the list.
            if (k.extended && k.is(key::PGUP)) page = 0;
            else if (k.extended && k.is(key::PGDN)) page = 1;
            else if (k.extended && k.is(key::ESC)) return Next::main;
            else if (k.extended && k.is(key::F10)) return Next::end_screen;
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    const StationIndex& ix_;
    // CO line numbers from 1, both ends included. assign_once checks them before stations or hunt
    // starts, and the apply methods rely on that when they index the ring table.
    int first_ = 0, last_ = 0;
    std::string co_text_;
};

}  // namespace

ScreenResult ring_assignment_screen(EditorContext& ctx) { return RingDialogue(ctx).run(); }

}  // namespace velda
