#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velda
