// HUNT GROUP members: the plain list (station per member) and the UCD list
// (priority and station per member), each over the group's 64 members.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/system/hunt_groups.h"
#include "texts/hunt_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui/station_entry.h"

namespace velda {

namespace {

// Edits the members of one hunt group in one of two layouts that share the same code. Each pass of
// run draws the range and the visible members, edits the current field and gives the closing key
// to act, which stores, clears or moves. edit_current leaves what was typed in pending_priority_
// or typed_port_, and enter copies it into the group. The members are a reference into the
// database, so a stored value is there at once and ESC does not take it back; the copy made at the
// start serves to detect a change.
constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};
constexpr int LAST_MEMBER = HUNT_MEMBER_COUNT - 1;
constexpr int HELP_TOPIC = 76;

// How a member list is laid out: `columns` blocks of `lines` members.
struct MemberLayout {
    int left, top, right, bottom;  // the window
    // block is the distance between the first columns of two neighbouring blocks. An empty place
    // is blanked over block - 1 columns, which spares the separator line.
    int columns, lines, block;
    bool ucd;
};

// 6 * 11 = 66 places hold all 64 members at once, so this list does not scroll; the last two
// places stay blank.
constexpr MemberLayout PLAIN{.left = 5, .top = 10, .right = 75, .bottom = 20, .columns = 6, .lines = 11,
                             .block = 12, .ucd = false};
// 3 * 10 = 30 places show less than half of the 64 members, so draw_page has to scroll.
constexpr MemberLayout UCD{.left = 14, .top = 10, .right = 63, .bottom = 21, .columns = 3, .lines = 10,
                           .block = 17, .ucd = true};

class MemberRun {
public:
    MemberRun(EditorContext& ctx, int type, int group, const MemberLayout& layout)
        : ctx_(ctx), ui_(ctx.ui), type_(type), group_(group), lay_(layout),
          members_(ctx.db.hunt_groups.groups[static_cast<size_t>(group - 1)].members), before_(members_),
          ix_(current_station_index(ctx)) {}

    ScreenResult run() {
        draw_frame();
        ScreenResult result = ScreenResult::menu;
        for (;;) {
            draw_range();
            // draw_range selects the full screen, so the window has to be selected again before
            // members are drawn in its coordinates.
            select_window();
            // Must come before the edit: it sets top_, from which the line and column of the
            // edited field are worked out.
            draw_page();
            const int k = edit_current();
            select_window();
            if (k == key::ESC) {
                result = ScreenResult::escape;
                break;
            }
            if (screen_exit_test(ui_, k) == 1) {
                result = leave_with(k);
                break;
            }
            act(k);
        }
        if (members_ != before_) ctx_.changes.mark(MOD_HUNT_GROUPS);
        return result;
    }

private:
    HuntMember& member(int m) { return members_[static_cast<size_t>(m)]; }
    int visible() const { return lay_.columns * lay_.lines; }
    // Valid for members from top_ on. With UCD, top_ = 10 and m = 25, the block is (25 - 10) / 10
    // = 1 and the column 1 + 17 = 18; line_of gives 15 % 10 + 1 = 6.
    int column_of(int m) const { return 1 + lay_.block * ((m - top_) / lay_.lines); }
    int line_of(int m) const { return (m - top_) % lay_.lines + 1; }
    int station_column(int m) const { return column_of(m) + (lay_.ucd ? 9 : 4); }
    int priority_column(int m) const { return column_of(m) + 4; }

    void select_window() { ui_.con.window(lay_.left, lay_.top, lay_.right, lay_.bottom); }

