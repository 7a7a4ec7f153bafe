// The least-cost-routing tables on paper (United Kingdom variant).
#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/lcr_texts.h"
#include "texts/report_texts.h"
#include "texts/system_texts.h"

namespace velda {

namespace {

// Shared by the headings, the section ends and the wrapping of the look-up codes, so they have to
// change together.
constexpr int WIDTH = 66;

// Makes an owned string from a slot of any length, so that callers can store it as a cell or take
// c_str() from it within the same expression.
template <size_t N>
std::string text_of(const TextSlot<N>& slot) {
    return std::string(slot_text(slot));
}

// Lists the codes whose bit is set, each with a leading blank. In the zero set code 7 prints as "
// 007" and 96 as " 096"; in the other set 7 prints as " 7". With no bit set the result is empty.
std::string codes_in_set(const LcrTables& t, int set_start, int last, bool zero_set) {
    std::string s;
    // Counting starts at 1 in both sets, so code 0 is not tested or listed.
    for (int code = 1; code <= last; ++code)
        if (lcr_lookup_bit(t.lcr_lookup, set_start, code)) s += format(zero_set ? " 0%02d" : " %d", code);
    return s;
}

}  // namespace

// Builds the whole list in memory and then prints it from a single loop, so the stop check is
// written once. The order is options, timers, access codes, then the authorization codes of each
// route.
void print_lcr_parameters(ReportRun& run) {
    const LcrTables& t = run.db().lcr;
    if (!print_heading(run.out, "LCR PARAMETERS", format(" %-46s%s", "ITEM", "VALUE"), WIDTH)) return;
    std::vector<std::string> lines;
    for (int i = 0; i < LCR_OPTION_COUNT; ++i) {
        // Only 0 and 1 have a text. Any other stored value prints as its number, so 7 shows as "7"
        // instead of indexing past the two choices.
        const int v = t.lcr_options[static_cast<size_t>(i)];
        lines.push_back(format("%-48s%s", text::LCR_OPTION_LABELS[i], v == 0 || v == 1 ? text::CHOICE_NO_YES[v] : std::to_string(v).c_str()));
    }
    for (int i = 0; i < LCR_TIMER_COUNT; ++i)
        lines.push_back(format("%-48s%d", text::LCR_TIMER_LABELS[i], t.lcr_timers[static_cast<size_t>(i)]));
    for (int i = 0; i < LCR_ROUTES; ++i)
        lines.push_back(format("%-48s%s", text::LCR_ACCESS_CODE_LABELS[i], text_of(t.lcr_access_codes[static_cast<size_t>(i)]).c_str()));
    // One block per route, set off by a blank line. The codes are indexed by route first and group
    // second, and groups are numbered from 1 on paper: index 0 is "Group  1".
    for (int r = 0; r < LCR_ROUTES; ++r) {
        lines.push_back("");
        lines.push_back(format(" %s AUTHORIZATION GROUP CODES", text::LCR_ROUTE_NAMES[r]));
        for (int g = 0; g < LCR_AUTHO_GROUPS; ++g)
            lines.push_back(format("   Group %2d   %s", g + 1, text_of(t.lcr_autho_codes[static_cast<size_t>(r)][static_cast<size_t>(g)]).c_str()));
    }
    // A stop leaves at once, without the section end.
    for (const auto& l : lines)
        if (!run.out.print_line(l)) return;
    print_section_end(run.out, WIDTH);
}

void print_lcr_lookup(ReportRun& run) {
    const LcrTables& t = run.db().lcr;
    if (!print_heading(run.out, "LCR LOOK-UP TABLE", " STD CODES IN THE TABLE", WIDTH)) return;
    // Both sets live in the same bit table. start is the offset handed to lcr_lookup_bit, and last
    // is the highest code to test: 999 for the first set, 96 for the second.
    const struct {
        const char* heading;
        int start, last;
        bool zero;
    } sets[2] = {{" SECOND DIGIT NOT ZERO", 0, 999, false}, {" SECOND DIGIT ZERO", LCR_LOOKUP_ZERO_SET, 96, true}};
    for (const auto& set : sets) {
        if (!run.out.print_line(set.heading)) return;
        // The text is wrapped two short of WIDTH, at 64, since each line gets one more blank in
        // front when it is printed.
        for (const auto& line : wrap(codes_in_set(t, set.start, set.last, set.zero), WIDTH - 2))
            if (!run.out.print_line(" " + line)) return;
    }
    print_section_end(run.out, WIDTH);
}

// Row e puts entry e of both ARS tables side by side. The tables are independent arrays that share
// only the index.
void print_lcr_ars(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "ARS TABLE 1", .width = 14},
                                               {.head1 = "ARS TABLE 2", .width = 14}};
    const ReportGrid grid{.title = "LCR ARS TABLE", .columns = COLUMNS};
    // The row function gets a zero-based row and returns one cell per column, in column order;
    // entry 0 prints as "  01".
    print_grid(run.out, grid, ARS_ENTRIES, [&](int e) {
        const auto i = static_cast<size_t>(e);
        return std::vector<std::string>{format("  %02d", e + 1), text_of(run.db().lcr.ars_tables[0][i]),
                                        text_of(run.db().lcr.ars_tables[1][i])};
    });
}

