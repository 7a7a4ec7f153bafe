// DOM CODE and ISD CODE: the sorted code lists with their classes, six
// columns of thirteen in view, scrolled by columns.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "database/init_database.h"
#include "editors/tables/charging_editors.h"
#include "texts/charging_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Entries run down a column before the next one starts: index i stands in column i / 13 and row i
// % 13, with 78 in view.
constexpr int ROWS = 13, COLUMNS = 6, VISIBLE = ROWS * COLUMNS;
// Code and class together take 8 of the 12 cells of a step: the code at 5, its class at 11, the
// next code at 17. A wider code or class has to fit in that gap.
constexpr int FIRST_X = 5, COLUMN_STEP = 12, CLASS_OFFSET = 6, HEADING_ROW = 7, FIRST_ROW = 9;
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::HOME, key::END, key::INS,
                           key::DEL,  key::PGUP, key::PGDN, key::F1,    key::F2,   key::F10, 0};
constexpr int MESSAGE_MS = 2000;

// What differs between the two lists, so that one class can run both. Entries are packed at the
// front in code order, and the first CHARGE_CODE_END closes them. default_class is a plain
// function pointer, so a lambda given here cannot capture; a negative result means there is no
// default.
struct CodeTable {
    std::span<ChargeCode> codes;
    int code_digits;     // typed when a code is inserted
    bool leading_zero;   // domestic codes are shown "0..."
    int min_class, max_class;
    int help;
    int (*default_class)(const EditorContext& ctx, int code);
};

// Counts up to the first end mark by scanning, so it follows each insertion and removal without a
// stored count. A full table has no mark and gives its size.
int used(const CodeTable& t) {
    int n = 0;
    while (n < static_cast<int>(t.codes.size()) && t.codes[static_cast<size_t>(n)].code != CHARGE_CODE_END) ++n;
    return n;
}

class CodeTableRun {
public:
    CodeTableRun(EditorContext& ctx, const CodeTable& t, int& cursor, int& top)
        : ctx_(ctx), ui_(ctx.ui), t_(t), at_(cursor), top_(top) {}

    ScreenResult run() {
        // The cursor and top are kept between visits, and the list may have become shorter since,
        // so both are brought into range before anything is drawn.
        clamp();
        draw();
        for (;;) {
            full_screen_window(ui_);
            const int n = used(t_);
            int k;
            int16_t klass = 0;
            // On an entry the field edited is its class, the code being fixed once inserted. In an
            // empty list there is no field, and the loop just waits for a command key such as INS.
            if (at_ < n) {
                draw_entry(at_, true);
                klass = t_.codes[static_cast<size_t>(at_)].klass;
                k = edit_number(ui_, row(at_), class_x(at_), klass, 2, ALLOWED);
            } else {
                ui_.con.gotoxy(code_x(at_), row(at_));
                k = read_command_key(ui_, ALLOWED);
            }
            switch (k) {
            case key::ENTER:
                if (at_ >= n) continue;
                if (klass < t_.min_class || klass > t_.max_class) {
                    error_out_of_range(ui_);
                    continue;
                }
                t_.codes[static_cast<size_t>(at_)].klass = static_cast<uint8_t>(klass);
                go(at_ + 1);
                continue;
            case key::UP: go(at_ - 1); continue;
            case key::DOWN: go(at_ + 1); continue;
            case key::LEFT: go(at_ - ROWS); continue;
            // RIGHT stops at the last entry where a full step would pass it: from 20 in a list of
            // 25 it goes to 24, not 33. LEFT has no such limit, so from the first column it gives
            // a negative index, which go ignores.
            case key::RIGHT: go(std::min(at_ + ROWS, std::max(n - 1, 0))); continue;
            case key::HOME: go(0); continue;
            case key::END: go(n - 1); continue;
            case key::INS: insert(); continue;
            case key::DEL: remove(at_); continue;
            case key::F2:
                if (at_ < n) {
                    const int d = t_.default_class(ctx_, t_.codes[static_cast<size_t>(at_)].code);
                    if (d < 0)
                        beep_error(ui_);
                    else
                        t_.codes[static_cast<size_t>(at_)].klass = static_cast<uint8_t>(d);
                }
                continue;
            case key::F1:
                ui_.show_help(t_.help);
                draw();
                continue;
            case key::TAB:
                draw_entry(at_, false);
                return leave_with(k);
            default: break;
            }
            if (screen_exit_test(ui_, k) == 1) {
                draw_entry(at_, false);
                return leave_with(k);
            }
        }
    }

private:
    int row(int i) const { return FIRST_ROW + i % ROWS; }
    // Counts columns from the first one in view: with top 13, entry 30 is in column 2 - 1 = 1, so
    // x is 17, and its row is 9 + 4 = 13.
    int code_x(int i) const { return FIRST_X + (i / ROWS - top_ / ROWS) * COLUMN_STEP; }
    int class_x(int i) const { return code_x(i) + CLASS_OFFSET; }

