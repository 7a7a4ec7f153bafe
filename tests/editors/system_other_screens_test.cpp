#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"
#include "database/customer_file.h"
#include "editors/system/system_screens.h"
#include "system_screens_rig.h"

namespace velda::test {
namespace {

using namespace key_text;

// The database as it comes back through its record stream.
CustomerDatabase through_records(SystemRig& rig) {
    RecordContext out(rig.db, rig.config);
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, out);
    const long n = w.bytes_written();
    w.end_stream();
    sink.bytes.resize(static_cast<size_t>(n));
    sink.bytes.push_back(STREAM_END);
    CustomerDatabase back = rig.db;
    back.smdr = Smdr{};
    back.attendant = AttendantDid{};
    back.slot_assignment = SlotAssignment{};
    back.modem_assignment = ModemAssignment{};
    SystemConfig cfg = rig.config;
    RecordContext in(back, cfg);
    MemoryBlockSource from(sink.bytes);
    (void)read_records(from, in);
    return back;
}

class SystemOtherScreens : public ::testing::TestWithParam<int> {};

TEST_P(SystemOtherScreens, EveryValueTheScreensAcceptComesBackThroughTheRecords) {
    SystemRig rig;
    rig.config.ksu_version_level = GetParam();
    const bool full = GetParam() >= 1;
    EXPECT_EQ(rig.run(smdr_screen, "127" + ENTER + "126" + ENTER + repeat(DOWN, 6) + "999999" + ENTER + "ab1" + ENTER + "*#" + ENTER +
                                       F10),
              24);
    EXPECT_EQ(rig.db.smdr.options[0], 126) << "127 would travel as not assigned";
    EXPECT_EQ(std::string(slot_text(rig.db.smdr.text)), "AB1");
    EXPECT_TRUE(rig.marked(MOD_SMDR));
    // Attendant 1 to station 105, attendant 2 emptied; DID digit 10 (level 1 on) to 9.
    std::string keys = "105" + ENTER + BACKSPACE + ENTER + repeat(DOWN, 9) + "9" + ENTER;
    if (full) keys += repeat(DOWN, 6) + "991231" + ENTER + "2359" + ENTER + repeat(DOWN, 9) + "9" + ENTER;
    EXPECT_EQ(rig.run(attendant_screen, keys + F10), 24);
    EXPECT_EQ(rig.db.attendant.attendants[0], 5);
    EXPECT_EQ(rig.db.attendant.attendants[1], -1);
    EXPECT_TRUE(rig.marked(MOD_ATTENDANT));
    // Slot 1: 15 and 3; slot 2's type emptied.
    EXPECT_EQ(rig.run(slot_assignment_screen, "15" + ENTER + "3" + ENTER + "7" + ENTER + UP + BACKSPACE + ENTER +
                                                  "16" + ENTER + F10),
              24);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    EXPECT_EQ(rig.db.slot_assignment.card_counts[15], 1);
    EXPECT_TRUE(rig.marked(MOD_SLOT_ASSIGN));
    EXPECT_EQ(rig.run(modem_assignment_screen, DOWN + "126" + ENTER + ENTER + "110" + ENTER + F10), 24);
    EXPECT_EQ(rig.db.modem_assignment.port, 10);

    const CustomerDatabase back = through_records(rig);
    EXPECT_TRUE(back.smdr == rig.db.smdr);
    EXPECT_TRUE(back.attendant.attendants == rig.db.attendant.attendants);
    EXPECT_TRUE(back.attendant.digit_options == rig.db.attendant.digit_options);
    EXPECT_TRUE(back.attendant.did_texts == rig.db.attendant.did_texts);
    if (full) {
        EXPECT_TRUE(back.attendant.did_digits == rig.db.attendant.did_digits);
        EXPECT_EQ(std::string(slot_text(back.attendant.date_text)), "991231");
    }
    EXPECT_TRUE(back.slot_assignment == rig.db.slot_assignment);
    EXPECT_TRUE(back.modem_assignment == rig.db.modem_assignment);
}

INSTANTIATE_TEST_SUITE_P(Levels, SystemOtherScreens, ::testing::Values(0, 1, 3));

TEST(SystemOtherScreens, TheSlotTableHasNoDefaultAndAModemModeChangeRechecksThePort) {
    SystemRig rig;
    EXPECT_EQ(rig.run(slot_assignment_screen, F2 + F10), 24);
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_FALSE(rig.changes.modified(MOD_SLOT_ASSIGN));
    // Station mode, port 191 (station 291); to port-number mode: 191 is no port 1..128.
    SystemRig modem;
    EXPECT_EQ(modem.run(modem_assignment_screen, " " + ENTER + F10), 24);
    EXPECT_EQ(modem.db.modem_assignment.options[0], 0);
    EXPECT_EQ(modem.db.modem_assignment.port, NONE_BYTE);
    EXPECT_TRUE(modem.saw(" Modem port does not fit its kind: cleared "));
    // Now the port row takes a number 1..127.
    EXPECT_EQ(modem.run(modem_assignment_screen, repeat(DOWN, 3) + "128" + ENTER + "127" + ENTER + F10), 24);
    EXPECT_EQ(modem.db.modem_assignment.port, 127);
    EXPECT_TRUE(through_records(modem).modem_assignment == modem.db.modem_assignment);
}

}  // namespace
}  // namespace velda::test
