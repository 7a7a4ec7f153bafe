// The SYSTEM menu's tables on paper.
#include <array>

#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/report_texts.h"
#include "texts/system_other_texts.h"
#include "texts/system_texts.h"
#include "ui/system_other_values.h"

namespace velda {

namespace {

// A null texts pointer means that the row has no choices, and choice_or_number then prints the
// bare number.
struct Choices {
    const char* const* texts = nullptr;
    int count = 0;
};
// Takes the count from the array type, so the pointer and count in a Choices cannot disagree.
template <size_t N>
constexpr Choices of(const char* const (&texts)[N]) {
    return {texts, static_cast<int>(N)};
}

// The choice texts of the feature option rows, as their screen shows them;
// rows without texts are digits.
constexpr std::array<Choices, FEATURE_OPTION_COUNT> FEATURE_CHOICES = {
    of(text::CHOICE_HOLD),         of(text::CHOICE_NO_YES),        of(text::CHOICE_NO_YES),
    of(text::CHOICE_NO_YES),       of(text::CHOICE_OFF_HOOK),      of(text::CHOICE_NO_YES),
    of(text::CHOICE_NO_YES),       of(text::CHOICE_0_2),           of(text::CHOICE_0_4),
    of(text::CHOICE_0_2),          of(text::CHOICE_MUSIC),         of(text::CHOICE_CO_GROUP_ACCESS),
    of(text::CHOICE_NO_YES),       of(text::CHOICE_NO_YES),        of(text::CHOICE_ALARM_MODE),
    of(text::CHOICE_ALARM_DETECT), of(text::CHOICE_ALARM_SIGNAL),  of(text::CHOICE_TIME_DISPLAY),
    of(text::CHOICE_DATE_DISPLAY), of(text::CHOICE_PULSE_RATIO),   of(text::CHOICE_PULSE_SPEED),
    of(text::CHOICE_NO_YES),       of(text::CHOICE_NO_YES),        of(text::CHOICE_TEMPERATURE),
    of(text::CHOICE_NO_YES),       of(text::CHOICE_NO_YES),        of(text::CHOICE_NO_YES),
    Choices{},                     of(text::CHOICE_NO_YES),        Choices{},
    of(text::CHOICE_ACD_UNIT),
};
constexpr int TIMER_PBX_CODE_PRINT = 11;  // the one Yes/No row among the timers

// Common to the parameter lists, the hunt groups and the other parameters.
constexpr int LIST_WIDTH = 60;

// A number row is blank only for the 16-bit "not assigned": timers run to 300
// and ACNR cadences to 255, so 255 is a setting there, shown as the screens show it.
std::string choice_or_number(Choices c, int value) {
    if (!c.texts) return value == NONE_VALUE ? "" : std::to_string(value);
    // A throwaway column lets value_text format a choice as it does in the grids. The station
    // index can be empty because a choice does not look up stations.
    ReportColumn column{.kind = ValueKind::choice, .choices = c.texts, .choice_count = c.count};
    return value_text(StationIndex{}, column, value);
}

// A parameter list: label, value.
template <typename ChoiceOf>
void print_parameter_list(ReportRun& run, const char* title, const char* const* labels, const int16_t* values,
                          int count, ChoiceOf choice_of) {
    // Labels and values are parallel arrays of at least count entries, and choice_of(i) tells how
    // row i reads. Callers pass a small function, so one odd row needs no table of its own.
    if (!print_heading(run.out, title, format(" %-46s%s", "ITEM", "VALUE"), LIST_WIDTH)) return;
    for (int i = 0; i < count; ++i)
        if (!run.out.print_line(format("%-48s%s", labels[i], choice_or_number(choice_of(i), values[i]).c_str())))
            return;
    print_section_end(run.out, LIST_WIDTH);
}

// ---- hunt groups ----

enum class Row { number, yes_no, dest_type, dest };
// The place of a row in the list is also its index in the group's attributes, so rows must be
// added in stored order and none left out.
struct HuntRow {
    const char* label;
    Row kind;
};

// A group type's attribute rows in their order.
std::vector<HuntRow> hunt_rows(int type) {
    using text::HUNT_PLAIN_LABELS;
    // Types 6 to 10 have the same rows as 1 to 5, so type 8 is handled as 3. Other types keep
    // their number; those without a case, such as 0 and 11, get no rows.
    const int base = type >= 6 && type <= 10 ? type - 5 : type;
    std::vector<HuntRow> rows;
    // Adds the first n common rows. Row 4 is a destination type and row 5 the destination it
    // describes; the others are numbers.
    auto plain = [&](int n) {
        for (int r = 0; r < n && r < 7; ++r)
            rows.push_back({HUNT_PLAIN_LABELS[r], r == 4 ? Row::dest_type : r == 5 ? Row::dest : Row::number});
    };
    switch (base) {
    case 1:
        plain(7);
        // The eighth row, attribute 7, is a Yes/No here, while type 4 has a number in the same
        // place.
        rows.push_back({HUNT_PLAIN_LABELS[7], Row::yes_no});
        break;
    case 2: plain(7); break;
    case 4:
        plain(7);
        // The mail row takes attribute 7, so label 7 is skipped and label 8 goes with attribute 8.
        rows.push_back({text::HUNT_PUT_MAIL_LABEL, Row::number});
        rows.push_back({HUNT_PLAIN_LABELS[8], Row::number});
        break;
    case 3:
        // The 17 rows hold three destination pairs, 6 with 7, 8 with 9 and 10 with 11, each with
        // the type first. Row 15 is the only Yes/No.
        for (int r = 0; r < 17; ++r)
            rows.push_back({text::HUNT_UCD_LABELS[r], r == 6 || r == 8 || r == 10 ? Row::dest_type
                                                      : r == 7 || r == 9 || r == 11 ? Row::dest
                                                      : r == 15                     ? Row::yes_no
                                                                                    : Row::number});
        break;
    case 5:
        // Its destination pair stands at attributes 1 and 2, not at 4 and 5 as in the common rows.
        rows.push_back({text::HUNT_RING_LABELS[0], Row::number});
        rows.push_back({text::HUNT_RING_LABELS[1], Row::dest_type});
        rows.push_back({text::HUNT_RING_LABELS[2], Row::dest});
        rows.push_back({text::HUNT_RING_LABELS[3], Row::number});
        break;
    case 12: rows.push_back({text::HUNT_AUTO_PICKUP_LABELS[0], Row::yes_no}); break;
    default: break;
    }
    return rows;
}

// Group numbers start at 1. Zero and other numbers out of range give an empty text, which matters
// because destinations are passed in as stored.
std::string group_code(const ReportRun& run, int group) {
    if (group < 1 || group > HUNT_GROUP_COUNT) return "";
    return std::string(slot_text(run.db().numbering.station_group_codes[static_cast<size_t>(group - 1)]));
}

// Thirteen types have names, 0 to 12; any other prints as its number.
std::string hunt_type_name(int type) {
    return type >= 0 && type <= 12 ? text::HUNT_TYPE_NAMES[type] : std::to_string(type);
}

// Returns false as soon as a line is refused, so print_hunt_groups can leave without printing
// further groups or the section end.
bool print_hunt_group(ReportRun& run, int g) {
    const HuntGroup& group = run.db().hunt_groups.groups[static_cast<size_t>(g)];
    // An unassigned group is one line; an assigned one a paragraph of its own.
    if ((group.hunt_type != 0 && !run.out.print_line("")) ||
        !run.out.print_line(format(" GROUP %2d   CODE %-4s   TYPE %s", g + 1, group_code(run, g + 1).c_str(),
                                   hunt_type_name(group.hunt_type).c_str())))
        return false;
    const auto rows = hunt_rows(group.hunt_type);
    // Carries the type from a dest_type row to the dest row after it. This works because hunt_rows
    // puts the type before its destination, and each new pair overwrites the last one.
    int dest_type = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        // r indexes the rows and the stored attributes alike.
        const int v = group.attributes[r];
        std::string value;
        switch (rows[r].kind) {
        case Row::number: value = v == -1 ? "" : std::to_string(v); break;
        case Row::yes_no: value = choice_or_number(of(text::CHOICE_NO_YES), v); break;
        case Row::dest_type:
            dest_type = v;
            value = choice_or_number(of(text::HUNT_DEST_TYPES), v);
            break;
        case Row::dest:
            // Type 1 reads the value as a port and type 2 as a hunt group. For any other type the
            // destination prints blank, even if a value is stored.
            value = dest_type == 1 ? run.station(v) : dest_type == 2 ? group_code(run, v) : "";
            break;
        }
        if (!run.out.print_line(format("   %-34s%s", rows[r].label, value.c_str()))) return false;
    }
    std::string members;
    // Type 8 is the twin of type 3 in hunt_rows, so both show member priorities.
    const bool ucd = group.hunt_type == 3 || group.hunt_type == 8;
    for (const HuntMember& m : group.members) {
        // A negative port is an empty place. The scan goes on, since members may follow it.
        if (m.port < 0) continue;
        if (!members.empty()) members += ' ';
        // With a priority, a member at station 105 and priority 2 reads "105(2)".
        members += run.station(m.port);
        if (ucd) members += format("(%d)", m.priority);
    }
    // A group without members prints no member line at all, and this still counts as success.
    if (members.empty()) return true;
    const auto lines = wrap(members, LIST_WIDTH - 12);
    // Only the first line carries the label; the following ones are padded so that the members
    // line up.
    for (size_t i = 0; i < lines.size(); ++i)
        if (!run.out.print_line(format("   %-10s%s", i == 0 ? (ucd ? "MEM(PRI):" : "MEMBERS:") : "", lines[i].c_str())))
            return false;
    return true;
}

// ---- the other system tables: their screens' rows, label and value ----

constexpr int OTHER_LABEL_WIDTH = 50;

// The label arrives as a view that need not end in a null, so it is copied before it goes to the
// %s format.
void put_item(std::vector<std::string>& lines, std::string_view label, const std::string& value) {
    lines.push_back(format(" %-*s%s", OTHER_LABEL_WIDTH, std::string(label).c_str(), value.c_str()));
}

// A number or digit row: -1 is an empty row.
std::string shown_number(int value) { return value == -1 ? "" : std::to_string(value); }

template <size_t N>
std::string shown_text(const TextSlot<N>& slot) {
    return std::string(slot_text(slot));
}

// The labels are one array for all the rows: the options begin at 0, the numeric setting is at 7,
// the text at 8 and the short texts from 9. The fixed 7 assumes seven options.
void append_smdr(std::vector<std::string>& lines, const Smdr& s) {
    const auto& L = text::SMDR_LABELS;
    lines.push_back(text::SMDR_SUBTITLE);
    for (int i = 0; i < SMDR_OPTION_COUNT; ++i) put_item(lines, L[i], shown_number(s.options[static_cast<size_t>(i)]));
    put_item(lines, L[7], smdr_numeric_text(s.numeric_setting));
    put_item(lines, L[8], shown_text(s.text));
    for (int i = 0; i < SMDR_SHORT_TEXTS; ++i) put_item(lines, L[9 + i], shown_text(s.short_texts[static_cast<size_t>(i)]));
}

// Below KSU level 1 the table ends after the digit options, as its screen does.
void append_attendant(std::vector<std::string>& lines, const ReportRun& run) {
    const AttendantDid& a = run.db().attendant;
    // One flat array: the attendants first, then the digit options, then the DID digits. The loops
    // below reach each part by adding the lengths of those before it.
    const auto values = attendant_values(a);
    const auto& L = text::ATTENDANT_LABELS;
    lines.push_back(text::ATTENDANT_SUBTITLE);
    // Runs on through all the loops, so the order in which rows are added must match
    // ATTENDANT_LABELS. A row put in or taken out shifts every label after it.
    int row = 0;
    for (int i = 0; i < ATTENDANT_COUNT; ++i) put_item(lines, L[row++], run.station(values[static_cast<size_t>(i)]));
    for (const auto& t : a.did_texts) put_item(lines, L[row++], shown_text(t));
    put_item(lines, L[row++], shown_text(a.extra_text));
    for (int i = 0; i < ATTENDANT_DIGIT_OPTIONS; ++i)
        put_item(lines, L[row++], shown_number(values[static_cast<size_t>(ATTENDANT_COUNT + i)]));
    // The rows already added stay in the list; only the date, the time and the DID digits are left
    // out.
    if (!attendant_full_table(run.config().ksu_version_level)) return;
    put_item(lines, L[row++], shown_text(a.date_text));
    put_item(lines, L[row++], shown_text(a.time_text));
    for (int i = 0; i < DID_DIGIT_COUNT; ++i)
        put_item(lines, L[row++], shown_number(values[static_cast<size_t>(ATTENDANT_COUNT + ATTENDANT_DIGIT_OPTIONS + i)]));
}

// Labels are matched by position, so SLOT_LABELS needs an entry for each value that slot_values
// returns.
void append_slots(std::vector<std::string>& lines, const SlotAssignment& s) {
    lines.push_back(text::SLOT_SUBTITLE);
    const auto values = slot_values(s);
    for (size_t i = 0; i < values.size(); ++i) put_item(lines, text::SLOT_LABELS[i], shown_number(values[i]));
}

// The port row reads as the kind says: a station number, or a port number.
void append_modem(std::vector<std::string>& lines, const ReportRun& run) {
    const auto values = modem_values(run.db().modem_assignment);
    // Any mode other than 0 makes the port row a station row, which changes both its label and the
    // way its value prints.
    const bool station = values[0] != 0;
    lines.push_back(text::MODEM_SUBTITLE);
    put_item(lines, text::MODEM_LABELS[0], choice_or_number(of(text::MODEM_MODES), values[0]));
    put_item(lines, text::MODEM_LABELS[1], shown_number(values[1]));
    put_item(lines, text::MODEM_LABELS[2], shown_number(values[2]));
    const int port = values[MODEM_PORT_ROW];
    put_item(lines, station ? text::MODEM_STATION_LABEL : text::MODEM_PORT_LABEL,
             station ? run.station(port) : shown_number(port));
}

}  // namespace

