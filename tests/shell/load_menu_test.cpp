// The LOAD menu's lists on a headless screen, with the KSU simulator answering
// on a memory line in fake time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ksu_sim.h"
#include "platform/serial_memory.h"
#include "shell/handlers.h"
#include "support/test_support.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

constexpr uint8_t SCAN_DOWN = 0x50, SCAN_F10 = 0x44, SCAN_F1 = 0x3B;

struct LoadRig;
// The help viewer replacement captures nothing and finds its rig through this pointer, so only one
// LoadRig may be alive at a time.
LoadRig* current_rig = nullptr;

// Joins the application to the simulator over a pair of memory ports. Bytes the application sends
// reach the far port, whose hook passes them to the simulator; its replies come back through put()
// and the same port.
struct LoadRig : test::Rig, sim::ByteSink {
    std::unique_ptr<MemorySerialPort> far;
    std::unique_ptr<sim::KsuSimulator> ksu;
    std::string paused_bottom_lines;
    // The screen as F1 found it (the help viewer is replaced by a snapshot).
    std::vector<std::string> snapshot;
    int help_topic = -1;

    explicit LoadRig(int nation = 1) {
        settings.ksu_password_b = "KSUPROG";
        settings.ksu_monitor_password = "MONPAS";
        config.is_manager = 1;
        config.nation_code = nation;
        sim::SimOptions o;
        // The simulator gets the same nation as the configuration, so the two ends agree on it.
        o.nation = nation;
        auto [ours, theirs] = make_memory_serial_pair();
        far = std::move(theirs);
        ksu = std::make_unique<sim::KsuSimulator>(o, *this);
        far->set_receive_hook([this] {
            uint8_t b[512];
            // Reads until the port is empty, because one notification may stand for more than the
            // 512 bytes the buffer holds.
            int n;
            while ((n = far->read_available(b, sizeof b)) > 0) ksu->receive(b, n);
        });
        app.serial.attach(std::move(ours));
        clock.on_sleep = [this](uint64_t ms) {
            // Messages are held for a second or longer in fake time. Keeping the bottom line only
            // then skips the short waits.
            if (ms >= 1000) paused_bottom_lines += row(25) + "\n";
        };
        current_rig = this;
        ui.help_viewer = [](UiContext&, int topic) {
            current_rig->help_topic = topic;
            // A later F1 replaces the earlier picture, so the tests see the last one.
            current_rig->snapshot.clear();
            for (int y = 1; y <= 25; ++y) current_rig->snapshot.push_back(current_rig->row(y));
        };
    }
    ~LoadRig() override { current_rig = nullptr; }
    void put(const uint8_t* d, int n) override { far->write(d, n, 0); }
    bool paused_on(std::string text) const {
        // Trailing blanks are cut from the wanted text, so its padding need not match the row; the
        // rest may appear anywhere in the recorded lines.
        text.erase(text.find_last_not_of(' ') + 1);
        return paused_bottom_lines.find(text) != std::string::npos;
    }
    int beeps() const {
        const auto& p = speaker.played();
        return static_cast<int>(std::count(p.begin(), p.end(), Sound::pattern_a));
    }
};

struct ListCase {
    int (*handler)(App&);
    const char* title;
    const char* const* items;
    int count;
};
const ListCase LISTS[] = {
    {to_ksu_handler, text::TO_KSU_TITLE, text::UPLOAD_ITEMS, text::UPLOAD_ITEM_COUNT},
    {from_ksu_handler, text::FROM_KSU_TITLE, text::DOWNLOAD_ITEMS, text::DOWNLOAD_ITEM_COUNT},
};

