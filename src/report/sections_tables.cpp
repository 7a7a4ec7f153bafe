// The dialing, toll, speed dial, charging and numbering tables on paper.
#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/report_texts.h"

namespace velda {

namespace {

// Prints the database's tables as report sections, one function to a section, each reading
// run.db() and writing to run.out. Tables of uniform rows go through print_grid: the function
// gives a title, columns and a row count, and a callback turns a row index into that row's cells,
// in column order. The charging and numbering sections mix several layouts, so they write their
// own lines between print_heading and print_section_end. In those two, a false from an output call
// ends the section at once, without its closing.
constexpr int WIDTH = 78;

// Returns an owned string, so a cell stays valid after the callback that built it has returned.
template <size_t N>
std::string text_of(const TextSlot<N>& slot) {
    return std::string(slot_text(slot));
}
// An empty slot gives an empty string, so a code that is not assigned shows as a blank beside its
// label.
std::string code_of(const CodeSlot& slot) { return slot_is_empty(slot) ? "" : std::string(slot_text(slot)); }
// Both -1 and 255 stand for no value and give an empty string, while zero is a real value: 255
// prints as nothing, 0 as "0".
std::string optional(int v) { return v == -1 || v == 255 ? "" : std::to_string(v); }

// Lines of "label code" pairs, `per_line` to a line.
bool print_code_pairs(ReportRun& run, const char* heading, int count, int per_line,
                      const std::function<std::pair<std::string, std::string>(int)>& pair) {
    // With a count of 0 the heading still appears, with nothing under it.
    if (!run.out.print_line("") || !run.out.print_line(heading)) return false;
    std::string line;
    for (int i = 0; i < count; ++i) {
        const auto [label, code] = pair(i);
        line += format("  %5s %-6s", label.c_str(), code.c_str());
        // Prints a full line or the last, shorter one. With 8 pairs at 6 to a line it prints after
        // i = 5 and i = 7; with 12 the last pair meets both tests at once, so no empty line
        // follows. per_line must not be 0.
        if ((i + 1) % per_line == 0 || i + 1 == count) {
            if (!run.out.print_line(line)) return false;
            line.clear();
        }
    }
    return true;
}

}  // namespace

// Collects the used bins first because print_grid needs its row count up front; the callback then
// maps row r back to bin index bins[r]. If only indexes 2 and 7 are used, the grid has two rows
// and row 1 reads index 7.
void print_speed_dial(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " BIN", .width = 7},
                                               {.head1 = "CO", .head2 = "LINE", .width = 6},
                                               {.head1 = "NUMBER", .width = 26},
                                               {.head1 = "NAME", .width = 18}};
    const SpeedDialTables& sd = run.db().speed_dial;
    std::vector<int> bins;
    // A bin with just a number or just a name still counts as used; only one with both empty is
    // left out.
    for (int b = 0; b < SPEED_BINS; ++b)
        if (!slot_empty(sd.bin_number[static_cast<size_t>(b)]) || !slot_empty(sd.bin_name[static_cast<size_t>(b)]))
            bins.push_back(b);
    const ReportGrid grid{.title = "SYSTEM SPEED DIAL (bins not listed are empty)", .columns = COLUMNS};
    print_grid(run.out, grid, static_cast<int>(bins.size()), [&](int r) {
        const auto b = static_cast<size_t>(bins[static_cast<size_t>(r)]);
        const int co = sd.bin_co_line[b];
        // The CO column is filled only when the bin's kind is LINE_KIND_CO_LINE and its line is
        // above 0, so a value stored under another kind does not show up as a line number.
        return std::vector<std::string>{format("  %03d", SPEED_BIN_FIRST + static_cast<int>(b)),
                                        sd.bin_line_kind[b] == LINE_KIND_CO_LINE && co > 0 ? format("%02d", co) : "",
                                        text_of(sd.bin_number[b]), text_of(sd.bin_name[b])};
    });
}

// Row e gathers entry e of each code list, taking the lists in their stored order. That order must
// match ALLOW A, ALLOW B, DENY A, DENY B, because nothing else ties a cell to its heading.
void print_exception_table(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "ALLOW A", .width = 12},
                                               {.head1 = "ALLOW B", .width = 12}, {.head1 = "DENY A", .width = 12},
                                               {.head1 = "DENY B", .width = 12}};
    const ReportGrid grid{.title = "TOLL EXCEPTION TABLE", .columns = COLUMNS};
    print_grid(run.out, grid, EXCEPTION_ENTRIES, [&](int e) {
        std::vector<std::string> cells{format("  %02d", e + 1)};
        for (const auto& list : run.db().toll.exception_codes) cells.push_back(text_of(list[static_cast<size_t>(e)]));
        return cells;
    });
}

