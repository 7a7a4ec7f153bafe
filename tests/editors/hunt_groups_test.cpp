#include "editors/system/hunt_groups.h"

#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

struct HuntRig : SystemRig {
    // Group g as the grid leaves it after Space to `type` and Enter.
    void assign(int g, int type) {
        group(g).hunt_type = static_cast<int16_t>(type);
        for (auto& m : group(g).members) m = HuntMember{NONE_VALUE, 0};
        load_hunt_defaults(group(g));
    }
};

TEST(HuntGroupGrid, AGroupWithoutCodeHidesItselfAndEveryLaterGroup) {
    HuntRig rig;
    rig.db.numbering.station_group_codes[2][0] = SLOT_NO_CODE;
    EXPECT_EQ(rig.run(hunt_group_screen, F10), 24);
    EXPECT_TRUE(rig.screen_has(" 2 621"));
    EXPECT_FALSE(rig.screen_has(" 3 "));
    EXPECT_FALSE(rig.screen_has("623"));
    // A full grid: group 10 on the first block's last line, group 30 on the third's.
    HuntRig full;
    EXPECT_EQ(full.run(hunt_group_screen, F10), 24);
    EXPECT_EQ(full.con.row_text(19).substr(13, 6), "10 629") << full.con.row_text(19);
    EXPECT_EQ(full.con.row_text(19).substr(47, 6), "30 649") << full.con.row_text(19);
    // End stops on the last shown group.
    HuntRig again;
    again.db.numbering.station_group_codes[2][0] = SLOT_NO_CODE;
    EXPECT_EQ(again.run(hunt_group_screen, END + " " + ENTER + ESC + F10), 24);
    EXPECT_EQ(again.group(2).hunt_type, 1);
    EXPECT_EQ(again.group(3).hunt_type, 0);
}

TEST(HuntGroupGrid, ATypeChangeEmptiesMembersAndLoadsDefaultsButEnterOnTheSameTypeKeepsThem) {
    HuntRig rig;
    rig.assign(1, 2);
    rig.group(1).members[0].port = 5;
    rig.group(1).attributes[0] = 40;
    // Enter on the same type: the attribute screen opens, ESC, nothing changes.
    EXPECT_EQ(rig.run(hunt_group_screen, ENTER + ESC + F10), 24);
    EXPECT_EQ(rig.group(1).members[0].port, 5);
    EXPECT_EQ(rig.group(1).attributes[0], 40);
    EXPECT_FALSE(rig.changes.modified(MOD_HUNT_GROUPS));
    // Space to Terminal -> UCD and Enter: members emptied, UCD defaults.
    EXPECT_EQ(rig.run(hunt_group_screen, " " + ENTER + ESC + F10), 24);
    EXPECT_EQ(rig.group(1).hunt_type, 3);
    EXPECT_EQ(rig.group(1).members[0].port, -1);
    EXPECT_EQ(rig.group(1).attributes[0], 15);
    EXPECT_EQ(rig.group(1).attributes[2], 30);
    EXPECT_EQ(rig.group(1).attributes[16], 0);
    EXPECT_TRUE(rig.marked(MOD_HUNT_GROUPS));
}

TEST(HuntGroupGrid, F2UnassignsAndAPickUpGroupOpensItsMembers) {
    HuntRig rig;
    rig.assign(2, 1);
    EXPECT_EQ(rig.run(hunt_group_screen, DOWN + F2 + F10), 24);
    EXPECT_EQ(rig.group(2).hunt_type, 0);
    EXPECT_EQ(rig.group(2).attributes[0], -1);
    EXPECT_TRUE(rig.marked(MOD_HUNT_GROUPS));
    // Pick up (11 Spaces from none): Enter goes straight to the members; type 100.
    HuntRig pick;
    EXPECT_EQ(pick.run(hunt_group_screen, repeat(" ", 11) + ENTER + "100" + ENTER + F10 + F10), 24);
    EXPECT_EQ(pick.group(1).hunt_type, HUNT_PICKUP);
    EXPECT_EQ(pick.group(1).members[0].port, 0);
    EXPECT_EQ(pick.help_topics.size(), 0u);
}

TEST(HuntMembers, ADualMemberIsRefusedButAPickUpGroupTakesIt) {
    HuntRig rig;
    rig.assign(1, 1);
    rig.group(1).members[0].port = 0;  // station 100 in a Circular group
    rig.assign(2, 2);
    EXPECT_EQ(rig.run(hunt_group_screen, DOWN + ENTER + F5 + "100" + ENTER + F10 + ESC + F10), 24);
    EXPECT_TRUE(rig.saw(" Dual member station..."));
    EXPECT_EQ(rig.group(2).members[0].port, -1);

    const StationIndex& ix = current_station_index(*std::make_unique<EditorContext>(rig.context()));
    EXPECT_EQ(is_dual_member(rig.db, ix, 100, 0, 2), 1);
    EXPECT_EQ(is_dual_member(rig.db, ix, 100, 0, 1), 0) << "the very member being edited";
    EXPECT_EQ(is_dual_member(rig.db, ix, 100, 3, 1), 1) << "another place of the same group";
    EXPECT_EQ(is_dual_member(rig.db, ix, 101, 0, 2), 0);
    EXPECT_EQ(is_dual_member(rig.db, ix, -1, 0, 2), 0);
    rig.assign(3, HUNT_PICKUP);
    EXPECT_EQ(is_dual_member(rig.db, ix, 100, 0, 3), 0);
}

