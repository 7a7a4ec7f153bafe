// EXTERNAL CTRL.CONTACT: six relays, each LBC (with the station whose bell
// it drives), DOOR, EXT1 or EXT2, within their limits. An LBC station gets
// station attribute 19 (Alarm/Door Bell) and loses it with its contact;
// such a station is marked changed, so a MODIFIED STATIONS upload carries it.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/system/system_screens.h"
#include "texts/system_screens_texts.h"
#include "texts/system_texts.h"
#include "ui/box_chars.h"
#include "ui/field_display.h"
#include "ui/field_edit.h"
#include "ui/screen.h"
#include "ui/station_entry.h"
#include "ui/table_box.h"

namespace velda {

namespace {

constexpr int ALLOWED[] = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                           key::PGDN, key::F1,   key::F2,   key::F10,   0};
constexpr int LBC = 0;
// Indexed by contact type, so the order must match the type values 0 to 3. Four contacts may be
// LBC and four DOOR, but just one each EXT1 and EXT2.
constexpr int TYPE_LIMIT[] = {4, 4, 1, 1};  // LBC, DOOR, EXT1, EXT2
constexpr int TYPE_COLUMN = 7, STATION_COLUMN = 17, TYPE_WIDTH = 4;
constexpr int LAST_CONTACT = EXT_CONTACT_COUNT - 1;
constexpr int HELP_TOPIC = 103;

// Covers the inside of the box from draw_layout, below its headings. Contact c stands on line c +
// 1 of this window.
void select_window(UiContext& ui) { ui.con.window(12, 12, 35, 17); }

void draw_layout(UiContext& ui) {
    draw_editor_frame(ui, text::DEFAULT_KEYS, text::SYSTEM_PARAMETERS_TITLE, text::RELAY_SUBTITLE);
    set_colour(ui, COLOUR_WORK);
    static constexpr int SINGLES[] = {26}, DOUBLES[] = {16};
    static constexpr TableHeading HEADINGS[] = {
        {12, 0, text::RELAY_HEAD_EXT},      {12, 1, text::RELAY_HEAD_NO},
        {17, 0, text::RELAY_HEAD_EXT_TYPE}, {17, 1, text::RELAY_HEAD_TYPE},
        {27, 0, text::RELAY_HEAD_STA},      {27, 1, text::RELAY_HEAD_STA_NO},
    };
    draw_table_box(ui, {.left = 11, .top = 8, .right = 36, .bottom = 18, .separators = SINGLES,
                        .double_separators = DOUBLES, .heading_rows = 2, .headings = HEADINGS});
}

class ContactsRun {
public:
    ContactsRun(EditorContext& ctx, ExtContactsState& st)
        : ctx_(ctx), ui_(ctx.ui), st_(st), ix_(current_station_index(ctx)) {}

    // Each round draws the current contact, edits one of its two columns in a local value, and
    // then either leaves or passes key and value to act. The state lives in the context, not in
    // this object, so a resumed call finds the same contact and column.
    ScreenResult run() {
        if (!st_.drawn || ctx_.resume_flag == 0) {
            st_ = ExtContactsState{};
            draw_layout(ui_);
        }
        st_.drawn = true;
        // Reference for the comparison on leaving: a contact changed and then changed back does
        // not mark the contacts.
        const ExtContacts before = ctx_.db.ext_contacts;
        select_window(ui_);
        for (int c = 0; c < EXT_CONTACT_COUNT; ++c) draw_contact(c);
        for (;;) {
            select_window(ui_);
            draw_contact(st_.contact);
            ExtContact& c = contact(st_.contact);
            // A copy, so the contact changes only when store accepts the value after Enter.
            int16_t value = st_.column == 0 ? c.contact_type : c.contact_port;
            const int k = st_.column == 0
                              ? edit_field(ui_, st_.contact + 1, TYPE_COLUMN, value, FIELD_CHOICE, 0, 3, TYPE_WIDTH,
                                           text::RELAY_TYPES, ALLOWED)
                              : edit_station(ui_, ix_, station_field(), value, ALLOWED);
            select_window(ui_);
            if (screen_exit_test(ui_, k) == 1) {
                // Besides refusing the exit, this call switches on the bells of the LBC stations,
                // so it must come before leave_with.
                if (!lbc_stations_complete()) continue;
                if (ctx_.db.ext_contacts != before) ctx_.changes.mark(MOD_EXT_CONTACTS);
                return leave_with(k);
            }
            act(k, value);
        }
    }

private:
    ExtContact& contact(int c) { return ctx_.db.ext_contacts.contacts[static_cast<size_t>(c)]; }

