// The printed bytes of a few sections on a small fixture: two stations, a
// hunt group, a few timers and speed dial bins. The expected files are the
// report as a file: destination gets it (UTF-8 line characters, CR LF, form
// feeds). VELDA_WRITE_GOLDEN=1 writes them anew for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "report_rig.h"

namespace velda {
namespace {

using test::ReportRig;

void small_fixture(ReportRig<>& r) {
    r.config.station_count = 2;
    r.config.co_line_count = 2;
    auto& t = r.db.timer_options.timers;
    t.fill(0);
    t[0] = 30;
    t[1] = 255;  // a setting (000-300 s), not an empty value
    t[11] = 1;  // PBX Code Print: Yes
    t[42] = 3;
    HuntGroup& g = r.db.hunt_groups.groups[1];  // group 2, code 621
    g.hunt_type = 1;                            // Circular
    g.attributes = {15, 999, 2, 0, 1, 1, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // overflow to station 101
    g.members[0].port = 1;
    g.members[1].port = 0;
    for (auto& a : r.db.stations.station_attributes1) a[SA_DSS_ASS_STATION] = a[SA_PRESET_FORWARD] = -1;
    r.db.stations.station_attributes1[0][SA_STATION_ID] = 8;   // SLT_TN
    r.db.stations.station_attributes1[1][SA_DSS_ASS_STATION] = 0;  // DSS 100
    r.db.stations.station_attributes1[1][SA_IDLE_LINE_SELECT] = 3;  // STATION
    r.db.stations.station_attributes1[1][SA_IDLE_LINE_MOD] = 0;
    r.db.stations.paging_zones[1] = {1, 1, 1, 0, 1};
    set_slot_text(r.db.speed_dial.bin_number[0], "0207946000");
    set_slot_text(r.db.speed_dial.bin_name[0], "OFFICE");
    r.db.speed_dial.bin_co_line[0] = 2;
    r.db.speed_dial.bin_line_kind[0] = LINE_KIND_CO_LINE;
    set_slot_text(r.db.speed_dial.bin_number[799], "112");
    r.db.acnr.cadences = {255, 0, 40, -1, 0, 0, 0, 0};  // 255 a setting, -1 unset
}

TEST(ReportGolden, SectionsPrintExactly) {
    const struct {
        int item;
        const char* file;
    } cases[] = {{2, "timers.txt"}, {5, "hunt_group.txt"}, {9, "all_stations.txt"}, {13, "speed_dial.txt"},
                 {21, "acnr.txt"}};
    for (const auto& c : cases) {
        ReportRig<> r;
        small_fixture(r);
        ASSERT_TRUE(run_report_item(r.ctx, c.item));
        const std::string path = std::string(VELDA_SOURCE_DIR) + "/tests/report/golden/" + c.file;
        if (std::getenv("VELDA_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << r.printed();
        EXPECT_EQ(r.printed(), test::slurp(path)) << c.file;
    }
}

}  // namespace
}  // namespace velda