    void draw_frame() {
        show_bottom_text(ui_, text::HUNT_MEMBER_KEYS);
        clear_form_area(ui_);
        draw_hunt_header(ctx_, group_, type_);
        set_colour(ui_, COLOUR_WORK);
        const int head = lay_.top - 2;
        draw_box_plain(ui_, lay_.left - 1, head - 1, lay_.right + 1, lay_.bottom + 1, true);
        draw_hline(ui_, lay_.left, head + 1, lay_.right, box::LIGHT_H);
        for (int b = 0; b < lay_.columns; ++b) {
            const int x = lay_.left + lay_.block * b;
            if (b > 0) draw_vline(ui_, x - 1, head, lay_.bottom, box::LIGHT_V);
            if (lay_.ucd) {
                put_at(ui_, x, head, text::HUNT_HEAD_NO);
                put_at(ui_, x + 3, head, text::HUNT_HEAD_PRI);
                put_at(ui_, x + 8, head, text::HUNT_HEAD_MEMBER);
            } else {
                put_at(ui_, x, head, text::HUNT_HEAD_MEMBER_NO);
                put_at(ui_, x + 4, head, text::HUNT_HEAD_MEM);
            }
        }
    }

    // "Range [first-last]" at (60, 6): the priority's limits or the station numbers'.
    void draw_range() {
        full_screen_window(ui_);
        int low = 0, high = 9;
        // Only the UCD priority field has the limits 0..9. Without numbered stations, max keeps
        // the last position at 0 instead of -1.
        if (!lay_.ucd || field_ == 1) {
            low = number_at_position(ix_, 0);
            high = number_at_position(ix_, std::max(count_numbered_stations(ix_) - 1, 0));
        }
        char line[40];
        std::snprintf(line, sizeof line, text::HUNT_RANGE_FORMAT, text::HUNT_RANGE_WORD, low, high);
        set_colour(ui_, COLOUR_WORK);
        ui_.con.gotoxy(60, 6);
        // The new range may be shorter than the old one, so the old text is wiped first.
        put_blanks(ui_, 18);
        put_at(ui_, 60, 6, line);
    }

    void draw_member(int m) {
        char line[24];
        set_colour(ui_, COLOUR_WORK);
        std::snprintf(line, sizeof line, lay_.ucd ? "%2d " : "%3d ", m + 1);
        ui_.con.gotoxy(column_of(m), line_of(m));
        ui_.con.put_text(line);
        // A port without a number looks like an empty member: five blanks are written, which also
        // wipe a number shown there before.
        const int number = number_of_port(ix_, member(m).port);
        if (lay_.ucd) {
            ui_.con.gotoxy(priority_column(m) - 1, line_of(m));
            show_digit(ui_, member(m).priority >= 0 ? member(m).priority : 255, 0);
        }
        ui_.con.gotoxy(station_column(m), line_of(m));
        if (number >= 0)
            std::snprintf(line, sizeof line, " %4d", number);
        else
            std::snprintf(line, sizeof line, "     ");
        ui_.con.put_text(line);
    }

    void draw_page() {
        // top_ moves by whole blocks. Going up, the current member's block becomes the first one
        // shown; going down, the last. With UCD, index 30 at top_ = 0 gives (3 + 1) * 10 - 30 =
        // 10, which shows 10..39, and index 63 gives 40.
        if (current_ < top_) top_ = current_ / lay_.lines * lay_.lines;
        if (current_ >= top_ + visible()) top_ = (current_ / lay_.lines + 1) * lay_.lines - visible();
        for (int m = top_; m < top_ + visible(); ++m) {
            if (m < HUNT_MEMBER_COUNT) {
                draw_member(m);
                continue;
            }
            set_colour(ui_, COLOUR_WORK);  // places past the last member stay empty
            ui_.con.gotoxy(column_of(m), line_of(m));
            put_blanks(ui_, lay_.block - 1);
        }
    }

