/*
 * Runs the ring assignment screen on scripted keys and checks the stored CO ring records, the
 * change marks and the texts shown. A test seeds records through the rig, passes one key string to
 * run, then compares the exit code: 14 where ESC ends it, 24 where F10 leaves the ring list. Ring
 * codes are packed one nibble per port.
 */
#include "editors/co/ring_assignment.h"

#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

// CO numbers count from 1 and the table from 0, so ring(1) is element 0 and a CO of 0 must not be
// passed. Ports count from 0: port 5 is station 105.
struct RingRig : SystemRig {
    CoRingRecord& ring(int co) { return db.co_lines.ring_table[static_cast<size_t>(co - 1)]; }
    int day(int co, int port) { return ring_nibble(ring(co).day_ring, port); }
    int night(int co, int port) { return ring_nibble(ring(co).night_ring, port); }
};

TEST(RingAssignment, ACoRangeIsExactlyFourDigits) {
    RingRig rig;
    // "112": CO 11 to CO 2, refused; back at the main prompt, ESC ends.
    EXPECT_EQ(rig.run(ring_assignment_screen, "1" + std::string("112") + ENTER + ESC), 14);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    RingRig five;
    // No Enter is sent: the fifth digit after the menu choice is enough to bring the refusal.
    EXPECT_EQ(five.run(ring_assignment_screen, "101125" + ESC), 14);
    EXPECT_TRUE(five.saw(" Out of Range... "));
    EXPECT_FALSE(five.changes.modified(MOD_RING_ASSIGN));
}

TEST(RingAssignment, DayOnlyDigitsRewriteTheRangesNightCodesWithTheFirstLinesNightCode) {
    RingRig rig;
    set_ring_nibble(rig.ring(1).night_ring, 5, 4);  // CO 1, station 105 rings at night with 4
    // CO 2's own 9 must be lost: the 4 seeded at CO 1, port 5 is expected at ports 5 to 7 of all
    // twelve lines.
    set_ring_nibble(rig.ring(2).night_ring, 6, 9);
    // CO 1-12, stations 105-107, day digit 3, Enter; then ESC twice.
    EXPECT_EQ(rig.run(ring_assignment_screen, "1" + std::string("0112") + ENTER + "1" + "105" + ENTER + "107" + ENTER +
                                                  "13" + ENTER + ESC + ESC),
              14);
    for (int co = 1; co <= 12; ++co)
        for (int port = 5; port <= 7; ++port) {
            EXPECT_EQ(rig.day(co, port), 3) << co << " " << port;
            EXPECT_EQ(rig.night(co, port), 4) << co << " " << port;
        }
    EXPECT_EQ(rig.day(13, 5), RING_NONE);
    EXPECT_EQ(rig.day(1, 1), 0) << "stations outside the range keep their codes";
    // The marks count from 0: 11 is CO 12, the last in the range, and 12 is CO 13.
    EXPECT_EQ(rig.changes.co_line_changed[11], 1);
    EXPECT_EQ(rig.changes.co_line_changed[12], 0);
    EXPECT_TRUE(rig.marked(MOD_RING_ASSIGN));
}

TEST(RingAssignment, StationsForAHuntAssignedPeriodClearItsListFirst) {
    RingRig rig;
    rig.ring(3).day_hunt = 2;
    // Every port gets code 1, so a list that was not cleared would still show 1 at ports 0 and 11.
    rig.ring(3).day_ring.fill(0x11);
    EXPECT_EQ(rig.run(ring_assignment_screen, "1" + std::string("0303") + ENTER + "1" + "110" + ENTER + "110" + ENTER +
                                                  "17" + ENTER + ESC + ESC),
              14);
    EXPECT_EQ(rig.ring(3).day_hunt, 0);
    EXPECT_EQ(rig.day(3, 10), 7);
    EXPECT_EQ(rig.day(3, 0), RING_NONE);
    EXPECT_EQ(rig.day(3, 11), RING_NONE);
}