    // An LBC contact drives the bell of a station: an empty field is refused too.
    StationEntry station_field() const {
        return {.row = st_.contact + 1, .column = STATION_COLUMN, .empty = StationEmpty::refused};
    }

    // Takes the highlight from st_, so the same call draws a contact as current or as plain,
    // depending on where the cursor is by then.
    void draw_contact(int c) {
        const ExtContact& x = contact(c);
        char line[16];
        std::snprintf(line, sizeof line, " %02d ", c + 1);
        set_colour(ui_, COLOUR_WORK);
        put_at(ui_, 1, c + 1, line);
        const bool type_current = c == st_.contact && st_.column == 0;
        // A stored type outside 0 to 3 becomes -1, so it is not used to pick a text from
        // RELAY_TYPES.
        const int type = x.contact_type >= 0 && x.contact_type <= 3 ? x.contact_type : -1;
        show_choice(ui_, c + 1, TYPE_COLUMN, type, TYPE_WIDTH, text::RELAY_TYPES, type_current ? 1 : 0,
                    type_current ? 1 : 0);
        // A contact of another type shows blanks here, whatever its port holds.
        std::string number = x.contact_type == LBC ? number_text_of_port(ix_, x.contact_port) : "";
        number.resize(4, ' ');
        set_colour(ui_, c == st_.contact && st_.column == 1 ? COLOUR_EDIT : COLOUR_WORK);
        put_at(ui_, STATION_COLUMN, c + 1, number);
    }

    // Attribute 19 of a port; the station is marked changed when the value moves.
    void set_bell(int port, int16_t on) {
        // Callers pass the port of a contact without looking at it first. An empty one is negative
        // and must not reach the array index.
        if (port < 0 || port >= STATION_PORTS) return;
        int16_t& attr = ctx_.db.stations.station_attributes1[static_cast<size_t>(port)][SA_ALARM_DOOR_BELL];
        // An attribute that already has the value marks nothing, so opening and leaving the screen
        // does not flag stations whose bell was already set.
        if (attr == on) return;
        attr = on;
        ctx_.changes.station_attrs_changed[static_cast<size_t>(port)] = 1;
        ctx_.changes.mark(MOD_STATION_ATTR1);
    }

    // Bells are switched on here and nowhere else; store and F2 only switch them off. Contacts are
    // handled in order, so when the third lacks its station, the bells of the first two are
    // already set. Running it again is harmless, as set_bell ignores a value that is already
    // there.
    bool lbc_stations_complete() {
        for (int c = 0; c < EXT_CONTACT_COUNT; ++c) {
            const ExtContact& x = contact(c);
            if (x.contact_type != LBC) continue;
            if (x.contact_port < 0) {
                show_error(ui_, text::RELAY_NEED_STATION, 3, 2000, 1);
                select_window(ui_);
                return false;
            }
            set_bell(x.contact_port, 1);
        }
        return true;
    }

    // Counts the current contact as well, which is why store deals with an unchanged type before
    // it asks for the count.
    int count_of(int type) {
        int n = 0;
        for (const auto& x : ctx_.db.ext_contacts.contacts) n += x.contact_type == type;
        return n;
    }

