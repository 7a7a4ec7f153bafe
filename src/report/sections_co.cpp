// The CO line tables on paper: one line per CO line of run.co_lines.
#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/report_texts.h"
#include "texts/system_texts.h"

namespace velda {

namespace {

// N comes from the text array itself, so choice_count follows the array when a choice is added to
// it.
template <size_t N>
constexpr ReportColumn choice(const char* h1, const char* h2, const char* const (&texts)[N]) {
    return {.head1 = h1, .head2 = h2, .width = 8, .kind = ValueKind::choice, .choices = texts,
            .choice_count = static_cast<int>(N)};
}
constexpr ReportColumn number(const char* h1, const char* h2) {
    return {.head1 = h1, .head2 = h2, .width = 8, .kind = ValueKind::number};
}
// A one-digit field: its screen shows 255 blank, where a number shows it.
constexpr ReportColumn digit(const char* h1, const char* h2) {
    return {.head1 = h1, .head2 = h2, .width = 8, .kind = ValueKind::digit};
}
// Opens all three CO tables. print_co_table fills this cell itself, which is why field f of a
// record belongs to column f + 1.
constexpr ReportColumn CO_NUMBER{.head1 = "Line", .head2 = " No.", .width = 6};

// The nine columns after CO_NUMBER stand in the field order of co_attributes1. Moving one without
// the other prints values under the wrong heading.
constexpr ReportColumn CO_ATTR1[] = {
    CO_NUMBER,
    choice("DTMF/", "Pulse", text::CO_DTMF_PULSE),
    choice(" CO/", " PBX", text::CO_CO_PBX),
    choice(" UNA", "", text::CHOICE_NO_YES),
    number("Line", "Group"),
    digit(" Line", " COS"),
    choice(" Acnt", " Flag", text::CHOICE_NO_YES),
    choice("Flash", " Type", text::CO_FLASH_TYPE),
    choice(" DID ", " Type", text::CO_DID_TYPE),
    choice("VOICE", "/DATA", text::CO_VOICE_DATA),
};
constexpr ReportColumn CO_ATTR2[] = {
    CO_NUMBER,
    choice(" Type of", " TIE", text::CO_TIE_TYPE),
    number("OpenLoop", " Detect"),
    number("FlashTmr", " of CO "),
    choice("Type of", "  DISA", text::CO_DISA_TYPE),
    digit("Annc of", "  DISA"),
    choice("Flag of", "  DISA", text::CHOICE_NO_YES),
    choice("Metering", "Signal", text::CO_METERING),
};
// Three stored fields, then a NAME column that has no field of its own: print_co_table fills it
// when with_name is set.
constexpr ReportColumn CO_ATTR3[] = {
    CO_NUMBER,
    number("COL ", "Name"),
    choice("COL ", "Drop", text::CHOICE_NO_YES),
    choice("Night", "DVU ", text::CHOICE_NO_YES),
    {.head1 = "CO LINE", .head2 = "NAME", .width = 14, .kind = ValueKind::text},
};

// C counts the columns and F the stored fields. C must be F + 1, or F + 2 with the name column;
// the compiler deduces both but does not compare them.
template <size_t C, size_t F>
void print_co_table(ReportRun& run, const char* title, const ReportColumn (&columns)[C],
                    const std::array<std::array<int16_t, F>, CO_LINES>& table, bool with_name = false) {
    const ReportGrid grid{.title = title, .columns = columns};
    print_grid(run.out, grid, static_cast<int>(run.co_lines.size()), [&](int r) {
        // run.co_lines holds zero-based indexes, so a row with co 4 reads table entry 4 and prints
        // " 05".
        const int co = run.co_lines[static_cast<size_t>(r)];
        std::vector<std::string> cells{format(" %02d", co + 1)};
        for (size_t f = 0; f < F; ++f) cells.push_back(value_text(run.stations, columns[f + 1], table[static_cast<size_t>(co)][f]));
        if (with_name) {
            // Field 0 is a one-based number into co_line_names: 1 reads slot 0. Zero or a number
            // past the table leaves the name blank, but the cell is still added so that the row
            // keeps its width.
            const int n = table[static_cast<size_t>(co)][0];
            cells.push_back(n >= 1 && n <= CO_LINE_NAMES ? std::string(slot_text(run.db().dialing.co_line_names[static_cast<size_t>(n - 1)])) : "");
        }
        return cells;
    });
}

// A ring code as the ring list view shows it.
std::string ring_digit(int code) { return code <= 9 ? std::to_string(code) : "0"; }

// Does no range check: group must be 1..HUNT_GROUP_COUNT, which ring_period tests before it calls.
std::string group_code(const ReportRun& run, int group) {
    return std::string(slot_text(run.db().numbering.station_group_codes[static_cast<size_t>(group - 1)]));
}

// What one period of a CO line does: a hunt group, or the stations that ring.
std::string ring_period(const ReportRun& run, int hunt, const std::array<uint8_t, RING_BYTES>& ring) {
    // A valid hunt group wins over the ring list, and the bytes in ring then have another meaning,
    // as the next lines show.
    if (hunt >= 1 && hunt <= HUNT_GROUP_COUNT) {
        std::string s = "HUNT GROUP " + std::to_string(hunt) + " (" + group_code(run, hunt) + ")";
        // With a hunt group, ring[0] is read whole as a port number; without one, the same array
        // holds one ring code per port, read through ring_nibble.
        if (ring[0] < STATION_PORTS) s += " THROUGH STATION " + run.station(ring[0]);
        return s;
    }
    // Only hunt 0 goes on to the station list. Any other number outside the hunt group range ends
    // here.
    if (hunt != 0) return "NOT ASSIGNED";
    std::string s;
    // Bounded by the configured stations and by the size of the port tables, whichever is smaller.
    for (int p = 0; p < run.config().station_count && p < STATION_PORTS; ++p) {
        const int code = ring_nibble(ring, p);
        if (code == RING_NONE) continue;
        if (!s.empty()) s += ' ';
        s += run.station(p) + ":" + ring_digit(code);
    }
    return s.empty() ? "NO RING" : s;
}

constexpr int RING_WIDTH = 78;

}  // namespace

void print_co_attributes1(ReportRun& run) { print_co_table(run, "CO LINE ATTRIBUTES 1", CO_ATTR1, run.db().co_lines.co_attributes1); }
void print_co_attributes2(ReportRun& run) { print_co_table(run, "CO LINE ATTRIBUTES 2", CO_ATTR2, run.db().co_lines.co_attributes2); }
// The final true asks for the name cell that the fifth column of CO_ATTR3 expects.
void print_co_attributes3(ReportRun& run) {
    print_co_table(run, "CO LINE ATTRIBUTES 3", CO_ATTR3, run.db().co_lines.co_attributes3, true);
}

void print_ring_assignment(ReportRun& run) {
    if (!print_heading(run.out, "RING ASSIGNMENT", " CO  PERIOD  RINGING STATIONS (STATION:RING DIGIT) OR HUNT GROUP",
                       RING_WIDTH))
        return;
    for (int co : run.co_lines) {
        const CoRingRecord& r = run.db().co_lines.ring_table[static_cast<size_t>(co)];
        // ring is a reference into the record, so the bytes are not copied; periods must not
        // outlive r.
        const struct {
            const char* name;
            int hunt;
            const std::array<uint8_t, RING_BYTES>& ring;
        } periods[2] = {{"DAY", r.day_hunt, r.day_ring}, {"NIGHT", r.night_hunt, r.night_ring}};
        for (int k = 0; k < 2; ++k) {
            // The 13 is the prefix printed below, 5 for the CO number and 8 for the period, which
            // leaves 65 characters for the text.
            const auto lines = wrap(ring_period(run, periods[k].hunt, periods[k].ring), RING_WIDTH - 13);
            for (size_t i = 0; i < lines.size(); ++i) {
                // The CO number stands only on the first DAY line and the period name only on its
                // own first line, so continuation lines are indented by blanks.
                const std::string co_text = k == 0 && i == 0 ? format(" %02d", co + 1) : "";
                if (!run.out.print_line(format("%-5s%-8s%s", co_text.c_str(), i == 0 ? periods[k].name : "",
                                               lines[i].c_str())))
                    return;
            }
        }
    }
    // Reached only when every line was printed; a stop returns earlier and leaves the section
    // without its end.
    print_section_end(run.out, RING_WIDTH);
}

}  // namespace velda
