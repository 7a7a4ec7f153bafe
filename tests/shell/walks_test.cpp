/*
 * Tests how the walks move from one editor screen to the next, with every screen replaced by one
 * fake that plays back scripted results. The walk keeps its position in the shell state; the fake
 * reads it there, notes the visit and returns the next code. 13 asks for the next screen, 12 for
 * the previous one, and 14 or 24 ends the walk. The recorded visits, resume flags and bottom-line
 * messages are then compared. The last test covers the manager check in the menu dispatch.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "shell/menu.h"
#include "shell/walks.h"
#include "support/test_support.h"
#include "texts/shell_texts.h"

namespace velda {
namespace {

// Fake editor screens: which exist, and what the user does on each visit.
struct Screens {
    bool available[MENU_SLOTS][ITEM_SLOTS] = {};
    std::deque<int> results;  // for the available screens, in visit order
    std::vector<std::pair<int, int>> visits;
    std::vector<int> resume_seen;
    // Selects where the fake finds its position: the whole-database walk keeps menu and item in
    // the shell state, the menu walk only the item, so its menu has to be given here.
    bool per_menu = false;
    int menu = 0;
};
// Menu actions receive nothing but the App, so the fake reaches its script through this pointer.
// It serves one WalkRig at a time.
Screens* g_screens = nullptr;

int fake_screen(App& app) {
    Screens& s = *g_screens;
    const int menu = s.per_menu ? s.menu : app.shell.all_menu;
    const int item = s.per_menu ? app.shell.menu_all_pos : app.shell.all_item;
    // An unavailable screen answers -1 before anything is recorded, so it neither appears in the
    // visits nor uses up a scripted result.
    if (!s.available[menu][item]) return -1;
    s.visits.emplace_back(menu, item);
    s.resume_seen.push_back(app.shell.resume_flag);
    // When the script runs out, 24 ends the whole-database walk instead of letting it run on.
    if (s.results.empty()) return 24;
    const int r = s.results.front();
    s.results.pop_front();
    return r;
}

struct WalkRig : test::Rig {
    Screens screens;
    std::vector<std::string> messages;

    WalkRig() {
        g_screens = &screens;
        // Screens are numbered from 1; item 0 of each menu gets no fake.
        for (int m = MENU_SYSTEM; m <= MENU_LCR; ++m)
            for (int i = 1; i < menu_layout(m).item_count; ++i) {
                app.actions[m][i] = fake_screen;
                screens.available[m][i] = true;
            }
        // The message's own pause (not the beep before it) shows it once.
        clock.on_sleep = [this](uint64_t ms) {
            const std::string line = con.row_text(25);
            const size_t at = line.find(" No more");
            // Cuts the message out of the padded line, from " No more" to one character past
            // "menu", so that it can be compared with the text constant as it stands.
            if (ms == 1000 && at != std::string::npos)
                messages.push_back(line.substr(at, line.find("menu", at) + 5 - at));
        };
    }
    ~WalkRig() { g_screens = nullptr; }
    void lcr_unavailable() {
        for (int i = 1; i < 13; ++i) screens.available[MENU_LCR][i] = false;
    }
};

using Visits = std::vector<std::pair<int, int>>;

TEST(WholeDatabaseWalk, ForwardAcrossMenusAndEscReturns) {
    WalkRig r;
    r.app.shell.resume_flag = 1;
    r.app.shell.all_menu = MENU_SYSTEM;
    r.app.shell.all_item = 11;
    // System ends at item 12, so the second 13 crosses into the next menu at item 1. The 12 then
    // goes back one screen and 14 ends the walk.
    r.screens.results = {13, 13, 13, 12, 14};
    EXPECT_EQ(run_whole_database_walk(r.app), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{2, 11}, {2, 12}, {3, 1}, {3, 2}, {3, 1}}));
    EXPECT_EQ(r.ui.all_walk_active, 0);
    EXPECT_EQ(r.app.shell.all_last_move, 0);
    EXPECT_TRUE(r.messages.empty());
}

TEST(WholeDatabaseWalk, StartsOnTimersUnlessResumed) {
    WalkRig r;
    // With the resume flag at 0 this position must be ignored, and the walk begins at menu 2, item
    // 1.
    r.app.shell.all_menu = MENU_CO;
    r.app.shell.all_item = 3;
    r.screens.results = {24};
    EXPECT_EQ(run_whole_database_walk(r.app), 24);
    EXPECT_EQ(r.screens.visits, (Visits{{2, 1}}));
}

TEST(WholeDatabaseWalk, PreviousOnTimersRefusesAndResumesTheSameScreen) {
    WalkRig r;
    r.screens.results = {12, 14};
    EXPECT_EQ(run_whole_database_walk(r.app), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{2, 1}, {2, 1}}));
    // The second visit sees the flag set, which tells the screen to carry on where it was after
    // the refused move.
    EXPECT_EQ(r.screens.resume_seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_PREVIOUS}));
}

TEST(WholeDatabaseWalk, UnavailableScreensAreSkippedInTheDirectionOfTravel) {
    WalkRig r;
    r.screens.available[MENU_SYSTEM][2] = false;
    r.screens.available[MENU_SYSTEM][3] = false;
    // From item 1 the 13 passes over 2 and 3 to reach 4, and the 12 passes over them again on the
    // way back to 1.
    r.screens.results = {13, 12, 14};
    EXPECT_EQ(run_whole_database_walk(r.app), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{2, 1}, {2, 4}, {2, 1}}));
}

TEST(WholeDatabaseWalk, PastTheLastAvailableScreenItTurnsBack) {
    WalkRig r;
    r.lcr_unavailable();
    r.app.shell.resume_flag = 1;
    r.app.shell.all_menu = MENU_FLEX;
    r.app.shell.all_item = 4;
    // All of LCR is unavailable, so the 13 finds nothing ahead; the walk reports this and returns
    // to the screen it came from.
    r.screens.results = {13, 14};
    EXPECT_EQ(run_whole_database_walk(r.app), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{6, 4}, {6, 4}}));
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_NEXT}));
}

TEST(WholeDatabaseWalk, LastScreenRefusesNextWithAMessage) {
    WalkRig r;
    r.app.shell.resume_flag = 1;
    r.app.shell.all_menu = MENU_LCR;
    r.app.shell.all_item = 12;
    r.screens.results = {13, 24};
    EXPECT_EQ(run_whole_database_walk(r.app), 24);
    EXPECT_EQ(r.screens.visits, (Visits{{7, 12}, {7, 12}}));
    EXPECT_EQ(r.screens.resume_seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_NEXT}));
}

TEST(WholeDatabaseWalk, OtherResultsRunTheSameScreenAgain) {
    WalkRig r;
    r.screens.results = {1, 0, 7, 14};
    EXPECT_EQ(run_whole_database_walk(r.app), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{2, 1}, {2, 1}, {2, 1}, {2, 1}}));
}

TEST(WholeDatabaseWalk, NoScreenAvailableReturnsToTheMenuBar) {
    WalkRig r;
    for (auto& row : r.screens.available)
        for (bool& a : row) a = false;
    EXPECT_EQ(run_whole_database_walk(r.app), -1);
    EXPECT_TRUE(r.screens.visits.empty());
    // The search runs forward to the end, then back to the start, and gives up after both, so each
    // message appears once and in this order.
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_NEXT, text::NO_MORE_PREVIOUS}));
    EXPECT_EQ(r.ui.all_walk_active, 0);
    EXPECT_EQ(r.app.shell.resume_flag, 0);
}

struct MenuWalkRig : WalkRig {
    explicit MenuWalkRig(int menu) {
        screens.per_menu = true;
        screens.menu = menu;
    }
};

TEST(MenuWalk, StaysInItsMenuWithMessagesAtBothEnds) {
    MenuWalkRig r(MENU_CO);
    // The 12 is refused on item 1, three 13s lead to item 4, and the fourth 13 is refused there,
    // which gives two visits at each end.
    r.screens.results = {12, 13, 13, 13, 13, 14};
    EXPECT_EQ(run_menu_walk(r.app, MENU_CO), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{3, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 4}}));
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_PREVIOUS, text::NO_MORE_NEXT}));
}

TEST(MenuWalk, UnavailableLastScreenTurnsBackInsteadOfLooping) {
    MenuWalkRig r(MENU_CO);
    // The screen missing here is the last one: moving on from item 3 must bring the walk back to 3
    // rather than try item 4 again and again.
    r.screens.available[MENU_CO][4] = false;
    r.screens.results = {13, 13, 13, 14};
    EXPECT_EQ(run_menu_walk(r.app, MENU_CO), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{3, 1}, {3, 2}, {3, 3}, {3, 3}}));
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_NEXT}));
}

TEST(MenuWalk, LcrNeedsTheUnitedKingdom) {
    MenuWalkRig r(MENU_LCR);
    // The nation is checked before any screen runs: the result is -1 with no visit, although the
    // LCR screens are available.
    r.config.nation_code = 1;
    EXPECT_EQ(run_menu_walk(r.app, MENU_LCR), -1);
    EXPECT_TRUE(r.screens.visits.empty());
    r.config.nation_code = 17;
    r.screens.results = {14};
    EXPECT_EQ(run_menu_walk(r.app, MENU_LCR), 14);
    EXPECT_EQ(r.screens.visits, (Visits{{7, 1}}));
}

TEST(MenuWalk, NoScreenAvailableReturnsToTheMenuBar) {
    MenuWalkRig r(MENU_LCR);
    r.config.nation_code = 17;
    r.lcr_unavailable();
    EXPECT_EQ(run_menu_walk(r.app, MENU_LCR), -1);
    EXPECT_TRUE(r.screens.visits.empty());
    EXPECT_EQ(r.messages, (std::vector<std::string>{text::NO_MORE_NEXT, text::NO_MORE_PREVIOUS}));
    EXPECT_EQ(r.ui.all_walk_active, 0);
    EXPECT_EQ(r.app.shell.resume_flag, 0);
}

int g_called = 0;
// Returns the running count, so the results 1 and 2 below prove both that dispatch passes the
// handler's value on and that the refused call never reached it.
int counting_handler(App&) { return ++g_called; }

TEST(Dispatch, ManagerOnlyItemsAreRefusedToOthers) {
    for (int menu : {MENU_FILE, MENU_LOAD, MENU_CONFIG}) {
        test::Rig r;
        r.app.actions[menu][0] = counting_handler;
        r.app.actions[menu][1] = counting_handler;
        std::string shown;
        // The refusal stands only during the pause, and the former bottom line is put back
        // afterwards, so it has to be captured here.
        r.clock.on_sleep = [&](uint64_t) { shown = r.row(25); };
        g_called = 0;
        show_bottom_text(r.ui, "keys");
        EXPECT_EQ(dispatch_menu_item(r.app, menu, 0), -1);
        EXPECT_EQ(g_called, 0);
        EXPECT_NE(shown.find(text::NOT_MANAGER), std::string::npos);
        EXPECT_EQ(r.row(25, 1, 4), "keys");
        EXPECT_EQ(dispatch_menu_item(r.app, menu, 1), 1);
        r.config.is_manager = 1;
        EXPECT_EQ(dispatch_menu_item(r.app, menu, 0), 2);
    }
}

}  // namespace
}  // namespace velda
