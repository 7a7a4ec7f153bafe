/*
 * Edits one line of text in a private buffer. Both entry functions go through run_line, which
 * clamps the sizes before a LineEditor is built, and they differ only in the mask flag. The
 * editor's loop reads keys and passes them to type, backspace or edit_key, which change the buffer
 * and two cursors and redraw where the picture changes. The start of the view is not stored but is
 * text_cursor minus view_cursor, so the two cursors must be kept in step.
 */
#include "ui/line_editor.h"

#include <algorithm>
#include <cstring>

#include "platform/keyboard.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Filled by position from the braces in edit_line and edit_password_line, so the field order
// matters: view_width and max_length are both int and would swap without a compile error.
struct LineOptions {
    int view_width;
    int max_length;
    const char* plain;
    KeyList extended;
    int char_class;
    int colour_offset;
    bool masked;
};

class LineEditor {
public:
    LineEditor(UiContext& ui, const char* text, const LineOptions& o) : ui_(ui), o_(o) {
        while (line_length < o_.max_length && text[line_length] != 0 && text[line_length] != '\r') {
            line_buffer[line_length] = text[line_length];
            ++line_length;
        }
        // A text longer than the view opens at its beginning: 50 characters in a view of 45 set
        // both cursors to 45, so view_start() is 0.
        text_cursor = view_cursor = std::min(o_.view_width, line_length);
    }

    int run(char* text) {
        ui_.con.set_cursor_shape(CursorShape::normal);
        redraw();
        const int k = loop();
        if (k == key::ENTER) {
            // Only Enter writes to the caller's buffer; after any other result its text is as it
            // was before the call.
            std::memcpy(text, line_buffer, line_length);
            text[line_length] = 0;
        }
        ui_.con.set_cursor_shape(CursorShape::normal);
        return k;
    }

private:
    int loop() {
        for (;;) {
            const int c = ui_.keys.read_byte();
            if (c == KEY_ESC_BYTE) return key::ESC;
            if (c == KEY_TAB_BYTE) return key::TAB;
            if (c == KEY_ENTER_BYTE) return key::ENTER;
            if (c == 0) {
                const int code = read_extended_key(ui_);
                // edit_key is asked first, so an editing key does not end the editor even when it
                // is in the extended list.
                if (!edit_key(code)) {
                    if (key_in_list(code, o_.extended) == 1) return code;
                    beep_error(ui_);
                }
            } else if (c == KEY_BACKSPACE_BYTE) {
                backspace();
            } else if (char_in_class(c, o_.char_class) || (o_.plain && std::strchr(o_.plain, c))) {
                // c cannot be 0 here, as the prefix byte was handled above; strchr would find the
                // terminator of plain and accept it.
                type(static_cast<char>(c));
            } else {
                beep_error(ui_);
            }
        }
    }

    // Index of the character in column 1: text_cursor 50 and view_cursor 45 give 5. While both
    // cursors move together it stays put; when only text_cursor moves, the view scrolls.
    int view_start() const { return text_cursor - view_cursor; }

    void redraw() {
        set_colour(ui_, COLOUR_WORK + o_.colour_offset);
        ui_.con.gotoxy(1, 1);
        put_blanks(ui_, o_.view_width);
        ui_.con.gotoxy(1, 1);
        const int start = view_start();
        const int end = std::min(line_length, start + o_.view_width);
        for (int i = start; i < end; ++i) ui_.con.put_char(o_.masked ? '*' : line_buffer[i]);
        ui_.con.gotoxy(view_cursor + 1, 1);
    }

    // Needs 0 <= i < line_length. Moving the cursors is left to the caller.
    void erase_at(int i) {
        std::memmove(line_buffer + i, line_buffer + i + 1, line_length - i - 1);
        line_buffer[--line_length] = 0;
    }

    void backspace() {
        fresh = false;
        if (text_cursor > 0) {
            erase_at(text_cursor - 1);
            --text_cursor;
            if (view_cursor > 0) --view_cursor;
        }
        redraw();
    }

    void type(char c) {
        if (fresh) {
            fresh = false;
            line_length = text_cursor = view_cursor = 0;
        }
        if (line_length >= o_.max_length) {
            beep_error(ui_);
            return;
        }
        // Inside the line, insert mode shifts the tail right by one. At its end nothing is shifted
        // and the line just grows, in overwrite mode too.
        if (insert_mode || text_cursor == line_length) {
            std::memmove(line_buffer + text_cursor + 1, line_buffer + text_cursor, line_length - text_cursor);
            ++line_length;
        }
        line_buffer[text_cursor++] = c;
        if (view_cursor < o_.view_width) ++view_cursor;
        redraw();
    }

    // Left, Right, Home, End, Del and Ins; false for any other key.
    bool edit_key(int code) {
        switch (code) {
        case key::LEFT:
        case key::RIGHT:
            if (fresh) {
                fresh = false;
                redraw();
            }
            if (code == key::LEFT && text_cursor > 0) {
                --text_cursor;
                if (view_cursor > 0) --view_cursor;
            } else if (code == key::RIGHT && text_cursor < line_length) {
                ++text_cursor;
                if (view_cursor < o_.view_width) ++view_cursor;
            }
            redraw();
            return true;
        case key::HOME:
            text_cursor = view_cursor = 0;
            redraw();
            return true;
        case key::END:
            if (fresh) {
                fresh = false;
                return true;
            }
            // Worked out before text_cursor changes, because view_start() reads it. With 30
            // characters, a view of 10 and both cursors at 4, the start is 0, view_cursor becomes
            // 10 and the view then starts at 20.
            view_cursor = std::min(line_length - view_start(), o_.view_width);
            text_cursor = line_length;
            redraw();
            return true;
        case key::DEL:
            if (fresh) {
                fresh = false;
                line_length = text_cursor = view_cursor = 0;
            } else if (text_cursor < line_length) {
                erase_at(text_cursor);
            }
            redraw();
            return true;
        case key::INS:
            insert_mode = !insert_mode;
            ui_.con.set_cursor_shape(insert_mode ? CursorShape::normal : CursorShape::block);
            return true;
        default: return false;
        }
    }

    UiContext& ui_;
    LineOptions o_;
    bool fresh = true;
    char line_buffer[LINE_MAX_LENGTH + 1]{};
    int line_length = 0;
    int text_cursor = 0;
    int view_cursor = 0;
    bool insert_mode = true;
};

int run_line(UiContext& ui, char* text, LineOptions o) {
    o.view_width = std::clamp(o.view_width, 1, 80);
    // Keeps line_length within line_buffer, which has one byte more for the NUL.
    o.max_length = std::clamp(o.max_length, 0, LINE_MAX_LENGTH);
    LineEditor editor(ui, text, o);
    return editor.run(text);
}

}  // namespace

int edit_line(UiContext& ui, char* text, int view_width, int max_length, const char* plain, KeyList extended,
              int char_class, int colour_offset) {
    return run_line(ui, text, {view_width, max_length, plain, extended, char_class, colour_offset, false});
}

int edit_password_line(UiContext& ui, char* text, int view_width, int max_length, const char* plain,
                       KeyList extended, int char_class, int colour_offset) {
    return run_line(ui, text, {view_width, max_length, plain, extended, char_class, colour_offset, true});
}

}  // namespace velda
