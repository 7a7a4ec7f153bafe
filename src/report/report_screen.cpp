/*
 * Runs the report menu and prints the chosen item. report_screen keeps the selection in
 * ReportState and on Enter calls run_report_item, which checks the nation, opens a ReportOutput,
 * builds the station index and calls the handler at the item's place in the table. Handlers for CO
 * lines and stations first fill the lists in ReportRun, then call the sections that print them.
 * Once the output is finished, the way it ended goes back into ReportState for the caller.
 */
#include "report/report_screen.h"

#include <vector>

#include "report/report_format.h"
#include "report/report_sections.h"
#include "texts/link_texts.h"
#include "texts/report_texts.h"
#include "ui/keys.h"
#include "ui/range_dialog.h"
#include "ui/range_list.h"
#include "ui/screen.h"

namespace velda {

std::string ReportRun::station(int port) const { return station_text(stations, port); }

namespace {

constexpr int ITEMS = text::REPORT_ITEM_COUNT;
// Menu lines shown at once; move_item and draw_items must agree on it, or the selected item could
// lie outside the drawn part.
constexpr int VISIBLE = 12;
constexpr int NATION_KOREA = 8;
constexpr int NATION_UK = 17;
constexpr int ITEM_SINGULAR = 16;
constexpr int FIRST_UK_ITEM = 24;
constexpr int NOTICE_MS = 4000;

// ---- selections ----

void every_co_line(ReportRun& run) {
    run.co_lines.clear();
    // Bounded twice: by the lines the configuration has and by the size of the tables, so a
    // configured count above CO_LINES adds no index beyond them.
    for (int co = 0; co < run.config().co_line_count && co < CO_LINES; ++co) run.co_lines.push_back(co);
}

void every_port(ReportRun& run) {
    run.ports.clear();
    for (int p = 0; p < run.config().station_count && p < STATION_PORTS; ++p) run.ports.push_back(p);
}

bool any_flag(const ChangeTracker& c, std::initializer_list<int> flags) {
    for (int f : flags)
        if (c.modified(f)) return true;
    return false;
}

void co_sections(ReportRun& run) {
    print_co_attributes1(run);
    print_co_attributes2(run);
    print_co_attributes3(run);
    print_ring_assignment(run);
}

void station_sections(ReportRun& run) {
    print_station_attributes1(run);
    print_station_attributes2(run);
    print_station_attributes3(run);
}

// Asks for the stations to print; false on Esc (the list stays empty).
bool ask_designated_stations(ReportRun& run) {
    StationRangeTable table;
    const int r = read_station_range_dialog(run.ctx.ui, text::REPORT_STATIONS_LABEL, run.stations, table);
    // Cleared before the result is looked at, so that Esc leaves an empty list and not an earlier
    // selection.
    run.ports.clear();
    if (r != 1) return false;
    for (const StationRange& range : table) {
        // The first entry without a port ends the table.
        if (range.first == NO_PORT) break;
        // A range without an end is a single station: first 10 and no last gives port 10, first 10
        // and last 12 gives 10, 11 and 12.
        const int last = range.last == NO_PORT ? range.first : range.last;
        for (int p = range.first; p <= last; ++p) run.ports.push_back(p);
    }
    return true;
}

// ---- the item handlers ----

void all_system(ReportRun& run) {
    print_timers(run);
    print_feature_options(run);
    print_exec_secretary(run);
    print_hunt_groups(run);
    print_others(run);
}

void all_co_lines(ReportRun& run) {
    every_co_line(run);
    co_sections(run);
}

void modified_co_lines(ReportRun& run) {
    // A stop that is already waiting ends the item before the notice or a section appears.
    if (run.out.print_check()) return;
    // These flags tell whether any CO table changed at all; co_line_changed below then picks the
    // lines. The four flags match the four sections in co_sections, so a section added there needs
    // its flag here.
    if (!any_flag(run.ctx.changes, {MOD_CO_ATTR1, MOD_CO_ATTR2, MOD_CO_ATTR3, MOD_RING_ASSIGN})) {
        show_notice(run.ctx.ui, text::NO_MODIFIED_DATABASE, 3, NOTICE_MS);
        return;
    }
    run.co_lines.clear();
    for (int co = 0; co < run.config().co_line_count && co < CO_LINES; ++co)
        if (run.ctx.changes.co_line_changed[static_cast<size_t>(co)]) run.co_lines.push_back(co);
    co_sections(run);
}

void all_stations(ReportRun& run) {
    every_port(run);
    station_sections(run);
}

void modified_stations(ReportRun& run) {
    // The three flags stand for the three sections in station_sections; with none of them set,
    // only the notice appears and no page is printed.
    if (!any_flag(run.ctx.changes, {MOD_STATION_ATTR1, MOD_STATION_ATTR2, MOD_STATION_ATTR3})) {
        show_notice(run.ctx.ui, text::NO_MODIFIED_DATABASE, 3, NOTICE_MS);
        return;
    }
    run.ports.clear();
    for (int p = 0; p < run.config().station_count && p < STATION_PORTS; ++p)
        if (run.ctx.changes.station_attrs_changed[static_cast<size_t>(p)]) run.ports.push_back(p);
    station_sections(run);
}

void designated_stations(ReportRun& run) {
    // Esc prints no station lines; the sections still close their pages.
    ask_designated_stations(run);
    station_sections(run);
}

void all_lcr(ReportRun& run) {
    print_lcr_parameters(run);
    print_lcr_lookup(run);
    print_lcr_ars(run);
    print_lcr_ac15(run);
    print_mcl_std(run);
    print_ars_list(run);
}

// No stop check is needed between the calls: after an abort begin_section refuses each section
// that opens with it, while a printer fault lets the next section try again.
void all_database(ReportRun& run) {
    all_system(run);
    all_co_lines(run);
    all_stations(run);
    print_buttons(run);
    print_canned_table(run);
    print_speed_dial(run);
    print_exception_table(run);
    // The menu refuses these tables by item number, but this handler calls the printing functions
    // directly, so it has to test the nation itself.
    if (run.config().nation_code == NATION_KOREA) print_singular_tables(run);
    print_tie_routing(run);
    print_flexible_numbering(run);
    print_directory_dial(run);
    print_speed_zones(run);
    if (run.config().nation_code == NATION_UK) all_lcr(run);
    // The tables no item of their own prints, so that every table is on paper.
    print_co_line_names(run);
    print_digit_insert(run);
    print_isdn_did(run);
    print_station_speed_dial(run);
    if (run.config().nation_code == NATION_UK) print_ac15_attributes(run);
}

// Tests positions in the handler table: item 16 needs nation code 8, items from 24 on need 17, and
// the rest print for every nation. Moving a table entry means changing the constants too.
bool nation_allows(const SystemConfig& config, int item) {
    if (item == ITEM_SINGULAR) return config.nation_code == NATION_KOREA;
    if (item >= FIRST_UK_ITEM) return config.nation_code == NATION_UK;
    return true;
}

// ---- the menu ----

void draw_items(UiContext& ui, const ReportState& s) {
    ui.con.window(28, 8, 52, 20);
    for (int k = 0; k < VISIBLE; ++k) {
        const int item = s.report_top + k;
        set_colour(ui, item == s.report_item ? COLOUR_EDIT : COLOUR_WORK);
        ui.con.gotoxy(1, k + 2);
        std::string line = item < ITEMS ? std::string(" ") + text::REPORT_ITEMS[item] : std::string();
        // Blanks fill the 25 columns of the window (28 to 52), so the bar has its full width and
        // longer old text is overwritten.
        line.resize(25, ' ');
        ui.con.put_text(line);
    }
    full_screen_window(ui);
}

void draw_menu(UiContext& ui, const ReportState& s) {
    draw_editor_frame(ui, text::REPORT_KEYS, text::REPORT_TITLE, text::REPORT_SUBTITLE);
    draw_box(ui, 26, 7, 53, 21, false, 0);
    draw_items(ui, s);
}

void move_item(ReportState& s, int step) {
    const int item = s.report_item + step;
    // A step past either end is ignored; the selection does not wrap round.
    if (item < 0 || item >= ITEMS) return;
    s.report_item = static_cast<int16_t>(item);
    if (item < s.report_top) s.report_top = static_cast<int16_t>(item);
    // Scrolls just far enough to show the item on the last line: from top 0, a step to item 12
    // gives top 1, which shows items 1 to 12.
    if (item >= s.report_top + VISIBLE) s.report_top = static_cast<int16_t>(item - VISIBLE + 1);
}

}  // namespace

// Indexed by menu item, so the order must match REPORT_ITEMS and the item numbers in
// nation_allows. run_report_item checks the item against ITEMS and not against this table's size,
// so the two counts must agree.
const ReportItemHandler report_item_handlers[31] = {
    all_database,        all_system,          print_timers,         print_feature_options,
    print_exec_secretary, print_hunt_groups,  print_others,         all_co_lines,
    modified_co_lines,   all_stations,        modified_stations,    designated_stations,
    print_buttons,       print_speed_dial,    print_exception_table, print_canned_table,
    print_singular_tables, print_tie_routing, print_flexible_numbering, print_directory_dial,
    print_speed_zones,   print_acnr_cadence,  print_vm_dialing,     print_world_time,
    all_lcr,             print_lcr_parameters, print_lcr_lookup,    print_lcr_ars,
    print_lcr_ac15,      print_mcl_std,       print_ars_list,
};

bool run_report_item(ReportContext& ctx, int item) {
    // Reset before the early returns, so that a refused item does not report the stop of an
    // earlier run.
    ctx.state.stopped_by_key = false;
    ctx.state.broken_off = false;
    if (item < 0 || item >= ITEMS) return false;
    // Tested before the output is opened, so a refused item starts no print job.
    if (!nation_allows(ctx.config, item)) {
        show_error(ctx.ui, text::NATION_NOT_MATCHED, 3, 3000, 1);
        return false;
    }
    ReportOutput out(ctx.ui, ctx.printer_destination);
    ReportRun run{ctx, out, {}, {}, {}};
    // Built before the handler runs, because run.station() and the station dialog look numbers up
    // in it.
    build_station_index(run.stations, ctx.db.numbering.station_numbers);
    report_item_handlers[item](run);
    // Must come before the flags are read: the last write or the close of the job can still fail.
    // Leaving it to the destructor would set them too late for ReportState.
    out.finish();
    ctx.state.stopped_by_key = out.stopped_by_key();
    ctx.state.broken_off = out.aborted() || out.printer_failed();
    // True means the item was run, even if printing was stopped; the outcome is in ctx.state.
    return true;
}

ScreenResult report_screen(ReportContext& ctx) {
    UiContext& ui = ctx.ui;
    ReportState& s = ctx.state;
    static_assert(sizeof(uint8_t) == 1);
    std::vector<uint8_t> screen(Console::WIDTH * Console::HEIGHT * 2);
    // The whole screen is kept here and put back on leaving, so the caller need not redraw it.
    ui.con.save_rect(1, 1, Console::WIDTH, Console::HEIGHT, screen.data());
    ui.con.set_cursor_shape(CursorShape::hidden);
    draw_menu(ui, s);
    int last_extended = 0;
    for (bool done = false; !done;) {
        const int b = ui.keys.read_byte();
        // A zero byte announces an extended key, whose code is read next. Arrows move the
        // selection, F10 leaves, and other extended keys change nothing and do not beep.
        if (b == 0) {
            last_extended = read_extended_key(ui);
            switch (last_extended) {
            case key::UP:
            case key::LEFT: move_item(s, -1); break;
            case key::DOWN:
            case key::RIGHT: move_item(s, 1); break;
            case key::HOME:
            case key::END: break;
            case key::F10: done = true; break;
            default: break;
            }
            draw_items(ui, s);
        } else if (b == KEY_ENTER_BYTE) {
            // The result is not used: the menu closes after Enter even when the item was refused,
            // and the caller learns of a stop from ctx.state.
            run_report_item(ctx, s.report_item);
            done = true;
        } else if (b == KEY_ESC_BYTE) {
            done = true;
        } else {
            beep_error(ui);
        }
    }
    full_screen_window(ui);
    ui.con.restore_rect(1, 1, Console::WIDTH, Console::HEIGHT, screen.data());
    ui.con.set_cursor_shape(CursorShape::normal);
    // Passes on the last extended key read in the menu, or 0 if there was none; Enter and Esc do
    // not reset it.
    return leave_with(last_extended);
}

}  // namespace velda