    void clamp() {
        at_ = std::clamp(at_, 0, std::max(used(t_) - 1, 0));
        // top must be the first entry of a column, since drawing and scrolling count in whole
        // columns.
        top_ = top_ / ROWS * ROWS;
        keep_columns_in_view();
    }
    void keep_columns_in_view() {
        if (at_ < top_) top_ = at_ / ROWS * ROWS;
        // Brings the cursor's column in as the last of six: entry 78 with top 0 gives (6 - 6 + 1)
        // * 13 = 13.
        if (at_ >= top_ + VISIBLE) top_ = (at_ / ROWS - COLUMNS + 1) * ROWS;
    }

    std::string code_text(int16_t code) const {
        char text[16];
        std::snprintf(text, sizeof text, t_.leading_zero ? "0%d" : "%d", code);
        return text;
    }

    void draw_entry(int i, bool current) {
        set_colour(ui_, COLOUR_WORK);
        ui_.con.gotoxy(code_x(i), row(i));
        // Blanks the cell before the check for the end, so a slot that has become free is wiped
        // and a shorter number leaves no old digits.
        put_blanks(ui_, CLASS_OFFSET + 2);
        if (i >= used(t_)) return;
        const ChargeCode& c = t_.codes[static_cast<size_t>(i)];
        put_at(ui_, code_x(i), row(i), code_text(c.code));
        set_colour(ui_, current ? COLOUR_EDIT : COLOUR_WORK);
        ui_.con.gotoxy(class_x(i), row(i));
        put_blanks(ui_, 2);
        char klass[16];
        std::snprintf(klass, sizeof klass, "%d", c.klass);
        put_at(ui_, class_x(i), row(i), klass);
    }

    void draw() {
        show_bottom_text(ui_, text::CHARGE_CODE_KEYS);
        set_colour(ui_, COLOUR_WORK);  // the area is cleared in the current colour
        clear_form_area(ui_);
        full_screen_window(ui_);
        for (int c = 0; c < COLUMNS; ++c) {
            put_at(ui_, FIRST_X - 1 + c * COLUMN_STEP, HEADING_ROW, text::CHARGE_CODE_HEADING);
            put_at(ui_, FIRST_X + CLASS_OFFSET - 1 + c * COLUMN_STEP, HEADING_ROW, text::CLASS_HEADING);
        }
        for (int i = top_; i < top_ + VISIBLE; ++i) draw_entry(i, false);
    }

    // A target outside the list is ignored, not clamped, which also covers END in an empty list
    // (-1). The page is redrawn only when top moves.
    void go(int to) {
        const int n = used(t_);
        if (to < 0 || to > std::max(n - 1, 0)) return;
        draw_entry(at_, false);
        at_ = to;
        const int top = top_;
        keep_columns_in_view();
        if (top_ != top) draw();
    }

    void remove(int i) {
        const int n = used(t_);
        if (i >= n) return;
        std::copy(t_.codes.begin() + i + 1, t_.codes.end(), t_.codes.begin() + i);
        // After the shift the last slot still holds its old entry; emptying it restores the end
        // mark when the table was full.
        t_.codes.back() = ChargeCode{};
        at_ = std::clamp(at_, 0, std::max(n - 2, 0));
        keep_columns_in_view();
        draw();
    }

