#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/main_loop.h"
#include "shell/menu.h"
#include "support/test_support.h"

namespace velda {
namespace {

using test::Rig;

TEST(MenuBar, PullDownsSitAtTheirBoxesWithTheirItems) {
    for (int menu = 0; menu < MENU_COUNT; ++menu) {
        Rig r;
        const MenuLayout& l = menu_layout(menu);
        draw_menu_bar(r.ui);
        highlight_menu_title(r.ui, menu);
        draw_pulldown_box(r.ui, menu);
        draw_pulldown_items(r.ui, menu, 1);
        EXPECT_EQ(r.attr(l.title_column, 1), 0x17) << menu;
        if (l.item_count == 0) {
            EXPECT_EQ(r.con.cell(l.title_column, 2).ch, ' ');
            continue;
        }
        EXPECT_EQ(r.con.cell(l.box_left, l.box_top).ch, 218);
        EXPECT_EQ(r.con.cell(l.box_right, l.box_top).ch, 191);
        EXPECT_EQ(r.con.cell(l.box_left, l.box_bottom).ch, 192);
        EXPECT_EQ(r.con.cell(l.box_right, l.box_bottom).ch, 217);
        EXPECT_EQ(r.attr(l.box_left, l.box_top), 0x1E);
        for (int i = 0; i < l.item_count; ++i) {
            const std::string item = menu_item_text(menu, i);
            EXPECT_EQ(r.row(3 + i, l.item_column, l.item_column + static_cast<int>(item.size()) - 1), item);
            EXPECT_EQ(r.attr(l.item_column, 3 + i), i == 1 ? 0x71 : 0x1E) << menu << "/" << i;
        }
    }
}

TEST(MenuBar, ArrowKeysWrapAndLandOnTheFirstItem) {
    struct Case { int menu, item; uint8_t key; int want_menu, want_item; };
    const Case cases[] = {
        {MENU_REPORT, 0, 0x4D, MENU_FILE, 0},     {MENU_FILE, 2, 0x4B, MENU_REPORT, 0},
        {MENU_SYSTEM, 0, 0x48, MENU_SYSTEM, 12},  {MENU_SYSTEM, 12, 0x50, MENU_SYSTEM, 0},
        {MENU_ALL, 0, 0x48, MENU_ALL, 0},         {MENU_REPORT, 0, 0x50, MENU_REPORT, 0},
        {MENU_CO, 3, 0x4D, MENU_STATION, 0},      {MENU_LOAD, 1, 0x50, MENU_LOAD, 0},
    };
    for (const Case& c : cases) {
        ShellState s;
        s.current_menu = c.menu;
        s.current_item = c.item;
        EXPECT_TRUE(move_menu_highlight(s, c.key));
        EXPECT_EQ(s.current_menu, c.want_menu) << c.menu << " key " << int(c.key);
        EXPECT_EQ(s.current_item, c.want_item) << c.menu << " key " << int(c.key);
    }
    ShellState s;
    EXPECT_FALSE(move_menu_highlight(s, 0x3C));
}

std::vector<std::string> g_ran;
int editor_a(App& app) {
    g_ran.push_back("A" + std::to_string(app.shell.resume_flag));
    draw_screen_frame(app.ui);
    draw_screen_title(app.ui, "EDITOR A");
    return 24;
}
int command(App&) {
    g_ran.push_back("cmd");
    return 1;
}
int quit(App& app) {
    app.shell.quit_requested = true;
    return 1;
}

struct LoopRig : Rig {
    LoopRig() {
        g_ran.clear();
        app.actions[MENU_SYSTEM][1] = editor_a;
        app.actions[MENU_FILE][1] = command;
        app.actions[MENU_FILE][3] = quit;
        app.config.is_manager = 1;
        draw_screen_frame(ui);
        save_work_area(ui, app.shell.saved_work_area);
    }
};

TEST(MainLoop, EscReentersTheLastEditorAndCommandsComeBackToIt) {
    LoopRig r;
    // SYSTEM, down to TIMERS' slot, Enter runs it; then FILE READ FILE; then Alt-X.
    r.keys.ext(0x4D).ext(0x50).enter();
    r.keys.ext(0x4B).ext(0x4B).ext(0x50).enter();
    r.keys.ext(0x2D);
    run_main_loop(r.app);
    // The command pushed an ESC back, which re-entered the editor where it was.
    EXPECT_EQ(g_ran, (std::vector<std::string>{"A0", "cmd", "A1"}));
    EXPECT_EQ(r.app.shell.last_editor_menu, MENU_SYSTEM);
    EXPECT_EQ(r.app.shell.last_editor_item, 1);
}

int report_stopped_by_key(App& app) {
    g_ran.push_back("report");
    app.report.stopped_by_key = true;
    app.report.broken_off = false;
    return 0;
}
int report_broken_off(App& app) {
    g_ran.push_back("report");
    app.report.stopped_by_key = false;
    app.report.broken_off = true;
    return 0;
}
int report_done(App& app) {
    g_ran.push_back("report");
    app.report.stopped_by_key = false;
    app.report.broken_off = false;
    return 0;
}

TEST(MainLoop, AStoppedReportGoesToTheMenuBar) {
    const struct {
        const char* name;
        Handler report;
        std::vector<std::string> ran;
    } cases[] = {
        // Alt-X typed while printing reaches the menu bar and quits.
        {"key", report_stopped_by_key, {"A0", "report"}},
        // Ctrl-Break or a printer failure leaves no key: the menu bar takes
        // the next one typed (Alt-X), no ESC back into the editor comes first.
        {"broken off", report_broken_off, {"A0", "report"}},
        // A report that ran to its end comes back to the last editor first.
        {"to the end", report_done, {"A0", "report", "A1"}},
    };
    for (const auto& c : cases) {
        LoopRig r;
        r.app.actions[MENU_REPORT][0] = c.report;
        r.keys.ext(0x4D).ext(0x50).enter();            // SYSTEM, its editor
        r.keys.ext(0x4B).ext(0x4B).ext(0x4B).enter();  // on to REPORT, Enter
        r.keys.ext(0x2D);
        run_main_loop(r.app);
        EXPECT_EQ(g_ran, c.ran) << c.name;
    }
}

TEST(MainLoop, RefusedItemLeavesTheScreenAsItWas) {
    LoopRig r;
    r.app.config.is_manager = 0;
    // From ALL, Left to FILE, Enter on WRITE FILE.
    r.keys.ext(0x4B);
    std::string pulldown;
    r.clock.on_sleep = [&](uint64_t) { pulldown = r.row(3, 2, 13); };
    r.keys.enter();
    r.keys.ext(0x2D);
    run_main_loop(r.app);
    // The refusal is shown over the open pull-down, which stays as it was.
    EXPECT_EQ(pulldown, " WRITE FILE ");
    EXPECT_TRUE(g_ran.empty());
}

Console g_at_quit;
int unavailable(App&) { return -1; }
int quit_and_keep_screen(App& app) {
    g_at_quit = app.ui.con;
    app.shell.quit_requested = true;
    return 1;
}

TEST(MainLoop, UnavailableEditorScreenLeavesNoPullDownBehind) {
    LoopRig r;
    r.app.actions[MENU_LCR][1] = unavailable;
    r.app.actions[MENU_FILE][3] = quit_and_keep_screen;
    // From ALL to LCR, down to its first screen, Enter: not available.
    for (int i = 0; i < 6; ++i) r.keys.ext(0x4D);
    r.keys.ext(0x50).enter();
    // Then on to LOAD, and Alt-X there.
    r.keys.ext(0x4D).ext(0x2D);
    run_main_loop(r.app);
    // Behind LOAD's pull-down is the editor screen, not the LCR pull-down.
    EXPECT_EQ(g_at_quit.cell(51, 1).attr, 0x70);
    EXPECT_EQ(g_at_quit.cell(56, 1).attr, 0x17);
    EXPECT_EQ(g_at_quit.row_text(10, 50, 73), std::string(24, ' '));
    EXPECT_EQ(g_at_quit.cell(50, 10).attr, 0x30);
    EXPECT_EQ(g_at_quit.row_text(4, 50, 54), std::string(5, ' '));
}

// The pauses the loop took, in order.
struct PauseRig : LoopRig {
    std::vector<uint64_t> pauses;
    PauseRig() {
        app.actions[MENU_ALL][0] = editor_a;
        clock.on_sleep = [this](uint64_t ms) { pauses.push_back(ms); };
    }
    bool paused(uint64_t ms) const {
        for (uint64_t p : pauses)
            if (p == ms) return true;
        return false;
    }
};

// Right presses from ALL to reach a menu.
void go_to(ScriptedKeyboard& keys, int menu, int item) {
    for (int m = MENU_ALL; m != menu; m = (m + 1) % MENU_COUNT) keys.ext(0x4D);
    for (int i = 0; i < item; ++i) keys.ext(0x50);
}

TEST(MainLoop, CommandsReturnIntoTheLastEditorAfterAShortPause) {
    struct Case { int menu, item; };
    for (const Case c : {Case{MENU_FILE, 1}, Case{MENU_LOAD, 1}, Case{MENU_CONFIG, 1}, Case{MENU_REPORT, 0}}) {
        PauseRig r;
        g_ran.clear();
        r.app.actions[c.menu][c.item] = command;
        go_to(r.keys, c.menu, c.item);
        r.keys.enter().ext(0x2D);
        run_main_loop(r.app);
        // The ESC pushed back re-entered the walk where it was, 200 ms later.
        EXPECT_EQ(g_ran, (std::vector<std::string>{"cmd", "A1"})) << c.menu;
        EXPECT_TRUE(r.paused(200)) << c.menu;
        EXPECT_EQ(r.app.shell.last_editor_menu, MENU_ALL) << c.menu;
    }
}

TEST(MainLoop, EditorScreensAndEscFromAnEditorMenuDoNotPause) {
    PauseRig r;
    g_ran.clear();
    go_to(r.keys, MENU_SYSTEM, 1);
    r.keys.enter();  // the editor runs fresh, and nothing is pushed back
    r.keys.esc();    // ESC on SYSTEM re-enters it at once
    r.keys.ext(0x2D);
    run_main_loop(r.app);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"A0", "A1"}));
    EXPECT_FALSE(r.paused(200));
    // From FILE, ESC waits first.
    PauseRig f;
    g_ran.clear();
    f.keys.ext(0x4B).esc().ext(0x2D);
    run_main_loop(f.app);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(f.paused(200));
}