// Built like the exception table: the stored lists must come in the order allow, deny to fall
// under the right headings.
void print_canned_table(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8},
                                               {.head1 = "ALLOW TOLL", .width = 14},
                                               {.head1 = "DENY TOLL", .width = 12}};
    const ReportGrid grid{.title = "CANNED TOLL TABLE", .columns = COLUMNS};
    print_grid(run.out, grid, CANNED_ENTRIES, [&](int e) {
        std::vector<std::string> cells{format("  %02d", e + 1)};
        for (const auto& list : run.db().toll.canned_toll_codes) cells.push_back(text_of(list[static_cast<size_t>(e)]));
        return cells;
    });
}

// Builds the whole section in memory and prints it at the end, so one loop checks the output
// result for all the collected lines. The order of the push_back calls is the order on paper.
void print_singular_tables(ReportRun& run) {
    const ChargingTables& c = run.db().charging;
    if (!print_heading(run.out, "SINGULAR TABLE (CALL CHARGING)", " ITEM", WIDTH)) return;
    std::vector<std::string> lines;
    lines.push_back(format(" MY AREA CODE       %d", c.my_area_code));
    lines.push_back(" HOLIDAYS  (month: days)");
    for (int m = 0; m < HOLIDAY_MONTHS; ++m) {
        std::string days;
        // Each day takes four characters even when optional() leaves it blank, so an unused slot
        // keeps its place: with 1, 255, 25 the 25 stands in the third position, not the second.
        for (int16_t d : c.holidays[static_cast<size_t>(m)]) days += format("%4s", optional(d).c_str());
        lines.push_back(format("   %02d:%s", m + 1, days.c_str()));
    }
    lines.push_back(" DOMESTIC CLASS   UNIT TIME NORMAL  UNIT TIME DISCOUNT  (100ms)  CHARGE");
    // Index 0 of a unit time pair goes under NORMAL and index 1 under DISCOUNT. The field widths
    // 17 and 28 keep the values beneath the heading above, so the heading and the format must
    // change together.
    for (int k = 0; k < DOM_CLASSES; ++k)
        lines.push_back(format("   %d              %-17d %-28d %d", k + 1, c.dom_unit_time[static_cast<size_t>(k)][0],
                               c.dom_unit_time[static_cast<size_t>(k)][1], c.dom_charge[static_cast<size_t>(k)]));
    lines.push_back(format(" INTERNATIONAL UNIT TIME  %d s", c.isd_unit_time));
    lines.push_back(" INTERNATIONAL CLASS  BASIC FEE  ADDITIONAL FEE");
    // International classes are labelled from 11, so index 0 prints as 11, whereas the domestic
    // ones start at 1.
    for (int k = 0; k < ISD_CLASSES; ++k)
        lines.push_back(format("   %d                 %-10d %d", 11 + k, c.isd_fee[static_cast<size_t>(k)][0],
                               c.isd_fee[static_cast<size_t>(k)][1]));
    // The names share their index with discount_rates and discount_times. If DISCOUNT_PERIODS
    // grows, add a name as well, or the new entry is a null pointer handed to %s.
    static constexpr const char* PERIODS[DISCOUNT_PERIODS] = {"MON-FRI", "SAT", "SUN"};
    lines.push_back(" DISCOUNT  PERIOD   RATE  HOURS");
    for (int p = 0; p < DISCOUNT_PERIODS; ++p) {
        std::string hours;
        // A range counts as unused when its start is empty, whatever its end holds. Each used one
        // brings its own leading blank, which separates it from the percent sign or the range
        // before it.
        for (const DiscountRange& r : c.discount_times[static_cast<size_t>(p)])
            if (!slot_empty(r.start)) hours += format(" %s-%s", text_of(r.start).c_str(), text_of(r.end).c_str());
        lines.push_back(format("           %-8s %3d%%%s", PERIODS[p], c.discount_rates[static_cast<size_t>(p)], hours.c_str()));
    }
    // Serves both code lists and appends to lines, so the place of its two calls decides where the
    // lists appear.
    auto code_lines = [&](const char* title, const auto& codes) {
        lines.push_back(title);
        std::string line;
        int n = 0;
        for (const ChargeCode& code : codes) {
            // The end mark closes the list early and whatever lies behind it is not printed; a
            // completely filled table needs no mark, as the loop then ends by itself.
            if (code.code == CHARGE_CODE_END) break;
            line += format("  %5d:%-3d", code.code, code.klass);
            // A code of up to five digits with a class of up to three takes 11 characters, so
            // seven make 77 and fit within WIDTH.
            if (++n % 7 == 0) {
                lines.push_back(line);
                line.clear();
            }
        }
        // Prints what is left of a part-filled line: 9 codes give lines of 7 and 2. After exactly
        // 14 the line is already empty and no blank one is added.
        if (!line.empty()) lines.push_back(line);
    };
    code_lines(" DOMESTIC CODES (code:class)", c.dom_codes);
    code_lines(" INTERNATIONAL CODES (code:class)", c.isd_codes);
    for (const auto& l : lines)
        if (!run.out.print_line(l)) return;
    print_section_end(run.out, WIDTH);
}