    // A new entry opened at the cursor: its code, then its class; any other
    // key takes it away again.
    void insert() {
        const int n = used(t_);
        if (n >= static_cast<int>(t_.codes.size())) {
            show_error(ui_, text::OUT_OF_CODE_ENTRY, 3, MESSAGE_MS, 1);
            return;
        }
        const int at = std::min(at_, n);
        std::copy_backward(t_.codes.begin() + at, t_.codes.begin() + n, t_.codes.begin() + n + 1);
        // The opened slot gets code 0, not an empty entry: an end mark here would make used stop
        // at it, and the entries behind it would vanish from the screen.
        t_.codes[static_cast<size_t>(at)] = ChargeCode{0, 0};
        at_ = at;
        keep_columns_in_view();
        draw();
        const ChargeCode opened = finish_entry();
        // The opened slot goes away whether or not the entry was completed, which returns the list
        // to its n sorted entries. A completed one is then put in by code, wherever the cursor
        // stood.
        remove_quietly(at);
        if (opened.code != CHARGE_CODE_END) {
            const auto end = t_.codes.begin() + (n);
            // Finds the first larger code: 30 typed into 11, 22, 44 lands at index 2, and 44 moves
            // up. There is room, as a full table was refused at the start.
            const auto place = std::upper_bound(t_.codes.begin(), end, opened,
                                                [](const ChargeCode& a, const ChargeCode& b) {
                                                    return static_cast<uint16_t>(a.code) < static_cast<uint16_t>(b.code);
                                                });
            std::copy_backward(place, end, end + 1);
            *place = opened;
            at_ = static_cast<int>(place - t_.codes.begin());
        }
        at_ = std::clamp(at_, 0, std::max(used(t_) - 1, 0));
        keep_columns_in_view();
        draw();
    }

    void remove_quietly(int i) {
        std::copy(t_.codes.begin() + i + 1, t_.codes.end(), t_.codes.begin() + i);
        t_.codes.back() = ChargeCode{};
    }

    // except skips the opened slot itself. Its filler code 0 would otherwise make a typed 0 look
    // like a duplicate.
    bool known(int16_t code, int except) const {
        for (int i = 0; i < used(t_); ++i)
            if (i != except && t_.codes[static_cast<size_t>(i)].code == code) return true;
        return false;
    }

    // The typed entry, or one with code 9999 when it was left incomplete.
    ChargeCode finish_entry() {
        int16_t code = -1;
        for (;;) {
            ui_.con.gotoxy(code_x(at_), row(at_));
            set_colour(ui_, COLOUR_EDIT);
            const int k = edit_number(ui_, row(at_), code_x(at_) + (t_.leading_zero ? 1 : 0), code, t_.code_digits,
                                      ALLOWED);
            // Any key but ENTER gives up the entry. CHARGE_CODE_END is refused as a code because
            // storing it would cut the list off at that place.
            if (k != key::ENTER || code < 0 || code >= CHARGE_CODE_END) return ChargeCode{};
            if (!known(code, at_)) break;
            beep_error(ui_);
        }
        // Stored in the temporary slot so that the code is visible while the class is typed;
        // insert removes the slot again afterwards.
        t_.codes[static_cast<size_t>(at_)].code = code;
        draw_entry(at_, false);
        for (;;) {
            int16_t klass = -1;
            const int k = edit_number(ui_, row(at_), class_x(at_), klass, 2, ALLOWED);
            if (k != key::ENTER) return ChargeCode{};
            if (klass >= t_.min_class && klass <= t_.max_class) return ChargeCode{code, static_cast<uint8_t>(klass)};
            error_out_of_range(ui_);
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    const CodeTable& t_;
    int& at_;
    int& top_;
};

}  // namespace

ScreenResult dom_code_editor(EditorContext& ctx) {
    // CodeTableRun keeps a reference to this local table, so the run has to finish before the
    // function returns, as it does here.
    const CodeTable table{.codes = ctx.db.charging.dom_codes, .code_digits = 3, .leading_zero = true,
                          .min_class = 0, .max_class = 4, .help = 205,
                          .default_class = [](const EditorContext& c, int code) {
                              return default_dom_class(c.db.charging.my_area_code, code);
                          }};
    ChargingState& s = ctx.state.tables.charging;
    return CodeTableRun(ctx, table, s.cursor[3], s.code_top[0]).run();
}

// Uses its own cursor and top, so the two lists keep separate positions. Classes run from 10 to
// 18, and the default depends on the code alone, not on the area code.
ScreenResult isd_code_editor(EditorContext& ctx) {
    const CodeTable table{.codes = ctx.db.charging.isd_codes, .code_digits = 4, .leading_zero = false,
                          .min_class = 10, .max_class = 18, .help = 206,
                          .default_class = [](const EditorContext&, int code) { return default_isd_class(code); }};
    ChargingState& s = ctx.state.tables.charging;
    return CodeTableRun(ctx, table, s.cursor[4], s.code_top[1]).run();
}

}  // namespace velda
