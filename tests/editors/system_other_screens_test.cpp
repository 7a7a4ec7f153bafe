/*
 * Runs the SMDR, attendant, slot and modem screens with typed keys and checks what they store. The
 * first suite enters limit values at three KSU levels, then writes the database as records, reads
 * it back and compares the tables. The others cover F2, which must give the same values as
 * init_database under the same configuration, and the modem kind, which decides how the port row
 * reads a number. The screens work directly on the rig's database, so values from one run are
 * still there for the next run on the same rig.
 */
#include <memory>
#include <string>
#include <vector>

#include "database/record_memory.h"
#include "database/record_registry.h"
#include "database/customer_file.h"
#include "database/init_database.h"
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
    // The length is taken before end_stream, so it covers the records alone. What lies beyond it
    // is cut off, and a single STREAM_END closes the stream for the reader.
    const long n = w.bytes_written();
    w.end_stream();
    sink.bytes.resize(static_cast<size_t>(n));
    sink.bytes.push_back(STREAM_END);
    // The copy starts equal to the source, so the four tables under test are cleared first;
    // otherwise a record that was never written would go unnoticed.
    CustomerDatabase back = rig.db;
    back.smdr = Smdr{};
    back.attendant = AttendantDid{};
    back.slot_assignment = SlotAssignment{};
    back.modem_assignment = ModemAssignment{};
    // The reader gets its own configuration, so the rig's stays as the test set it.
    SystemConfig cfg = rig.config;
    RecordContext in(back, cfg);
    MemoryBlockSource from(sink.bytes);
    (void)read_records(from, in);
    return back;
}

// The parameter is the KSU version level.
class SystemOtherScreens : public ::testing::TestWithParam<int> {};

TEST_P(SystemOtherScreens, EveryValueTheScreensAcceptComesBackThroughTheRecords) {
    SystemRig rig;
    rig.config.ksu_version_level = GetParam();
    const bool full = GetParam() >= 1;
    // Every row at a limit: options 126 and 0, the widest texts, "*#" where dial characters go.
    EXPECT_EQ(rig.run(smdr_screen, "127" + ENTER + "126" + ENTER + "0" + ENTER + repeat("126" + ENTER, 5) + "999999" +
                                       ENTER + "ab1" + ENTER + repeat("*#" + ENTER, SMDR_SHORT_TEXTS) + F10),
              24);
    // The refused 127 leaves the cursor on the first row, so the 126 typed next is a second try
    // there and not the second option.
    EXPECT_EQ(rig.db.smdr.options[0], 126) << "127 would travel as not assigned";
    EXPECT_EQ(rig.db.smdr.options[1], 0);
    EXPECT_EQ(rig.db.smdr.options[6], 126);
    EXPECT_EQ(rig.db.smdr.numeric_setting, 999999);
    // Lower case letters are stored as capitals.
    EXPECT_EQ(std::string(slot_text(rig.db.smdr.text)), "AB1");
    EXPECT_EQ(std::string(slot_text(rig.db.smdr.short_texts[4])), "*#");
    EXPECT_TRUE(rig.marked(MOD_SMDR));
    // Attendant 1 to station 105, attendant 2 emptied, attendant 5 to the last station;
    // every DID text, digit option and (level 1 on) DID digit at its limit.
    std::string keys = "105" + ENTER + BACKSPACE + ENTER + DOWN + DOWN + "291" + ENTER +
                       repeat("*#" + ENTER, DID_TEXT_COUNT) + "*#09" + ENTER + repeat("9" + ENTER, ATTENDANT_DIGIT_OPTIONS);
    // The date, time and DID digit rows exist from level 1 on; at level 0 these keys would have no
    // rows to go to.
    if (full) keys += "991231" + ENTER + "2359" + ENTER + repeat("9" + ENTER, DID_DIGIT_COUNT);
    EXPECT_EQ(rig.run(attendant_screen, keys + F10), 24);
    const AttendantDid& a = rig.db.attendant;
    // A station number is stored as its port, so 105 gives 5 and 291 gives 191; an emptied row
    // gives -1.
    EXPECT_EQ(a.attendants[0], 5);
    EXPECT_EQ(a.attendants[1], -1);
    EXPECT_EQ(a.attendants[4], 191);
    EXPECT_EQ(std::string(slot_text(a.did_texts[4])), "*#");
    EXPECT_EQ(std::string(slot_text(a.extra_text)), "*#09");
    for (int16_t d : a.digit_options) EXPECT_EQ(d, 9);
    if (full) {
        EXPECT_EQ(std::string(slot_text(a.time_text)), "2359");
        for (int16_t d : a.did_digits) EXPECT_EQ(d, 9);
    }
    EXPECT_TRUE(rig.marked(MOD_ATTENDANT));
    // Slot 1: 15 and 3; slot 2's type emptied.
    EXPECT_EQ(rig.run(slot_assignment_screen, "15" + ENTER + "3" + ENTER + "7" + ENTER + UP + BACKSPACE + ENTER +
                                                  "16" + ENTER + F10),
              24);
    EXPECT_TRUE(rig.saw(" Out of Range... "));
    // The counts are indexed by the typed card type: 15 was entered for one slot.
    EXPECT_EQ(rig.db.slot_assignment.card_counts[15], 1);
    EXPECT_TRUE(rig.marked(MOD_SLOT_ASSIGN));
    // The kind is still station, so 110 is read as a station number and stored as port 10.
    EXPECT_EQ(rig.run(modem_assignment_screen, DOWN + "126" + ENTER + ENTER + "110" + ENTER + F10), 24);
    EXPECT_EQ(rig.db.modem_assignment.port, 10);

    const CustomerDatabase back = through_records(rig);
    EXPECT_TRUE(back.smdr == rig.db.smdr);
    // The attendant table is compared member by member, because the date, time and DID digits are
    // expected back only from level 1 on.
    EXPECT_TRUE(back.attendant.attendants == rig.db.attendant.attendants);
    EXPECT_TRUE(back.attendant.digit_options == rig.db.attendant.digit_options);
    EXPECT_TRUE(back.attendant.did_texts == rig.db.attendant.did_texts);
    EXPECT_EQ(std::string(slot_text(back.attendant.extra_text)), "*#09");
    if (full) {
        EXPECT_TRUE(back.attendant.did_digits == rig.db.attendant.did_digits);
        EXPECT_EQ(std::string(slot_text(back.attendant.date_text)), "991231");
        EXPECT_EQ(std::string(slot_text(back.attendant.time_text)), "2359");
    }
    EXPECT_TRUE(back.slot_assignment == rig.db.slot_assignment);
    EXPECT_TRUE(back.modem_assignment == rig.db.modem_assignment);
}