TEST(MainLoop, ManagerOnlyItemIsRefusedForItsTimeThenTheEditorComesBack) {
    for (int menu : {MENU_FILE, MENU_LOAD, MENU_CONFIG}) {
        PauseRig r;
        g_ran.clear();
        r.app.config.is_manager = 0;
        r.app.actions[menu][0] = command;
        draw_help_line(r.ui);
        save_bottom_line(r.ui, r.app.shell.saved_bottom_line);
        go_to(r.keys, menu, 0);
        std::string shown;
        r.clock.on_sleep = [&](uint64_t ms) {
            r.pauses.push_back(ms);
            if (ms == 3500) shown = r.row(25);
        };
        r.keys.enter();
        // Alt-X as soon as the editor was re-entered: the screen is as the loop left it.
        r.app.actions[MENU_FILE][3] = quit_and_keep_screen;
        r.keys.ext(0x2D);
        run_main_loop(r.app);
        EXPECT_EQ(shown.substr(2, 56), "  ERROR:  Not allowed to Update Database by not_Manager ") << menu;
        EXPECT_EQ(g_ran, (std::vector<std::string>{"A1"})) << menu;
        EXPECT_TRUE(r.paused(200)) << menu;
        EXPECT_EQ(g_at_quit.row_text(25, 1, 11), "  F1: Help ") << menu;
    }
}

TEST(MainLoop, UnknownKeysAreIgnoredSilently) {
    LoopRig r;
    r.keys.type("abc").ext(0x3C).ext(0x2D);
    run_main_loop(r.app);
    EXPECT_TRUE(r.speaker.played().empty());
    EXPECT_TRUE(g_ran.empty());
}

}  // namespace
}  // namespace velda
