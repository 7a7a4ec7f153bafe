// The station tables on paper: attributes for the ports of run.ports, the
// buttons and the station speed dial of every station.
#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/report_texts.h"
#include "texts/system_texts.h"

namespace velda {

namespace {

// Rows per page for the three tables that list ports; the tenant group table does not set it.
constexpr int STATION_PAGE = 50;
// Attributes per printed table. Four blocks of 10 cover the 40 entries of ATTRIBUTES, so a change
// here also affects the block loop and BLOCK_TITLES.
constexpr int BLOCK = 10;
// The Idle Line Select value with which attribute_text reads Idle Line Mod as a port.
constexpr int IDLE_LINE_STATION = 3;

// The width defaults to the 6 that the other attribute columns use; columns with longer texts pass
// 8 or 9.
template <size_t N>
constexpr ReportColumn choice(const char* h1, const char* h2, const char* const (&texts)[N], int width = 6) {
    return {.head1 = h1, .head2 = h2, .width = width, .kind = ValueKind::choice, .choices = texts,
            .choice_count = static_cast<int>(N)};
}
constexpr ReportColumn yes_no(const char* h1, const char* h2) { return choice(h1, h2, text::CHOICE_NO_YES); }
// Sets no kind, so it relies on the default kind of ReportColumn.
constexpr ReportColumn number(const char* h1, const char* h2) { return {.head1 = h1, .head2 = h2, .width = 6}; }
// A one-digit field: its screen shows 255 blank, where a number shows it.
constexpr ReportColumn digit(const char* h1, const char* h2) {
    return {.head1 = h1, .head2 = h2, .width = 6, .kind = ValueKind::digit};
}
constexpr ReportColumn station(const char* h1, const char* h2) {
    return {.head1 = h1, .head2 = h2, .width = 6, .kind = ValueKind::station};
}

// This column and STATION_COLUMN open every port table, and port_cells fills the two in this
// order.
constexpr ReportColumn PORT_COLUMN{.head1 = "PORT", .width = 5};
constexpr ReportColumn STATION_COLUMN{.head1 = "STA", .head2 = "NO.", .width = 6};

// Attributes 0..39 in their screen's order.
constexpr ReportColumn ATTRIBUTES[STATION_ATTR_FIELDS] = {
    yes_no("Pag-", "ing"),    yes_no("DND", ""),        yes_no("Sys", "Speed"),   yes_no("Queu-", "ing"),
    yes_no("Pref", "LnAns"),  yes_no("DVU", ""),        yes_no("Call", "Fwd"),    digit("COS", "Day"),
    digit("COS", "Night"),   yes_no("Auto", "Spkr"),   yes_no("Auto", "Hold"),   yes_no("Group", "Lstn"),
    choice("Station", "ID", text::STATION_TYPES, 9),    station("DSS", "Sta"),
    choice("Spkr/", "HeadSt", text::STATION_SPEAKER, 8), yes_no("ICM", "Box"),    yes_no("Data", "Secur"),
    yes_no("Over-", "ride"),  station("Prset", "Fwd"),  yes_no("Alarm", "Door"),  yes_no("3-min", "Warn"),
    choice("IdleLn", "Select", text::STATION_IDLE_LINE, 8), number("Idle", "LnMod"), yes_no("CO", "Indiv"),
    yes_no("NoTch", "Ans"),   number("SMDR", "Acnt"),   yes_no("Warm", "Line"),   yes_no("SMDR", "LCDhd"),
    yes_no("Voice", "Over"),  yes_no("DMod", "RxSup"),  yes_no("DID", "Ring"),    yes_no("ACD", "MonTn"),
    yes_no("CO Bt", "Prog"),  yes_no("Howl", "Tone"),   yes_no("Admin", "PGM"),   yes_no("UCD", "Serv"),
    digit("Ring", "Type"),   yes_no("Pre-", "paid"),   digit("COS", "ARS"),     number("MCL", "Grp"),
};

// One title per pass of the block loop in print_station_attributes1.
constexpr const char* BLOCK_TITLES[4] = {"STATION ATTRIBUTES (1/4)", "STATION ATTRIBUTES (2/4)",
                                         "STATION ATTRIBUTES (3/4)", "STATION ATTRIBUTES (4/4)"};

// Returns the first two cells of a row; callers append the rest. The port is printed as stored,
// counting from 0, unlike the CO lines and groups, which print from 1.
std::vector<std::string> port_cells(const ReportRun& run, int port) {
    return {format(" %3d", port), run.station(port)};
}

// Takes the whole row of the port, because the meaning of one attribute depends on another. With
// Idle Line Select at 3, an Idle Line Mod of 12 prints the station number of port 12; with any
// other selection it prints through its column like the rest.
std::string attribute_text(const ReportRun& run, int port, int a) {
    const auto& values = run.db().stations.station_attributes1[static_cast<size_t>(port)];
    const int v = values[static_cast<size_t>(a)];
    // Idle Line Mod names a station when Idle Line Select says STATION.
    if (a == SA_IDLE_LINE_MOD && values[SA_IDLE_LINE_SELECT] == IDLE_LINE_STATION) return run.station(v);
    // a is both the field index and the column index, so ATTRIBUTES must stay in the order of the
    // stored fields.
    return value_text(run.stations, ATTRIBUTES[a], v);
}

// ---- buttons ----

constexpr int DSS = 10, CALL_PARK = 11, HUNT_GROUP_PILOT = 13, INT_PAGE_ZONE = 33, EXT_PAGE_ZONE = 34;
// The zone value that means all of them. It has to be tested before the + 1 for display, or it
// would print as zone 21.
constexpr int ALL_ZONES = 20;

// The empty mark is tested first and prints blank. Any other feature outside the name table gets
// the unknown text, so the index below stays within range.
std::string feature_name(int feature) {
    if (feature == BUTTON_EMPTY) return "";
    if (feature < 0 || feature >= text::BUTTON_FEATURE_NAMES) return text::BUTTON_UNKNOWN_FEATURE;
    return text::BUTTON_FEATURES[feature];
}

// The same value field means a port, a zero-based number or a one-based group, depending on the
// feature. A value of -1 or an empty button prints blank whatever the feature is.
std::string button_value(const ReportRun& run, const Button& b) {
    if (b.value == -1 || b.feature == BUTTON_EMPTY) return "";
    switch (b.feature) {
    case DSS: return run.station(b.value);
    // Stored from 0 and shown from 1: value 0 prints "1".
    case CALL_PARK: return std::to_string(b.value + 1);
    case HUNT_GROUP_PILOT:
        // Hunt groups are stored from 1, so group 1 reads slot 0 and prints its access code. A
        // number outside the range has no code and prints as it is.
        if (b.value >= 1 && b.value <= HUNT_GROUP_COUNT)
            return std::string(slot_text(run.db().numbering.station_group_codes[static_cast<size_t>(b.value - 1)]));
        return std::to_string(b.value);
    case INT_PAGE_ZONE:
    // Zones are stored from 0: value 0 prints "1", and 20 prints the text for all zones.
    case EXT_PAGE_ZONE: return b.value == ALL_ZONES ? text::BUTTON_ALL_ZONES : std::to_string(b.value + 1);
    default: return std::to_string(b.value);
    }
}

// Also the width of the station speed dial section below.
constexpr int BUTTON_WIDTH = 78;
constexpr int BUTTON_ROWS = 16;  // three columns of 16 buttons
// print_buttons ends the section after this many stations and goes on with the next ones.
constexpr int STATIONS_PER_PAGE = 3;

}  // namespace

// Splits the 40 attributes over four grids, each listing all the ports again, because a single row
// would be too wide. Each grid repeats the port and station columns so that it can be read alone.
void print_station_attributes1(ReportRun& run) {
    for (int block = 0; block < 4; ++block) {
        ReportColumn columns[2 + BLOCK] = {PORT_COLUMN, STATION_COLUMN};
        // In block 2, k = 1 takes attribute 21 and puts it in column 3.
        for (int k = 0; k < BLOCK; ++k) columns[2 + k] = ATTRIBUTES[block * BLOCK + k];
        const ReportGrid grid{.title = BLOCK_TITLES[block], .columns = columns, .page_rows = STATION_PAGE};
        print_grid(run.out, grid, static_cast<int>(run.ports.size()), [&](int r) {
            const int port = run.ports[static_cast<size_t>(r)];
            auto cells = port_cells(run, port);
            // Uses the same index as the headings above; the two must change together to keep each
            // value under its own heading.
            for (int k = 0; k < BLOCK; ++k) cells.push_back(attribute_text(run, port, block * BLOCK + k));
            return cells;
        });
    }
}

// Each row turns two per-port records into lists with number_list, so a port takes one grid row
// however many zones and groups it has.
void print_station_attributes2(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {PORT_COLUMN, STATION_COLUMN,
                                               {.head1 = "PAGING ZONES", .width = 26},
                                               {.head1 = "CO LINE GROUP ACCESS", .width = 41}};
    const ReportGrid grid{.title = "STATION ATTRIBUTES-2", .columns = COLUMNS, .page_rows = STATION_PAGE};
    const StationTables& t = run.db().stations;
    print_grid(run.out, grid, static_cast<int>(run.ports.size()), [&](int r) {
        const auto port = static_cast<size_t>(run.ports[static_cast<size_t>(r)]);
        auto cells = port_cells(run, static_cast<int>(port));
        cells.push_back(number_list(t.paging_zones[port]));
        cells.push_back(number_list(t.co_group_access[port]));
        return cells;
    });
}

// Prints two tables: the attributes of the chosen ports, then every tenant group, whatever
// run.ports holds.
void print_station_attributes3(ReportRun& run) {
    static constexpr ReportColumn COLUMNS[] = {PORT_COLUMN,
                                               STATION_COLUMN,
                                               {.head1 = "TENANT", .head2 = "GROUP", .width = 8},
                                               {.head1 = "ACCESS AREAS", .width = 22},
                                               {.head1 = "ISDN Sub-", .head2 = "Addressing", .width = 12},
                                               {.head1 = "LONG/SHORT", .head2 = "CONF.", .width = 11}};
    const ReportGrid grid{.title = "STATION ATTRIBUTES-3", .columns = COLUMNS, .page_rows = STATION_PAGE};
    const CustomerDatabase& db = run.db();
    // Any nonzero byte counts as Yes, which also keeps the index within the two texts.
    auto yes_no_text = [](uint8_t v) { return std::string(text::CHOICE_NO_YES[v ? 1 : 0]); };
    print_grid(run.out, grid, static_cast<int>(run.ports.size()), [&](int r) {
        const auto port = static_cast<size_t>(run.ports[static_cast<size_t>(r)]);
        auto cells = port_cells(run, static_cast<int>(port));
        // NONE_BYTE means no group and leaves the cell blank. Other values print as stored,
        // without adding 1.
        const uint8_t g = db.stations.tenant_group[port];
        cells.push_back(g == NONE_BYTE ? "" : std::to_string(g));
        cells.push_back(number_list(db.stations.access_area_flags[port]));
        // These two flags come from the monitor tables, not from the station tables: option 0 is
        // the ISDN sub-addressing column, option 1 the conference column.
        cells.push_back(yes_no_text(db.monitor.isdn_options[port][0]));
        cells.push_back(yes_no_text(db.monitor.isdn_options[port][1]));
        return cells;
    });
    static constexpr ReportColumn TENANT_COLUMNS[] = {{.head1 = " TENANT", .head2 = " GROUP", .width = 10},
                                                      {.head1 = "ACCESS", .head2 = "AREA", .width = 10},
                                                      {.head1 = "SUB", .head2 = "ATTENDANT", .width = 12}};
    const ReportGrid tenants{.title = "TENANT GROUPS", .columns = TENANT_COLUMNS};
    // Here the row is the group itself. It prints from 1, so record 0 is group 1, while the access
    // area prints as stored and is blank for NONE_BYTE.
    print_grid(run.out, tenants, TENANT_GROUPS, [&](int g) {
        const TenantGroupRecord& t = db.stations.tenant_groups[static_cast<size_t>(g)];
        return std::vector<std::string>{format("  %2d", g + 1),
                                        t.access_area == NONE_BYTE ? "" : std::to_string(t.access_area),
                                        run.station(t.subattendant)};
    });
}

// Goes through every configured station in port order and ignores run.ports. Each station takes a
// blank line, a title line and 16 button lines.
void print_buttons(ReportRun& run) {
    if (!print_heading(run.out, "BUTTON ASSIGNMENT", " BUTTON, FEATURE AND VALUE OF EVERY STATION", BUTTON_WIDTH))
        return;
    // The configured count is capped at STATION_PORTS, the bound for ports in the button tables.
    const int count = std::min(run.config().station_count, STATION_PORTS);
    for (int port = 0; port < count; ++port) {
        // True before ports 3, 6, 9 and so on. Port 0 is left out so that the section does not end
        // before its first station.
        if (port > 0 && port % STATIONS_PER_PAGE == 0) {
            print_section_end(run.out, BUTTON_WIDTH);
            // The section end gives no result that is used here, so the stop has to be asked for
            // before the next station begins.
            if (run.out.stopped()) return;
        }
        if (!run.out.print_line("") ||
            !run.out.print_line(format(" STATION %-4s (PORT %d)", run.station(port).c_str(), port)))
            return;
        const auto& buttons = run.db().buttons.buttons[static_cast<size_t>(port)];
        for (int row = 0; row < BUTTON_ROWS; ++row) {
            std::string line;
            for (int col = 0; col < 3; ++col) {
                // Buttons run down the columns, not across: row 0 shows buttons 1, 17 and 33, and
                // row 15 shows 16, 32 and 48.
                const Button& b = buttons[static_cast<size_t>(col * BUTTON_ROWS + row)];
                line += format(" %2d %-17s %-5s", col * BUTTON_ROWS + row + 1, feature_name(b.feature).c_str(),
                               button_value(run, b).c_str());
            }
            if (!run.out.print_line(line)) return;
        }
    }
    print_section_end(run.out, BUTTON_WIDTH);
}

// Entries do not hold numbers themselves. Each one names a record in a pool common to all
// stations, and the number and name are read from there.
void print_station_speed_dial(ReportRun& run) {
    const StationSpeedDial& sd = run.db().station_speed;
    if (!print_heading(run.out, "STATION SPEED DIAL",
                       format(" STATION  ENTRY  RECORD  CO LINE  NUMBER                    NAME   (range %d-%d)",
                              sd.settings[0], sd.settings[1]),
                       BUTTON_WIDTH))
        return;
    const int count = std::min(run.config().station_count, STATION_PORTS);
    for (int port = 0; port < count; ++port) {
        for (int e = 0; e < STATION_SPEED_ENTRIES; ++e) {
            const StationSpeedEntry& entry = sd.entries[static_cast<size_t>(port)][static_cast<size_t>(e)];
            // A record number outside the pool marks an entry with nothing to show. It is skipped
            // without a line, and the test also protects the pool index below.
            if (entry.record < 0 || entry.record >= STATION_SPEED_POOL) continue;
            const StationSpeedRecord& rec = sd.pool[static_cast<size_t>(entry.record)];
            // The CO line is kept apart from the entry, in a table with the same port and entry
            // indexes.
            const int co = sd.co_line[static_cast<size_t>(port)][static_cast<size_t>(e)];
            // The stored CO line counts only when the entry's line kind says CO line and it is
            // above 0. It is already one-based, so it prints without adding 1.
            const std::string co_text = entry.line_kind == LINE_KIND_CO_LINE && co > 0 ? format("%02d", co) : "";
            // Entry and record numbers print as stored, both from 0.
            if (!run.out.print_line(format(" %-8s %02d     %03d     %-7s  %-24s  %s", run.station(port).c_str(), e,
                                           entry.record, co_text.c_str(), std::string(slot_text(rec.number)).c_str(),
                                           std::string(slot_text(rec.name)).c_str())))
                return;
        }
    }
    print_section_end(run.out, BUTTON_WIDTH);
}

}  // namespace velda
