// FEATURE ACCESS: the 38 features' names and codes, thirteen in view.
#include <cstdio>
#include <string>

#include "database/numbering_plan.h"
#include "editors/numbering/numbering_lookups.h"
#include "editors/numbering/numbering_screen_parts.h"
#include "editors/numbering/numbering_screens.h"
#include "texts/numbering_texts.h"
#include "ui/char_class.h"
#include "ui/field_edit.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int LINES = 13;
constexpr int LIST_LEFT = 9, LIST_TOP = 9, LIST_RIGHT = 71, LIST_BOTTOM = 21;
// The window is 63 columns wide: the name has columns 2 to 53, four blanks follow, and the six
// characters of the code's field fill 58 to 63 exactly.
constexpr int NAME_COLUMN = 2, CODE_COLUMN = 58;  // the code's " %-4s " starts here
constexpr int HELP_TOPIC = 187;

constexpr int ALLOWED[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::PGUP, key::PGDN,
                           key::F1, key::F2,   key::F3,   key::F10,   0};

void draw_frame(UiContext& ui) {
    draw_numbering_frame(ui, text::FEATURE_CODES_TITLE, text::NUMBERING_KEYS);
    put_at(ui, 15, 7, text::FEATURE_NAME_HEADING);
    put_at(ui, 67, 7, text::CODE_HEADING);
}

// Draws and edits straight from the screen state and the table it refers to, keeping no copy of
// either, so a changed slot shows at the next draw of its row. The view has no variable of its
// own: its first feature follows from the cursor's feature and line, which must therefore change
// together.
class FeatureList {
public:
    FeatureList(EditorContext& ctx) : ui_(ctx.ui), s_(ctx.state.numbering.feature_codes), t_(ctx.db.numbering) {}

    void draw_all() {
        select();
        set_colour(ui_, COLOUR_WORK);
        ui_.con.clear_window();
        for (int line = 1; line <= LINES; ++line) draw_line(line);
    }

    // The feature's row, when it is in view.
    void draw_feature(int f) {
        const int line = f - first_in_view() + 1;
        if (line >= 1 && line <= LINES) draw_line(line);
    }

    int edit(std::string& typed) {
        draw_line(s_.line);
        const CodeSlot& slot = t_.feature_codes[static_cast<size_t>(s_.feature)];
        // The field works on a zeroed copy with one byte to spare, since string_view's copy adds
        // no terminator. The slot keeps its code until the caller stores the typed text.
        char buffer[CODE_MAX_CHARS + 1] = {};
        if (!slot_is_empty(slot)) slot_text(slot).copy(buffer, CODE_MAX_CHARS);
        ui_.con.set_cursor_shape(CursorShape::normal);
        // The cursor goes behind the present code, past the field's leading blank: "12" puts it at
        // 58 + 1 + 2 = 61.
        ui_.con.gotoxy(CODE_COLUMN + 1 + static_cast<int>(std::string_view(buffer).size()), s_.line);
        const int k = edit_text(ui_, s_.line, CODE_COLUMN + 1, buffer, CODE_MAX_CHARS, CLASS_DIAL, ALLOWED);
        typed = buffer;
        return k;
    }

    void move(int k) {
        select();
        if (scroll_list_move(ui_, k, s_.feature, s_.line, FEATURE_CODE_COUNT, LINES) == 1) draw_all();
    }

private:
    void select() { ui_.con.window(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM); }
    int first_in_view() const { return s_.feature - s_.line + 1; }

    void draw_line(int line) {
        select();
        const int f = first_in_view() + line - 1;
        if (f < 0 || f >= FEATURE_CODE_COUNT) return;
        const CodeSlot& slot = t_.feature_codes[static_cast<size_t>(f)];
        char code[8];
        std::snprintf(code, sizeof code, " %-4.4s ", slot_is_empty(slot) ? "" : std::string(slot_text(slot)).c_str());
        set_colour(ui_, f == s_.feature ? COLOUR_EDIT : COLOUR_WORK);
        ui_.con.gotoxy(1, line);
        ui_.con.put_char(' ');
        put_at(ui_, NAME_COLUMN, line, text::FEATURE_NAMES[f]);
        put_at(ui_, NAME_COLUMN + 52, line, "    ");
        put_at(ui_, CODE_COLUMN, line, code);
    }

    UiContext& ui_;
    FeatureCodeState& s_;
    NumberingTables& t_;
};

std::string overwrite_question(int feature) {
    return std::string(text::SAME_CODE_WITH) + " " + std::to_string(feature + 1) + " " + text::TH_FEATURE_OVERWRITE;
}

}  // namespace

ScreenResult feature_code_screen(EditorContext& ctx) {
    FeatureCodeState& s = ctx.state.numbering.feature_codes;
    NumberingTables& t = ctx.db.numbering;
    if (ctx.resume_flag != 1 || !s.drawn) {
        s = FeatureCodeState{};
        draw_frame(ctx.ui);
        s.drawn = true;
    }
    const auto snapshot = t.feature_codes;
    FeatureList list(ctx);
    list.draw_all();

    int k = 0;
    for (;;) {
        std::string typed;
        k = list.edit(typed);
        if (screen_exit_test(ctx.ui, k) == 1) break;
        CodeSlot& slot = t.feature_codes[static_cast<size_t>(s.feature)];
        // Typed text reaches the table through Enter alone; the other keys drop it, and the next
        // edit starts from the slot again.
        switch (k) {
        case key::ENTER: {
            const CodeSlot code = code_of_typed(slot, typed);
            // An empty field becomes the 255 form, which conflicts with nothing and is stored.
            // Features are scanned last, so when one is reported no port or table holds the code.
            const CodeConflict c = find_code_conflict(t, PLAN_FEATURE + s.feature, code);
            if (c.is_feature()) {
                // This break ends the switch, not the loop: without a "y" both features keep their
                // codes and the same field is edited again.
                if (!ask_one_key(ctx.ui, overwrite_question(c.feature()))) break;
                t.feature_codes[static_cast<size_t>(c.feature())][0] = SLOT_NO_CODE;
                slot = code;
                list.draw_feature(c.feature());
                list.move(key::DOWN);
            } else if (c.found()) {
                warn_for_a_while(ctx.ui, conflict_message(c));
            } else {
                slot = code;
                list.move(key::DOWN);
            }
            break;
        }
        case key::UP:
        case key::DOWN:
        case key::LEFT:
        case key::RIGHT: list.move(k); break;
        // F2 zeroes the whole slot, where Enter on an empty field changes the first byte alone.
        // The next edit draws the row anew.
        case key::F2: slot.fill(0); break;
        case key::F3:
            if (ask_one_key(ctx.ui, text::DELETE_CODES_ALL))
                for (CodeSlot& n : t.feature_codes) n.fill(0);
            list.draw_all();
            break;
        case key::F1:
            ctx.ui.show_help(HELP_TOPIC);
            draw_frame(ctx.ui);
            list.draw_all();
            break;
        default: break;
        }
    }

    build_numbering_plan(t);
    // Comparing with the copy made on entry means that a code changed and then put back sets no
    // flag.
    if (t.feature_codes != snapshot) ctx.changes.mark(MOD_FEATURE_CODES);
    return leave_with(k);
}

}  // namespace velda