TEST(LoadLists, ShowTitleHeaderTwelveItemsAndScroll) {
    for (const auto& c : LISTS) {
        LoadRig r;
        r.keys.ext(SCAN_F1);
        // Twelve steps from item 0 reach item 12, one more than the twelve visible lines can show,
        // so the list scrolls by one.
        for (int i = 0; i < 12; ++i) r.keys.ext(SCAN_DOWN);
        r.keys.ext(SCAN_F1).esc();
        const std::string under = r.row(9);
        EXPECT_EQ(c.handler(r.app), 14);
        EXPECT_EQ(r.row(9), under);  // the screen under the list is back
        EXPECT_EQ(r.help_topic, 0);
        ASSERT_EQ(r.snapshot.size(), 25u);
        // After 12 steps down item 12 is on the last line, item 0 scrolled away.
        EXPECT_NE(r.snapshot[6].find(c.title), std::string::npos) << r.snapshot[6];
        EXPECT_EQ(r.snapshot[7].substr(37, 4), text::LOAD_HEADER);
        // Snapshot entries count from 0: entry 8 is screen row 9, the first list line, and entry
        // 19 is row 20, the twelfth. They now hold items 1 and 12.
        EXPECT_EQ(r.snapshot[8].substr(27, 24), c.items[1]);
        EXPECT_EQ(r.snapshot[19].substr(27, 24), c.items[12]);
        EXPECT_EQ(r.snapshot[23].substr(0, 23), text::LOAD_STATUS);
    }
}

TEST(LoadLists, F10ClosesAndOtherKeysBeep) {
    for (const auto& c : LISTS) {
        LoadRig r;
        r.keys.type("q");
        r.keys.ext(SCAN_F10);
        EXPECT_EQ(c.handler(r.app), 24);
        EXPECT_EQ(r.beeps(), 1);
    }
}

TEST(LoadLists, NationItemsAreRefusedForOtherNations) {
    // The Korean and the UK LCR items, from the top of each list.
    struct Case {
        // Index into LISTS, 0 for sending and 1 for receiving. The same items stand two places
        // higher in the receiving list, such as 38 against 36.
        int list;
        int item;
        int nation;
    } cases[] = {{0, 27, 1}, {0, 28, 1}, {0, 38, 8}, {1, 25, 17}, {1, 26, 1}, {1, 36, 8}};
    for (const auto& c : cases) {
        LoadRig r(c.nation);
        for (int i = 0; i < c.item; ++i) r.keys.ext(SCAN_DOWN);
        r.keys.enter();
        EXPECT_EQ(LISTS[c.list].handler(r.app), 14);
        EXPECT_TRUE(r.paused_on(text::NATION_NOT_MATCHED)) << c.item;
        // No login means the refusal came before the KSU was called.
        EXPECT_EQ(r.ksu->logins(), 0);
        EXPECT_EQ(r.keys.pending(), 0u);
    }
}

TEST(LoadLists, DecliningTheQuestionClosesWithoutCallingTheKsu) {
    for (const auto& c : LISTS) {
        LoadRig r;
        r.keys.enter().type("n");
        EXPECT_EQ(c.handler(r.app), 14);
        EXPECT_EQ(r.ksu->logins(), 0);
        EXPECT_EQ(r.keys.pending(), 0u);
    }
}

TEST(LoadLists, ConfirmedTransferRunsAndTheListStaysOpen) {
    LoadRig r;
    r.db.timer_options.timers[0] = 9;
    // The list starts on item 0, so two steps down select item 2. The final ESC is needed because
    // the list is still open after the transfer.
    r.keys.ext(SCAN_DOWN).ext(SCAN_DOWN).enter().type("y").esc();  // TIMERS
    EXPECT_EQ(to_ksu_handler(r.app), 14);
    EXPECT_TRUE(r.paused_on(text::UPLOAD_COMPLETE)) << r.paused_bottom_lines;
    ASSERT_EQ(r.ksu->uploaded().count(' '), 1u);
    EXPECT_EQ(r.ksu->upload_order().size(), 1u);

    // Clearing the local value proves that the 9 found after the download came back from the
    // simulator, which kept it from the upload.
    r.db.timer_options.timers[0] = 0;
    r.keys.ext(SCAN_DOWN).ext(SCAN_DOWN).enter().type("Y").esc();
    EXPECT_EQ(from_ksu_handler(r.app), 14);
    EXPECT_TRUE(r.paused_on(text::DOWNLOAD_COMPLETE)) << r.paused_bottom_lines;
    EXPECT_EQ(r.db.timer_options.timers[0], 9);
    // Downloaded data must be marked as changed, just as edited data would be.
    EXPECT_TRUE(r.changes.modified(MOD_TIMERS));
}

}  // namespace
}  // namespace velda
