// AUTHORIZATION CODE: 600 five-digit codes, sixty a page in column order.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "editors/system/system_screens.h"
#include "texts/system_screens_texts.h"
#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui/table_box.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};
constexpr int PAGE = 60, ROWS = 12, COLUMNS = 5, CELL = 14;
constexpr int LAST_SLOT = AUTH_CODE_COUNT - 1;
// The top slot that puts the last code at the end of a full page: 600 - 60 = 540.
constexpr int LAST_TOP = AUTH_CODE_COUNT - PAGE;
constexpr int CODE_LENGTH = 5;
constexpr int HELP_TOPIC = 87;
// Right from a slot at or past this one lands on the last slot.
constexpr int RIGHT_LIMIT = 584;

// Cell positions count from 1 inside this window, so it must be selected again after anything that
// may change it, such as a warning or the layout.
void select_window(UiContext& ui) { ui.con.window(6, 10, 74, 21); }

// The box's inner lines, one every column of codes from `first`.
template <int N>
constexpr std::array<int, N> every_column(int first) {
    std::array<int, N> x{};
    for (int i = 0; i < N; ++i) x[static_cast<size_t>(i)] = first + CELL * i;
    return x;
}
// Gives columns 19, 33, 47 and 61.
constexpr auto COLUMN_LINES = every_column<COLUMNS - 1>(5 + CELL);  // double, between the columns
// Gives columns 11, 25, 39, 53 and 67.
constexpr auto CODE_LINES = every_column<COLUMNS>(11);              // single, before each code

void draw_layout(UiContext& ui) {
    draw_editor_frame(ui, text::AUTH_KEYS, text::SYSTEM_PARAMETERS_TITLE, text::AUTH_SUBTITLE);
    draw_table_box(ui, {.left = 5, .top = 7, .right = 5 + CELL * COLUMNS, .bottom = 22, .separators = CODE_LINES,
                        .double_separators = COLUMN_LINES});
    for (int i = 0; i < COLUMNS; ++i) {
        put_at(ui, 6 + CELL * i, 8, text::AUTH_HEAD_CODE);
        put_at(ui, 12 + CELL * i, 8, text::AUTH_HEAD_DIGITS);
    }
}

// One run of the screen. Each pass of `run` draws the page from the slots, edits the current one
// in a buffer and hands the key to `act`, which only changes the state or a slot; the next pass
// shows the result.
class AuthRun {
public:
    AuthRun(EditorContext& ctx, AuthCodesState& st) : ctx_(ctx), ui_(ctx.ui), st_(st) {}

    ScreenResult run() {
        // A resumed screen keeps its slot and page, and the layout is not drawn again. Otherwise
        // both start from the beginning.
        if (!st_.drawn || ctx_.resume_flag == 0) {
            draw_layout(ui_);
            st_ = AuthCodesState{};
            st_.drawn = true;
        }
        // Compared on leaving, so the module is marked only if the codes really differ; a code
        // changed and then put back leaves no mark.
        const AuthCodes before = ctx_.db.auth_codes;
        ScreenResult result = ScreenResult::menu;
        for (;;) {
            select_window(ui_);
            draw_page();
            // Zero-filled and one longer than a code, so the copied text always ends in a null,
            // even when the slot holds five characters or more.
            char buffer[CODE_LENGTH + 1] = {};
            const auto code = slot_text(slot(st_.current_slot));
            std::memcpy(buffer, code.data(), std::min<size_t>(code.size(), CODE_LENGTH));
            set_colour(ui_, COLOUR_WORK);
            // Repaints in the work colour the blank before the code, which `draw_cell` has just
            // drawn in the edit colour; the input starts one column further right.
            put_at(ui_, code_column(st_.current_slot), row_of(st_.current_slot), " ");
            const int k = edit_text(ui_, row_of(st_.current_slot), code_column(st_.current_slot) + 1, buffer,
                                    CODE_LENGTH, CLASS_DIAL, ALLOWED);
            select_window(ui_);
            // Tested before `act`, so leaving drops whatever was typed without Enter.
            if (screen_exit_test(ui_, k) == 1) {
                result = leave_with(k);
                break;
            }
            act(k, buffer);
        }
        if (ctx_.db.auth_codes != before) ctx_.changes.mark(MOD_AUTH_CODES);
        return result;
    }

private:
    TextSlot<AUTH_CODE_SLOT>& slot(int s) { return ctx_.db.auth_codes.codes[static_cast<size_t>(s)]; }
    int distance(int s) const { return s - st_.top_slot; }
    // The page fills downwards, then to the right. Slot 25 with top 0 stands in column block 2 (25
    // / 12), so at 1 + 28 = 29, and in row 1 + 25 % 12 = 2.
    int cell_column(int s) const { return 1 + CELL * (distance(s) / ROWS % COLUMNS); }
    int code_column(int s) const { return cell_column(s) + 6; }
    int row_of(int s) const { return 1 + distance(s) % ROWS; }

