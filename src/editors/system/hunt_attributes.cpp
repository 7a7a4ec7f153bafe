// HUNT GROUP attributes: the type's rows in a scrolling list, edited on a
// working copy that F10 stores and ESC drops. Either way a copy that differs
// from the entry marks the hunt groups: the installer did edit them.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "editors/numbering/numbering_lookups.h"
#include "editors/system/hunt_groups.h"
#include "texts/hunt_texts.h"
#include "ui/box_chars.h"
#include "ui/char_class.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/list_move.h"
#include "ui/screen.h"
#include "ui/station_entry.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::F5,
                           key::PGUP, key::PGDN, key::F1,   key::F2,    key::F10, 0};
constexpr int LINES = 11;
// The value starts with a bracket at 43, so editing begins one column further on.
constexpr int LABEL_COLUMN = 4, VALUE_COLUMN = 43, EDIT_COLUMN = 44;
constexpr int HELP_TOPIC = 76;
constexpr int DEST_STA = 1, DEST_GRP = 2;

using Attributes = std::array<int16_t, HUNT_ATTRIBUTE_COUNT>;

class AttributeRun {
public:
    // Group counts from 1, hence the index group - 1; the caller must have checked it. The rows
    // come from the type argument, not from the type stored in the group. stored_ is declared
    // before work_, so it is ready when work_ copies it.
    AttributeRun(EditorContext& ctx, int group, int type)
        : ctx_(ctx), ui_(ctx.ui), group_(group), type_(type), rows_(hunt_attribute_rows(type)),
          stored_(ctx.db.hunt_groups.groups[static_cast<size_t>(group - 1)].attributes), work_(stored_) {}

    ScreenResult run() {
        // A type without attributes leaves before anything is drawn; the loop below relies on at
        // least one row.
        if (rows_.empty()) return ScreenResult::escape;
        const StationIndex& ix = current_station_index(ctx_);
        draw_frame();
        for (;;) {
            select_window();
            draw_row(row_, line_, true);
            int16_t value = work_[static_cast<size_t>(row_)];
            const int k = edit_row(ix, value);
            select_window();
            if (k == key::ENTER) {
                // After a refusal the cursor stays, and the next round takes the value from work_
                // again, so the refused input is gone.
                if (!store(ix, value)) continue;
                move(k);
                continue;
            }
            if (k == key::ESC || k == key::F10) {
                if (k == key::F10) ctx_.db.hunt_groups.groups[static_cast<size_t>(group_ - 1)].attributes = work_;
                // Compares with the copy made at the start. The database would not do, as after
                // F10 it already equals work_.
                if (work_ != stored_) ctx_.changes.mark(MOD_HUNT_GROUPS);
                return k == key::F10 ? ScreenResult::menu : ScreenResult::escape;
            }
            if (is_move_key(k) == 1) {
                move(k);
            } else if (k == key::F1) {
                ui_.show_help(HELP_TOPIC);
            } else if (k == key::F2) {
                // Skips the checks in store, so a default in the row table must itself be valid.
                // For a destination the default of -1 empties it.
                set_row(row(row_).default_value);
            } else if (k == key::F5) {
                open_members();
            } else {
                beep_error(ui_);  // PgUp/PgDn: this screen answers only ESC and F10
            }
        }
    }

private:
    const HuntAttributeRow& row(int r) const { return rows_[static_cast<size_t>(r)]; }
    // The type of a destination is the value of the row above it. Row 0 has none above and gets 0,
    // which is neither station nor group.
    int16_t dest_type(int r) const { return r > 0 ? work_[static_cast<size_t>(r - 1)] : 0; }
    int count() const { return static_cast<int>(rows_.size()); }

    void select_window() { ui_.con.window(11, 11, 60, 21); }

    void draw_frame() {
        show_bottom_text(ui_, text::HUNT_ATTR_KEYS);
        clear_form_area(ui_);
        draw_hunt_header(ctx_, group_, type_);
        set_colour(ui_, COLOUR_WORK);
        draw_box_plain(ui_, 10, 8, 61, 22, false);
        draw_vline(ui_, 50, 9, 21, box::LIGHT_V);
        put_at(ui_, 14, 9, text::HUNT_ATTRIBUTES);
        select_window();
        draw_page();
    }

    void draw_page() {
        const int first = row_ - line_ + 1;
        for (int l = 1; l <= LINES && first + l - 1 < count(); ++l) draw_row(first + l - 1, l, false);
    }

    // The same number means a port or a group, depending on the type above, so it cannot be shown
    // without that type. An empty destination or one with neither type gives an empty text.
    std::string dest_text(int r) const {
        const int16_t v = work_[static_cast<size_t>(r)];
        const int16_t t = dest_type(r);
        if (v < 0 || (t != DEST_STA && t != DEST_GRP)) return "";
        if (t == DEST_GRP) return std::string(group_code_text(ctx_.db.numbering, v));
        return number_text_of_port(ctx_.state.stations, v);
    }

    // Reads from work_, so it shows entries that F10 has not stored yet. Row and line must belong
    // together, as nothing here checks it.
    void draw_row(int r, int line, bool current) {
        const HuntAttributeRow& d = row(r);
        const int16_t v = work_[static_cast<size_t>(r)];
        const int offset = current ? 1 : 0;
        set_colour(ui_, COLOUR_WORK);
        ui_.con.gotoxy(1, line);
        put_blanks(ui_, 50);
        ui_.con.gotoxy(LABEL_COLUMN, line);
        ui_.con.put_text(d.label);
        set_colour(ui_, COLOUR_WORK + offset);
        ui_.con.gotoxy(VALUE_COLUMN, line);
        switch (d.kind) {
            case FIELD_CHOICE: {
                // A value outside the row's range becomes -1 and is not used to pick one of the
                // choices.
                const int index = v >= d.minimum && v <= d.maximum ? v : -1;
                show_choice(ui_, line, EDIT_COLUMN, index, d.width, d.choices, offset, 1);
                break;
            }
            case FIELD_DIGIT: show_digit(ui_, v, 1); break;
            case HUNT_DESTINATION: {
                std::string s = dest_text(r);
                s.resize(4, ' ');
                ui_.con.put_text("[" + s + "]");
                break;
            }
            default: show_long_value(ui_, v, d.width, 1); break;
        }
    }