TEST(RingAssignment, AHuntGroupByCodeOrThroughAMemberStation) {
    RingRig rig;
    // Code 620 is group 1, so 622 is group 3. After an assignment the range prompt is back, which
    // is why 0505 follows without the menu digit.
    rig.group(2).hunt_type = 1;
    rig.group(2).members[0].port = 8;
    // By code 622 (group 3), 24 hours; then through station 108 (group 2), night only.
    EXPECT_EQ(rig.run(ring_assignment_screen, "1" + std::string("0102") + ENTER + "2" + "622" + ENTER + "3" + ENTER +
                                                  "0505" + ENTER + "2" + "108" + ENTER + "2" + ENTER + "0606" + ENTER +
                                                  "2" + "109" + ENTER + ESC + ESC),
              14);
    EXPECT_EQ(rig.ring(1).day_hunt, 3);
    EXPECT_EQ(rig.ring(2).night_hunt, 3);
    EXPECT_EQ(rig.ring(1).day_ring[0], 255);
    EXPECT_EQ(rig.ring(5).night_hunt, 2);
    // A whole byte is compared, not a nibble: it equals the port of group 2's first member.
    EXPECT_EQ(rig.ring(5).night_ring[0], 8);
    EXPECT_EQ(rig.ring(5).day_hunt, 0);
    EXPECT_TRUE(rig.saw("Not member of any hunt group..."));
}

TEST(RingAssignment, TheRingListShowsNonePortsAndTheHuntLine) {
    RingRig rig;
    rig.db.numbering.station_numbers[100][0] = 0;  // port 100 has no number
    rig.ring(4).day_ring[0] = 0xFF;
    rig.ring(4).day_hunt = 1;
    EXPECT_EQ(rig.run(ring_assignment_screen, "2" + std::string("04") + ENTER + PGDN + F10), 24);
    EXPECT_TRUE(rig.screen_has("CO 04 - RING STATION LIST"));
    EXPECT_TRUE(rig.screen_has("NONE-U0:U0"));
    EXPECT_TRUE(rig.screen_has(" 620: Day only"));
    // Station numbers run as port plus 100, so 292 would be port 192.
    EXPECT_FALSE(rig.screen_has(" 292-")) << "no port past 191";
    RingRig bad;
    EXPECT_EQ(bad.run(ring_assignment_screen, "2" + std::string("97") + ENTER + ESC + ESC), 14);
    EXPECT_TRUE(bad.saw(" Invalid Input... "));
}

// Each period qualifies for the hunt line by its own list: port 0 without a
// code and a hunt group 1..30.
TEST(RingAssignment, TheHuntLineNamesThePeriodsThatRingTheGroup) {
    struct Case {
        int day_code, day_hunt, night_code, night_hunt;
        const char* line;  // nullptr: no hunt line
    };
    const Case cases[] = {
        {RING_NONE, 1, 2, 0, " 620: Day only"},
        {3, 0, RING_NONE, 2, " 621: Night only"},  // the day list rings station 100
        {RING_NONE, 1, RING_NONE, 1, " 620: 24 Hour"},
        {RING_NONE, 0, RING_NONE, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no line");
        RingRig rig;
        set_ring_nibble(rig.ring(4).day_ring, 0, c.day_code);
        set_ring_nibble(rig.ring(4).night_ring, 0, c.night_code);
        rig.ring(4).day_hunt = static_cast<uint8_t>(c.day_hunt);
        rig.ring(4).night_hunt = static_cast<uint8_t>(c.night_hunt);
        EXPECT_EQ(rig.run(ring_assignment_screen, "2" + std::string("04") + ENTER + PGDN + F10), 24);
        // Looking for all three texts also catches a second, wrong line. The null test comes
        // first, so no string is built from a null pointer.
        for (const char* text : {" 620: Day only", " 621: Night only", " 620: 24 Hour"})
            EXPECT_EQ(rig.screen_has(text), c.line && std::string(c.line) == text) << text;
    }
}

}  // namespace
}  // namespace velda::test