// The alternatives come from a separate pair of tables with the same entry index, so ALT 1 belongs
// to AC15 TABLE 1 and ALT 2 to AC15 TABLE 2.
void print_lcr_ac15(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8},
                                               {.head1 = "AC15 TABLE 1", .width = 18},
                                               {.head1 = "AC15 TABLE 2", .width = 18},
                                               {.head1 = "ALT 1", .width = 8},
                                               {.head1 = "ALT 2", .width = 8}};
    const ReportGrid grid{.title = "LCR AC15 TABLE", .columns = COLUMNS};
    const LcrTables& t = run.db().lcr;
    print_grid(run.out, grid, AC15_ENTRIES, [&](int e) {
        const auto i = static_cast<size_t>(e);
        // The cells must keep the order of COLUMNS: both codes first, then both alternatives.
        return std::vector<std::string>{format("  %d", e + 1), text_of(t.ac15_tables[0][i]), text_of(t.ac15_tables[1][i]),
                                        text_of(t.ac15_alt_tables[0][i]), text_of(t.ac15_alt_tables[1][i])};
    });
}

void print_mcl_std(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "STD CODE", .width = 10}};
    const ReportGrid grid{.title = "MCL STD CODE TABLE", .columns = COLUMNS};
    print_grid(run.out, grid, MCL_STD_ENTRIES, [&](int e) {
        return std::vector<std::string>{format("  %02d", e + 1), text_of(run.db().lcr.mcl_std_table[static_cast<size_t>(e)])};
    });
}

void print_ars_list(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "VALUE 1", .width = 9},
                                               {.head1 = "VALUE 2", .width = 9}, {.head1 = "VALUE 3", .width = 9},
                                               {.head1 = "VALUE 4", .width = 9}, {.head1 = "VALUE 5", .width = 9}};
    const ReportGrid grid{.title = "ARS LIST TABLE", .columns = COLUMNS};
    print_grid(run.out, grid, ARS_LIST_ENTRIES, [&](int e) {
        std::vector<std::string> cells{format("  %d", e + 1)};
        // Adds one cell per stored value after the entry number, so an ars_list entry must hold as
        // many values as there are VALUE columns. NONE_BYTE prints blank, while 0 is a value and
        // prints "0".
        for (uint8_t v : run.db().lcr.ars_list[static_cast<size_t>(e)]) cells.push_back(v == NONE_BYTE ? "" : std::to_string(v));
        return cells;
    });
}

void print_ac15_attributes(ReportRun& run) {
    // The choice counts are written by hand here, so they must be kept equal to the lengths of the
    // two text arrays.
    static constexpr ReportColumn COLUMNS[] = {
        {.head1 = "Line", .head2 = " No.", .width = 6},
        {.head1 = " DELAY", .head2 = " DIAL", .width = 12, .kind = ValueKind::choice, .choices = text::CHOICE_NO_YES, .choice_count = 2},
        {.head1 = "PRESENDING", .head2 = " PAUSE", .width = 12, .kind = ValueKind::choice,
         .choices = text::AC15_PRESENDING_PAUSE, .choice_count = 3}};
    const ReportGrid grid{.title = "AC15 ATTRIBUTES", .columns = COLUMNS};
    // Covers every configured CO line, not just those of run.co_lines. The minimum keeps a larger
    // configured count from reading past the table.
    const int count = std::min(run.config().co_line_count, CO_LINES);
    print_grid(run.out, grid, count, [&](int co) {
        const auto& row = run.db().co_lines.ac15_attributes[static_cast<size_t>(co)];
        // The line number takes column 0, so field 0 is shown through COLUMNS[1] and field 1
        // through COLUMNS[2].
        return std::vector<std::string>{format(" %02d", co + 1), value_text(run.stations, COLUMNS[1], row[0]),
                                        value_text(run.stations, COLUMNS[2], row[1])};
    });
}

}  // namespace velda