// Row 11 reads as Yes/No; the empty Choices of all the other rows makes them print as numbers.
void print_timers(ReportRun& run) {
    print_parameter_list(run, "SYSTEM TIMERS", text::TIMER_LABELS, run.db().timer_options.timers.data(),
                         TIMER_COUNT, [](int row) { return row == TIMER_PBX_CODE_PRINT ? of(text::CHOICE_NO_YES) : Choices{}; });
}

// FEATURE_CHOICES has the same index as the stored options. Rows 27 and 29 have no texts there and
// print as numbers.
void print_feature_options(ReportRun& run) {
    print_parameter_list(run, "SYSTEM FEATURE OPTIONS", text::FEATURE_OPTION_LABELS,
                         run.db().timer_options.feature_options.data(), FEATURE_OPTION_COUNT,
                         [](int row) { return FEATURE_CHOICES[static_cast<size_t>(row)]; });
}

void print_acnr_cadence(ReportRun& run) {
    print_parameter_list(run, "ACNR TONE CADENCE", text::ACNR_CADENCE_LABELS, run.db().acnr.cadences.data(),
                         ACNR_CADENCE_COUNT, [](int) { return Choices{}; });
}

// Both members of a pair are stored as ports and printed as station numbers. Every pair gets a
// row, numbered from 1.
void print_exec_secretary(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {
        {.head1 = " PAIR", .width = 10}, {.head1 = "EXECUTIVE", .width = 14}, {.head1 = "SECRETARY", .width = 12}};
    const ReportGrid grid{.title = "EXECUTIVE/SECRETARY", .columns = COLUMNS};
    print_grid(run.out, grid, EXEC_SECRETARY_PAIRS, [&](int i) {
        const ExecSecretaryPair& p = run.db().exec_secretary.pairs[static_cast<size_t>(i)];
        return std::vector<std::string>{format("  %02d", i + 1), run.station(p.executive), run.station(p.secretary)};
    });
}

