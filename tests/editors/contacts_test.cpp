#include "editors/system/system_screens.h"
#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

struct ContactRig : SystemRig {
    ExtContact& contact(int c) { return db.ext_contacts.contacts[static_cast<size_t>(c - 1)]; }
    int16_t bell(int port) { return db.stations.station_attributes1[static_cast<size_t>(port)][SA_ALARM_DOOR_BELL]; }
};

TEST(ExtContacts, AnLbcContactNeedsItsStationAndGivesItTheBell) {
    ContactRig rig;
    // Space on an empty type gives LBC; Enter moves to its station; F10 refused while empty.
    EXPECT_EQ(rig.run(external_contacts_screen, " " + ENTER + F10 + "105" + ENTER + F10), 24);
    EXPECT_TRUE(rig.saw(" You must input LBC station !!"));
    EXPECT_EQ(rig.contact(1).contact_type, 0);
    EXPECT_EQ(rig.contact(1).contact_port, 5);
    EXPECT_EQ(rig.bell(5), 1);
    EXPECT_TRUE(rig.marked(MOD_EXT_CONTACTS));
    EXPECT_EQ(rig.changes.station_attrs_changed[5], 1) << "the station travels with MODIFIED STATIONS";
}

TEST(ExtContacts, LimitsOfTypesAndDuplicateStations) {
    // Four LBC contacts and an EXT1 held by contact 6; contact 5 tries one type
    // at a time (n Spaces from empty give type n - 1), so a refusal names its type.
    struct Case {
        const char* type;
        int spaces;
        int16_t type_after;
    };
    const Case cases[] = {
        {"fifth LBC", 1, -1},
        {"fifth contact as DOOR", 2, 1},
        {"second EXT1", 3, -1},
        {"first EXT2", 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ContactRig rig;
        for (int k = 1; k <= 4; ++k) rig.contact(k) = ExtContact{0, static_cast<int16_t>(k)};
        rig.contact(6) = ExtContact{2, -1};
        EXPECT_EQ(rig.run(external_contacts_screen, repeat(DOWN, 4) + repeat(" ", c.spaces) + ENTER + F10), 24);
        EXPECT_EQ(rig.contact(5).contact_type, c.type_after);
        EXPECT_EQ(rig.saw(" Out of max_cnt... "), c.type_after < 0);
    }
    // Contact 2's station to the station of contact 1: a duplicate device.
    ContactRig dup;
    dup.contact(1) = ExtContact{0, 1};
    dup.contact(2) = ExtContact{0, 2};
    EXPECT_EQ(dup.run(external_contacts_screen, DOWN + RIGHT + "101" + ENTER + F10), 24);
    EXPECT_TRUE(dup.saw(" Duplicate Device No... "));
    EXPECT_EQ(dup.contact(2).contact_port, 2);
}

TEST(ExtContacts, LbcToDoorClearsTheBellAndF2FreesExt2) {
    ContactRig rig;
    rig.contact(1) = ExtContact{0, 7};
    rig.db.stations.station_attributes1[7][SA_ALARM_DOOR_BELL] = 1;
    rig.contact(2) = ExtContact{3, -1};
    EXPECT_EQ(rig.run(external_contacts_screen, " " + ENTER + F2 + DOWN + "    " + ENTER + F10), 24);
    EXPECT_EQ(rig.contact(1).contact_type, 1);
    EXPECT_EQ(rig.contact(1).contact_port, -1);
    EXPECT_EQ(rig.bell(7), 0);
    EXPECT_EQ(rig.changes.station_attrs_changed[7], 1);
    EXPECT_EQ(rig.contact(2).contact_type, -1);
    EXPECT_EQ(rig.contact(3).contact_type, 3) << "EXT2 is free again";
}

}  // namespace
}  // namespace velda::test
