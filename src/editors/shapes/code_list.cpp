/*
 * Edits up to MAX_CODE_LISTS lists of short strings in place in the database, each list in its own
 * console window. code_list_editor builds a CodeListRun for one visit: run settles where the
 * cursors stand and takes a copy of the codes, edit loops over the keys, and a second copy decides
 * whether the modified flag is marked. The cursors live in the caller's CodeListState, so they
 * outlast the visit. Drawing goes to the window selected last, so select_list_window has to come
 * before draw_entry.
 */
#include "editors/shapes/code_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/keys.h"
#include "ui/list_move.h"
#include "ui/screen.h"
#include "ui/table_box.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::PGUP, key::PGDN, key::F1, key::F2, key::F10, 0};
constexpr int MAX_CODE_CHARS = 32;

class CodeListRun {
public:
    // The box's top line, the heading row and the line under it come before the entries, the
    // bottom line after them. A box from row 6 to 22 gives first_row_ 9 and rows_ 13, which is
    // rows 9 to 21.
    CodeListRun(EditorContext& ctx, CodeListState& state, const CodeListScreen& s)
        : ctx_(ctx), ui_(ctx.ui), st_(state), s_(s),
          lists_(std::min(static_cast<int>(s.lists.size()), MAX_CODE_LISTS)),
          rows_(s.box_bottom - s.box_top - 3), first_row_(s.box_top + 3) {}

    ScreenResult run() {
        if (lists_ <= 0 || rows_ <= 0) return ScreenResult::unavailable;
        // The old cursors are kept just when the screen was drawn before and resume_flag is set;
        // otherwise each list starts at its first entry.
        if (!st_.drawn || ctx_.resume_flag == 0) st_ = CodeListState{};
        st_.drawn = true;
        clamp_cursors();
        const std::vector<std::string> before = codes();
        const ScreenResult r = edit();
        if (codes() != before) ctx_.changes.mark(s_.modified_flag);
        return r;
    }

private:
    char* slot(int list, int entry) { return s_.slot(ctx_.db, list, entry); }
    CodeListCursor& cursor() { return st_.lists[st_.current]; }
    // Zero-filled behind the text, so equal codes are equal slots.
    void store(int list, int entry, const char* text) {
        // A longer text is cut: with width 4, "12345" is stored as "1234" and the fifth byte stays
        // zero as the end mark.
        const size_t n = std::min(std::strlen(text), static_cast<size_t>(s_.width));
        char* to = slot(list, entry);
        std::memset(to, 0, static_cast<size_t>(s_.width) + 1);
        std::memcpy(to, text, n);
    }

    // Copies the text out of the slots, so later edits do not reach the snapshot; a code changed
    // and changed back compares equal.
    std::vector<std::string> codes() {
        std::vector<std::string> all;
        for (int l = 0; l < lists_; ++l)
            for (int e = 0; e < s_.lists[l].entries; ++e) all.emplace_back(slot(l, e));
        return all;
    }

    void clamp_cursors() {
        st_.current = std::clamp(st_.current, 0, lists_ - 1);
        for (int l = 0; l < lists_; ++l) {
            CodeListCursor& c = st_.lists[l];
            c.entry = std::clamp(c.entry, 0, s_.lists[l].entries - 1);
            c.line = std::clamp(c.line, 1, std::min({rows_, c.entry + 1, s_.lists[l].entries}));
        }
    }

    void select_list_window(int list) {
        const CodeListColumn& c = s_.lists[list];
        ui_.con.window(c.left, first_row_, c.right, first_row_ + rows_ - 1);
    }

    std::string label(int entry) const {
        if (s_.entry_labels) return s_.entry_labels[entry];
        char number[16];
        std::snprintf(number, sizeof number, "%02d", entry + 1);
        return number;
    }