    void draw_cell(int s, bool current) {
        char number[16], code[16];
        std::snprintf(number, sizeof number, "%3d ", s + 1);
        if (s > LAST_SLOT) std::snprintf(number, sizeof number, "    ");
        // A page can reach past the last code: Right from slot 583 with top 535 gives top 547,
        // whose page runs to slot 606. The range test must come first, because `slot(s)` has no
        // entry there.
        if (s > LAST_SLOT || slot_empty(slot(s)))
            std::snprintf(code, sizeof code, "       ");
        else
            std::snprintf(code, sizeof code, " %-5s ", std::string(slot_text(slot(s))).c_str());
        set_colour(ui_, current ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui_, cell_column(s), row_of(s), number);
        put_at(ui_, code_column(s), row_of(s), code);
    }

    void draw_page() {
        ui_.con.set_cursor_shape(CursorShape::hidden);
        for (int s = st_.top_slot; s < st_.top_slot + PAGE; ++s) draw_cell(s, s == st_.current_slot);
        ui_.con.set_cursor_shape(CursorShape::normal);
    }

    void warn(const std::string& message) {
        show_warning(ui_, message, 3, 2000, 1, 1);
        select_window(ui_);
    }

    // Enter: a code of five characters that no other slot holds, or nothing.
    bool store(const char* typed) {
        // Empty text passes both checks and clears the slot, so any number of slots may be empty.
        const size_t n = std::strlen(typed);
        if (n > 0 && n < CODE_LENGTH) {
            warn(text::AUTH_TOO_SMALL);
            return false;
        }
        for (int s = 0; n > 0 && s < AUTH_CODE_COUNT; ++s)
            if (s != st_.current_slot && slot_text(slot(s)) == typed) {
                char which[32];
                std::snprintf(which, sizeof which, text::AUTH_SAME_FORMAT, s + 1, text::AUTH_TH_CODE);
                warn(std::string(text::AUTH_SAME_CODE) + which);
                return false;
            }
        set_slot_text(slot(st_.current_slot), typed);
        return true;
    }

    void act(int k, const char* typed) {
        int& cur = st_.current_slot;
        int& top = st_.top_slot;
        switch (k) {
            case key::LEFT:
                // Slot 20 with top 10 goes to 8, above the page, so top becomes 0. In the first
                // twelve slots the cursor stays and the page returns to the start.
                if (cur >= ROWS) {
                    cur -= ROWS;
                    if (cur < top) top = std::max(top - ROWS, 0);
                } else {
                    top = 0;
                }
                break;
            case key::RIGHT:
                if (cur < RIGHT_LIMIT) {
                    cur += ROWS;
                    if (cur >= top + PAGE) top += ROWS;
                } else {
                    cur = LAST_SLOT;
                    top = LAST_TOP;
                }
                break;
            case key::UP:
                if (cur > 0) {
                    // Scrolls by one only when the cursor stands on the page's first slot, which
                    // keeps it in view.
                    if (cur == top) --top;
                    --cur;
                }
                break;
            case key::ENTER:
                // A refused code leaves the cursor on its slot, where the next pass shows the
                // stored code again. An accepted one goes on to the next slot like Down, except at
                // the last, where it stays.
                if (!store(typed)) break;
                [[fallthrough]];
            case key::DOWN:
                if (cur < LAST_SLOT) {
                    ++cur;
                    if (cur >= top + PAGE) ++top;
                }
                break;
            case key::F1:
                ui_.show_help(HELP_TOPIC);
                // Brings back the frame after the help; the codes follow on the next pass.
                draw_layout(ui_);
                break;
            // Clears the stored code at once, without Enter, and stays on the slot.
            case key::F2: set_slot_text(slot(cur), ""); break;
            default: break;
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    AuthCodesState& st_;
};

}  // namespace

ScreenResult authorization_codes_screen(EditorContext& ctx) { return AuthRun(ctx, ctx.state.system.auth_codes).run(); }

}  // namespace velda