    // Enter: false when the value may not be stored (the message shown).
    bool store(int16_t value) {
        ExtContact& c = contact(st_.contact);
        if (st_.column == 1) {
            // A station may serve one LBC contact. Otherwise releasing it from one contact would
            // switch off the bell the other still needs. The current contact is left out, so
            // entering its own station again is accepted.
            for (int o = 0; o < EXT_CONTACT_COUNT; ++o)
                if (o != st_.contact && contact(o).contact_type == LBC && contact(o).contact_port == value) {
                    error_duplicate_device(ui_);
                    select_window(ui_);
                    return false;
                }
            // The former station loses its bell at once, while the new one gets it when the screen
            // is left. This must come before the port is overwritten.
            if (c.contact_port != value) set_bell(c.contact_port, 0);
            c.contact_port = value;
            return true;
        }
        // Without this early return, Enter on the one EXT1 contact would be refused, since the
        // count of 1 already reaches its limit of 1.
        if (value == c.contact_type) return true;
        // The range tests come first because value is then used as an index into TYPE_LIMIT. With
        // four LBC contacts present, a fifth is refused as 4 >= 4.
        if (value < 0 || value > 3 || count_of(value) >= TYPE_LIMIT[value]) {
            error_out_of_max_count(ui_);
            return false;
        }
        // A contact that stops being LBC gives up its station: first the bell, while the port is
        // still known, then the port itself.
        if (c.contact_type == LBC) {
            set_bell(c.contact_port, 0);
            c.contact_port = NONE_VALUE;
        }
        c.contact_type = value;
        return true;
    }

    // Looks at the type as stored now, so after Enter has set LBC the cursor goes to the station
    // column, and after another type to the next contact.
    void move_right() {
        if (st_.column == 0 && contact(st_.contact).contact_type == LBC)
            st_.column = 1;
        else if (st_.contact < LAST_CONTACT)
            st_.contact++, st_.column = 0;
    }

    void act(int k, int16_t value) {
        // Kept because the switch may move the cursor; the contact left behind has to be redrawn
        // to lose its highlight.
        const int was = st_.contact;
        switch (k) {
            case key::ENTER:
                // A refused value leaves the cursor where it is, and the next round offers the
                // stored value again.
                if (!store(value)) return;
                draw_contact(was);
                move_right();
                break;
            case key::RIGHT: move_right(); break;
            case key::LEFT:
                // The reverse of move_right: from a type field it goes to the last field of the
                // contact above, which is the station if that one is LBC.
                if (st_.column == 1) st_.column = 0;
                else if (st_.contact > 0) st_.contact--, st_.column = contact(st_.contact).contact_type == LBC ? 1 : 0;
                break;
            case key::UP:
                // UP and DOWN keep the column; the test after the switch moves it back to the type
                // if the new contact has no station.
                if (st_.contact > 0) st_.contact--;
                break;
            case key::DOWN:
                if (st_.contact < LAST_CONTACT) st_.contact++;
                break;
            case key::F1:
                ui_.show_help(HELP_TOPIC);
                select_window(ui_);
                break;
            case key::F2: {
                ExtContact& c = contact(st_.contact);
                // The bell must go off before the contact is reset, as the port is lost with it.
                if (c.contact_type == LBC) set_bell(c.contact_port, 0);
                c = ExtContact{};
                st_.column = 0;
                break;
            }
            default: beep_error(ui_); break;
        }
        // The station column exists only on an LBC contact.
        if (st_.column == 1 && contact(st_.contact).contact_type != LBC) st_.column = 0;
        draw_contact(was);
    }

    EditorContext& ctx_;
    UiContext& ui_;
    ExtContactsState& st_;
    const StationIndex& ix_;
};

}  // namespace

ScreenResult external_contacts_screen(EditorContext& ctx) {
    return ContactsRun(ctx, ctx.state.system.ext_contacts).run();
}

}  // namespace velda
