/*
 * Edits a list of entries that share the same text or number fields, laid out in one or several
 * columns inside a table box. run settles the position kept in the caller's state, takes a
 * snapshot of the values, hands over to edit and marks the change flag if they differ afterwards.
 * edit draws the current field, reads a key and acts on it, with go_to making the moves. Values go
 * straight to their storage on Enter or F2, so leaving has nothing left to save.
 */
#include "editors/shapes/text_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/list_move.h"
#include "ui/screen.h"
#include "ui/table_box.h"

namespace velda {

namespace {

// Left, Right, Home and End are taken from the field so that the list decides
// what a key without a use does: nothing, or the error beep.
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::HOME, key::END,
                           key::PGUP, key::PGDN, key::F1,   key::F2,    key::F10,  0};
// Size of the edit buffer without its terminator; edit caps the width of a text field to it.
constexpr int MAX_TEXT_CHARS = 32;
constexpr int RANGE_ERROR_MS = 2000;

class TextListRun {
public:
    // visible_ counts entries over all columns, so 10 rows in 3 columns show 30; a column count
    // below 1 is taken as 1.
    TextListRun(EditorContext& ctx, TextListState& state, const TextListScreen& s)
        : ctx_(ctx), ui_(ctx.ui), st_(state), s_(s), fields_(static_cast<int>(s.fields.size())),
          visible_(s.rows * std::max(s.columns, 1)), first_row_(s.box_top + 3) {}

    ScreenResult run() {
        if (s_.entries <= 0 || fields_ <= 0 || s_.rows <= 0) return ScreenResult::unavailable;
        if (!st_.drawn || ctx_.resume_flag == 0) st_ = TextListState{};
        st_.drawn = true;
        // A resumed position is fitted to the present number of entries and fields. This comes
        // before keep_in_view, which works from the entry.
        st_.entry = std::clamp(st_.entry, 0, s_.entries - 1);
        st_.field = std::clamp(st_.field, 0, fields_ - 1);
        keep_in_view(st_.entry, st_.top, visible_, s_.entries);
        const std::vector<std::string> before = values();
        const ScreenResult r = edit();
        // reset_ is tested as well, because F2 on an entry already at its defaults leaves the
        // values equal.
        if (values() != before || reset_) ctx_.changes.mark(s_.modified_flag);
        return r;
    }

private:
    const TextListField& field(int f) const { return s_.fields[static_cast<size_t>(f)]; }

    std::string value_text(int entry, int f) {
        const TextListField& fd = field(f);
        if (fd.text) return fd.text(ctx_.db, entry);
        const int16_t v = number_of(fd, entry);
        // A number equal to blank_value is shown as an empty field.
        return v == fd.blank_value ? std::string() : std::to_string(v);
    }

    // A number field offers either `get` or a pointer through `number`. One that has `get` but no
    // `set` still needs `number` for writing.
    int16_t number_of(const TextListField& fd, int entry) {
        return fd.get ? fd.get(ctx_.db, entry) : *fd.number(ctx_.db, entry);
    }
    void set_number(const TextListField& fd, int entry, int16_t v) {
        if (fd.set)
            fd.set(ctx_.db, entry, v);
        else
            *fd.number(ctx_.db, entry) = v;
    }

    // Covers all entries, not just those in view, in a fixed order, so two snapshots can be
    // compared directly.
    std::vector<std::string> values() {
        std::vector<std::string> all;
        for (int e = 0; e < s_.entries; ++e)
            for (int f = 0; f < fields_; ++f) all.push_back(value_text(e, f));
        return all;
    }

    // Screen position of an entry in view.
    int row_of(int entry) const { return first_row_ + (entry - st_.top) % s_.rows; }
    // Entries fill one column downwards before the next begins: with 10 rows, top 0 and step 20,
    // entry 13 stands on the fourth line, 20 columns to the right.
    int offset_of(int entry) const { return (entry - st_.top) / s_.rows * s_.column_step; }

    std::string label(int entry) {
        if (s_.label) return s_.label(ctx_, entry);
        char number[16];
        std::snprintf(number, sizeof number, "%2d", entry + 1);
        return number;
    }

    void draw_field(int entry, int f, bool current) {
        const TextListField& fd = field(f);
        const int x = fd.column + offset_of(entry), y = row_of(entry);
        const std::string v = value_text(entry, f);
        if (current) {
            show_edit_buffer(ui_, y, x, v, fd.width);
            ui_.con.gotoxy(x + static_cast<int>(v.size()), y);
        } else {
            // Blanking first keeps the end of a longer old value from showing behind a shorter
            // one.
            blank_field(ui_, y, x, fd.width);
            put_at(ui_, x, y, v);
        }
    }

    void draw_entry(int entry) {
        set_colour(ui_, COLOUR_WORK);
        put_at(ui_, s_.label_column + offset_of(entry), row_of(entry), label(entry));
        for (int f = 0; f < fields_; ++f) draw_field(entry, f, false);
    }

    void draw_view() {
        for (int e = st_.top; e < std::min(st_.top + visible_, s_.entries); ++e) draw_entry(e);
    }

    void draw() {
        draw_editor_frame(ui_, s_.keys, s_.menu_name, s_.title);
        const TableBox box{.left = s_.box_left,
                           .top = s_.box_top,
                           .right = s_.box_right,
                           .bottom = s_.box_bottom,
                           .separators = s_.separators,
                           .dividers = s_.dividers};
        draw_table_box(ui_, box);
        for (const TextListHeading& h : s_.headings) put_at(ui_, h.column, table_heading_row(box), h.text);
        draw_view();
    }

