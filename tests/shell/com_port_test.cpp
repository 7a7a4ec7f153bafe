/*
 * Drives the COM port screen with scripted keys and checks what it draws, what it stores and what
 * reaches the port and the configuration file. The settings byte holds the baud code in bits 5 to
 * 7, parity in bits 3 and 4, stop bits in bit 2 and data bits in bits 0 and 1. So 0xE3 is
 * 9600,N,8,1 and 0x9B is 1200,E,8,1. Keys must be queued before the screen runs, because it
 * returns only on Esc or a completed save.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "shell/commands.h"
#include "shell/shell_test_support.h"
#include "texts/commands_texts.h"

namespace velda {
namespace {

using test::InTempDir;
using test::ServiceRig;

TEST(ComPort, ScreenShowsTheChoicesAndTheCurrentSetting) {
    ServiceRig r;
    r.keys.esc();
    com_port_screen(r.app);
    // cell and attr take the column first, row takes the row and then its first and last column.
    // In code page 437, 201 and 188 are opposite corners of a double frame and 196 is the single
    // rule inside it.
    EXPECT_EQ(r.con.cell(10, 6).ch, 201);
    EXPECT_EQ(r.con.cell(68, 20).ch, 188);
    EXPECT_EQ(r.con.cell(11, 8).ch, 196);
    EXPECT_EQ(r.con.cell(67, 8).ch, 196);
    EXPECT_EQ(r.row(7, 22, 37), "CURRENT SETTING:");
    EXPECT_EQ(r.row(10, 12, 62), "BAUD RATE   PARITY     DATA BITS   STOP BITS   PORT");
    EXPECT_EQ(r.row(13, 12, 66), "2)   600    E) EVEN    Alt-8) 8    Alt-2) 2    F2) COM2");
    EXPECT_EQ(r.row(19, 12, 58), "ESC) Exit   Alt-S) Save and Exit   YOUR CHOICE:");
    EXPECT_EQ(r.row(7, 41, 55), "9600,N,8,1,COM1");
    EXPECT_EQ(r.attr(41, 7), 0x30);
}

TEST(ComPort, ThreeEAlt8ShowsTwelveHundredEvenEightOneCom1) {
    ServiceRig r;
    r.keys.type("3E").ext(scan::ALT_8);
    r.keys.esc();
    com_port_screen(r.app);
    EXPECT_EQ(r.row(7, 41, 55), "1200,E,8,1,COM1");
    EXPECT_EQ(r.config.line_settings, 0x9B);
    EXPECT_EQ(r.config.com_port, 1);
    EXPECT_EQ(r.con.cursor_col(), 64);
    EXPECT_EQ(r.con.cursor_row(), 16);
    // One entry for three keys: the port is set up once, with the final byte (0x9B is 155), and
    // leaving by Esc is enough for it.
    EXPECT_EQ(r.fake.log, (std::vector<std::string>{"port 1 155"}));
}

TEST(ComPort, EveryKeyChangesItsOwnBitsOnly) {
    struct Case { std::string keys; uint8_t ext; uint8_t want; int want_port; const char* text; };
    // The starting byte is 0xE3, so 1 changes only the top three bits and gives 0x43. EN sets
    // parity and clears it again, ending where it began.
    const Case cases[] = {
        {"1", 0, 0x43, 1, " 300,N,8,1,COM1"}, {"2", 0, 0x63, 1, " 600,N,8,1,COM1"},
        {"4", 0, 0xA3, 1, "2400,N,8,1,COM1"}, {"5", 0, 0xC3, 1, "4800,N,8,1,COM1"},
        {"6", 0, 0xE3, 1, "9600,N,8,1,COM1"}, {"o", 0, 0xEB, 1, "9600,O,8,1,COM1"},
        {"e", 0, 0xFB, 1, "9600,E,8,1,COM1"}, {"EN", 0, 0xE3, 1, "9600,N,8,1,COM1"},
        {"O", 0, 0xEB, 1, "9600,O,8,1,COM1"}, {"", scan::ALT_7, 0xE2, 1, "9600,N,7,1,COM1"},
        {"", scan::ALT_2, 0xE7, 1, "9600,N,8,2,COM1"}, {"", scan::ALT_1, 0xE3, 1, "9600,N,8,1,COM1"},
        {"", scan::F2, 0xE3, 2, "9600,N,8,1,COM2"}, {"", scan::F3, 0xE3, 3, "9600,N,8,1,COM3"},
        {"", scan::F1, 0xE3, 1, "9600,N,8,1,COM1"},
    };
    for (const Case& c : cases) {
        ServiceRig r;
        // Starting on COM2 makes the leading F1 do real work, as the cases then expect COM1 unless
        // they pick another port.
        r.config.com_port = 2;
        r.keys.ext(scan::F1).type(c.keys);
        if (c.ext) r.keys.ext(c.ext);
        r.keys.esc();
        com_port_screen(r.app);
        EXPECT_EQ(r.config.line_settings, c.want) << c.keys << int(c.ext);
        EXPECT_EQ(r.config.com_port, c.want_port) << c.keys << int(c.ext);
        EXPECT_EQ(r.row(7, 41, 55), c.text) << c.keys << int(c.ext);
    }
}

TEST(ComPort, SettingTextOfUnusualBytes) {
    EXPECT_EQ(com_setting_text(0, 0x00), "9600,N,8,1,COM1");  // baud codes 0 and 1 show 9600
    // The port argument counts from 0, unlike config.com_port: 2 is COM3. 0x3E splits into baud
    // code 1, parity 11, stop bit 1 and data code 10, hence 9600,E,7,2.
    EXPECT_EQ(com_setting_text(2, 0x3E), "9600,E,7,2,COM3");
    EXPECT_EQ(com_setting_text(1, 0x90), "1200,E,8,1,COM2");  // parity 10 shows E
}

TEST(ComPort, OtherKeysBeepAndChangeNothing) {
    ServiceRig r;
    r.keys.type("7z").ext(scan::F5).esc();
    com_port_screen(r.app);
    EXPECT_EQ(r.config.line_settings, 0xE3);
    // One beep for each of 7, z and F5, and none for Esc.
    EXPECT_EQ(std::count(r.speaker.played().begin(), r.speaker.played().end(), Sound::pattern_a), 3);
}

TEST(ComPort, SaveNeedsTheManagerAndWritesOnlyThePortBytes) {
    InTempDir here;
    const std::vector<uint8_t> original = {0, 0xE3, 17, 96, 192, 34, 0x03, '$', ' ', 0x07, 'x', 0x05, 0x04};
    test::put_file("ACME.CFG", original);

    ServiceRig guest;
    guest.app.customer_name = "acme";
    // The 6 typed after the refused save proves that the screen still takes keys.
    guest.keys.type("3").ext(scan::ALT_S).type("6").esc();
    com_port_screen(guest.app);
    EXPECT_TRUE(guest.showed(text::ONLY_MANAGER_SAVES));
    // After the refusal the screen goes on in its own place.
    EXPECT_EQ(guest.row(7, 41, 55), "9600,N,8,1,COM1");
    EXPECT_EQ(guest.attr(41, 7), 0x30);
    EXPECT_EQ(guest.row(25, 40, 79).find("COM1"), std::string::npos);
    EXPECT_EQ(guest.config.line_settings, 0xE3);  // stored for this run all the same
    EXPECT_EQ(test::file_bytes("ACME.CFG"), original);

    ServiceRig manager;
    manager.app.customer_name = "acme";
    manager.config.is_manager = 1;
    manager.keys.type("3").ext(scan::F2).ext(scan::ALT_S);
    EXPECT_EQ(com_port_screen(manager.app), 1);
    EXPECT_EQ(manager.keys.pending(), 0u);
    std::vector<uint8_t> want = original;
    // The file counts ports from 0, so COM2 is stored as 1 while the log shows port 2. 0x83 is
    // 1200,N,8,1, the 131 in the log.
    want[0] = 1;
    want[1] = 0x83;
    EXPECT_EQ(test::file_bytes("ACME.CFG"), want);
    EXPECT_EQ(test::names_in("."), std::vector<std::string>{"ACME.CFG"}) << "no temporary left";
    EXPECT_EQ(manager.fake.log, (std::vector<std::string>{"port 2 131"}));
}

// With no file to update, a manager's save still returns 1 and keeps 4800 (0xC3) in memory,
// without an error message.
TEST(ComPort, SaveBeforeTheConfigurationFileExistsCreatesNothing) {
    InTempDir here;
    ServiceRig r;
    r.app.customer_name = "NEWONE";
    r.config.is_manager = 1;
    r.keys.type("5").ext(scan::ALT_S);
    EXPECT_EQ(com_port_screen(r.app), 1);
    EXPECT_EQ(r.config.line_settings, 0xC3);
    EXPECT_FALSE(test::file_exists("NEWONE.CFG"));
    EXPECT_FALSE(r.showed(text::COM_SETTINGS_NOT_SAVED));
}

}  // namespace
}  // namespace velda