void print_tie_routing(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ROUTE", .width = 8},  {.head1 = "CO 1", .width = 6},
                                               {.head1 = "CO 2", .width = 6},    {.head1 = "CO 3", .width = 6},
                                               {.head1 = "CO 4", .width = 6},    {.head1 = "CO 5", .width = 6},
                                               {.head1 = "CO 6", .width = 6}};
    const ReportGrid grid{.title = "TIE ROUTING TABLE", .columns = COLUMNS};
    print_grid(run.out, grid, TIE_ROUTES, [&](int r) {
        std::vector<std::string> cells{format("  %02d", r + 1)};
        // Leaves the same values blank as optional() does, but pads the others to two digits, so 3
        // prints as 03.
        for (int16_t co : run.db().dialing.tie_routes[static_cast<size_t>(r)])
            cells.push_back(co == -1 || co == 255 ? "" : format("%02d", co));
        return cells;
    });
}

void print_flexible_numbering(ReportRun& run) {
    const NumberingTables& n = run.db().numbering;
    if (!print_heading(run.out, "FLEXIBLE NUMBERING", " NUMBERING PLAN", WIDTH)) return;
    // The table size caps the configured count, so the loop stops at STATION_PORTS even if the
    // configuration gives more.
    const int ports = std::min(run.config().station_count, STATION_PORTS);
    // Ports are labelled from 0, unlike the groups further down, whose labels start at 1.
    if (!print_code_pairs(run, " STATION NUMBERS (port number)", ports, 6, [&](int p) {
            return std::pair{std::to_string(p), code_of(n.station_numbers[static_cast<size_t>(p)])};
        }))
        return;
    if (!run.out.print_line("") || !run.out.print_line(" FEATURE ACCESS CODES")) return;
    // Names and codes are matched by index alone, so FEATURE_CODE_NAMES and feature_codes must
    // keep the same order.
    for (int f = 0; f < FEATURE_CODE_COUNT; ++f)
        if (!run.out.print_line(format("   %-52s %s", text::FEATURE_CODE_NAMES[f],
                                       code_of(n.feature_codes[static_cast<size_t>(f)]).c_str())))
            return;
    // The span owns nothing: it points into run.db(), which has to stay in place while the section
    // prints. It lets tables of different lengths share one loop.
    struct Group {
        const char* heading;
        std::span<const CodeSlot> codes;
    };
    // Limits the two CO line groups to the lines the system has; the other four groups print their
    // whole table.
    const int co_lines = std::min(run.config().co_line_count, CO_LINES);
    const Group groups[] = {
        {" INTERNAL PAGE ZONES (zone code)", n.page_zone_codes},
        {" CALL PARK LOCATIONS (location code)", n.call_park_codes},
        {" STATION GROUPS (group code)", n.station_group_codes},
        {" CO GROUP ACCESS (group code)", n.co_group_codes},
        {" INDIVIDUAL CO LINE ACCESS (CO line code)", std::span(n.ind_co_codes).first(static_cast<size_t>(co_lines))},
        {" RETRIEVE HELD CO LINE (CO line code)", std::span(n.rtrv_co_codes).first(static_cast<size_t>(co_lines))},
    };
    for (const Group& g : groups)
        if (!print_code_pairs(run, g.heading, static_cast<int>(g.codes.size()), 6, [&](int i) {
                return std::pair{format("%02d", i + 1), code_of(g.codes[static_cast<size_t>(i)])};
            }))
            return;
    print_section_end(run.out, WIDTH);
}