    int edit_current() {
        HuntMember& mem = member(current_);
        if (lay_.ucd && field_ == 0) {
            // The edit works on a copy, so a digit not confirmed with Enter is lost. A priority
            // below 0 is offered as 0.
            int16_t p = mem.priority >= 0 ? mem.priority : 0;
            const int k = edit_digit(ui_, line_of(current_), priority_column(current_), p, 0, 9, ALLOWED);
            if (k == key::ENTER) pending_priority_ = p;
            return k;
        }
        // A refused number leaves the member current: the list redraws and edits it again.
        const StationEntry field{.row = line_of(current_), .column = station_column(current_), .width = 5,
                                 .refusal = StationRefusal::give_back, .digits_only = true};
        // Starts from the stored port, so a value left over from another member cannot reach
        // enter.
        typed_port_ = mem.port;
        return edit_station(ui_, ix_, field, typed_port_, ALLOWED);
    }

    void go(int m) { current_ = std::clamp(m, 0, LAST_MEMBER); }

    void enter() {
        HuntMember& mem = member(current_);
        if (lay_.ucd && field_ == 0) {
            mem.priority = pending_priority_;
            // A priority does not finish the member: its station is asked for next.
            field_ = 1;
            return;
        }
        // -2 stands for a refused number: nothing is stored and the same field is edited again.
        // Other negative values skip the dual-member test and are stored.
        if (typed_port_ == -2) return;
        if (typed_port_ >= 0 && is_dual_member(ctx_.db, ix_, number_of_port(ix_, typed_port_), current_, group_) == 1) {
            show_error(ui_, text::HUNT_DUAL_MEMBER, 3, 2000, 1);
            return;
        }
        mem.port = typed_port_;
        field_ = 0;
        // On the last member go holds the position, so Enter there stays on member 64.
        go(current_ + 1);
    }

    void act(int k) {
        switch (k) {
            case key::ENTER: enter(); break;
            case key::UP: go(current_ - 1); break;
            case key::DOWN: go(current_ + 1); break;
            case key::LEFT:
                // UCD has two fields per member: LEFT steps from the station to the priority, then
                // to the station of the member one block to the left, and RIGHT mirrors this. From
                // index 3, 3 - 10 = -7 is clamped to 0.
                if (lay_.ucd && field_ == 1) field_ = 0;
                else if (lay_.ucd) { field_ = 1; go(current_ - lay_.lines); }
                else go(current_ - lay_.lines);
                break;
            case key::RIGHT:
                if (lay_.ucd && field_ == 0) field_ = 1;
                else if (lay_.ucd) { field_ = 0; go(current_ + lay_.lines); }
                else go(current_ + lay_.lines);
                break;
            case key::F1: ui_.show_help(HELP_TOPIC); break;
            case key::F2:
                // Clears the current field only; an emptied priority becomes 0, not NONE_VALUE.
                if (lay_.ucd && field_ == 0) member(current_).priority = 0;
                else member(current_).port = NONE_VALUE;
                break;
            default: break;
        }
    }

    EditorContext& ctx_;
    UiContext& ui_;
    int type_, group_;
    const MemberLayout& lay_;
    // Fields are initialised in the order of their declaration, so before_ must stay below
    // members_, which it copies.
    std::array<HuntMember, HUNT_MEMBER_COUNT>& members_;
    const std::array<HuntMember, HUNT_MEMBER_COUNT> before_;
    const StationIndex& ix_;
    // field_ is 0 for the priority and 1 for the station. The plain list leaves it at 0 although
    // it edits stations, so its value counts only together with lay_.ucd.
    int current_ = 0, top_ = 0, field_ = 0;
    int16_t pending_priority_ = 0;
    int16_t typed_port_ = NONE_VALUE;
};

}  // namespace

ScreenResult hunt_member_screen(EditorContext& ctx, int type, int group) {
    // Must come before MemberRun is built, whose constructor uses group - 1 as an index without a
    // test.
    if (group < 1 || group > HUNT_GROUP_COUNT) return ScreenResult::unavailable;
    return MemberRun(ctx, type, group, is_ucd_type(type) ? UCD : PLAIN).run();
}

}  // namespace velda
