#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

#include "platform/ctrl_break.h"
#include "report/report_sections.h"
#include "report_rig.h"
#include "texts/link_texts.h"
#include "texts/report_texts.h"
#include "ui/keys.h"
#include "ui/ui_test_support.h"

namespace velda {
namespace {

using test::ext;
using test::lines_of;
using test::ReportRig;

constexpr char NATION_ERROR[] = " The nation code is not matched .... ";

int count_of(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (size_t p = haystack.find(needle); p != std::string::npos; p = haystack.find(needle, p + 1)) ++n;
    return n;
}

TEST(ReportMenu, DrawsTheListAndKeepsItsPlaceBetweenRuns) {
    ReportRig<> r;
    // Down 13 times scrolls the view by two; Esc leaves and gives the last extended key.
    for (int i = 0; i < 13; ++i) r.keys.ext(scan::DOWN);
    r.keys.esc();
    std::string frame;
    r.clock.on_sleep = nullptr;
    EXPECT_EQ(code_of(report_screen(r.ctx)), key::DOWN);
    EXPECT_EQ(r.state.report_item, 13);
    EXPECT_EQ(r.state.report_top, 2);
    // The menu reopens on item 13 with item 2 on the first shown row.
    r.keys.ext(scan::HOME).byte('x');
    r.keys.ext(scan::F10);
    r.con.set_cursor_shape(CursorShape::normal);
    bool drawn = false;
    r.clock.on_sleep = [&](uint64_t) {
        if (drawn) return;
        drawn = true;
        EXPECT_EQ(r.con.row_text(9, 28, 52), " TIMERS                  ");
        EXPECT_EQ(r.con.row_text(20, 28, 52), " SPEED DIAL              ");
        EXPECT_EQ(r.con.cell(29, 20).attr, colour_attr(COLOUR_EDIT));
        EXPECT_EQ(r.con.cell(29, 19).attr, colour_attr(COLOUR_WORK));
        EXPECT_EQ(r.con.row_text(8, 28, 52), std::string(25, ' '));
        EXPECT_NE(r.con.row_text(25).find("F10: MENU    ESC: Abort"), std::string::npos);
    };
    EXPECT_EQ(code_of(report_screen(r.ctx)), key::F10);
    EXPECT_TRUE(drawn) << "a plain key beeps, and the beep waits";
    EXPECT_EQ(r.state.report_item, 13) << "Home and End do not move";
    EXPECT_EQ(r.con.cursor_shape(), CursorShape::normal);
}

TEST(ReportMenu, UpAndDownStopAtTheEnds) {
    ReportRig<> r;
    r.keys.ext(scan::UP).ext(scan::LEFT).esc();
    EXPECT_EQ(code_of(report_screen(r.ctx)), key::LEFT);
    EXPECT_EQ(r.state.report_item, 0);
    for (int i = 0; i < 40; ++i) r.keys.ext(scan::RIGHT);
    r.keys.esc();
    EXPECT_EQ(code_of(report_screen(r.ctx)), key::RIGHT);
    EXPECT_EQ(r.state.report_item, 30);
    EXPECT_EQ(r.state.report_top, 19);
}

// Items that belong to one nation: refused elsewhere with the nation message,
// printed there.
TEST(ReportMenu, NationItemsAreRefusedOutsideTheirNation) {
    struct Case {
        int item;
        int nation;
        bool prints;
        const char* title;
    } cases[] = {
        {16, 17, false, "SINGULAR TABLE"}, {16, 8, true, "SINGULAR TABLE"},
        {26, 8, false, "LCR LOOK-UP TABLE"}, {26, 17, true, "LCR LOOK-UP TABLE"},
    };
    for (const Case& c : cases) {
        ReportRig<> r;
        r.config.nation_code = c.nation;
        r.state.report_item = static_cast<int16_t>(c.item);
        r.keys.enter();
        EXPECT_EQ(code_of(report_screen(r.ctx)), 0) << c.item;
        EXPECT_EQ(r.shown(NATION_ERROR), c.prints ? 0 : 1) << c.item << " nation " << c.nation;
        EXPECT_EQ(r.printed().find(c.title) != std::string::npos, c.prints) << c.item << " nation " << c.nation;
        EXPECT_EQ(r.keys.pending(), 0u) << "Enter leaves the menu either way";
    }
}

TEST(ReportPrinting, AKeyDuringAllDatabaseStopsItAndStaysForTheMenuBar) {
    ReportRig<test::LateKeyboard> r;
    r.keys.type("\r");
    r.keys.after = 200;
    r.keys.late = "k";
    EXPECT_EQ(code_of(report_screen(r.ctx)), 0);
    const std::string printed = r.printed();
    EXPECT_NE(printed.find("SYSTEM TIMERS"), std::string::npos);
    EXPECT_EQ(printed.find("ISDN DID TABLE"), std::string::npos) << "the report stopped";
    // No later section printed even its title: each stops at its first check.
    EXPECT_EQ(printed.find("CO LINE ATTRIBUTES 1"), std::string::npos);
    ASSERT_TRUE(r.keys.key_waiting());
    EXPECT_EQ(r.keys.read_byte(), 'k');
}

TEST(ReportPrinting, APrinterOffLineShowsItsMessageOncePerSection) {
    ReportRig<> r;
    r.destination = "file:" + r.dir.file("no-such-folder/PRN.TXT");
    ASSERT_TRUE(run_report_item(r.ctx, 1));  // ALL SYSTEM PARAMETERS: five sections
    EXPECT_EQ(r.shown(text::PRINTER_CHECK), 5);
    EXPECT_FALSE(std::ifstream(r.dir.file("no-such-folder/PRN.TXT")).good());
    r.messages.clear();
    ASSERT_TRUE(run_report_item(r.ctx, 2));  // TIMERS alone
    EXPECT_EQ(r.shown(text::PRINTER_CHECK), 1);
}

TEST(ReportPrinting, ModifiedSelectionsWithNothingModifiedPrintNothing) {
    for (int item : {8, 10}) {
        ReportRig<> r;
        r.changes.clear_modified_flags();
        r.changes.station_attrs_changed[3] = 1;  // a marker alone is not a modified table
        r.changes.mark(MOD_BUTTONS);
        ASSERT_TRUE(run_report_item(r.ctx, item));
        EXPECT_EQ(r.shown(text::NO_MODIFIED_DATABASE), 1) << item;
        EXPECT_EQ(r.printed(), "") << item;
    }
}

// The port column of the first station attribute block, page by page.
std::vector<int> ports_printed(const std::string& printed) {
    std::vector<int> ports;
    bool in_block = false;
    for (const std::string& line : lines_of(printed)) {
        if (line.find("STATION ATTRIBUTES (1/4)") != std::string::npos) in_block = true;
        if (line.find("STATION ATTRIBUTES (2/4)") != std::string::npos) break;
        if (in_block && line.size() > 5 && line[0] == ' ' && std::isdigit(static_cast<unsigned char>(line[3])))
            ports.push_back(std::stoi(line.substr(0, 5)));
    }
    return ports;
}

TEST(ReportPrinting, StationSelections) {
    {
        ReportRig<> r;
        r.keys.type("100-102, 110").enter();
        ASSERT_TRUE(run_report_item(r.ctx, 11));
        EXPECT_EQ(ports_printed(r.printed()), (std::vector<int>{0, 1, 2, 10}));
    }
    {
        // Esc: no station lines, but every section closes its page.
        ReportRig<> r;
        r.keys.esc();
        ASSERT_TRUE(run_report_item(r.ctx, 11));
        EXPECT_TRUE(ports_printed(r.printed()).empty());
        EXPECT_EQ(count_of(r.printed(), "\f"), 7);  // four attribute blocks, -2, -3 and its tenant groups
    }
    {
        ReportRig<> r;
        r.changes.mark(MOD_STATION_ATTR2);
        r.changes.station_attrs_changed[5] = 1;
        r.changes.station_attrs_changed[7] = 1;
        ASSERT_TRUE(run_report_item(r.ctx, 10));
        EXPECT_EQ(ports_printed(r.printed()), (std::vector<int>{5, 7}));
    }
}

TEST(ReportPrinting, AllStationsListsEveryConfiguredPortWithOrWithoutANumber) {
    ReportRig<> r;
    r.config.station_count = 160;
    set_slot_text(r.db.numbering.station_numbers[20], "");
    ASSERT_TRUE(run_report_item(r.ctx, 9));
    std::vector<int> expected;
    for (int p = 0; p < 160; ++p) expected.push_back(p);
    EXPECT_EQ(ports_printed(r.printed()), expected);
    // Port 155's number is 255, a real number; port 20 has none.
    EXPECT_NE(r.printed().find(" 155 255 "), std::string::npos);
    EXPECT_NE(r.printed().find("  20 NONE "), std::string::npos);
    // Pages of 50 ports: 160 ports are four pages in each of the four blocks.
    const std::string block1 = r.printed().substr(0, r.printed().find("STATION ATTRIBUTES (2/4)"));
    EXPECT_EQ(count_of(block1, "\f"), 4);
}

TEST(ReportPrinting, ModifiedCoLinesListOnlyTheChangedLines) {
    ReportRig<> r;
    r.changes.mark(MOD_RING_ASSIGN);
    r.changes.co_line_changed[3] = 1;
    r.changes.co_line_changed[11] = 1;
    ASSERT_TRUE(run_report_item(r.ctx, 8));
    std::vector<std::string> first_cells;
    bool in_attr1 = false;
    for (const std::string& line : lines_of(r.printed())) {
        if (line.find("CO LINE ATTRIBUTES 1") != std::string::npos) in_attr1 = true;
        if (line.find("CO LINE ATTRIBUTES 2") != std::string::npos) break;
        if (in_attr1 && line.size() > 3 && line[0] == ' ' && std::isdigit(static_cast<unsigned char>(line[1])))
            first_cells.push_back(line.substr(0, 3));
    }
    EXPECT_EQ(first_cells, (std::vector<std::string>{" 04", " 12"}));
    EXPECT_EQ(count_of(r.printed(), "RING ASSIGNMENT"), 1);
}

// Ctrl-Break while printing stops the report like a key and ends nothing; one
// that came before a report does not stop it, nor does one between reports
// end the program.
TEST(ReportPrinting, CtrlBreakStopsTheReportAndNotTheProgram) {
    catch_ctrl_break();
    ReportRig<test::LateKeyboard> r;
    r.keys.after = 100;
    r.keys.signal = SIGINT;
    ASSERT_TRUE(run_report_item(r.ctx, 0));
    const std::string printed = r.printed();
    EXPECT_NE(printed.find("SYSTEM TIMERS"), std::string::npos);
    EXPECT_EQ(printed.find("ISDN DID TABLE"), std::string::npos);
    EXPECT_FALSE(r.keys.key_waiting());
    std::raise(SIGINT);  // at the menu: the test program lives on
    ReportRig<> again;
    ASSERT_TRUE(run_report_item(again.ctx, 0));
    EXPECT_NE(again.printed().find("ISDN DID TABLE"), std::string::npos) << "an old Ctrl-Break stopped it";
}

// A write the printer refuses stops the report with the printer message,
// once, and the menu returns.
TEST(ReportPrinting, AFailedWriteStopsTheWholeReport) {
    ReportRig<> r;
    r.destination = "file:/dev/full";
    r.keys.enter();
    EXPECT_EQ(code_of(report_screen(r.ctx)), 0);
    EXPECT_EQ(r.shown(text::PRINTER_CHECK), 1);
}

// However a report was stopped, the menu bar comes next (a key, Ctrl-Break,
// a printer off line, a write the printer refused); one that ran to its end
// goes back to the last editor.
TEST(ReportPrinting, EveryWayOfStoppingLeavesTheMenuBarNext) {
    catch_ctrl_break();
    const struct Case {
        const char* name;
        const char* late_key;
        int signal;
        const char* destination;  // "" keeps the rig's file
        bool by_key, stopped;
    } cases[] = {
        {"key", "k", 0, "", true, true},
        {"Ctrl-Break", "", SIGINT, "", false, true},
        {"printer off line", "", 0, "no-such-folder/PRN.TXT", false, true},
        {"failed write", "", 0, "/dev/full", false, true},
        {"to the end", "", 0, "", false, false},
    };
    for (const Case& c : cases) {
        ReportRig<test::LateKeyboard> r;
        r.state.stopped_by_key = !c.stopped;  // left from an earlier report
        r.state.broken_off = !c.stopped;
        r.keys.after = 20;
        r.keys.late = c.late_key;
        r.keys.signal = c.signal;
        if (*c.destination) r.destination = "file:" + (c.destination[0] == '/' ? c.destination : r.dir.file(c.destination));
        ASSERT_TRUE(run_report_item(r.ctx, 1)) << c.name;
        EXPECT_EQ(r.state.stopped_by_key, c.by_key) << c.name;
        EXPECT_EQ(r.state.stopped(), c.stopped) << c.name;
    }
}

// A print command that stays alive and never reads: the report is not hung.
// With the fake clock the printer's limits are zero, so the first write that
// has to wait is a time-out and the command gets no time to end.
TEST(ReportPrinting, ACommandThatNeverReadsFailsTheReportAndIsStopped) {
    const struct {
        int item;
        const char* message;
    } cases[] = {
        {0, text::PRINTER_CHECK},         // ALL DATABASE: more than the pipe holds
        {2, text::PRINT_COMMAND_KILLED},  // TIMERS: all in the pipe, but the command never ends
    };
    for (const auto& c : cases) {
        ReportRig<> r;
        r.destination = "pipe:sleep 100";
        ASSERT_TRUE(run_report_item(r.ctx, c.item));
        EXPECT_EQ(r.messages.size(), 1u) << c.item;
        EXPECT_EQ(r.shown(c.message), 1) << c.item;
        EXPECT_TRUE(r.state.broken_off) << c.item;
    }
}

// Ctrl-Break while a write waits on a printer that takes nothing stops the
// report at once, long before the 30 s stall limit (real time here), with no
// printer message.
TEST(ReportPrinting, CtrlBreakStopsAWriteThePrinterKeepsWaiting) {
    catch_ctrl_break();
    ReportRig<ScriptedKeyboard, SystemClock> r;
    r.destination = "pipe:sleep 100";
    r.clock.set_before_wait(nullptr);
    std::thread breaker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGINT);
    });
    ASSERT_TRUE(run_report_item(r.ctx, 0));
    breaker.join();
    EXPECT_EQ(r.con.row_text(25).find(text::PRINTER_CHECK), std::string::npos);
    EXPECT_TRUE(r.state.broken_off);
    EXPECT_FALSE(r.state.stopped_by_key);
}

TEST(ReportPrinting, PrintingLeavesTheDatabaseAndFlagsAlone) {
    ReportRig<> r;
    r.changes.mark(MOD_CO_ATTR1);
    r.changes.co_line_changed[0] = 1;
    const CustomerDatabase db = r.db;
    const ChangeTracker changes = r.changes;
    for (int item = 0; item < 31; ++item) {
        r.keys.type("100").enter();  // for DESIGNATED STATIONS
        run_report_item(r.ctx, item);
        r.keys.flush();
    }
    EXPECT_TRUE(r.db == db);
    EXPECT_TRUE(r.changes == changes);
}

TEST(ReportPrinting, TheStatusLineShowsWhileASectionPrints) {
    ReportRig<test::LateKeyboard> r;
    r.keys.after = 3;
    r.keys.late = "k";
    std::string bottom;
    ReportOutput out(r.ui, r.destination);
    ASSERT_TRUE(out.begin_section());
    bottom = r.con.row_text(25);
    EXPECT_EQ(bottom.substr(2, 13), text::PRINTING);
    EXPECT_EQ(bottom.substr(16, 40), text::PRINTING_STOP);
}

}  // namespace
}  // namespace velda