// Level 0 lacks the extra attendant rows, 1 is the first level that has them, and 3 is the level
// of the full F2 cases below.
INSTANTIATE_TEST_SUITE_P(Levels, SystemOtherScreens, ::testing::Values(0, 1, 3));

TEST(SystemOtherScreens, TheSlotTableHasNoDefaultAndAModemModeChangeRechecksThePort) {
    SystemRig rig;
    EXPECT_EQ(rig.run(slot_assignment_screen, F2 + F10), 24);
    EXPECT_EQ(rig.beeps(), 1);
    EXPECT_FALSE(rig.changes.modified(MOD_SLOT_ASSIGN));
    // Station mode, port 191 (station 291); to port-number mode: 191 is no port 1..128.
    SystemRig modem;
    // The space switches the kind from station to port number and ENTER stores it; the port itself
    // is not touched before F10.
    EXPECT_EQ(modem.run(modem_assignment_screen, " " + ENTER + F10), 24);
    EXPECT_EQ(modem.db.modem_assignment.options[0], 0);
    EXPECT_EQ(modem.db.modem_assignment.port, NONE_BYTE);
    EXPECT_TRUE(modem.saw(" Modem port does not fit its kind: cleared "));
    // Now the port row takes a number 1..127.
    EXPECT_EQ(modem.run(modem_assignment_screen, repeat(DOWN, 3) + "128" + ENTER + "127" + ENTER + F10), 24);
    // In this mode the number is stored as typed, with no conversion from a station number; 128
    // was refused.
    EXPECT_EQ(modem.db.modem_assignment.port, 127);
    EXPECT_TRUE(through_records(modem).modem_assignment == modem.db.modem_assignment);
}

