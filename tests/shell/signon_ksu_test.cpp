// The configuration made from the KSU simulator answering in-process on a
// memory line: the real link, decoders and files, in fake time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ksu_sim.h"
#include "link/monitor_link.h"
#include "platform/serial_memory.h"
#include "shell/shell_test_support.h"
#include "shell/signon.h"
#include "texts/signon_texts.h"

namespace velda {
namespace {

using test::InTempDir;

// Lines of the configuration record kept in a file: every line starts with
// 0x07, a byte no line's payload holds.
long kept_lines(const std::vector<uint8_t>& file) { return std::count(file.begin() + 6, file.end(), 0x07); }

// The simulator's own database, with the LCR timers of the configuration
// record (its last line, three 3-digit fields) changed from the built-in 5, 5, 5,
// so that a test sees whether the line was decoded at all.
class OtherLcrTimers final : public sim::SimDatabase {
public:
    explicit OtherLcrTimers(const sim::SimOptions& o) : db_(sim::make_default_database(o)) {}
    std::string records_for(uint8_t code) override { return db_->records_for(code); }
    std::string configuration_record() override {
        std::string r = db_->configuration_record();
        const size_t at = r.rfind("005005005");
        if (at != std::string::npos) r.replace(at, 9, "007008009");
        return r;
    }
    void take_upload(const std::string& stream) override { db_->take_upload(stream); }
    std::map<uint32_t, uint8_t> memory_image() override { return db_->memory_image(); }

private:
    std::unique_ptr<sim::SimDatabase> db_;
};

struct KsuRig : test::Rig, sim::ByteSink {
    std::unique_ptr<MemorySerialPort> far;
    std::unique_ptr<sim::KsuSimulator> ksu;
    MemorySerialPort* ours = nullptr;

    KsuRig(int nation, const std::string& version, bool other_lcr_timers = false) {
        settings.ksu_password_a = "KSUADMIN26";
        settings.ksu_password_b = "KSUPROG";
        settings.ksu_monitor_password = "MONPAS";
        sim::SimOptions o;
        o.nation = nation;
        o.version = version;
        auto [mine, theirs] = make_memory_serial_pair();
        far = std::move(theirs);
        ksu = other_lcr_timers ? std::make_unique<sim::KsuSimulator>(o, *this, std::make_unique<OtherLcrTimers>(o))
                               : std::make_unique<sim::KsuSimulator>(o, *this);
        far->set_receive_hook([this] {
            uint8_t buffer[512];
            int n = 0;
            while ((n = far->read_available(buffer, sizeof buffer)) > 0) ksu->receive(buffer, n);
        });
        ours = mine.get();
        app.serial.attach(std::move(mine));
        config.nation_code = nation;
        app.customer_name = "KSUCO";
    }
    void put(const uint8_t* data, int n) override { far->write(data, n, 0); }
    bool dumped_slots() const {
        char command[32];
        std::snprintf(command, sizeof command, "d %6lx", static_cast<unsigned long>(SLOT_ASSIGNMENT_ADDRESS));
        return ours->written().find(command) != std::string::npos;
    }
};

TEST(SignOnKsu, UnitedKingdomThreeZeroReadsAllLinesAndTheFileBackUpToLineFive) {
    InTempDir here;
    KsuRig r(17, "3.0", true);
    for (int s = 0; s < SLOT_COUNT; ++s) r.ksu->set_memory(SLOT_ASSIGNMENT_ADDRESS + 2 * s, static_cast<uint8_t>(s % 7));
    ASSERT_EQ(make_configuration_from_ksu(r.app), 1);
    EXPECT_EQ(r.config.ksu_version_text.substr(0, 3), "3.0");
    EXPECT_EQ(r.config.ksu_version_level, 3);
    EXPECT_EQ(r.config.ksu_defaults.station_attributes1[38], 1);
    EXPECT_EQ(r.config.ksu_defaults.station_attributes1[39], 1);
    EXPECT_EQ(r.config.ksu_defaults.lcr_timers[0], 7);  // line 8, after the LCR options of line 7
    EXPECT_EQ(r.config.ksu_defaults.lcr_timers[1], 8);
    EXPECT_EQ(r.config.ksu_defaults.lcr_timers[2], 9);
    EXPECT_TRUE(r.dumped_slots());
    for (int s = 0; s < SLOT_COUNT; ++s) EXPECT_EQ(r.db.slot_assignment.slots[s][0], s % 7) << s;

    const std::vector<uint8_t> file = test::file_bytes("KSUCO.CFG");
    ASSERT_GT(file.size(), 9u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 9),
              (std::vector<uint8_t>{0, 0xE3, 17, 96, 192, 35, 0x03, '$', ' '}));
    EXPECT_EQ(kept_lines(file), 8);  // the LCR options and timers too

