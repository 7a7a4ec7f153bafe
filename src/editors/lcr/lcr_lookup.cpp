// LCR LOOK UP TABLE: the STD codes that go by least-cost routing, in two bit
// sets (second digit zero, shown with their leading 0; and the others). Codes
// are added in the Insert column and removed in the Delete column.
#include <cstdlib>
#include <string>

#include "database/init_database.h"
#include "editors/lcr/lcr_screens.h"
#include "texts/lcr_texts.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};

constexpr int ZERO_SET = 0, NONZERO_SET = 1;
constexpr int INSERT = 0, DELETE = 1;
constexpr int FIELD_ROW = 20;
constexpr int LABEL_COLUMN[2] = {9, 51};
constexpr int FIELD_WIDTH = 3;
// The code list's window: 8 lines of 16 codes, 4 columns each.
constexpr int LIST_LEFT = 8, LIST_TOP = 9, LIST_RIGHT = 73, LIST_BOTTOM = 16;
constexpr int CODES_PER_LINE = 16, LIST_LINES = 8;
constexpr int ZERO_SET_LAST = 96, NONZERO_SET_LAST = 999;

int set_start(int set) { return set == ZERO_SET ? LCR_LOOKUP_ZERO_SET : 0; }
int set_last(int set) { return set == ZERO_SET ? ZERO_SET_LAST : NONZERO_SET_LAST; }

// The codes of a set in ascending order; returns how many.
int codes_of(const LcrTables& l, int set, int (&codes)[NONZERO_SET_LAST]) {
    int n = 0;
    for (int code = 1; code <= set_last(set); ++code)
        if (lcr_lookup_bit(l.lcr_lookup, set_start(set), code)) codes[n++] = code;
    return n;
}

// The digits typed in a field sit between its brackets.
int field_column(int column) {
    return LABEL_COLUMN[column] + static_cast<int>(std::char_traits<char>::length(text::LOOKUP_INSERT)) + 3;
}

void draw_fields(UiContext& ui, const LcrLookupState& s) {
    full_screen_window(ui);
    for (int c = INSERT; c <= DELETE; ++c) {
        set_colour(ui, c == s.column ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui, LABEL_COLUMN[c], FIELD_ROW, c == INSERT ? text::LOOKUP_INSERT : text::LOOKUP_DELETE);
        set_colour(ui, COLOUR_WORK);
        ui.con.put_text(text::LOOKUP_FIELD);
    }
}

void draw_heading(UiContext& ui, const LcrLookupState& s) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    put_at(ui, 60, 6, text::LOOKUP_RANGE);
    ui.con.put_text(s.set == ZERO_SET ? text::LOOKUP_RANGE_ZERO : text::LOOKUP_RANGE_NONZERO);
    put_at(ui, 9, 7, text::LOOKUP_HEADING);
    ui.con.put_text(s.set == ZERO_SET ? text::LOOKUP_ZERO : text::LOOKUP_NONZERO);
}

