// The printed bytes of a few sections on a small fixture: two stations, a
// hunt group, a few timers, speed dial bins, the other system tables and two
// CO lines. The expected files are the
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
    // 255 where the screens show it: a number prints it, a digit is blank.
    r.db.stations.station_attributes1[0][SA_SMDR_ACCOUNT] = 255;
    r.db.stations.station_attributes1[0][SA_COS_DAY] = 255;
    r.db.co_lines.co_attributes2[0][1] = 255;  // OpenLoop Detect, a number
    r.db.co_lines.co_attributes1[0][4] = 255;  // Line COS, a digit
    set_slot_text(r.db.speed_dial.bin_number[0], "0207946000");
    set_slot_text(r.db.speed_dial.bin_name[0], "OFFICE");
    r.db.speed_dial.bin_co_line[0] = 2;
    r.db.speed_dial.bin_line_kind[0] = LINE_KIND_CO_LINE;
    set_slot_text(r.db.speed_dial.bin_number[799], "112");
    r.db.acnr.cadences = {255, 0, 40, -1, 0, 0, 0, 0};  // 255 a setting, -1 unset
    r.config.ksu_version_level = 1;  // the attendant table's date, time and DID digits
    r.db.smdr.options = {0, 126, 3, -1, 0, 0, 7};
    r.db.smdr.numeric_setting = 42;  // 000042
    set_slot_text(r.db.smdr.text, "AB1");
    set_slot_text(r.db.smdr.short_texts[1], "*#");
    r.db.numbering.station_numbers[7] = CodeSlot{};  // port 7 has no number
    AttendantDid& a = r.db.attendant;
    a.attendants = {0, 1, -1, 7, 230};  // 100, 101, none, a port without a number, a stray byte
    set_slot_text(a.did_texts[0], "12");
    set_slot_text(a.extra_text, "*#09");
    a.digit_options = {0, 9, 15, 255, 0, 1, 2};  // 15 a stray digit as it is, 255 past a port's byte
    set_slot_text(a.date_text, "240229");
    set_slot_text(a.time_text, "2359");
    a.did_digits = {1, 2, 3, 0, 0, 0, 0, 0, 0, 9};
    r.db.slot_assignment.slots[0] = {3, 0};
    r.db.slot_assignment.slots[1] = {15, NONE_BYTE};
    r.db.modem_assignment = {.options = {1, 4, 1}, .port = 1};  // the station at port 1
}

TEST(ReportGolden, SectionsPrintExactly) {
    const struct {
        int item;
        const char* file;
    } cases[] = {{2, "timers.txt"}, {5, "hunt_group.txt"}, {9, "all_stations.txt"}, {13, "speed_dial.txt"},
                 {21, "acnr.txt"}, {6, "others.txt"}, {7, "co_lines.txt"}};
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