// F2 gives what initialisation gives, from the KSU defaults the configuration
// delivered: every table is first moved away from both.
TEST(SystemOtherScreens, F2OnEveryRowGivesWhatInitialisationGives) {
    // The check is a plain function pointer, so its lambdas can capture nothing and get both
    // databases as arguments.
    struct Case {
        const char* name;
        EditorScreen screen;
        int level;
        int rows;
        void (*check)(const CustomerDatabase& got, const CustomerDatabase& initial);
    };
    // The row counts must match the screens, or rows would miss their F2. SMDR has seven options,
    // a number, a text and five short texts, which makes 14. The attendant screen loses twelve of
    // its 30 rows at level 0: date, time and ten DID digits.
    const Case cases[] = {
        {"SMDR", smdr_screen, 3, 14,
         [](const CustomerDatabase& got, const CustomerDatabase& initial) {
             EXPECT_TRUE(got.smdr == initial.smdr);
             EXPECT_EQ(std::string(slot_text(got.smdr.text)), SMDR_DEFAULT_TEXT);
         }},
        {"attendant, full", attendant_screen, 3, 30,
         [](const CustomerDatabase& got, const CustomerDatabase& initial) {
             EXPECT_TRUE(got.attendant == initial.attendant);
         }},
        {"attendant, level 0", attendant_screen, 0, 18,
         [](const CustomerDatabase& got, const CustomerDatabase& initial) {
             EXPECT_TRUE(got.attendant.attendants == initial.attendant.attendants);
             EXPECT_TRUE(got.attendant.did_texts == initial.attendant.did_texts);
             EXPECT_TRUE(got.attendant.extra_text == initial.attendant.extra_text);
             EXPECT_TRUE(got.attendant.digit_options == initial.attendant.digit_options);
             EXPECT_EQ(got.attendant.did_digits[0], 5) << "a row not shown keeps its value";
         }},
        {"modem", modem_assignment_screen, 3, 4,
         [](const CustomerDatabase& got, const CustomerDatabase& initial) {
             EXPECT_TRUE(got.modem_assignment == initial.modem_assignment);
             // The literal 191 catches an error that the screen and init_database would share.
             EXPECT_EQ(got.modem_assignment.port, 191);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemRig rig;
        // The level must be set before the run, since it decides which rows the screen has.
        rig.config.ksu_version_level = c.level;
        KsuDefaults& ksu = rig.config.ksu_defaults;
        // The options all differ from each other, so a default taken from the wrong index shows
        // up.
        ksu.smdr_options = {7, 6, 5, 4, 3, 2, 1};
        ksu.attendants = {3, 4, -1, -1, -1};
        ksu.did_digits = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        ksu.modem_assignment = {1, 9, 8};
        Smdr& s = rig.db.smdr;
        s.options.fill(9);
        s.numeric_setting = 123456;
        set_slot_text(s.text, "XYZ");
        for (auto& t : s.short_texts) set_slot_text(t, "12");
        AttendantDid& a = rig.db.attendant;
        a.attendants.fill(7);
        for (auto& t : a.did_texts) set_slot_text(t, "*#");
        set_slot_text(a.extra_text, "1234");
        a.digit_options.fill(5);
        set_slot_text(a.date_text, "991231");
        set_slot_text(a.time_text, "2359");
        a.did_digits.fill(5);
        // Kind and port both start away from the default: the F2 on the first row brings the kind
        // to 1, the one on the last row the port to 191.
        rig.db.modem_assignment = ModemAssignment{{0, 9, 9}, 5};

        // F2 stores at once, without ENTER, and leaves the cursor on its row, so each row needs
        // its own Down.
        EXPECT_EQ(rig.run(c.screen, repeat(F2 + DOWN, c.rows) + F10), 24);
        // The reference is built from the same configuration as the screen used, so the KSU
        // defaults reach both sides.
        const auto initial = std::make_unique<CustomerDatabase>();
        (void)init_database(*initial, rig.config);
        c.check(rig.db, *initial);
        EXPECT_FALSE(rig.saw(" Modem port does not fit its kind: cleared "));
    }
}

// The port row takes the kind's form as soon as the kind is stored: a number
// typed there is read as the kind the row shows.
TEST(SystemOtherScreens, TheModemPortRowFollowsTheKindWhileTheScreenIsOpen) {
    struct Case {
        const char* name;
        ModemAssignment start;
        std::string keys;  // from the kind row
        int16_t kind_after, port_after;
        const char* label;
    };
    // ENTER stores the switched kind and already moves down one row, so two Downs reach the port
    // on row four. The case that uses F2 on the kind needs three, as F2 does not move.
    const std::string to_port = " " + ENTER + DOWN + DOWN;
    const Case cases[] = {
        {"station to port, 110 typed", {{1, 4, 1}, 191}, to_port + "110" + ENTER, 0, 110, "Modem port number"},
        {"port to station, 105 typed", {{0, 4, 1}, 5}, to_port + "105" + ENTER, 1, 5, "Modem station"},
        {"station to port, F2 on the port", {{1, 4, 1}, 191}, to_port + F2, 0, NONE_BYTE, "Modem port number"},
        {"port to station by F2, F2 on the port", {{0, 4, 1}, 5}, F2 + DOWN + DOWN + DOWN + F2, 1, 191,
         "Modem station"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemRig rig;
        rig.db.modem_assignment = c.start;
        EXPECT_EQ(rig.run(modem_assignment_screen, c.keys + F10), 24);
        EXPECT_EQ(rig.db.modem_assignment.options[0], c.kind_after);
        EXPECT_EQ(rig.db.modem_assignment.port, c.port_after);
        // The old port 191 no longer fitted once the kind was stored, yet nothing is reported,
        // because the port row got a new value before F10. The fit is judged on leaving the
        // screen.
        EXPECT_FALSE(rig.saw(" Modem port does not fit its kind: cleared "));
        EXPECT_TRUE(rig.screen_has(c.label)) << "the row is drawn in its new form at once";
    }
}

}  // namespace
}  // namespace velda::test