    // One whole line of a list's window, so a line scrolled in is complete.
    void draw_entry(int list, int entry, int line, bool current) {
        const CodeListColumn& c = s_.lists[list];
        set_colour(ui_, COLOUR_WORK);
        ui_.con.gotoxy(1, line);
        put_blanks(ui_, c.right - c.left + 1);
        ui_.con.gotoxy(s_.label_column, line);
        ui_.con.put_text(label(entry));
        ui_.con.gotoxy(s_.code_column - 2, line);
        ui_.con.put_char(box::LIGHT_V);
        const char* code = slot(list, entry);
        if (current) {
            show_edit_buffer(ui_, line, s_.code_column, code, s_.width);
            ui_.con.gotoxy(s_.code_column + static_cast<int>(std::strlen(code)), line);
        } else {
            ui_.con.gotoxy(s_.code_column, line);
            ui_.con.put_text(code);
        }
    }

    void draw_list(int list) {
        select_list_window(list);
        const CodeListCursor& c = st_.lists[list];
        const int top = c.entry - c.line + 1;
        for (int line = 1; line <= rows_ && top + line - 1 < s_.lists[list].entries; ++line)
            draw_entry(list, top + line - 1, line, false);
    }

    void draw() {
        draw_editor_frame(ui_, s_.keys, s_.menu_name, s_.title);
        std::array<int, MAX_CODE_LISTS> separators{}, dividers{};
        for (int l = 0; l < lists_; ++l) {
            separators[l] = s_.lists[l].right + 1;
            // Window column w is screen column left - 1 + w, so this meets the line draw_entry
            // puts at code_column - 2: left 10 and code_column 6 give screen column 13.
            dividers[l] = s_.lists[l].left - 1 + s_.code_column - 2;
        }
        const TableBox box{.left = s_.box_left,
                           .top = s_.box_top,
                           .right = s_.box_right,
                           .bottom = s_.box_bottom,
                           .separators = std::span<const int>(separators.data(), lists_ - 1),
                           .dividers = std::span<const int>(dividers.data(), lists_)};
        draw_table_box(ui_, box);
        for (int l = 0; l < lists_; ++l) put_at(ui_, s_.lists[l].heading_column, table_heading_row(box), s_.lists[l].heading);
        // The lists come last because draw_list leaves a list's window selected, while the
        // headings use screen columns.
        for (int l = 0; l < lists_; ++l) draw_list(l);
    }

    ScreenResult edit() {
        draw();
        for (;;) {
            const int list = st_.current;
            CodeListCursor& c = cursor();
            // Needed on each pass, since Tab changes the list and draw ends on the last list's
            // window.
            select_list_window(list);
            draw_entry(list, c.entry, c.line, true);
            char text[MAX_CODE_CHARS + 1]{};
            std::strncpy(text, slot(list, c.entry), MAX_CODE_CHARS);
            const int width = std::min(s_.width, MAX_CODE_CHARS);
            const int k = edit_text(ui_, c.line, s_.code_column, text, width, s_.char_class, ALLOWED, s_.extra_chars);
            // Typed text reaches the slot only through Enter; Up, Down and Tab redraw the entry
            // from its slot, so what was typed is dropped.
            if (k == key::ENTER) store(list, c.entry, text);
            switch (k) {
            case key::ENTER:
            case key::UP:
            case key::DOWN:
                draw_entry(list, c.entry, c.line, false);
                // Entry and line move together; the next pass draws the new current entry as a
                // whole line, also where one was just scrolled in.
                static_cast<void>(scroll_list_move(ui_, k, c.entry, c.line, s_.lists[list].entries, rows_));
                break;
            case key::TAB:
                draw_entry(list, c.entry, c.line, false);
                st_.current = (st_.current + 1) % lists_;
                break;
            case key::F2: store(list, c.entry, ""); break;
            case key::F1:
                ui_.show_help(s_.help_topic);
                draw();
                break;
            default: {
                const int exit = screen_exit_test(ui_, k);
                if (exit == 1) {
                    draw_entry(list, c.entry, c.line, false);
                    return leave_with(k);
                }
                if (exit == -3) beep_error(ui_);
            }
            }
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    CodeListState& st_;
    const CodeListScreen& s_;
    const int lists_, rows_, first_row_;
};

}  // namespace

ScreenResult code_list_editor(EditorContext& ctx, CodeListState& state, const CodeListScreen& screen) {
    return CodeListRun(ctx, state, screen).run();
}

}  // namespace velda