void draw_codes(UiContext& ui, const LcrTables& l, const LcrLookupState& s) {
    ui.con.window(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    int codes[NONZERO_SET_LAST];
    const int n = codes_of(l, s.set, codes);
    // The zero set (at most 96 codes) is always shown whole.
    const int first = s.set == ZERO_SET ? 0 : s.scroll - 1;
    for (int i = 0; first + i < n && i < CODES_PER_LINE * LIST_LINES; ++i) {
        std::string shown = (s.set == ZERO_SET ? "0" : "") + std::to_string(codes[first + i]);
        shown.insert(0, 3 - std::min<size_t>(shown.size(), 3), ' ');
        put_at(ui, 1 + (i % CODES_PER_LINE) * 4, 1 + i / CODES_PER_LINE, shown);
    }
    full_screen_window(ui);
}

void draw_screen(UiContext& ui, const LcrLookupState& s) {
    draw_editor_frame(ui, text::LOOKUP_KEYS, text::LCR_MENU_NAME, text::LOOKUP_TITLE);
    draw_box(ui, 7, 8, 74, 17, false, 0);
    draw_fields(ui, s);
}

// Enter on a typed code: adds it to or removes it from the set shown, or
// says why not. An empty field does nothing.
void apply_code(UiContext& ui, LcrTables& l, const LcrLookupState& s, const char* typed) {
    if (typed[0] == 0) return;
    const int code = std::atoi(typed);
    if (code < 1 || code > NONZERO_SET_LAST) {
        error_out_of_range(ui);
        return;
    }
    // A code of the zero set is written with its leading 0, any other without.
    if ((typed[0] == '0') != (s.set == ZERO_SET)) {
        error_invalid_input(ui);
        return;
    }
    const bool present = lcr_lookup_bit(l.lcr_lookup, set_start(s.set), code);
    if (s.column == INSERT) {
        if (present) {
            error_invalid_input(ui);
            return;
        }
        if (code > set_last(s.set)) {
            error_out_of_range(ui);
            return;
        }
        set_lcr_lookup_bit(l.lcr_lookup, set_start(s.set), code, true);
    } else {
        if (!present) {
            error_invalid_input(ui);
            return;
        }
        set_lcr_lookup_bit(l.lcr_lookup, set_start(s.set), code, false);
    }
    draw_codes(ui, l, s);
}

// Down/Right show the next line of 16 codes, Up/Left the previous one, as
// long as there is one; the zero set has nothing to scroll.
void scroll_codes(UiContext& ui, const LcrTables& l, LcrLookupState& s, int k) {
    int codes[NONZERO_SET_LAST];
    const int n = codes_of(l, s.set, codes);
    const bool forward = k == key::DOWN || k == key::RIGHT;
    if (s.set == NONZERO_SET && forward && n >= CODES_PER_LINE && n - CODES_PER_LINE >= s.scroll)
        s.scroll += CODES_PER_LINE;
    else if (s.set == NONZERO_SET && !forward && s.scroll > 1 && n > CODES_PER_LINE)
        s.scroll -= CODES_PER_LINE;
    else {
        beep_error(ui);
        return;
    }
    draw_codes(ui, l, s);
}

void show_set(UiContext& ui, const LcrTables& l, LcrLookupState& s, int set) {
    s.set = set;
    s.scroll = 1;
    draw_heading(ui, s);
    draw_codes(ui, l, s);
}

}  // namespace

ScreenResult lcr_lookup_screen(EditorContext& ctx) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    UiContext& ui = ctx.ui;
    LcrTables& l = ctx.db.lcr;
    LcrLookupState& s = ctx.state.lcr.lookup;
    if (!(s.drawn && ctx.resume_flag == 1)) {
        s = LcrLookupState{};
        draw_screen(ui, s);
        s.drawn = true;
    }
    if (s.scroll < 1) s.scroll = 1;
    const auto before = l.lcr_lookup;
    draw_heading(ui, s);
    draw_codes(ui, l, s);
    draw_fields(ui, s);

    ScreenResult result = ScreenResult::menu;
    for (;;) {
        char typed[FIELD_WIDTH + 1] = {};
        full_screen_window(ui);
        show_edit_buffer(ui, FIELD_ROW, field_column(s.column), "", FIELD_WIDTH);
        ui.con.gotoxy(field_column(s.column), FIELD_ROW);
        const int k = edit_text(ui, FIELD_ROW, field_column(s.column), typed, FIELD_WIDTH, CLASS_DIGITS, ALLOWED);
        draw_fields(ui, s);
        if (k == key::ENTER) {
            apply_code(ui, l, s, typed);
        } else if (k == key::TAB) {
            s.column = s.column == INSERT ? DELETE : INSERT;
            draw_fields(ui, s);
        } else if (k == key::PGDN && s.set == ZERO_SET) {
            show_set(ui, l, s, NONZERO_SET);
        } else if (k == key::PGUP && s.set == NONZERO_SET) {
            show_set(ui, l, s, ZERO_SET);
        } else if (k == key::UP || k == key::DOWN || k == key::LEFT || k == key::RIGHT) {
            scroll_codes(ui, l, s, k);
        } else if (k == key::F1) {
            ui.show_help(s.set == ZERO_SET ? 232 : 233);
        } else if (k == key::F2) {
            reset_lcr_lookup(l);
            s.scroll = 1;
            draw_codes(ui, l, s);
        } else {
            const int exit = screen_exit_test(ui, k);
            if (exit == 1) {
                result = leave_with(k);
                break;
            }
            if (exit == -3) beep_error(ui);  // ESC and the rest; a refused PgUp/PgDn has beeped
        }
    }
    if (l.lcr_lookup != before) ctx.changes.mark(MOD_LCR_LOOKUP);
    return result;
}

}  // namespace velda