void print_hunt_groups(ReportRun& run) {
    if (!print_heading(run.out, "HUNT GROUP", " GROUP, ACCESS CODE, TYPE, ATTRIBUTES AND MEMBERS", LIST_WIDTH))
        return;
    // Unassigned groups are printed too, each with its code and type line, so the list shows every
    // group number.
    for (int g = 0; g < HUNT_GROUP_COUNT; ++g)
        if (!print_hunt_group(run, g)) return;
    print_section_end(run.out, LIST_WIDTH);
}

// Collects the lines of several small tables first and prints them under one heading. The printer
// is not touched until the list is complete, so a stop can only fall in the heading or the final
// loop.
void print_others(ReportRun& run) {
    const CustomerDatabase& db = run.db();
    std::vector<std::string> lines;
    append_smdr(lines, db.smdr);
    lines.push_back("");
    append_attendant(lines, run);
    lines.push_back("");
    append_slots(lines, db.slot_assignment);
    lines.push_back("");
    append_modem(lines, run);
    lines.push_back("");
    lines.push_back(" EXTERNAL CONTROL CONTACTS  CONTACT  TYPE  STATION");
    for (int c = 0; c < EXT_CONTACT_COUNT; ++c) {
        const ExtContact& e = db.ext_contacts.contacts[static_cast<size_t>(c)];
        // Types 0 to 3 have names and -1 prints blank. Any other value prints as its number
        // instead of indexing past the names.
        const std::string type = e.contact_type >= 0 && e.contact_type < 4 ? text::CONTACT_TYPES[e.contact_type]
                                 : e.contact_type == -1                    ? ""
                                                                           : std::to_string(e.contact_type);
        // The empty %29s pads the line so that the contact number falls under CONTACT in the
        // heading. The port is read as a station only for type 0; for the others it is left blank.
        lines.push_back(format("%29s%d     %-6s%s", "", c + 1, type.c_str(),
                               e.contact_type == 0 ? run.station(e.contact_port).c_str() : ""));
    }
    lines.push_back("");
    put_item(lines, "ACD PRINT INTERVAL", std::to_string(db.monitor.acd_print_interval));
    lines.push_back("");
    lines.push_back(" AUTHORIZATION CODES");
    std::string codes;
    int on_line = 0;
    for (int k = 0; k < AUTH_CODE_COUNT; ++k) {
        const auto code = slot_text(db.auth_codes.codes[static_cast<size_t>(k)]);
        // Empty codes are skipped but keep their number: if only the codes at index 0 and 4 are
        // set, the line shows 001 and 005.
        if (code.empty()) continue;
        codes += format("  %03d:%-5s", k + 1, std::string(code).c_str());
        // Five codes of 11 characters make 55, which stays within LIST_WIDTH. The line is then
        // stored and both the text and the counter start again.
        if (++on_line == 5) {
            lines.push_back(codes);
            codes.clear();
            on_line = 0;
        }
    }
    // Stores the last line when it holds fewer than five codes. After an exact multiple of five
    // codes is empty, and no blank line is added.
    if (!codes.empty()) lines.push_back(codes);
    if (!print_heading(run.out, "OTHER SYSTEM PARAMETERS", format(" %-*s%s", OTHER_LABEL_WIDTH, "ITEM", "VALUE"),
                       LIST_WIDTH))
        return;
    for (const auto& l : lines)
        if (!run.out.print_line(l)) return;
    print_section_end(run.out, LIST_WIDTH);
}