    test::Rig next;
    next.app.customer_name = "KSUCO";
    ASSERT_EQ(read_configuration_file(next.app, "KSUCO.CFG"), 1);
    EXPECT_EQ(next.config.nation_code, 17);
    EXPECT_EQ(next.config.ksu_version_level, 3);
    // Reading stops at the 0x05 0x04 after line 5: the lines kept behind it
    // (numbering plan, LCR options and timers) leave the built-in defaults.
    KsuDefaults expected = r.config.ksu_defaults;
    expected.lcr_timers = KsuDefaults{}.lcr_timers;
    EXPECT_TRUE(next.config.ksu_defaults == expected);
    EXPECT_EQ(next.config.ksu_defaults.lcr_timers[0], 5);
}

TEST(SignOnKsu, OlderVersionsGetTheSlotAssignmentAsItemNine) {
    InTempDir here;
    KsuRig r(1, "2.0I");
    ASSERT_EQ(make_configuration_from_ksu(r.app), 1);
    EXPECT_FALSE(r.dumped_slots());
    const std::vector<uint8_t> file = test::file_bytes("KSUCO.CFG");
    ASSERT_GT(file.size(), 9u);
    EXPECT_EQ(kept_lines(file), 6);
}

TEST(SignOnKsu, AnotherNationIsRefusedAndLeavesNoFile) {
    InTempDir here;
    KsuRig r(17, "3.0");
    r.config.nation_code = 1;
    EXPECT_EQ(make_configuration_from_ksu(r.app), 0);
    EXPECT_EQ(test::names_in("."), std::vector<std::string>{}) << "no configuration file, no temporary";
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Whatever a configuration file holds, reading it through the real decoders
// ends normally and leaves the sizes within their tables.
TEST(SignOnKsu, HostileConfigurationFilesAreReadSafely) {
    std::vector<std::vector<uint8_t>> files;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int n = 0; n < 40; ++n) {
        std::vector<uint8_t> f(static_cast<size_t>(next() % 3000));
        for (auto& b : f) b = static_cast<uint8_t>(next() >> 16);
        if (f.size() > 9 && n % 2) {
            const uint8_t start[9] = {0, 0xE3, 17, 96, 192, 35, 0x03, '$', ' '};
            std::copy(start, start + 9, f.begin());
        }
        files.push_back(f);
    }
    std::vector<uint8_t> long_line = {0, 0xE3, 17, 96, 192, 35, 0x03, '$', ' ', 0x07};
    long_line.resize(20000, '9');
    files.push_back(long_line);
    for (const auto& f : files) {
        InTempDir here;
        test::put_file("BAD.CFG", f);
        test::Rig r;
        r.app.customer_name = "BAD";
        EXPECT_EQ(read_configuration_file(r.app, "BAD.CFG"), 1);
        EXPECT_GE(r.config.nation_code, 0);
        EXPECT_LE(r.config.nation_code, 19);
        EXPECT_LE(r.config.co_line_count, 96);
        EXPECT_LE(r.config.station_count, 192);
        EXPECT_LE(r.config.ksu_version_level, 3);
    }
}

}  // namespace
}  // namespace velda
