#include <gtest/gtest.h>

#include "editors/lcr/lcr_screens.h"
#include "support/screen_rig.h"

namespace velda {
namespace {

using namespace test::key_text;

struct LcrRig : test::ScreenRig {
    LcrRig() { config.nation_code = LCR_NATION; }
};

TEST(LcrCodeTables, ArsSmoke) {
    LcrRig rig;
    EXPECT_EQ(rig.run(ars_table_screen, F10), key::F10);
    for (int y = 1; y <= 25; ++y) printf("%s\n", rig.row(y).c_str());
}

}  // namespace
}  // namespace velda