void print_directory_dial(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " PORT", .width = 7}, {.head1 = "STATION", .width = 10},
                                               {.head1 = "NAME", .width = 10}};
    // Once a nameless station is skipped, row r is no longer port r, so the callback looks the
    // port up here first.
    std::vector<int> ports;
    for (int p = 0; p < std::min(run.config().station_count, STATION_PORTS); ++p)
        if (!slot_empty(run.db().dialing.directory_names[static_cast<size_t>(p)])) ports.push_back(p);
    const ReportGrid grid{.title = "DIRECTORY DIAL (stations without a name not listed)", .columns = COLUMNS};
    print_grid(run.out, grid, static_cast<int>(ports.size()), [&](int r) {
        const int p = ports[static_cast<size_t>(r)];
        return std::vector<std::string>{format("  %3d", p), run.station(p),
                                        text_of(run.db().dialing.directory_names[static_cast<size_t>(p)])};
    });
}

void print_speed_zones(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {
        {.head1 = " ZONE", .width = 7},           {.head1 = "START", .head2 = "BIN", .width = 7},
        {.head1 = "END", .head2 = "BIN", .width = 7}, {.head1 = "TOLL", .head2 = "CHECK", .width = 7},
        {.head1 = "START", .head2 = "STATION", .width = 9}, {.head1 = "END", .head2 = "STATION", .width = 9}};
    const ReportGrid grid{.title = "SYSTEM SPEED ZONE", .columns = COLUMNS};
    print_grid(run.out, grid, SPEED_ZONES, [&](int z) {
        const auto& f = run.db().speed_dial.speed_zones[static_cast<size_t>(z)];
        // The five fields lie in column order from start bin to end station. Toll check shows 0 as
        // No and 1 as Yes, -1 and 255 as a blank, and any other value as its number, so an
        // unexpected 7 stays visible.
        return std::vector<std::string>{format("  %02d", z + 1), optional(f[0]), optional(f[1]),
                                        f[2] == 0 ? "No" : f[2] == 1 ? "Yes" : optional(f[2]), run.station(f[3]),
                                        run.station(f[4])};
    });
}

void print_vm_dialing(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "PREFIX", .width = 16},
                                               {.head1 = "SUFFIX", .width = 16}};
    const ReportGrid grid{.title = "VM DIALING TABLE", .columns = COLUMNS};
    const auto& vm = run.db().dialing.vm_dial_strings;
    // List 0 holds the prefixes and list 1 the suffixes. Rows from VM_SUFFIX_ENTRIES on have no
    // suffix, so the row number is tested before vm[1] is read.
    print_grid(run.out, grid, VM_ENTRIES, [&](int e) {
        const auto i = static_cast<size_t>(e);
        return std::vector<std::string>{format("  %d", e + 1), text_of(vm[0][i]),
                                        e < VM_SUFFIX_ENTRIES ? text_of(vm[1][i]) : ""};
    });
}

void print_co_line_names(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "CO LINE NAME", .width = 14}};
    const ReportGrid grid{.title = "CO LINE NAMES", .columns = COLUMNS};
    // The row count is fixed, so an unnamed line keeps its numbered row instead of being dropped
    // as in the directory.
    print_grid(run.out, grid, CO_LINE_NAMES, [&](int e) {
        return std::vector<std::string>{format("  %02d", e + 1), text_of(run.db().dialing.co_line_names[static_cast<size_t>(e)])};
    });
}

void print_digit_insert(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "DIALED", .width = 8},
                                               {.head1 = "INSERTED", .width = 10}, {.head1 = "CO GROUP", .width = 9}};
    const ReportGrid grid{.title = "DIGIT INSERT", .columns = COLUMNS};
    print_grid(run.out, grid, DIGIT_INSERT_ENTRIES, [&](int e) {
        const DigitInsertEntry& d = run.db().dialing.digit_insert[static_cast<size_t>(e)];
        // A missing CO group blanks only its own cell; the entry still gets its row.
        return std::vector<std::string>{format("  %d", e + 1), text_of(d.dialed), text_of(d.inserted), optional(d.co_group)};
    });
}

void print_isdn_did(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {{.head1 = " ENTRY", .width = 8}, {.head1 = "ISDN DID NUMBER", .width = 16}};
    const ReportGrid grid{.title = "ISDN DID TABLE", .columns = COLUMNS};
    print_grid(run.out, grid, ISDN_DID_ENTRIES, [&](int e) {
        // These numbers are kept with the monitor tables, not the dialing ones; entry 01 on paper
        // is element 0.
        return std::vector<std::string>{format("  %02d", e + 1), text_of(run.db().monitor.isdn_did_numbers[static_cast<size_t>(e)])};
    });
}

}  // namespace velda
