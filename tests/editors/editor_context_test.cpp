#include <gtest/gtest.h>

#include <string>

#include "database/record_registry.h"
#include "editors/editor_context.h"
#include "support/test_support.h"

namespace velda {
namespace {

TEST(EditorContext, StationIndexFollowsTheNumberingPlan) {
    test::Rig rig;
    EditorState state;
    EditorContext ctx{rig.ui, rig.db, rig.changes, rig.config, 0, state};
    set_slot_text(rig.db.numbering.station_numbers[7], "345");
    EXPECT_EQ(port_of_number(current_station_index(ctx), 345), 7);
    // Renumbered after the last look (a file read, a download): the next look sees it.
    set_slot_text(rig.db.numbering.station_numbers[7], "346");
    EXPECT_EQ(port_of_number(current_station_index(ctx), 345), -2);
    EXPECT_EQ(port_of_number(current_station_index(ctx), 346), 7);
}

// A flexible numbering record read from a file or the KSU renumbers and
// unnumbers stations; the next screen's index has the new numbers.
TEST(EditorContext, StationIndexAfterANumberingRecordIsRead) {
    test::Rig rig;
    EditorState state;
    EditorContext ctx{rig.ui, rig.db, rig.changes, rig.config, 0, state};
    set_slot_text(rig.db.numbering.station_numbers[0], "100");
    set_slot_text(rig.db.numbering.station_numbers[1], "101");
    set_slot_text(rig.db.numbering.station_numbers[2], "102");
    ASSERT_EQ(port_of_number(current_station_index(ctx), 101), 1);
    // Port 0 becomes 4321, port 1 loses its number, port 2 keeps 102.
    const std::string stream = std::string("\x03!4\x07") + "0004321001 " + "\x05\x04";
    RecordContext records(rig.db, rig.config);
    records.origin = RecordOrigin::ksu;
    ASSERT_TRUE(decode_record_bytes(reinterpret_cast<const uint8_t*>(stream.data()), static_cast<int>(stream.size()), records));
    const StationIndex& ix = current_station_index(ctx);
    EXPECT_EQ(port_of_number(ix, 4321), 0);
    EXPECT_EQ(port_of_number(ix, 100), -2);
    EXPECT_EQ(port_of_number(ix, 101), -2);
    EXPECT_EQ(number_of_port(ix, 1), -1);
    EXPECT_EQ(port_of_number(ix, 102), 2);
}

}  // namespace
}  // namespace velda
