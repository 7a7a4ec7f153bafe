// Values printed as their screens show them: the rules that depend on another
// value (a kind flag, the KSU level) and the empty values of each kind.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "report/report_format.h"
#include "report_rig.h"
#include "texts/system_other_texts.h"
#include "texts/system_texts.h"

namespace velda {
namespace {

using test::lines_of;
using test::ReportRig;

// This one menu item prints the attendant, modem, SMDR and slot rows that the cases below look up.
constexpr int OTHERS_ITEM = 6;

// The value printed beside a row's label in OTHERS, or nothing when the row
// is not printed.
std::optional<std::string> printed_value(const std::string& printed, const std::string& label) {
    // The label must follow a single space at the very start of the line, so a label quoted
    // further along does not count. The first match wins: a label that begins another label would
    // also match that longer row if it came first.
    for (const std::string& line : lines_of(printed)) {
        if (line.rfind(" " + label, 0) != 0) continue;
        // The search starts past the leading space and the label, then skips the padding. A row
        // with nothing but spaces after its label gives an empty string, which stays distinct from
        // nullopt, a row that was not printed at all.
        const size_t from = line.find_first_not_of(' ', 1 + label.size());
        return from == std::string::npos ? std::string() : line.substr(from);
    }
    return std::nullopt;
}

// Each case changes the rig's database or configuration, prints OTHERS to a file and reads one row
// back by its label. Modem option 0 decides which row exists: at 0 port 110 prints as plain 110 on
// the port row, otherwise port 2 prints as station 102 on the station row.
TEST(ReportValues, OtherTablesFollowTheirScreensRules) {
    const struct Case {
        const char* name;
        // Runs before the report. An empty function means the case rests on the rig's own
        // defaults.
        std::function<void(ReportRig<>&)> set;
        const char* label;
        std::optional<std::string> value;  // nullopt: the row is not printed
    } cases[] = {
        {"level 0 has no date", [](ReportRig<>& r) { r.config.ksu_version_level = 0; },
         text::ATTENDANT_LABELS[18], std::nullopt},
        {"level 0 has no DID digits", [](ReportRig<>& r) { r.config.ksu_version_level = 0; },
         text::ATTENDANT_LABELS[20], std::nullopt},
        {"level 0 ends after the digit options",
         [](ReportRig<>& r) {
             // Digit option 6 lands on label 17, the last one before the date at 18, so finding
             // its 4 shows that level 0 cuts the table just after this row and not earlier.
             r.config.ksu_version_level = 0;
             r.db.attendant.digit_options[6] = 4;
         },
         text::ATTENDANT_LABELS[17], "4"},
        {"level 1 has the date",
         [](ReportRig<>& r) {
             // The level is set here so that the case does not depend on the rig's default.
             r.config.ksu_version_level = 1;
             set_slot_text(r.db.attendant.date_text, "991231");
         },
         text::ATTENDANT_LABELS[18], "991231"},
        {"port kind: its name", [](ReportRig<>& r) { r.db.modem_assignment.options[0] = 0; },
         text::MODEM_LABELS[0], "Port"},
        {"port kind: a port number, not a station",
         [](ReportRig<>& r) { r.db.modem_assignment = {.options = {0, 4, 1}, .port = 110}; },
         text::MODEM_PORT_LABEL, "110"},
        {"port kind: no station row",
         [](ReportRig<>& r) { r.db.modem_assignment = {.options = {0, 4, 1}, .port = 110}; },
         text::MODEM_STATION_LABEL, std::nullopt},
        {"port kind: none", [](ReportRig<>& r) { r.db.modem_assignment = {.options = {0, 4, 1}, .port = NONE_BYTE}; },
         text::MODEM_PORT_LABEL, ""},
        {"station kind: any set flag", [](ReportRig<>& r) { r.db.modem_assignment.options[0] = 7; },
         text::MODEM_LABELS[0], "Station"},
        {"station kind: the station number",
         [](ReportRig<>& r) { r.db.modem_assignment = {.options = {1, 4, 1}, .port = 2}; },
         text::MODEM_STATION_LABEL, "102"},
        {"station kind: no port row", [](ReportRig<>&) {}, text::MODEM_PORT_LABEL, std::nullopt},
        {"station kind: none",
         [](ReportRig<>& r) { r.db.modem_assignment = {.options = {1, 4, 1}, .port = NONE_BYTE}; },
         text::MODEM_STATION_LABEL, ""},
        {"numeric setting in six digits", [](ReportRig<>& r) { r.db.smdr.numeric_setting = 705; },
         text::SMDR_LABELS[7], "000705"},
        {"numeric setting past six digits", [](ReportRig<>& r) { r.db.smdr.numeric_setting = 1234567; },
         text::SMDR_LABELS[7], "999999"},
        {"SMDR option 0", [](ReportRig<>& r) { r.db.smdr.options[2] = 0; }, text::SMDR_LABELS[2], "0"},
        {"slot type 0", [](ReportRig<>& r) { r.db.slot_assignment.slots[17][0] = 0; }, text::SLOT_LABELS[34], "0"},
        {"slot unassigned", [](ReportRig<>&) {}, text::SLOT_LABELS[35], ""},
        {"attendant: its station number", [](ReportRig<>& r) { r.db.attendant.attendants[4] = 1; },
         text::ATTENDANT_LABELS[4], "101"},
        {"attendant: a stray byte is none", [](ReportRig<>& r) { r.db.attendant.attendants[4] = 240; },
         text::ATTENDANT_LABELS[4], ""},
    };
    for (const Case& c : cases) {
        // A fresh rig per case keeps one case's settings, and its printer file, out of the next.
        ReportRig<> r;
        c.set(r);
        ASSERT_TRUE(run_report_item(r.ctx, OTHERS_ITEM)) << c.name;
        // Both sides are optionals, so a row printed blank does not pass for a missing one.
        EXPECT_EQ(printed_value(r.printed(), c.label), c.value) << c.name;
    }
}

// -1 is empty everywhere; 255 only where a screen shows it blank.
TEST(ReportValues, A255IsBlankOnlyWhereItsScreenShowsItBlank) {
    // A choice outside its list falls back to the number: with two choices, 1 gives Yes but 7
    // gives 7.
    const struct {
        ValueKind kind;
        int value;
        const char* text;
    } cases[] = {
        {ValueKind::number, 255, "255"}, {ValueKind::number, -1, ""},  {ValueKind::number, 0, "0"},
        {ValueKind::digit, 255, ""},     {ValueKind::digit, -1, ""},   {ValueKind::digit, 9, "9"},
        {ValueKind::choice, 255, ""},    {ValueKind::choice, -1, ""},  {ValueKind::choice, 1, "Yes"},
        {ValueKind::choice, 7, "7"},     {ValueKind::station, 255, ""}, {ValueKind::station, -1, ""},
        {ValueKind::station, 1, "101"},
    };
    ReportRig<> r;
    StationIndex ix;
    // The index must be built before value_text is called, since a station value is a port to be
    // turned into its number: port 1 prints as 101.
    build_station_index(ix, r.db.numbering.station_numbers);
    for (const auto& c : cases) {
        // The choice list is given to every kind, yet a digit 9 or a number 0 must still print as
        // figures.
        const ReportColumn column{.kind = c.kind, .choices = text::CHOICE_NO_YES, .choice_count = 2};
        EXPECT_EQ(value_text(ix, column, c.value), c.text) << static_cast<int>(c.kind) << " " << c.value;
    }
}

}  // namespace
}  // namespace velda
