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
    ContactRig rig;
    for (int c = 1; c <= 4; ++c) rig.contact(c) = ExtContact{0, static_cast<int16_t>(c)};
    rig.contact(6) = ExtContact{2, -1};
    // Contact 5: a fifth LBC, then EXT1 (held by 6): both refused.
    EXPECT_EQ(rig.run(external_contacts_screen, repeat(DOWN, 4) + " " + ENTER + "   " + ENTER + F10), 24);
    EXPECT_EQ(rig.contact(5).contact_type, -1);
    int refusals = 0;
    for (const auto& b : rig.bottom_during_pauses) refusals += b.find(" Out of max_cnt... ") != std::string::npos;
    EXPECT_GE(refusals, 2);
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