void print_world_time(ReportRun& run) {
    static constexpr const char* MONTHS[WORLD_TIME_MONTHS] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Four fixed columns and one for each month, filled here at run time because the month
    // headings come from a loop.
    std::array<ReportColumn, 4 + WORLD_TIME_MONTHS> columns{};
    columns[0] = {.head1 = " BIN", .width = 5};
    columns[1] = {.head1 = "NATION", .width = 7};
    columns[2] = {.head1 = "AREA", .width = 6};
    columns[3] = {.head1 = "OFFSET", .head2 = " (h)", .width = 7};
    for (int m = 0; m < WORLD_TIME_MONTHS; ++m)
        columns[static_cast<size_t>(4 + m)] = {.head1 = MONTHS[m], .head2 = "temp", .width = 5};
    const ReportGrid grid{.title = "WORLD TIME", .columns = columns};
    print_grid(run.out, grid, WORLD_TIME_CITIES, [&](int i) {
        const WorldTimeEntry& e = run.db().world_time.entries[static_cast<size_t>(i)];
        // Only the nation and area numbers have an empty mark. The offset and the temperatures
        // print whatever is stored, 0 included.
        auto opt = [](int32_t v) { return v == WORLD_TIME_EMPTY ? std::string() : std::to_string(v); };
        // The bin number prints from 0, as the table is indexed, not from 1 as in the other system
        // tables.
        std::vector<std::string> cells{format("  %02d", i), opt(e.nation_number), opt(e.area_number),
                                       std::to_string(e.time_offset)};
        // One cell for each stored temperature, so the entry must hold as many as there are month
        // columns.
        for (int16_t t : e.temperature) cells.push_back(format("%4d", t));
        return cells;
    });
}

}  // namespace velda