    // Picks the editor by row kind, and for a destination by the type above it. The result goes
    // into value and not into work_; store decides about it after Enter.
    int edit_row(const StationIndex& ix, int16_t& value) {
        const HuntAttributeRow& d = row(row_);
        if (d.kind != HUNT_DESTINATION)
            return edit_field(ui_, line_, EDIT_COLUMN, value, d.kind, d.minimum, d.maximum, d.width, d.choices,
                              ALLOWED);
        if (dest_type(row_) == DEST_GRP) {
            char code[CODE_MAX_CHARS + 1] = {};
            const std::string shown = dest_text(row_);
            // Copies at most one byte less than the buffer holds, so the final zero stays as
            // terminator.
            std::memcpy(code, shown.data(), std::min(shown.size(), sizeof code - 1));
            const int k = edit_text(ui_, line_, EDIT_COLUMN, code, CODE_MAX_CHARS, CLASS_DIAL, ALLOWED);
            if (k == key::ENTER) {
                const int g = group_of_code_text(ctx_.db.numbering, code);
                // A code that names no group becomes -2, which store refuses with the invalid
                // group message.
                value = static_cast<int16_t>(g > 0 ? g : -2);
            }
            return k;
        }
        // Under no type nothing may be stored: store() refuses every Enter.
        const StationEntry field{.row = line_, .column = EDIT_COLUMN,
                                 .refusal = dest_type(row_) == DEST_STA ? StationRefusal::edit_again
                                                                        : StationRefusal::unchecked,
                                 .message = StationMessage::invalid_input};
        return edit_station(ui_, ix, field, value, ALLOWED);
    }

    // Enter: false (after the message) when the value may not be stored.
    bool store(const StationIndex&, int16_t value) {
        const HuntAttributeRow& d = row(row_);
        if (d.kind == HUNT_DESTINATION) {
            const int16_t t = dest_type(row_);
            if (t == DEST_GRP && value < 1) {
                show_error(ui_, text::HUNT_INVALID_GROUP, 3, 3000, 1);
                return false;
            }
            if (t != DEST_GRP && t != DEST_STA) {
                error_invalid_input(ui_);
                return false;
            }
            set_row(value);
            return true;
        }
        // As an unsigned number, -1 becomes 65535 and fails the maximum test, for example against
        // 999.
        const auto u = static_cast<uint16_t>(value);
        if (u < static_cast<uint16_t>(d.minimum) || u > static_cast<uint16_t>(d.maximum)) {
            error_invalid_input(ui_);
            return false;
        }
        set_row(value);
        return true;
    }

    // A destination read by a type it was not stored under means nothing: a new
    // type, by Enter or F2, empties the destination below it.
    void set_row(int16_t value) {
        auto& slot = work_[static_cast<size_t>(row_)];
        // Compared before the slot is overwritten. Entering the same type again therefore keeps
        // the destination below.
        const bool changed = slot != value;
        slot = value;
        if (changed && row_ + 1 < count() && row(row_ + 1).kind == HUNT_DESTINATION) {
            work_[static_cast<size_t>(row_ + 1)] = -1;
            // When the changed row is on the last line, the destination is below the window and is
            // drawn later, once it scrolls in.
            if (line_ < LINES) draw_row(row_ + 1, line_ + 1, false);
        }
    }

    // The old row loses its highlight first, while row_ and line_ still point to it. The scroll
    // then changes both, and run highlights the new row in its next round.
    void move(int k) {
        draw_row(row_, line_, false);
        (void)scroll_list_move(ui_, k, row_, line_, count(), LINES);
        // Worked out after the scroll, so it is the row now on the top line.
        const int first = row_ - line_ + 1;
        // A scroll brings in one blank line; draw whatever it uncovered.
        draw_row(first, 1, false);
        if (first + LINES - 1 < count()) draw_row(first + LINES - 1, LINES, false);
    }

    // The member screen draws over this one, so the work area and bottom line are saved and put
    // back instead of drawing the form again. Entries in work_ are not affected and still wait for
    // F10 or ESC.
    void open_members() {
        WorkAreaBuffer saved;
        BottomLineBuffer bottom;
        save_work_area(ui_, saved);
        save_bottom_line(ui_, bottom);
        (void)hunt_member_screen(ctx_, type_, group_);
        restore_work_area(ui_, saved);
        restore_bottom_line(ui_, bottom);
    }

    EditorContext& ctx_;
    UiContext& ui_;
    int group_, type_;
    std::span<const HuntAttributeRow> rows_;
    // Never changes after construction, so it shows at the end whether anything was edited.
    const Attributes stored_;
    Attributes work_;
    // row_ is the index into rows_, from 0; line_ is its place in the window, from 1 to LINES.
    // Both must change together, since the top row is derived from their difference.
    int row_ = 0;
    int line_ = 1;
};

}  // namespace

ScreenResult hunt_attribute_screen(EditorContext& ctx, int group, int type) {
    // Must come before AttributeRun is built, because its constructor already indexes the groups
    // with group - 1.
    if (group < 1 || group > HUNT_GROUP_COUNT) return ScreenResult::unavailable;
    return AttributeRun(ctx, group, type).run();
}

}  // namespace velda
