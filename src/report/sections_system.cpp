// The SYSTEM menu's tables on paper.
#include <array>

#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/report_texts.h"
#include "texts/system_texts.h"

namespace velda {

namespace {

struct Choices {
    const char* const* texts = nullptr;
    int count = 0;
};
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

constexpr int LIST_WIDTH = 60;

// A number row is blank only for the 16-bit "not assigned": timers run to 300
// and ACNR cadences to 255, so 255 is a setting there, shown as the screens show it.
std::string choice_or_number(Choices c, int value) {
    if (!c.texts) return value == NONE_VALUE ? "" : std::to_string(value);
    ReportColumn column{.kind = ValueKind::choice, .choices = c.texts, .choice_count = c.count};
    return value_text(StationIndex{}, column, value);
}

// A parameter list: label, value.
template <typename ChoiceOf>
void print_parameter_list(ReportRun& run, const char* title, const char* const* labels, const int16_t* values,
                          int count, ChoiceOf choice_of) {
    if (!print_heading(run.out, title, format(" %-46s%s", "ITEM", "VALUE"), LIST_WIDTH)) return;
    for (int i = 0; i < count; ++i)
        if (!run.out.print_line(format("%-48s%s", labels[i], choice_or_number(choice_of(i), values[i]).c_str())))
            return;
    print_section_end(run.out, LIST_WIDTH);
}

// ---- hunt groups ----

enum class Row { number, yes_no, dest_type, dest };
struct HuntRow {
    const char* label;
    Row kind;
};

// A group type's attribute rows in their order.
std::vector<HuntRow> hunt_rows(int type) {
    using text::HUNT_PLAIN_LABELS;
    const int base = type >= 6 && type <= 10 ? type - 5 : type;
    std::vector<HuntRow> rows;
    auto plain = [&](int n) {
        for (int r = 0; r < n && r < 7; ++r)
            rows.push_back({HUNT_PLAIN_LABELS[r], r == 4 ? Row::dest_type : r == 5 ? Row::dest : Row::number});
    };
    switch (base) {
    case 1:
        plain(7);
        rows.push_back({HUNT_PLAIN_LABELS[7], Row::yes_no});
        break;
    case 2: plain(7); break;
    case 4:
        plain(7);
        rows.push_back({text::HUNT_PUT_MAIL_LABEL, Row::number});
        rows.push_back({HUNT_PLAIN_LABELS[8], Row::number});
        break;
    case 3:
        for (int r = 0; r < 17; ++r)
            rows.push_back({text::HUNT_UCD_LABELS[r], r == 6 || r == 8 || r == 10 ? Row::dest_type
                                                      : r == 7 || r == 9 || r == 11 ? Row::dest
                                                      : r == 15                     ? Row::yes_no
                                                                                    : Row::number});
        break;
    case 5:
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

std::string group_code(const ReportRun& run, int group) {
    if (group < 1 || group > HUNT_GROUP_COUNT) return "";
    return std::string(slot_text(run.db().numbering.station_group_codes[static_cast<size_t>(group - 1)]));
}

std::string hunt_type_name(int type) {
    return type >= 0 && type <= 12 ? text::HUNT_TYPE_NAMES[type] : std::to_string(type);
}

bool print_hunt_group(ReportRun& run, int g) {
    const HuntGroup& group = run.db().hunt_groups.groups[static_cast<size_t>(g)];
    // An unassigned group is one line; an assigned one a paragraph of its own.
    if ((group.hunt_type != 0 && !run.out.print_line("")) ||
        !run.out.print_line(format(" GROUP %2d   CODE %-4s   TYPE %s", g + 1, group_code(run, g + 1).c_str(),
                                   hunt_type_name(group.hunt_type).c_str())))
        return false;
    const auto rows = hunt_rows(group.hunt_type);
    int dest_type = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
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
            value = dest_type == 1 ? run.station(v) : dest_type == 2 ? group_code(run, v) : "";
            break;
        }
        if (!run.out.print_line(format("   %-34s%s", rows[r].label, value.c_str()))) return false;
    }
    std::string members;
    const bool ucd = group.hunt_type == 3 || group.hunt_type == 8;
    for (const HuntMember& m : group.members) {
        if (m.port < 0) continue;
        if (!members.empty()) members += ' ';
        members += run.station(m.port);
        if (ucd) members += format("(%d)", m.priority);
    }
    if (members.empty()) return true;
    const auto lines = wrap(members, LIST_WIDTH - 12);
    for (size_t i = 0; i < lines.size(); ++i)
        if (!run.out.print_line(format("   %-10s%s", i == 0 ? (ucd ? "MEM(PRI):" : "MEMBERS:") : "", lines[i].c_str())))
            return false;
    return true;
}

void put_pairs(std::vector<std::string>& lines, const char* label, const std::string& value) {
    lines.push_back(format(" %-26s%s", label, value.c_str()));
}

template <size_t N>
std::string joined(const std::array<int16_t, N>& values, int width) {
    std::string s;
    for (int16_t v : values) s += format("%*s", width, v == -1 ? "" : std::to_string(v).c_str());
    return s;
}

}  // namespace

void print_timers(ReportRun& run) {
    print_parameter_list(run, "SYSTEM TIMERS", text::TIMER_LABELS, run.db().timer_options.timers.data(),
                         TIMER_COUNT, [](int row) { return row == TIMER_PBX_CODE_PRINT ? of(text::CHOICE_NO_YES) : Choices{}; });
}

void print_feature_options(ReportRun& run) {
    print_parameter_list(run, "SYSTEM FEATURE OPTIONS", text::FEATURE_OPTION_LABELS,
                         run.db().timer_options.feature_options.data(), FEATURE_OPTION_COUNT,
                         [](int row) { return FEATURE_CHOICES[static_cast<size_t>(row)]; });
}

void print_acnr_cadence(ReportRun& run) {
    print_parameter_list(run, "ACNR TONE CADENCE", text::ACNR_CADENCE_LABELS, run.db().acnr.cadences.data(),
                         ACNR_CADENCE_COUNT, [](int) { return Choices{}; });
}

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
    for (int g = 0; g < HUNT_GROUP_COUNT; ++g)
        if (!print_hunt_group(run, g)) return;
    print_section_end(run.out, LIST_WIDTH);
}

