// ESC while the sign-on reads the configuration from the KSU: the simulator
// on a pseudo-terminal, paced at 9600 bit/s so that the program waits on the
// line between blocks as it does on a real one; the keys are typed once the
// configuration record has started to arrive. Pauses take no time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "link/link_rig.h"
#include "link/typing_keyboard.h"
#include "shell/shell_test_support.h"
#include "shell/signon.h"
#include "texts/link_texts.h"

namespace velda {
namespace {

// Blocks of the configuration record received before ESC is typed: the
// record's file is open by then, and more of the record is still to come.
constexpr int BLOCKS_BEFORE_ESC = 2;

sim::SimOptions paced() {
    sim::SimOptions o = test::sim_options(1, "2.0Ia");
    o.baud = 9600;
    return o;
}

struct StopRig : test::AppRig<test::TypingKeyboard, test::FastClock> {
    sim::PtySimulator ksu{paced()};
    std::vector<std::string> messages;  // bottom lines standing during a pause

    StopRig() {
        std::string error;
        if (!ksu.start(&error)) ADD_FAILURE() << error;
        else app.serial.attach(open_serial_port(ksu.path(), &error));
        settings.ksu_password_a = "KSUADMIN26";
        settings.ksu_password_b = "KSUPROG";
        settings.ksu_monitor_password = "MONPAS";
        config.nation_code = 1;
        app.customer_name = "KSUCO";
        keys.bottom_line = [this] { return con.row_text(25); };
        clock.on_sleep = [this](uint64_t) { messages.push_back(con.row_text(25)); };
    }
    bool shown(std::string text) const {
        text.erase(text.find_last_not_of(' ') + 1);
        for (const auto& m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
};

std::vector<std::string> files_here() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    return names;
}

TEST(SignOnStop, EscDuringTheConfigurationReadAsksAndYesStopsItLeavingNoFile) {
    struct Case {
        const char* answer;
        int result;
        bool stopped;
    };
    for (const Case c : {Case{"y", 0, true}, Case{"n", 1, false}}) {
        SCOPED_TRACE(c.answer);
        test::InTempDir here;
        StopRig r;
        ASSERT_TRUE(r.app.serial.port_open());
        r.keys.ready = [&r] { return r.app.serial.receive_counter() > BLOCKS_BEFORE_ESC; };
        r.keys.keys = std::string("\x1b") + c.answer;

        EXPECT_EQ(make_configuration_from_ksu(r.app), c.result);
        EXPECT_TRUE(r.keys.keys.empty()) << "the keys were never typed";
        EXPECT_TRUE(r.keys.saw(text::STOP_TRANSFER_QUESTION));
        EXPECT_EQ(r.shown(text::TRANSFER_STOPPED), c.stopped);
        if (c.stopped) {
            // Neither the file nor its temporary, no second login for the
            // items that follow, and no wait on the line after the answer.
            EXPECT_TRUE(files_here().empty()) << files_here().front();
            EXPECT_EQ(r.ksu.logins(), 1);
            EXPECT_LT(r.clock.now_ms(), RECEIVE_TIMEOUT_SECOND_CHANGES * 1000u);
            EXPECT_TRUE(r.app.serial.port_open());
        } else {
            EXPECT_EQ(files_here(), std::vector<std::string>{"KSUCO.CFG"});
        }
    }
}

}  // namespace
}  // namespace velda
