#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "database/init_database.h"
#include "shell/menu.h"
#include "shell/walks.h"
#include "support/test_support.h"
#include "texts/ac15_texts.h"
#include "texts/lcr_texts.h"

namespace velda {
namespace {

const std::string F10 = std::string(1, '\0') + static_cast<char>(scan::F10);
const std::string PGDN = std::string(1, '\0') + static_cast<char>(scan::PGDN);

struct LcrMenuRig : test::Rig {
    explicit LcrMenuRig(int nation) {
        config.nation_code = nation;
        init_database(db, config);
        app.actions = default_menu_actions();
    }
};

// What each LCR item shows on row 4 when it is reached.
const struct {
    int item;
    const char* subtitle;
} ITEMS[] = {
    {1, text::LCR_OPTIONS_TITLE},   {2, text::LOOKUP_TITLE},       {3, text::ARS_TABLE_TITLE},
    {4, text::AC15_TABLE_TITLE},    {5, text::AC15_ALT_TABLE_TITLE}, {6, text::MCL_STD_TITLE},
    {7, text::ARS_LIST_TITLE},      {8, text::MCL_AUTH_TITLE},     {9, text::ROUTE3_AUTH_TITLE},
    {10, text::ROUTE4_AUTH_TITLE},  {11, text::LCR_OTHERS_TITLE},  {12, text::AC15_ATTRIBUTES_TITLE},
};

TEST(LcrItems, EveryItemReachesItsScreenForTheUnitedKingdom) {
    for (const auto& i : ITEMS) {
        LcrMenuRig r(17);
        r.keys.type(F10);
        EXPECT_EQ(dispatch_menu_item(r.app, MENU_LCR, i.item), 24) << i.item;
        EXPECT_NE(r.row(4).find(i.subtitle), std::string::npos) << i.item << ": " << r.row(4);
        EXPECT_EQ(r.keys.pending(), 0u);
    }
}

TEST(LcrItems, NoItemDoesAnythingElsewhere) {
    for (int nation : {1, 8, 19}) {
        LcrMenuRig r(nation);
        r.keys.type(F10);
        const std::string before = r.row(4);
        for (int item = 0; item < menu_layout(MENU_LCR).item_count; ++item) {
            EXPECT_EQ(dispatch_menu_item(r.app, MENU_LCR, item), -1) << item;
            EXPECT_EQ(r.row(4), before);
        }
        EXPECT_EQ(r.keys.pending(), F10.size());
    }
}

// Keys handed over one step at a time, each when the screen asks for it; the
// subtitle on row 4 at that moment tells which screen is asking.
struct StepKeyboard final : Keyboard {
    std::deque<std::string> steps;
    std::function<void()> before_step;

protected:
    bool fill(int) override {
        if (steps.empty()) return false;
        if (before_step) before_step();
        for (char c : steps.front()) queue_.push_back(static_cast<uint8_t>(c));
        steps.pop_front();
        return true;
    }
    int exhausted() override {
        if (++past_end > 10000) std::abort();  // a screen that never leaves
        return KEY_ESC_BYTE;
    }
    int past_end = 0;
    bool live() const override { return false; }
};

TEST(LcrItems, TheLcrWalkVisitsEveryScreenInOrder) {
    test::AppRig<StepKeyboard> r;
    r.config.nation_code = 17;
    init_database(r.db, r.config);
    r.app.actions = default_menu_actions();
    std::vector<std::string> asked;
    r.keys.before_step = [&] { asked.push_back(r.row(4, 9, 60)); };
    // One PgDn leaves each screen; the look-up table shows its second set first.
    std::vector<std::string> expected;
    for (const auto& i : ITEMS) {
        for (int n = 0; n < (i.item == 2 ? 2 : 1); ++n) {
            r.keys.steps.push_back(PGDN);
            expected.push_back(i.subtitle);
        }
    }
    r.keys.steps.push_back(F10);
    expected.push_back(text::AC15_ATTRIBUTES_TITLE);  // past the last one the walk comes back to it
    EXPECT_EQ(run_menu_walk(r.app, MENU_LCR), 24);
    ASSERT_EQ(asked.size(), expected.size());
    for (size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k].substr(0, std::string(expected[k]).size()), expected[k]) << "step " << k;
}

}  // namespace
}  // namespace velda
