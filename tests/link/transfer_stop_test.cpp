// A transfer's progress on the bottom line and ESC to stop it, against the
// simulator in fake time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/ksu_transfer.h"
#include "link/link_rig.h"
#include "link/typing_keyboard.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

using test::TypingKeyboard;
using Link = test::MemoryLinkOf<TypingKeyboard>;

void watch_screen(Link& link) {
    link.keys.bottom_line = [&link] { return link.con.row_text(25); };
}

// The counts shown after a progress text, in the order they were shown.
std::vector<std::string> counts_after(const std::vector<std::string>& lines, const char* text) {
    std::string prefix = std::string("  ") + text;
    std::vector<std::string> counts;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0 && l.size() > prefix.size()) counts.push_back(l.substr(prefix.size()));
    return counts;
}

TEST(TransferProgress, AnAllDatabaseUploadCountsItsBlocksToTheTotal) {
    Link link(test::sim_options(1, "2.0Ia"));
    watch_screen(link);
    ASSERT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 1) << link.all_messages();
    const auto counts = counts_after(link.keys.lines, text::UP_LOADING);
    ASSERT_GE(counts.size(), 10u);
    // "0/N blocks", "1/N blocks" ... "N/N blocks", one step at a time.
    int n = 0, of = 0;
    ASSERT_EQ(std::sscanf(counts.front().c_str(), "%d/%d", &n, &of), 2) << counts.front();
    EXPECT_EQ(n, 0);
    for (size_t i = 0; i < counts.size(); ++i) {
        int k = 0, t = 0;
        ASSERT_EQ(std::sscanf(counts[i].c_str(), "%d/%d blocks", &k, &t), 2) << counts[i];
        EXPECT_EQ(k, static_cast<int>(i));
        EXPECT_EQ(t, of);
    }
    EXPECT_EQ(static_cast<int>(counts.size()) - 1, of);
    EXPECT_TRUE(link.shown(text::UPLOAD_COMPLETE)) << link.all_messages();
}

TEST(TransferProgress, ADownloadCountsTheBlocksReceived) {
    sim::SimOptions o = test::sim_options(1, "2.0Ia");
    Link link(o);
    watch_screen(link);
    ASSERT_EQ(download_item(link.ctx, 2), 1) << link.all_messages();  // TIMERS
    const auto counts = counts_after(link.keys.lines, text::DOWN_LOADING);
    const size_t stream = sim::make_default_database(o)->records_for(0x22).size() + 1;
    const size_t blocks = (stream + 127) / 128;
    ASSERT_EQ(counts.size(), blocks);
    for (size_t i = 0; i < blocks; ++i) EXPECT_EQ(counts[i], std::to_string(i + 1) + " blocks");
}

TEST(TransferStop, EscThenYesEndsAnUploadWithoutItsFollowUpsOrACompletion) {
    struct Case {
        const char* what;
        int smdr_written;
    };
    // Once the SMDR record has been written, a missing answer to the end
    // packet counts as done; a stop never does.
    for (const Case c : {Case{"plain", 0}, Case{"after an SMDR record", 1}}) {
        SCOPED_TRACE(c.what);
        Link link(test::sim_options(1, "2.0Ia"));
        watch_screen(link);
        link.state.smdr_record_written = c.smdr_written;
        link.db.timer_options.timers[0] = 97;
        const CustomerDatabase before = link.db;
        const ChangeTracker changes_before = link.changes;
        link.keys.ready = [&link] { return link.driver.send_counter() > 10; };
        link.keys.keys = "\x1by";
        EXPECT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 0);
        EXPECT_TRUE(link.keys.saw(text::STOP_TRANSFER_QUESTION));
        EXPECT_TRUE(link.shown(text::TRANSFER_STOPPED)) << link.all_messages();
        EXPECT_FALSE(link.shown(text::UPLOAD_COMPLETE)) << link.all_messages();
        // Nothing went on the line after the answer, the 15 s wait and the
        // monitor link were skipped, and the program did not wait on the KSU.
        EXPECT_LE(link.ksu->packets_received(), 10);
        EXPECT_EQ(link.ours_written().find("mon"), std::string::npos);
        EXPECT_LT(link.clock.now_ms(), 15'000u);
        EXPECT_TRUE(link.db == before);
        EXPECT_TRUE(link.changes == changes_before);
        // The line is back for the next transfer.
        EXPECT_TRUE(link.driver.port_open());
        link.keys.ready = nullptr;
        EXPECT_EQ(upload_item(link.ctx, 2), 1) << link.all_messages();
    }
}

TEST(TransferStop, EscThenNoGoesOn) {
    Link link(test::sim_options(1, "2.0Ia"));
    watch_screen(link);
    link.keys.ready = [&link] { return link.driver.send_counter() > 5; };
    link.keys.keys = "\x1bn";
    EXPECT_EQ(upload_item(link.ctx, UPLOAD_ALL_DATABASE), 1) << link.all_messages();
    EXPECT_TRUE(link.keys.saw(text::STOP_TRANSFER_QUESTION));
    EXPECT_TRUE(link.shown(text::UPLOAD_COMPLETE)) << link.all_messages();
    // The count went on after the question, where it had stood.
    const auto counts = counts_after(link.keys.lines, text::UP_LOADING);
    ASSERT_FALSE(counts.empty());
    int k = 0, t = 0;
    ASSERT_EQ(std::sscanf(counts.back().c_str(), "%d/%d", &k, &t), 2);
    EXPECT_EQ(k, t);
}

TEST(TransferStop, AStoppedDownloadKeepsTheRecordsDecodedAndSaysHowMany) {
    sim::SimOptions o = test::sim_options(1, "2.0Ia");
    Link link(o);
    watch_screen(link);
    link.config.ksu_version_text = "2.0Ia";
    link.config.ksu_version_level = 3;
    link.db.timer_options.timers[0] = 97;
    for (auto& keys : link.db.buttons.buttons) keys[0] = Button{22, 450};
    constexpr int STOP_AFTER = 10;
    link.keys.ready = [&link] { return link.driver.receive_counter() > STOP_AFTER; };
    link.keys.keys = "\x1by";
    // What the first blocks hold, decoded up to the last record they hold whole.
    const std::string stream = sim::make_default_database(o)->records_for(0x20);
    const size_t whole = stream.rfind('\x05', STOP_AFTER * 128 - 1) + 1;
    CustomerDatabase expected = link.db;
    RecordContext rc(expected, link.config);
    rc.origin = RecordOrigin::ksu;
    decode_record_bytes(reinterpret_cast<const uint8_t*>(stream.data()), static_cast<int>(whole), rc);
    int records = 0;
    for (size_t i = 0; i + 1 < whole; ++i)
        if (stream[i] == '\x03' && (i == 0 || stream[i - 1] == '\x05')) ++records;

    EXPECT_EQ(download_item(link.ctx, DOWNLOAD_ALL_DATABASE), 0);
    char message[80];
    std::snprintf(message, sizeof message, text::DOWNLOAD_STOPPED_FORMAT, records);
    EXPECT_TRUE(link.shown(message)) << link.all_messages();
    EXPECT_FALSE(link.shown(text::DOWNLOAD_COMPLETE));
    EXPECT_TRUE(link.db == expected);
    EXPECT_FALSE(link.changes.any_modified());
    EXPECT_LT(link.clock.now_ms(), 15'000u);
    EXPECT_TRUE(link.driver.port_open());
}

}  // namespace
}  // namespace velda
