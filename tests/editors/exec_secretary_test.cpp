#include "editors/system/system_screens.h"
#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

TEST(ExecSecretary, AnIncompletePairBlocksF10UntilItIsCompleted) {
    SystemRig rig;
    // Pair 3: executive 102 only; F10 refused; then secretary 103 and F10.
    EXPECT_EQ(rig.run(executive_secretary_screen,
                      DOWN + DOWN + "102" + ENTER + F10 + "103" + ENTER + F10),
              24);
    EXPECT_TRUE(rig.saw(" Not completed pair #3"));
    EXPECT_EQ(rig.db.exec_secretary.pairs[2].executive, 2);
    EXPECT_EQ(rig.db.exec_secretary.pairs[2].secretary, 3);
    EXPECT_TRUE(rig.marked(MOD_EXEC_SECRETARY));
}

TEST(ExecSecretary, TheSameStationTwiceAndTheSamePairTwiceAreRefusedOnLeaving) {
    SystemRig rig;
    EXPECT_EQ(rig.run(executive_secretary_screen, "105" + ENTER + "105" + ENTER + F10 + LEFT + F2 + LEFT + F2 + F10), 24);
    EXPECT_TRUE(rig.saw(" Executive and Secretary have same station no. in pair #1"));
    SystemRig same;
    same.db.exec_secretary.pairs[0] = {1, 2};
    same.db.exec_secretary.pairs[7] = {1, 2};
    EXPECT_EQ(same.run(executive_secretary_screen, F10 + F2 + RIGHT + F2 + F10), 24);
    EXPECT_TRUE(same.saw(" Same pair..."));
    EXPECT_EQ(same.db.exec_secretary.pairs[0].executive, -1);
}

TEST(ExecSecretary, MovesWrapAndTabGoesTwelvePairsAway) {
    SystemRig rig;
    // Up from pair 1 is pair 24; Tab from pair 5 is pair 17's executive.
    EXPECT_EQ(rig.run(executive_secretary_screen,
                      repeat(DOWN, 4) + TAB + "120" + ENTER + "121" + ENTER + LEFT + LEFT + UP + repeat(DOWN, 9) + "110" +
                          ENTER + "111" + ENTER + F10),
              24);
    // From pair 17's executive: Up to 16, nine Downs wrap past 24 to pair 1.
    EXPECT_EQ(rig.db.exec_secretary.pairs[0].executive, 10);
    EXPECT_EQ(rig.db.exec_secretary.pairs[0].secretary, 11);
    EXPECT_EQ(rig.db.exec_secretary.pairs[16].executive, 20);
    EXPECT_EQ(rig.db.exec_secretary.pairs[16].secretary, 21);
    // An unknown number is out of range; PgDn outside a walk beeps.
    SystemRig bad;
    EXPECT_EQ(bad.run(executive_secretary_screen, "999" + ENTER + PGDN + F10), 24);
    EXPECT_TRUE(bad.saw(" Out of Range... "));
    EXPECT_FALSE(bad.changes.modified(MOD_EXEC_SECRETARY));
}

// Stations "100" (port 0) and "0100" (port 50) share a number: Enter on the
// number a field shows keeps its station, whichever of the two the index finds.
TEST(ExecSecretary, ASharedNumberConfirmedKeepsItsStation) {
    const struct {
        int16_t port;
        std::string keys;
    } cases[] = {{0, ENTER}, {50, ENTER}, {0, "100" + ENTER}, {50, "100" + ENTER}};
    for (const auto& c : cases) {
        SystemRig rig;
        set_slot_text(rig.db.numbering.station_numbers[50], "0100");
        rig.db.exec_secretary.pairs[0] = {c.port, 1};
        EXPECT_EQ(rig.run(executive_secretary_screen, c.keys + F10), 24);
        EXPECT_EQ(rig.db.exec_secretary.pairs[0].executive, c.port) << c.keys.size();
        EXPECT_FALSE(rig.changes.modified(MOD_EXEC_SECRETARY)) << c.keys.size();
    }
}

}  // namespace
}  // namespace velda::test