void print_others(ReportRun& run) {
    const CustomerDatabase& db = run.db();
    std::vector<std::string> lines;
    lines.push_back(" SMDR");
    put_pairs(lines, "  Options 1-7", joined(db.smdr.options, 5));
    put_pairs(lines, "  Numeric setting", std::to_string(db.smdr.numeric_setting));
    put_pairs(lines, "  Text", std::string(slot_text(db.smdr.text)));
    std::string shorts;
    for (const auto& t : db.smdr.short_texts) shorts += format("%-4s", std::string(slot_text(t)).c_str());
    put_pairs(lines, "  Short texts 1-5", shorts);
    lines.push_back("");
    lines.push_back(" ATTENDANT / DID / DATE / TIME");
    std::string attendants;
    for (int16_t p : db.attendant.attendants) attendants += format("%-6s", run.station(p).c_str());
    put_pairs(lines, "  Attendants 1-5", attendants);
    std::string did;
    for (const auto& t : db.attendant.did_texts) did += format("%-4s", std::string(slot_text(t)).c_str());
    put_pairs(lines, "  DID texts 1-5", did);
    put_pairs(lines, "  DID text 6", std::string(slot_text(db.attendant.extra_text)));
    put_pairs(lines, "  Digit options 1-7", joined(db.attendant.digit_options, 3));
    put_pairs(lines, "  DID digits 1-10", joined(db.attendant.did_digits, 3));
    put_pairs(lines, "  Date", std::string(slot_text(db.attendant.date_text)));
    put_pairs(lines, "  Time", std::string(slot_text(db.attendant.time_text)));
    lines.push_back("");
    lines.push_back(" SLOT ASSIGNMENT         SLOT  VALUES");
    for (int s = 0; s < SLOT_COUNT; ++s) {
        const auto& slot = db.slot_assignment.slots[static_cast<size_t>(s)];
        auto v = [](uint8_t b) { return b == NONE_BYTE ? std::string() : std::to_string(b); };
        lines.push_back(format("%26s%02d    %-5s%s", "", s + 1, v(slot[0]).c_str(), v(slot[1]).c_str()));
    }
    lines.push_back("");
    lines.push_back(" MODEM ASSIGNMENT");
    put_pairs(lines, "  Options 1-3", joined(db.modem_assignment.options, 5));
    const int port = db.modem_assignment.port;
    put_pairs(lines, db.modem_assignment.options[0] ? "  Station" : "  Port",
              db.modem_assignment.options[0] ? run.station(port) : port == -1 || port == 255 ? "" : std::to_string(port));
    lines.push_back("");
    lines.push_back(" EXTERNAL CONTROL CONTACTS  CONTACT  TYPE  STATION");
    for (int c = 0; c < EXT_CONTACT_COUNT; ++c) {
        const ExtContact& e = db.ext_contacts.contacts[static_cast<size_t>(c)];
        const std::string type = e.contact_type >= 0 && e.contact_type < 4 ? text::CONTACT_TYPES[e.contact_type]
                                 : e.contact_type == -1                    ? ""
                                                                           : std::to_string(e.contact_type);
        lines.push_back(format("%29s%d     %-6s%s", "", c + 1, type.c_str(),
                               e.contact_type == 0 ? run.station(e.contact_port).c_str() : ""));
    }
    lines.push_back("");
    put_pairs(lines, " ACD PRINT INTERVAL", std::to_string(db.monitor.acd_print_interval));
    lines.push_back("");
    lines.push_back(" AUTHORIZATION CODES");
    std::string codes;
    int on_line = 0;
    for (int k = 0; k < AUTH_CODE_COUNT; ++k) {
        const auto code = slot_text(db.auth_codes.codes[static_cast<size_t>(k)]);
        if (code.empty()) continue;
        codes += format("  %03d:%-5s", k + 1, std::string(code).c_str());
        if (++on_line == 5) {
            lines.push_back(codes);
            codes.clear();
            on_line = 0;
        }
    }
    if (!codes.empty()) lines.push_back(codes);
    if (!print_heading(run.out, "OTHER SYSTEM PARAMETERS", " ITEM                      VALUE", LIST_WIDTH)) return;
    for (const auto& l : lines)
        if (!run.out.print_line(l)) return;
    print_section_end(run.out, LIST_WIDTH);
}

void print_world_time(ReportRun& run) {
    static constexpr const char* MONTHS[WORLD_TIME_MONTHS] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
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
        auto opt = [](int32_t v) { return v == WORLD_TIME_EMPTY ? std::string() : std::to_string(v); };
        std::vector<std::string> cells{format("  %02d", i), opt(e.nation_number), opt(e.area_number),
                                       std::to_string(e.time_offset)};
        for (int16_t t : e.temperature) cells.push_back(format("%4d", t));
        return cells;
    });
}

}  // namespace velda
