#include <gtest/gtest.h>

#include "link/ksu_transfer.h"
#include "link/link_rig.h"

namespace velda {
namespace {

using test::MemoryLink;
using test::PtyLink;
using test::sim_options;

TEST(Connect, LogsInAndIsIdentifiedOverAPty) {
    PtyLink link(sim_options(1, "2.0Ia"));
    ASSERT_TRUE(link.ready());
    EXPECT_EQ(connect_ksu(link.ctx), IDENT_ACCEPTED) << link.all_messages();
    EXPECT_EQ(link.config.ksu_version_text, "2.0Ia");
    EXPECT_EQ(link.config.ksu_version_level, 3);
}

TEST(Upload, AllDatabaseThenDownloadGivesTheSameTables) {
    PtyLink link(sim_options(1, "2.0Ia"));
    ASSERT_TRUE(link.ready());
    link.config.ksu_version_text = "2.0Ia";
    link.config.ksu_version_level = 3;
    link.db.timer_options.timers[0] = 7;
    EXPECT_EQ(upload_item(link.ctx, 0), 1) << link.all_messages();
    const CustomerDatabase sent = link.db;
    link.db = CustomerDatabase{};
    EXPECT_EQ(download_item(link.ctx, 0), 1) << link.all_messages();
    EXPECT_TRUE(link.db == sent);
}

}  // namespace
}  // namespace velda
