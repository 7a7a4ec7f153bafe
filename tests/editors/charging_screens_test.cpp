/*
 * Runs the charging tables screen, a tab bar with six editors behind it, from typed key strings
 * and checks the tables, messages and change marks left behind. Each run starts on the tab bar
 * unless resume is set; open_tab moves to a tab and enters its editor, and the keys after it act
 * there until F10 or a walk key leaves the screen. The tables start from their defaults, so
 * expected values are either typed in the test or taken from default_charging_tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/init_database.h"
#include "editors/tables/charging_editors.h"
#include "editors/tables/charging_tables.h"
#include "support/screen_rig.h"
#include "texts/charging_texts.h"
#include "texts/shell_texts.h"
#include "ui/keys.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::trimmed;

// A screen rig set to nation 8, the one these tests run the screen under, with default charging
// tables loaded. A test that needs another nation changes the code after construction.
struct ChargingRig : test::ScreenRig {
    ChargingRig() {
        config.nation_code = 8;
        db.charging = default_charging_tables();
    }
    ChargingTables& t() { return db.charging; }
    // Month counts from 1 and slot from 0; an empty slot reads -1.
    int16_t day(int month, int slot) const {
        return db.charging.holidays[static_cast<size_t>(month - 1)][static_cast<size_t>(slot)];
    }
    // Returns the first index that holds the code, or -1. Searching for CHARGE_CODE_END gives the
    // number of codes in use, because the end mark stands right after the last one.
    int isd_index(int code) const {
        for (size_t i = 0; i < db.charging.isd_codes.size(); ++i)
            if (db.charging.isd_codes[i].code == code) return static_cast<int>(i);
        return -1;
    }
};

// Keys from the tab bar into tab n (0 HOLIDAY .. 5 DISCOUNT).
std::string open_tab(int n) { return repeat(RIGHT, n) + ENTER; }

TEST(ChargingScreen, DoesNothingOutsideKorea) {
    for (int nation : {0, 1, 17, 19}) {
        ChargingRig rig;
        rig.config.nation_code = nation;
        rig.keys.type(F10);
        // The screen is called directly here, so its ScreenResult can be compared and the unread
        // F10 is still in the key queue to be counted.
        EditorContext ctx = rig.context();
        EXPECT_EQ(charging_tables_screen(ctx), ScreenResult::unavailable) << nation;
        EXPECT_EQ(rig.keys.pending(), F10.size()) << "reads no key";
        EXPECT_EQ(trimmed(rig.row(4)), "") << "draws nothing";
    }
}

TEST(ChargingScreen, TabBarMovesWrapsAndLeaves) {
    ChargingRig rig;
    EXPECT_EQ(rig.run(charging_tables_screen, LEFT + F1 + PGDN + F10), key::F10);
    EXPECT_EQ(rig.row(4, 4, 12), text::CHARGING_TABS[0]);
    EXPECT_EQ(rig.row(4, 64, 72), text::CHARGING_TABS[5]);
    // attr takes the column first and then the row, while row takes the row first.
    EXPECT_EQ(rig.attr(64, 4), rig.attr(65, 4)) << "whole tab highlighted";
    EXPECT_NE(rig.attr(64, 4), rig.attr(4, 4)) << "Left from HOLIDAY wraps to DISCOUNT";
    EXPECT_EQ(rig.help_topics, std::vector<int>{194});
    EXPECT_EQ(rig.beeps(), 1) << "PgDn outside a walk";
    EXPECT_FALSE(rig.changes.modified(MOD_CHARGING));

    ChargingRig walk;
    walk.ui.all_walk_active = 1;
    EXPECT_EQ(walk.run(charging_tables_screen, open_tab(2) + PGDN), key::PGDN) << "from inside an editor";
}

TEST(ChargingScreen, EveryEditorKeepsTheWorkAreaColour) {
    // The form area is cleared in the work colour, not in the key line's that
    // was set just before; a corner no editor writes to shows it.
    for (int tab = 0; tab < 6; ++tab) {
        ChargingRig rig;
        rig.run(charging_tables_screen, open_tab(tab) + F10);
        EXPECT_EQ(rig.attr(77, 21), 0x30) << "tab " << tab;
        EXPECT_EQ(rig.attr(3, 6), 0x30) << "tab " << tab;
    }
}

// Enter opens the editor on January and Down goes to February. A refused day leaves the cursor in
// its slot, so "29" replaces "30"; a taken one moves on to the second slot, which is why April is
// changed in slot 1 while its first day, 5, stays.
TEST(HolidayEditor, DaysCheckedAgainstTheMonth) {
    ChargingRig rig;
    rig.run(charging_tables_screen,
            ENTER + DOWN + "30" + ENTER + "29" + ENTER + DOWN + DOWN + "31" + ENTER + "30" + ENTER + TAB + F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));
    EXPECT_EQ(rig.day(2, 0), 29) << "February 29 taken, 30 refused";
    EXPECT_EQ(rig.day(4, 0), 5);
    EXPECT_EQ(rig.day(4, 1), 30) << "April 31 refused, 30 taken";
    EXPECT_EQ(rig.day(4, 2), -1);
    EXPECT_TRUE(rig.changes.modified(MOD_CHARGING));
    EXPECT_EQ(rig.changes.database_saved, 0);
}

TEST(HolidayEditor, AMonthIsTidiedWhenTheCursorLeavesIt) {
    ChargingRig rig;
    // January holds 1, 2: a second 1 in slot 3 and a 9 in slot 6.
    // Enter from slot 6 goes on to February, leaving January.
    rig.run(charging_tables_screen, ENTER + RIGHT + RIGHT + "1" + ENTER + RIGHT + RIGHT + "9" + ENTER + F10);
    // Before tidying the month reads 1, 2, 1, -1, -1, 9. The repeated 1 is dropped and the 9 moves
    // up behind the 2.
    EXPECT_EQ(rig.t().holidays[0], (std::array<int16_t, 6>{1, 2, 9, -1, -1, -1}));

    ChargingRig stay;
    stay.run(charging_tables_screen, ENTER + RIGHT + RIGHT + "2" + ENTER + F10);
    EXPECT_EQ(stay.t().holidays[0], (std::array<int16_t, 6>{1, 2, -1, -1, -1, -1})) << "tidied on leaving too";

    // Tidying keeps the order of first appearance and does not sort: 7 stays ahead of 3.
    std::array<int16_t, 6> days{-1, 7, 3, 7, -1, 3};
    tidy_holiday_month(days);
    EXPECT_EQ(days, (std::array<int16_t, 6>{7, 3, -1, -1, -1, -1}));
}

// Accepting an own area code rewrites the class of every domestic code as seen from that area,
// while the codes themselves stay in place. The refused 31 leaves the field open, so 51 can be
// typed right after it.
TEST(DomFeeEditor, AreaCodeReloadsTheClasses) {
    ChargingRig rig;
    const ChargingTables before = rig.t();
    rig.run(charging_tables_screen, open_tab(1) + "31" + ENTER + "51" + ENTER + TAB + F10);
    EXPECT_TRUE(rig.saw(text::INVALID_INPUT)) << "031 is not an own area";
    EXPECT_EQ(rig.t().my_area_code, 51);
    int changed = 0;
    for (size_t i = 0; i < DOM_CODE_COUNT; ++i) {
        const ChargeCode& c = rig.t().dom_codes[i];
        EXPECT_EQ(c.code, before.dom_codes[i].code);
        EXPECT_EQ(c.klass, default_dom_class(51, c.code)) << c.code;
        changed += c.klass != before.dom_codes[i].klass;
    }
    EXPECT_GT(changed, 50) << "seen from Busan most classes differ";
    EXPECT_EQ(rig.t().dom_codes, default_charging_tables(51).dom_codes);
    EXPECT_EQ(rig.row(7, 21, 23), "051");

    // F2 on a class then gives the new area's class: Seoul (code 2, first) is far from Busan.
    rig.t().dom_codes[0].klass = 0;
    rig.run(charging_tables_screen, open_tab(3) + F2 + F10);
    EXPECT_EQ(rig.t().dom_codes[0].klass, default_dom_class(51, 2));
    EXPECT_EQ(rig.t().dom_codes[0].klass, 4);
}

// The four Backspaces empty the unit time field before Enter, so the empty case is tried as well
// as 0. The charge field after the next Tab is emptied in the same way, but there the 0 that
// follows is stored.
TEST(DomFeeEditor, FeesRefuseEmptyAndZero) {
    ChargingRig rig;
    // Tab to the unit times: 0 and empty refused, then 900 stored moving right.
    rig.run(charging_tables_screen, open_tab(1) + TAB + "0" + ENTER + BACKSPACE + BACKSPACE + BACKSPACE + BACKSPACE +
                                        ENTER + "900" + ENTER + TAB + BACKSPACE + BACKSPACE + ENTER + "0" + ENTER +
                                        TAB + F10);
    EXPECT_TRUE(rig.saw(text::INVALID_INPUT));
    EXPECT_EQ(rig.t().dom_unit_time[0][0], 900);
    EXPECT_EQ(rig.t().dom_charge[0], 0) << "a charge of 0 is a value; only empty is refused";
}

// After the unit time the keys go along the first area's fees: 5 into cell 0, 7 into cell 1, then
// Left back to cell 1, where F2 replaces the 7 with the default. Of the next two Lefts one reaches
// cell 0 and the other stays there, so 8 overwrites the 5.
TEST(IsdFeeEditor, UnitTimeRangeAndF2) {
    ChargingRig rig;
    rig.run(charging_tables_screen, open_tab(2) + "0" + ENTER + "120" + ENTER + repeat(BACKSPACE, 4) + ENTER + "5" +
                                        ENTER + "7" + ENTER + LEFT + F2 + LEFT + LEFT + "8" + ENTER + TAB + TAB + F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE)) << "unit time 0";
    EXPECT_TRUE(rig.saw(text::INVALID_INPUT)) << "an empty fee";
    EXPECT_EQ(rig.t().isd_unit_time, 120);
    EXPECT_EQ(rig.t().isd_fee[0][1], default_charging_tables().isd_fee[0][1]) << "F2";
    EXPECT_EQ(rig.t().isd_fee[0][0], 8) << "Left stops at the area's first cell";
}

// Ins asks for a code and then its class, and puts the entry where the ascending order wants it.
// The entries behind it move up one place, so the end mark goes from count to count + 1.
TEST(CodeEditors, InsertSortedAndDeleteClosesTheGap) {
    ChargingRig rig;
    const auto before = rig.t().isd_codes;
    const int count = rig.isd_index(CHARGE_CODE_END);
    rig.run(charging_tables_screen, open_tab(4) + INS + "850" + ENTER + "11" + ENTER + F10);
    const int at = rig.isd_index(850);
    // ASSERT, because the next check reads the entry at index at - 1.
    ASSERT_GT(at, 0);
    EXPECT_LT(rig.t().isd_codes[static_cast<size_t>(at - 1)].code, 850);
    EXPECT_GT(rig.t().isd_codes[static_cast<size_t>(at + 1)].code, 850);
    EXPECT_EQ(rig.t().isd_codes[static_cast<size_t>(at)].klass, 11);
    EXPECT_EQ(rig.isd_index(CHARGE_CODE_END), count + 1);
    EXPECT_TRUE(rig.changes.modified(MOD_CHARGING));

    // The cursor followed the new entry: Del there closes the gap again.
    rig.resume = 1;
    // With resume set the tab bar comes back on the same tab, so Enter alone opens the editor at
    // the entry just added.
    rig.run(charging_tables_screen, ENTER + DEL + F10);
    EXPECT_EQ(rig.t().isd_codes, before);

    ChargingRig other;
    // A refused code or class is asked for again, so 850 follows 81 and 12 follows 9. The last Ins
    // is broken off with Esc after its code was begun, and that entry must not stay in the table.
    other.run(charging_tables_screen, open_tab(4) + INS + "81" + ENTER + "850" + ENTER + "9" + ENTER + "12" + ENTER +
                                          INS + "8" + ESC + F10);
    EXPECT_EQ(other.beeps(), 2) << "81 is in the list; the error for class 9";
    EXPECT_TRUE(other.saw(text::OUT_OF_RANGE)) << "class 9";
    EXPECT_EQ(other.t().isd_codes[static_cast<size_t>(other.isd_index(850))].klass, 12);
    EXPECT_EQ(other.isd_index(8), -1) << "left incomplete: taken away";
    EXPECT_EQ(other.isd_index(CHARGE_CODE_END), count + 1);
}

// The default domestic table is already full, so Ins gives a message and adds nothing. The digits
// after it therefore go to the class of the first entry: 5 is refused and 2 is stored.
TEST(CodeEditors, FullTableClassRangeAndKeys) {
    ChargingRig rig;
    const auto before = rig.t().dom_codes;
    rig.run(charging_tables_screen, open_tab(3) + INS + "5" + ENTER + "2" + ENTER + F1 + TAB + F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_CODE_ENTRY)) << "150 domestic codes";
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE)) << "domestic classes 0-4";
    EXPECT_EQ(rig.t().dom_codes[0].klass, 2) << "Enter on the first entry set its class";
    EXPECT_EQ(rig.help_topics, std::vector<int>{205});
    EXPECT_EQ(rig.row(9, 5, 7), "02 ");
    EXPECT_EQ(rig.row(7, 4, 13), " CODE CLAS");

    // End goes to the last code; the view scrolls by columns to show it.
    ChargingRig end;
    end.run(charging_tables_screen, open_tab(3) + END + DEL + HOME + "3" + ENTER + F10);
    EXPECT_EQ(end.t().dom_codes[149].code, CHARGE_CODE_END);
    // Entry 148 is unchanged, so Del took the last code and not the one before it.
    EXPECT_EQ(end.t().dom_codes[148].code, before[148].code);
    EXPECT_EQ(end.t().dom_codes[0].klass, 3);
}

// A refused hour or rate stays in its field, so the next number typed replaces it: 22 after 25, 40
// after 101. Enter then moves to the second rate, where F2 sets 30.
TEST(DiscountEditor, HoursAndRates) {
    ChargingRig rig;
    // Monday-Friday range 1: 25 refused, 22 taken; Tab to Saturday, Sunday, the rates.
    rig.run(charging_tables_screen, open_tab(5) + "25" + ENTER + "22" + ENTER + TAB + TAB + TAB + "101" + ENTER + "40" +
                                        ENTER + F2 + TAB + F10);
    EXPECT_TRUE(rig.saw(text::OUT_OF_RANGE));
    // Hours are kept as text slots, not numbers, so the comparison is with "22".
    EXPECT_EQ(std::string(slot_text(rig.t().discount_times[0][0].start)), "22");
    EXPECT_EQ(rig.t().discount_rates[0], 40);
    EXPECT_EQ(rig.t().discount_rates[1], 30);
    EXPECT_EQ(rig.row(8, 12, 18), "22 - 24");
}

// The mark depends on whether the tables differ on leaving, not on whether something was typed.
// The unit time goes to 900 and back to 1800, so nothing is marked and database_saved stays 1; a
// real change sets it to 0.
TEST(ChargingScreen, UndoneChangesMarkNothing) {
    ChargingRig rig;
    rig.run(charging_tables_screen, open_tab(1) + TAB + "900" + ENTER + LEFT + "1800" + ENTER + TAB + TAB + F10);
    EXPECT_FALSE(rig.changes.modified(MOD_CHARGING));
    EXPECT_EQ(rig.changes.database_saved, 1);
}

}  // namespace
}  // namespace velda