TEST(HuntMembers, UnknownNumbersAreOutOfRangeAndUcdMembersTakeAPriority) {
    HuntRig rig;
    rig.assign(1, 3);
    // UCD: priority 7 Enter, station 101 Enter, then member 2's priority.
    EXPECT_EQ(rig.run(hunt_group_screen, ENTER + F5 + "7" + ENTER + "101" + ENTER + RIGHT + "999" + ENTER + ESC +
                                             ESC + F10),
              24);
    EXPECT_EQ(rig.group(1).members[0].priority, 7);
    EXPECT_EQ(rig.group(1).members[0].port, 1);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    EXPECT_EQ(rig.group(1).members[1].port, -1);
    EXPECT_TRUE(rig.marked(MOD_HUNT_GROUPS));
}

// "100" (port 0) and "0100" (port 50) share a number; a member confirmed or
// retyped keeps its station, as every station field does.
TEST(HuntMembers, ASharedNumberConfirmedKeepsItsStation) {
    for (const int16_t port : {0, 50})
        for (const std::string& keys : {ENTER, "100" + ENTER}) {
            HuntRig rig;
            set_slot_text(rig.db.numbering.station_numbers[50], "0100");
            rig.assign(1, 1);
            rig.group(1).members[0].port = port;
            EXPECT_EQ(rig.run(hunt_group_screen, ENTER + F5 + keys + F10 + ESC + F10), 24);
            EXPECT_EQ(rig.group(1).members[0].port, port) << keys.size();
            EXPECT_FALSE(rig.changes.modified(MOD_HUNT_GROUPS)) << keys.size();
        }
}

TEST(HuntAttributes, AGrpDestinationIsTypedAsTheGroupsAccessCode) {
    HuntRig rig;
    rig.assign(1, 1);
    // Row 4 to "Grp" (two Spaces), then the code of group 3 on row 5; a code of no group first.
    EXPECT_EQ(rig.run(hunt_group_screen,
                      ENTER + repeat(DOWN, 4) + "  " + ENTER + "999" + ENTER + "622" + ENTER + F10 + F10),
              24);
    EXPECT_TRUE(rig.saw(" Invalid hunt group number... "));
    EXPECT_EQ(rig.group(1).attributes[4], 2);
    EXPECT_EQ(rig.group(1).attributes[5], 3);
    EXPECT_TRUE(rig.marked(MOD_HUNT_GROUPS));
}

TEST(HuntAttributes, EscKeepsTheStoredAttributesButMarksAnEditedCopy) {
    HuntRig rig;
    rig.assign(1, 1);
    EXPECT_EQ(rig.run(hunt_group_screen, ENTER + "100" + ENTER + "50" + ENTER + "500" + ENTER + ESC + F10), 24);
    EXPECT_TRUE(rig.saw(" Invalid Input... "));  // 100 is past 99 s
    EXPECT_EQ(rig.group(1).attributes[0], 15);
    EXPECT_EQ(rig.group(1).attributes[1], 999);
    EXPECT_TRUE(rig.marked(MOD_HUNT_GROUPS)) << "the working copy differed when ESC left";
    // The same through F10 stores it; a "Sta" destination takes a station number.
    EXPECT_EQ(rig.run(hunt_group_screen, ENTER + DOWN + "500" + ENTER + DOWN + DOWN + " " + ENTER + "105" + ENTER +
                                             F10 + F10),
              24);
    EXPECT_EQ(rig.group(1).attributes[1], 500);
    EXPECT_EQ(rig.group(1).attributes[4], 1);
    EXPECT_EQ(rig.group(1).attributes[5], 5);
    EXPECT_TRUE(rig.marked(MOD_HUNT_GROUPS));
}

// A destination stored under one type means nothing under another, so a new
// type on the row above empties it, by Enter or by F2 (the type's default,
// none); the same type again keeps it.
TEST(HuntAttributes, ADestinationIsClearedOnlyWhenTheTypeAboveItChanges) {
    struct Case {
        int type;
        int type_row;
        std::string presses;  // Space presses on the type row before the key
        std::string key;      // Enter or F2
        int16_t type_before;
        int16_t type_after;
        int16_t destination_after;
    };
    const Case cases[] = {
        {1, 4, "", ENTER, 1, 1, 5},     // Sta again
        {1, 4, " ", ENTER, 1, 2, -1},   // Sta -> Grp
        {1, 4, "  ", ENTER, 1, 0, -1},  // Sta -> none
        {3, 8, " ", ENTER, 1, 2, -1},   // UCD, the second destination pair
        {1, 4, "", F2, 1, 0, -1},       // F2: Sta -> none
        {1, 4, " ", F2, 2, 0, -1},      // F2 drops the Space too: Grp -> none
        {3, 8, "", F2, 1, 0, -1},       // F2 on UCD's second pair
        {1, 4, "", F2, 0, 0, 5},        // F2 on a type already none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " row " << c.type_row << " presses "
                                        << c.presses.size() << (c.key == F2 ? " F2" : " Enter") << " from "
                                        << c.type_before);
        HuntRig rig;
        rig.assign(1, c.type);
        auto& a = rig.group(1).attributes;
        for (int row = c.type_row - 2; row <= c.type_row; row += 2) {  // the pair above as well, when there is one
            a[static_cast<size_t>(row)] = 1;
            a[static_cast<size_t>(row + 1)] = 5;
        }
        a[static_cast<size_t>(c.type_row)] = c.type_before;
        EXPECT_EQ(rig.run(hunt_group_screen, ENTER + repeat(DOWN, c.type_row) + c.presses + c.key + F10 + F10), 24);
        EXPECT_EQ(a[static_cast<size_t>(c.type_row)], c.type_after);
        EXPECT_EQ(a[static_cast<size_t>(c.type_row + 1)], c.destination_after);
        EXPECT_EQ(a[static_cast<size_t>(c.type_row - 1)], 5) << "the row above the type is not its destination";
    }
}

}  // namespace
}  // namespace velda::test