    void go_to(int entry, int f) {
        const int top = st_.top;
        // The old field is drawn plain before anything moves, since its screen position depends on
        // st_.top. The new one is highlighted by the next pass of edit.
        draw_field(st_.entry, st_.field, false);
        // Moves past either end stop at it: among 25 entries, 18 + 10 lands on 24 and 3 - 10 on 0.
        st_.entry = std::clamp(entry, 0, s_.entries - 1);
        st_.field = f;
        keep_in_view(st_.entry, st_.top, visible_, s_.entries);
        if (st_.top != top) draw_view();
    }

    // Resets every field of the entry, not just the current one, and writes the defaults without
    // the range check that store makes.
    void reset_entry(int entry) {
        for (int f = 0; f < fields_; ++f) {
            const TextListField& fd = field(f);
            if (fd.text)
                std::memset(fd.text(ctx_.db, entry), 0, static_cast<size_t>(fd.width) + 1);
            else
                set_number(fd, entry, fd.default_value);
        }
        reset_ = reset_ || s_.reset_marks;
        draw_entry(entry);
    }

    // Enter on a field: true when the typed value was stored.
    bool store(const TextListField& fd, const char* text, int16_t number) {
        if (fd.text) {
            char* to = fd.text(ctx_.db, st_.entry);
            // Clearing width + 1 bytes keeps the text terminated and leaves no old characters
            // behind. `text` is edit's own copy, so it survives this.
            std::memset(to, 0, static_cast<size_t>(fd.width) + 1);
            std::memcpy(to, text, std::min(std::strlen(text), static_cast<size_t>(fd.width)));
            return true;
        }
        if (number == -1) number = fd.blank_value;  // an emptied field is the blank value
        // The blank value is tested too, so an emptied field is accepted only if blank_value lies
        // within the range. Where maximum_of is given, it takes the place of `maximum`.
        const int maximum = fd.maximum_of ? fd.maximum_of(ctx_) : fd.maximum;
        if (number < fd.minimum || number > maximum) {
            show_error(ui_, fd.range_error, 3, RANGE_ERROR_MS, 1);
            full_screen_window(ui_);
            return false;
        }
        set_number(fd, st_.entry, number);
        return true;
    }

    // Home, End, ESC, and Left/Right/Tab where they move nothing.
    void without_a_use() {
        if (s_.beep_other_keys) beep_error(ui_);
    }

    ScreenResult edit() {
        draw();
        for (;;) {
            const TextListField& fd = field(st_.field);
            full_screen_window(ui_);
            draw_field(st_.entry, st_.field, true);
            const int x = fd.column + offset_of(st_.entry), y = row_of(st_.entry);
            char text[MAX_TEXT_CHARS + 1]{};
            int16_t number = 0;
            int k;
            if (fd.text) {
                // The buffer starts zeroed and has one byte more than is copied, so it stays
                // terminated even when strncpy fills all 32 characters.
                std::strncpy(text, fd.text(ctx_.db, st_.entry), MAX_TEXT_CHARS);
                k = edit_text(ui_, y, x, text, std::min(fd.width, MAX_TEXT_CHARS), fd.char_class, ALLOWED,
                              fd.extra_chars);
            } else {
                number = number_of(fd, st_.entry);
                k = edit_number(ui_, y, x, number, fd.width, ALLOWED);
            }
            const bool several_columns = s_.columns > 1;
            switch (k) {
            case key::ENTER:
                // After a refused value the position stays, and the next pass shows the stored
                // value again.
                if (!store(fd, text, number)) break;
                // Enter walks through the entry's fields, then to the first field of the next
                // entry; on the last field of the last entry it stays.
                if (st_.field + 1 < fields_)
                    go_to(st_.entry, st_.field + 1);
                else if (st_.entry + 1 < s_.entries)
                    go_to(st_.entry + 1, 0);
                break;
            case key::UP: go_to(st_.entry - 1, st_.field); break;
            case key::DOWN: go_to(st_.entry + 1, st_.field); break;
            case key::LEFT:
                // The neighbouring column is s_.rows entries away.
                if (several_columns)
                    go_to(st_.entry - s_.rows, st_.field);
                else
                    without_a_use();
                break;
            case key::RIGHT:
                if (several_columns)
                    go_to(st_.entry + s_.rows, st_.field);
                else
                    without_a_use();
                break;
            case key::TAB:
                // Tab goes round the entry's fields, from the last back to the first. Only in a
                // list with a single field does it move one column to the right.
                if (fields_ > 1)
                    go_to(st_.entry, (st_.field + 1) % fields_);
                else if (several_columns)
                    go_to(st_.entry + s_.rows, st_.field);
                else
                    without_a_use();
                break;
            case key::F2: reset_entry(st_.entry); break;
            case key::F1:
                ui_.show_help(s_.help_topic);
                // Frame, box and entries are all drawn again after help; the position is
                // unchanged.
                draw();
                break;
            default: {
                const int exit = screen_exit_test(ui_, k);
                if (exit == 1) {
                    // Text typed without Enter is dropped here: the field is drawn plain with its
                    // stored value.
                    draw_field(st_.entry, st_.field, false);
                    return leave_with(k);
                }
                if (exit == -3) without_a_use();  // -2: a PgUp/PgDn outside a walk, beeped already
            }
            }
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    TextListState& st_;
    const TextListScreen& s_;
    const int fields_, visible_, first_row_;
    bool reset_ = false;  // an F2 that marks the table whatever it changed
};

}  // namespace

// The run object is temporary; what has to last until the next call is in `state`.
ScreenResult run_text_list(EditorContext& ctx, TextListState& state, const TextListScreen& screen) {
    return TextListRun(ctx, state, screen).run();
}

}  // namespace velda
