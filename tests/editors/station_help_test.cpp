#include <gtest/gtest.h>

#include <vector>

#include "editors/station/station_screens.h"
#include "editors/tables/station_speed.h"
#include "station_test_rig.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::repeat;
using test::StationRig;

struct HelpCase {
    const char* where;
    EditorScreen screen;
    std::string to_place;  // keys that put the cursor where F1 is pressed
    std::string after;     // keys that close what F1 was pressed in, before F10
    int topic;
};

// F1 opens the topic of the place the cursor is in: a wrong constant, or a
// focus that F1 does not follow, shows the installer someone else's help.
TEST(StationHelp, F1OpensTheTopicOfWhereTheCursorIs) {
    const HelpCase cases[] = {
        {"attributes: first attribute", station_attributes_screen, "", "", 128},
        {"attributes: right panel", station_attributes_screen, repeat(DOWN, 13), "", 128 + 13},
        {"attributes: last attribute", station_attributes_screen, repeat(DOWN, 39), "", 128 + 39},
        {"attributes: station field", station_attributes_screen, TAB, "", 127},
        {"list and replace: the list", station_attributes_screen, F4, ESC, 176},
        {"list and replace: the replacement", station_attributes_screen, F4 + TAB, ESC, 177},
        {"attributes 2: paging zones", station_attributes2_screen, "", "", 167 + 1},
        {"attributes 2: CO line group access", station_attributes2_screen, TAB, "", 167 + 2},
        {"attributes 2: station field", station_attributes2_screen, TAB + TAB, "", 127},
        {"attributes 3: tenant groups", station_attributes3_screen, "", "", 169 + 1},
        {"attributes 3: access areas", station_attributes3_screen, TAB, "", 169 + 2},
        {"attributes 3: sub attendant", station_attributes3_screen, repeat(TAB, 2), "", 172},
        {"attributes 3: ISDN options", station_attributes3_screen, repeat(TAB, 3), "", 173},
        {"attributes 3: station field", station_attributes3_screen, repeat(TAB, 4), "", 127},
        {"buttons: feature column", button_assignment_screen, "", "", 174},
        {"buttons: value column", button_assignment_screen, RIGHT, "", 175},  // button 1 is a CO line
        {"buttons: station field", button_assignment_screen, TAB, "", 127},
        {"speed view: the entries", station_speed_screen, "", "", 209},
        {"speed view: station field", station_speed_screen, TAB, "", 127},
    };
    for (const HelpCase& c : cases) {
        StationRig rig;
        EXPECT_EQ(rig.run(c.screen, c.to_place + F1 + c.after + F10), key::F10) << c.where;
        EXPECT_EQ(rig.help_topics, std::vector<int>{c.topic}) << c.where;
        EXPECT_EQ(rig.beeps(), 0) << c.where;
    }
}

}  // namespace
}  // namespace velda
