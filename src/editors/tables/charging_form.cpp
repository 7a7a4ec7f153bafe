/*
 * Runs a form of number cells: it draws them, edits the current one, checks and stores what was
 * typed and moves the cursor until a key leaves. The loop in run() reads the value afresh from the
 * table for each edit, so typing counts only once Enter stores it. Changes pass through store()
 * and cursor moves through go(), which call the form's hooks and redraw. The cursor belongs to the
 * caller and keeps its place between runs.
 */
#include "editors/tables/charging_form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "texts/charging_texts.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN,
                           key::F1, key::F2,   key::F10,  0};
constexpr int MESSAGE_MS = 2000;

// Gives both kinds of cell one numeric form with -1 for empty: the hour text "09" reads as 9, ""
// as -1. A cell without a number must have its hour set, since that pointer is then followed.
int16_t value_of(const ChargeCell& c) {
    if (c.number) return *c.number;
    const std::string_view h = slot_text(*c.hour);
    return h.empty() ? int16_t{-1} : static_cast<int16_t>(std::atoi(std::string(h).c_str()));
}

void set_value(const ChargeCell& c, int16_t v) {
    if (c.number) {
        *c.number = v;
        return;
    }
    // A negative value leaves the text empty, the counterpart of value_of; 9 is kept as "09".
    char text[16] = "";
    if (v >= 0) std::snprintf(text, sizeof text, "%02d", v);
    set_slot_text(*c.hour, text);
}

std::string shown(const ChargeCell& c) {
    const int16_t v = value_of(c);
    if (v < 0) return {};
    char text[16];
    // An area code 2 shows as "02", an hour 9 as "09" and a plain 9 as "9".
    std::snprintf(text, sizeof text, c.leading_zero ? "0%d" : c.hour ? "%02d" : "%d", v);
    return text;
}

void draw_cell(UiContext& ui, const ChargeCell& c, bool current) {
    set_colour(ui, current ? COLOUR_EDIT : COLOUR_WORK);
    ui.con.gotoxy(c.x, c.y);
    // Blanks come first because a shorter value would leave the tail of the old one; the printed
    // leading 0 takes one column beyond the width.
    put_blanks(ui, c.width + (c.leading_zero ? 1 : 0));
    put_at(ui, c.x, c.y, shown(c));
}

class FormRun {
public:
    FormRun(EditorContext& ctx, const ChargeForm& f, int& cursor) : ctx_(ctx), ui_(ctx.ui), f_(f), at_(cursor) {}

    ScreenResult run() {
        if (f_.cells.empty()) return leave_with(key::TAB);
        // A kept position may lie past the end of this form. The empty form has to be gone by now,
        // as clamp needs an upper bound of at least 0.
        at_ = std::clamp(at_, 0, count() - 1);
        draw();
        for (;;) {
            const ChargeCell& c = cell(at_);
            full_screen_window(ui_);
            draw_cell(ui_, c, true);
            // A working copy: a move or a refused Enter drops it, and the next turn shows the
            // stored value again.
            int16_t v = value_of(c);
            const int k = edit_number(ui_, c.y, c.x, v, c.width, ALLOWED);
            switch (k) {
            case key::ENTER:
                if (const char* refusal = c.refusal ? c.refusal(v, c.info) : nullptr) {
                    show_error(ui_, refusal, 3, MESSAGE_MS, 1);
                    continue;
                }
                // Stored before the move, because go() may run leaving_row, which has to see the
                // new value.
                store(c, v);
                go(std::min(at_ + 1, count() - 1));
                continue;
            case key::RIGHT:
                if (at_ + 1 < count() && cell(at_ + 1).area == c.area) go(at_ + 1);
                continue;
            case key::LEFT:
                if (at_ > 0 && cell(at_ - 1).area == c.area) go(at_ - 1);
                continue;
            case key::UP:
            case key::DOWN: go(vertical(k == key::DOWN)); continue;
            case key::TAB: {
                // Skipping the rest of the area relies on its cells standing together in the list.
                int next = at_;
                while (next < count() && cell(next).area == c.area) ++next;
                if (next == count()) return leave(k);
                go(next);
                continue;
            }
            case key::F2: store(c, c.default_value); continue;
            case key::F1:
                ui_.show_help(c.help);
                draw();
                continue;
            default: break;
            }
            if (screen_exit_test(ui_, k) == 1) return leave(k);
        }
    }

private:
    int count() const { return static_cast<int>(f_.cells.size()); }
    const ChargeCell& cell(int i) const { return f_.cells[static_cast<size_t>(i)]; }

    void draw() {
        show_bottom_text(ui_, text::CHARGING_KEYS);
        set_colour(ui_, COLOUR_WORK);  // the area is cleared in the current colour
        clear_form_area(ui_);
        full_screen_window(ui_);
        if (f_.labels) f_.labels(ui_);
        for (int i = 0; i < count(); ++i) draw_cell(ui_, cell(i), false);
    }

    void store(const ChargeCell& c, int16_t v) {
        set_value(c, v);
        if (f_.stored) f_.stored(ctx_, c);
        draw();  // a stored value may change others (the area code reloads the classes)
    }

    void go(int to) {
        // Noted before at_ changes, since the hook is told the row being left. It may rearrange
        // other cells of that row, hence the full redraw after it.
        const int row = cell(at_).y;
        draw_cell(ui_, cell(at_), false);
        at_ = to;
        if (cell(at_).y != row && f_.leaving_row) {
            f_.leaving_row(ctx_, row);
            draw();
        }
    }

    // The nearest cell straight above or below, in any area.
    int vertical(bool down) const {
        const ChargeCell& c = cell(at_);
        // at_ doubles as "nothing found", which works because the current cell fails the row test
        // itself. From row 10 of the discount form, Down takes row 13 over the farther 14 to 20.
        int best = at_;
        for (int i = 0; i < count(); ++i) {
            const ChargeCell& o = cell(i);
            if (o.x != c.x || (down ? o.y <= c.y : o.y >= c.y)) continue;
            if (best == at_ || std::abs(o.y - c.y) < std::abs(cell(best).y - c.y)) best = i;
        }
        return best;
    }

    ScreenResult leave(int k) {
        draw_cell(ui_, cell(at_), false);
        // Leaving does not pass through go(), so the last row gets its call here.
        if (f_.leaving_row) f_.leaving_row(ctx_, cell(at_).y);
        return leave_with(k);
    }

    EditorContext& ctx_;
    UiContext& ui_;
    const ChargeForm& f_;
    int& at_;
};

}  // namespace

ScreenResult run_charge_form(EditorContext& ctx, const ChargeForm& form, int& cursor) {
    return FormRun(ctx, form, cursor).run();
}

}  // namespace velda
