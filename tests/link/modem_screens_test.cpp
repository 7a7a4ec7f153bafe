/*
 * Runs the modem setup and dialing directory screens from scripted keys and checks the screen
 * text, the files and the state of a simulated modem. ScreenRig ties an application, a temporary
 * folder and a modem on an in-memory line together. A test queues its keys first and then calls
 * the screen function, which works through them until it returns, so a script has to end with
 * something that leaves the screen. Screen rows are recorded before each key byte and at each
 * clock sleep, which lets was_shown find messages that were later overwritten.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "link/dialing_directory.h"
#include "link/modem_line.h"
#include "link/modem_screens.h"
#include "link/modem_setup.h"
#include "support/file_faults.h"
#include "support/test_support.h"
#include "texts/modem_texts.h"

namespace velda {
namespace {

// A missing file reads as an empty string, so comparing with non-empty text also proves that the
// file was written.
std::string read_all(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Keys typed one at a time, with a look at the screen before each: what a
// prompt showed while it waited is seen.
class WatchingKeyboard final : public Keyboard {
public:
    // Keys are only queued here; nothing is read until a screen asks. Returning the keyboard lets
    // a whole script be chained.
    WatchingKeyboard& type(std::string_view bytes) {
        script_.append(bytes);
        return *this;
    }
    // An extended key is two bytes, a zero and then the scan code. The zero is added as a char
    // because a "\0" literal passed as a C string would add nothing.
    WatchingKeyboard& ext(uint8_t scan_code) {
        script_ += '\0';
        script_ += static_cast<char>(scan_code);
        return *this;
    }
    WatchingKeyboard& enter() { return type("\r"); }
    WatchingKeyboard& esc() { return type("\x1B"); }
    // Optional; runs before each scripted byte is handed over, while the screen still shows what
    // it showed during the wait.
    std::function<void()> before_key;

protected:
    // Hands over one byte per call so that the hook gets its look before every one of them. At the
    // end of the script it returns false without running the hook.
    bool fill(int) override {
        if (next_ >= script_.size()) return false;
        if (before_key) before_key();
        queue_.push_back(static_cast<uint8_t>(script_[next_++]));
        return true;
    }
    // No further key can arrive, so a screen that goes on reading would wait forever. Aborting
    // ends the whole test program, not just the current test.
    int exhausted() override {
        ADD_FAILURE() << "the screen kept reading keys after the script ended";
        std::abort();
    }
    bool live() const override { return false; }

private:
    std::string script_;
    // Used bytes stay in script_ and this index moves past them, so a test can queue more keys
    // after a screen has returned and call a screen again on the same rig.
    size_t next_ = 0;
};

// A program context whose serial line ends in the simulator's modem, files
// in a fresh folder, and every screen row seen while the program paused or
// waited for a key.
struct ScreenRig : test::AppRig<WatchingKeyboard> {
    test::TempDir dir;
    std::unique_ptr<test::FarModem> peer;
    // Borrowed: the driver owns the port, and attach_modem fills in this pointer before handing
    // the port over.
    MemorySerialPort* ours = nullptr;
    LinkContext ctx = app.link_context();
    // A set of distinct rows, without their position or the time they were seen.
    std::set<std::string> seen;

    // The hooks below capture this rig's address, so a rig must stay where it was built. The modem
    // runs on the driver's own clock, so both ends share the same fake time.
    explicit ScreenRig(sim::HayesModemOptions options = {}) {
        peer = test::attach_modem(app.serial, &ours, options);
        app.link.modem.folder = dir.path();
        // Messages that are shown for a while and then removed are caught during the pause, when
        // no key is being read.
        clock.on_sleep = [this](uint64_t) { look(); };
        keys.before_key = [this] { look(); };
    }
    void look() {
        for (int y = 1; y <= 25; ++y) seen.insert(row(y));
    }
    // Looks within single rows, so a text that runs over two rows is not found. What is drawn
    // after the last key or pause is not recorded; tests check that with row() instead.
    bool was_shown(const std::string& text) const {
        for (const auto& r : seen)
            if (r.find(text) != std::string::npos) return true;
        return false;
    }
    std::string file(const char* name) const { return dir.file(name); }
    DialEntry& entry(int i) { return app.link.modem.directory.entry[i]; }
    // Copies without a length check, so callers must keep the name within 10 characters and the
    // number within 32.
    void set_entry(int i, const char* name, const char* number) {
        std::strcpy(entry(i).name, name);
        std::strcpy(entry(i).number, number);
        entry(i).data_bits[0] = '8';
        entry(i).stop_bits[0] = '1';
        // Marks the directory as already read, so the entry stands although the folder holds no
        // MDIAL.PAR.
        app.link.modem.directory_read = true;
    }
};

TEST(ModemSetupScreen, StartsEmptyWithoutAFileAndShowsItsFrame) {
    ScreenRig rig;
    rig.keys.ext(scan::F5);
    EXPECT_EQ(modem_setup_screen(rig.ctx), MODEM_SCREEN_LEFT);
    EXPECT_NE(rig.row(3).find("[ " + std::string(text::MODEM_SETUP_TITLE) + " ]"), std::string::npos);
    const int rows[] = {7, 10, 13, 16, 19};
    for (int i = 0; i < 5; ++i) {
        // Columns count from 1 and both ends are included, so a label of n characters starting at
        // column 5 ends at column 4 + n.
        EXPECT_EQ(rig.row(rows[i], 5, 4 + static_cast<int>(std::strlen(text::MODEM_SETUP_LABELS[i]))),
                  text::MODEM_SETUP_LABELS[i]);
        // Columns 40 to 75 are the 36 places of a command, all blank because nothing is stored
        // yet.
        EXPECT_EQ(rig.row(rows[i], 40, 75), std::string(36, ' ')) << "row " << rows[i];
    }
    EXPECT_NE(rig.row(22).find(text::MODEM_SETUP_PROMPT), std::string::npos);
    EXPECT_NE(rig.row(24).find(text::MODEM_SETUP_KEYS), std::string::npos);
}

TEST(ModemSetupScreen, CaretMEnteredIsShownSavedAndReadBack) {
    ScreenRig rig;
    // The first letter picks the command, in either case; the caret and the M are then typed as
    // two ordinary characters.
    rig.keys.type("c^M").enter();
    rig.keys.type("A").type("ATZ").enter();
    rig.keys.type("x");  // not an option: beeps
    rig.keys.ext(scan::F2).ext(scan::F5);
    EXPECT_EQ(modem_setup_screen(rig.ctx), MODEM_SCREEN_LEFT);
    EXPECT_EQ(rig.row(13, 40, 42), "^M ");
    EXPECT_EQ(rig.row(7, 40, 42), "ATZ");
    // The file runs from A to E whatever the order of typing: ATZ with its carriage return, B
    // empty, C as two carriage returns, D empty, and E, though unset, with a single carriage
    // return. Each is closed by 0x07.
    EXPECT_EQ(read_all(rig.file("MSETUP.PAR")), "ATZ\r\x07\x07\r\r\x07\x07\r\x07");
    EXPECT_GE(std::count(rig.speaker.played().begin(), rig.speaker.played().end(), Sound::pattern_a), 1);

    // A second rig has its own application and folder, so the suffix it shows can only have come
    // through the copied file.
    ScreenRig again;
    std::ofstream(again.file("MSETUP.PAR"), std::ios::binary) << read_all(rig.file("MSETUP.PAR"));
    again.keys.ext(scan::F5);
    modem_setup_screen(again.ctx);
    EXPECT_EQ(again.row(13, 40, 42), "^M ");
    EXPECT_EQ(again.app.link.modem.setup.command[SETUP_C], "\r");
}

TEST(ModemSetupScreen, EscLeavesACommandUnchangedAndABadSuffixIsRefused) {
    ScreenRig rig;
    rig.keys.type("bATDP").esc();
    // Picks C and enters a bare M, which has no caret and so is no valid suffix.
    rig.keys.type("CM").enter();
    rig.keys.ext(scan::F5);
    modem_setup_screen(rig.ctx);
    EXPECT_EQ(rig.app.link.modem.setup.command[SETUP_B], "");
    EXPECT_EQ(rig.app.link.modem.setup.command[SETUP_C], "");
    EXPECT_TRUE(rig.was_shown(text::MODEM_SUFFIX_INVALID));
}

TEST(ModemSetupScreen, F3InitialisesTheModemAndOpensTheDirectory) {
    ScreenRig rig;
    rig.keys.type("a").type("ATE0 V0").enter();
    rig.keys.ext(scan::F3);
    // Esc brings up the save question and N declines it. That returns to the setup screen, which
    // is why another F5 is needed to leave.
    rig.keys.esc().type("n");  // leave the directory without saving
    rig.keys.ext(scan::F5);
    EXPECT_EQ(modem_setup_screen(rig.ctx), MODEM_SCREEN_LEFT);
    // The command A typed above turned both off, so the modem really carried it out and did not
    // merely receive it.
    EXPECT_FALSE(rig.peer->modem->echo());
    EXPECT_FALSE(rig.peer->modem->verbose());
    EXPECT_TRUE(rig.was_shown(text::DIAL_TITLE));
    // The escape goes out first. One of the two carriage returns is stored with command A and the
    // other is the suffix added on sending.
    EXPECT_NE(rig.ours->written().find("+++ATE0 V0\r\r"), std::string::npos);
    EXPECT_FALSE(std::ifstream(rig.file("MDIAL.PAR")).good());
}

TEST(ModemSetupScreen, F3WithASilentModemReportsTheFailureAndStays) {
    ScreenRig rig;
    rig.peer->modem.reset();
    // The hook passes received bytes on to the modem object, so it has to go along with it;
    // otherwise the next byte sent would be handed to a null pointer.
    rig.peer->far->set_receive_hook(nullptr);
    // F10 can only be read if the failed F3 left the setup screen open.
    rig.keys.ext(scan::F3).ext(scan::F10);
    EXPECT_EQ(modem_setup_screen(rig.ctx), MODEM_SCREEN_EXIT);
    EXPECT_TRUE(rig.was_shown(text::MODEM_INIT_FAILED));
    EXPECT_TRUE(rig.was_shown(text::MODEM_INIT_RETRY));
    EXPECT_FALSE(rig.was_shown(text::DIAL_TITLE));
}

TEST(DialingDirectoryScreen, ReviseThenSaveOnEscWritesTheEntry) {
    ScreenRig rig;
    // The prompts follow in the order name, number, type, baud, parity, data bits, stop bits, then
    // the question whether to accept. A space moves a choice on by one: from 0, one space gives
    // type 1 and two give parity 2.
    rig.keys.type("r");
    rig.keys.type("KSU ONE").enter();
    rig.keys.type("0231234567").enter();
    rig.keys.type(" ").enter();   // DIAL
    rig.keys.type(" ").enter();   // 2400
    rig.keys.type("  ").enter();  // EVEN
    rig.keys.type("7").enter();
    rig.keys.type("2").enter();
    rig.keys.type("y");
    // Accepting changes the entry in memory; the file is written by Esc and Y at the save
    // question.
    rig.keys.esc().type("y");
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_LEFT);
    const DialEntry& e = rig.entry(0);
    EXPECT_STREQ(e.name, "KSU ONE");
    EXPECT_STREQ(e.number, "0231234567");
    EXPECT_EQ(e.type, 1);
    EXPECT_EQ(e.baud, 1);
    EXPECT_EQ(e.parity, 2);
    EXPECT_EQ(two_chars(e.data_bits), "7");
    EXPECT_EQ(two_chars(e.stop_bits), "2");
    EXPECT_TRUE(rig.was_shown(text::DIAL_ACCEPT));
    EXPECT_TRUE(rig.was_shown(text::DIAL_SAVE_QUESTION));
    DialingDirectory back;
    ASSERT_EQ(read_dialing_directory(rig.file("MDIAL.PAR"), back), 1);
    // Comparing the whole directory also shows that the other entries were written unchanged.
    EXPECT_EQ(back, rig.app.link.modem.directory);
    // The list shows it.
    bool listed = false;
    for (int y = 4; y <= 18; ++y) listed |= rig.row(y).find("KSU ONE") != std::string::npos;
    EXPECT_TRUE(listed);
}

TEST(DialingDirectoryScreen, ReviseAbandonedOrRefusedChangesNothing) {
    ScreenRig rig;
    rig.set_entry(0, "OLD", "1");
    rig.keys.type("r").type("NEW").enter().esc();  // Esc on the number
    // One Enter ends the name and six more pass over the remaining fields, so the N answers the
    // accept question.
    rig.keys.type("r").type("NEW").enter().enter().enter().enter().enter().enter().enter().type("n");
    rig.keys.esc().type("n");
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_LEFT);
    EXPECT_STREQ(rig.entry(0).name, "OLD");
    EXPECT_FALSE(std::ifstream(rig.file("MDIAL.PAR")).good()) << "N at the save question writes nothing";
}

TEST(DialingDirectoryScreen, EscAtTheSaveQuestionStaysOnTheDirectory) {
    ScreenRig rig;
    rig.keys.esc().esc();       // asked, cancelled
    // If the second Esc had left the screen, the result would not be the exit code that F10 gives.
    rig.keys.ext(scan::F10);    // still there
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_EXIT);
}

TEST(DialingDirectoryScreen, EnterDialsTheSelectedEntryAndConnects) {
    ScreenRig rig;
    rig.set_entry(3, "SITE", "5551234");
    // Type 1 dials with the letter D, as the dialled string below shows; type 0 uses T.
    rig.entry(3).type = 1;
    rig.app.config.line_settings = 0x83;
    rig.keys.ext(scan::DOWN).ext(scan::DOWN).ext(scan::DOWN).enter();
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_CONNECTED);
    EXPECT_EQ(rig.peer->modem->dialled(), "D5551234");
    EXPECT_EQ(rig.app.link.modem_connected, 1);
    // The connect message announces 9600, so just the top three bits change: 0x83 is 100 00011 and
    // 0xE3 is 111 00011.
    EXPECT_EQ(rig.app.config.line_settings, 0xE3) << "9600 bit/s, the rest kept";
    EXPECT_EQ(rig.ours->settings().baud, 9600);
    EXPECT_TRUE(rig.was_shown("M_CONNECT_9600"));
    EXPECT_EQ(rig.row(24, 65, 76), "[ ON  LINE ]");
}

TEST(DialingDirectoryScreen, DDialsWithTheEntrysLineSettings) {
    sim::HayesModemOptions o;
    // The modem has to report the entry's own speed, because a different one in the connect
    // message would replace the baud bits checked below.
    o.connect_speed = 2400;
    ScreenRig rig(o);
    rig.set_entry(0, "SITE", "77");
    rig.entry(0).baud = 1;
    rig.entry(0).parity = 2;
    rig.entry(0).data_bits[0] = '7';
    rig.entry(0).stop_bits[0] = '2';
    rig.keys.type("d");
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_CONNECTED);
    // 0xBE is 101 11 1 10: 2400 bit/s, even parity, two stop bits and seven data bits. The port
    // settings that follow spell out the same values.
    EXPECT_EQ(rig.app.config.line_settings, 0xBE);
    const LineSettings s = rig.ours->settings();
    EXPECT_EQ(s.baud, 2400);
    EXPECT_EQ(s.parity, 'E');
    EXPECT_EQ(s.data_bits, 7);
    EXPECT_EQ(s.stop_bits, 2);
}

TEST(DialingDirectoryScreen, FailedDialsShowTheirTextAndStayOffLine) {
    struct Case {
        const char* fault;
        // The texts are matched with their trailing blanks, which bring each one to 14 characters.
        const char* shown;
    } cases[] = {{"busy", "M_BUSY        "}, {"no-answer", "M_NO_ANSWER   "}, {"no-dialtone", "M_NO_DIAL_TONE"}};
    for (const auto& c : cases) {
        sim::HayesModemOptions o;
        ASSERT_TRUE(sim::parse_modem_fault(c.fault, o.fault));
        ScreenRig rig(o);
        rig.set_entry(0, "SITE", "1");
        // After a failed dial the directory must still be open to read the F10.
        rig.keys.enter().ext(scan::F10);
        EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_EXIT) << c.fault;
        EXPECT_TRUE(rig.was_shown(c.shown)) << c.fault;
        EXPECT_EQ(rig.app.link.modem_connected, 0) << c.fault;
    }
}

TEST(DialingDirectoryScreen, EscWhileDialingAborts) {
    ScreenRig rig;
    rig.peer->modem.reset();  // a modem that never answers
    rig.peer->far->set_receive_hook(nullptr);
    rig.set_entry(0, "SITE", "1");
    // Esc is read while the dialling still waits for an answer, and F10 by the directory
    // afterwards.
    rig.keys.enter().esc().ext(scan::F10);
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_EXIT);
    EXPECT_TRUE(rig.was_shown("ERROR_ABORT   "));
    // No setup is stored in this rig, so the escape and the hang-up are the built-in commands.
    EXPECT_NE(rig.ours->written().find("+++ath0\r"), std::string::npos);
}

TEST(DialingDirectoryScreen, EmptyEntryIsNotDialled) {
    ScreenRig rig;
    rig.keys.enter().ext(scan::F10);
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_EXIT);
    EXPECT_TRUE(rig.was_shown(text::DIAL_NO_NUMBER));
    // The modem is working here, so an empty string means that no dial command reached it.
    EXPECT_EQ(rig.peer->modem->dialled(), "");
}

TEST(DialingDirectoryScreen, ManualDialUsesTheTypedNumber) {
    ScreenRig rig;
    rig.keys.type("m").type("0,123").enter();
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_CONNECTED);
    EXPECT_TRUE(rig.was_shown(text::DIAL_MANUAL_TITLE));
    // The comma goes to the modem as typed, and a manual number is dialled with T.
    EXPECT_EQ(rig.peer->modem->dialled(), "T0,123");
}

TEST(DialingDirectoryScreen, F9HangUpItsThreeMessages) {
    {
        ScreenRig rig;
        rig.keys.ext(scan::F9).ext(scan::F10);
        dialing_directory_screen(rig.ctx);
        EXPECT_TRUE(rig.was_shown(text::DIAL_NOT_CONNECTED));
    }
    {
        ScreenRig rig;
        rig.set_entry(0, "SITE", "1");
        rig.keys.type("m").type("1").enter();
        ASSERT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_CONNECTED);
        rig.clock.advance(3000);
        // The first call has used up its script, so these keys serve the second call. The
        // connection made before is still recorded in the application.
        rig.keys.ext(scan::F9).type("y").ext(scan::F10);
        dialing_directory_screen(rig.ctx);
        EXPECT_TRUE(rig.was_shown(text::DIAL_HANG_UP_QUESTION));
        EXPECT_TRUE(rig.was_shown(text::DIAL_HANG_UP_OK));
        EXPECT_EQ(rig.app.link.modem_connected, 0);
        EXPECT_FALSE(rig.peer->modem->carrier());
    }
    {
        ScreenRig rig;
        // Set by hand, because a modem that is already silent could not have made the connection.
        rig.app.link.modem_connected = 1;  // the modem went silent, the line stays
        rig.peer->modem.reset();
        rig.peer->far->set_receive_hook(nullptr);
        rig.keys.ext(scan::F9).type("y").ext(scan::F10);
        dialing_directory_screen(rig.ctx);
        EXPECT_TRUE(rig.was_shown(text::DIAL_HANG_UP_FAILED));
        // Without an answer the hang-up is not confirmed, so the connection still counts as open.
        EXPECT_EQ(rig.app.link.modem_connected, 1);
    }
}

TEST(DialingDirectoryScreen, GotoSelectsAndEraseClears) {
    ScreenRig rig;
    rig.set_entry(42, "FORTYTWO", "42");
    rig.keys.type("g").type("42").enter();
    rig.keys.type("e").type("y");
    rig.keys.ext(scan::F10);
    dialing_directory_screen(rig.ctx);
    EXPECT_EQ(rig.app.link.modem.selected, 42);
    EXPECT_TRUE(rig.entry(42).empty());
    EXPECT_TRUE(rig.was_shown(text::DIAL_GOTO));
    EXPECT_TRUE(rig.was_shown(text::DIAL_ERASE));
    bool on_page = false;
    // Only the first six columns are searched, since the name and number columns of this entry
    // could hold the same digits.
    for (int y = 4; y <= 18; ++y) on_page |= rig.row(y).substr(0, 6).find("42") != std::string::npos;
    EXPECT_TRUE(on_page);

    ScreenRig out;
    // Entries run from 0 to 89, so 95 is refused and the selection stays on 0.
    out.keys.type("g").type("95").enter().ext(scan::F10);
    dialing_directory_screen(out.ctx);
    EXPECT_EQ(out.app.link.modem.selected, 0);
    EXPECT_TRUE(out.was_shown(" Out of Range... "));
}

TEST(DialingDirectoryScreen, PagingKeepsTheSelectionOnTheDirectory) {
    ScreenRig rig;
    // End shows the last page, so PgDn has nowhere to go, and the 21 Downs in total are more than
    // the 14 lines below the first. The selection has to stop on the last entry.
    rig.keys.ext(scan::END).ext(scan::PGDN).ext(scan::DOWN);
    for (int i = 0; i < 20; ++i) rig.keys.ext(scan::DOWN);
    rig.keys.ext(scan::F10);
    dialing_directory_screen(rig.ctx);
    EXPECT_EQ(rig.app.link.modem.selected, DIAL_ENTRIES - 1);
    rig.keys.ext(scan::HOME).ext(scan::UP).ext(scan::UP).ext(scan::F10);
    dialing_directory_screen(rig.ctx);
    EXPECT_EQ(rig.app.link.modem.top, 0);
}

// The list's window is rows 4-18; each entry's number in columns 4-5.
TEST(DialingDirectoryScreen, TheListScrollsByALineAndPagesKeepTheLine) {
    const struct {
        const char* what;
        std::vector<uint8_t> scans;
        const char* first_row;  // the entry number on row 4 afterwards
        // The highlighted row is 4 + selected - first entry shown. Fifteen Downs select entry 15
        // while the list starts at 1, which gives row 18, the last one. A page is 15 entries, so
        // PgDn from entry 1 selects 16 and stays on row 5.
        int selected, highlighted_row;
    } cases[] = {
        {"Down inside the page", {scan::DOWN, scan::DOWN}, " 0", 2, 6},
        {"Down on the last line scrolls by one", std::vector<uint8_t>(15, scan::DOWN), " 1", 15, 18},
        {"PgDn keeps the line", {scan::DOWN, scan::PGDN}, "15", 16, 5},
        {"End shows the last page", {scan::END}, "75", 75, 4},
        {"Home from there", {scan::END, scan::DOWN, scan::HOME}, " 0", 1, 5},
        {"Up on the first line scrolls back", {scan::PGDN, scan::UP}, "14", 14, 4},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        for (uint8_t k : c.scans) rig.keys.ext(k);
        rig.keys.ext(scan::F10);
        dialing_directory_screen(rig.ctx);
        EXPECT_EQ(rig.row(4, 4, 5), c.first_row) << c.what;
        EXPECT_EQ(rig.app.link.modem.selected, c.selected) << c.what;
        // All 15 rows are checked, so a highlight left behind on the old line fails as well as a
        // missing one.
        for (int y = 4; y <= 18; ++y)
            EXPECT_EQ(rig.attr(10, y), y == c.highlighted_row ? 0x1F : 0x30) << c.what << " row " << y;
    }
}

TEST(DialingDirectoryScreen, PrintsToDiskOrThePrinter) {
    ScreenRig rig;
    rig.set_entry(5, "FIVE", "555");
    // The "file:" destination sends printer output to a file, so the test can compare it byte for
    // byte.
    rig.settings.printer_destination = "file:" + rig.file("printer.out");
    // Disk is the choice offered first, so Enter alone takes it; a space switches to the printer.
    rig.keys.type("l").enter();           // DISK
    rig.keys.type("l").type(" ").enter();  // PRINT
    rig.keys.type("l").esc();             // cancelled
    rig.keys.ext(scan::F10);
    dialing_directory_screen(rig.ctx);
    const std::string listing = dialing_directory_listing(rig.app.link.modem.directory);
    EXPECT_EQ(read_all(rig.file(text::DIAL_PRINT_FILE)), listing);
    EXPECT_EQ(read_all(rig.file("printer.out")), listing);
    EXPECT_TRUE(rig.was_shown(text::DIAL_PRINT_TO));

    ScreenRig broken;
    broken.settings.printer_destination = "device:" + broken.file("no/such/device");
    broken.keys.type("l").type(" ").enter().ext(scan::F10);
    dialing_directory_screen(broken.ctx);
    EXPECT_TRUE(broken.was_shown(text::DIAL_PRINT_FAILED));
}

TEST(DialingDirectoryScreen, AFailedPrintToDiskNamesDialdirTxt) {
    for (const test::FileFault& fault : test::FILE_FAULTS) {
        ScreenRig rig;
        rig.set_entry(5, "FIVE", "555");
        rig.keys.type("l").enter().ext(scan::F10);  // DISK
        {
            // The fault covers the screen call alone. The rig is built before it and the folder is
            // examined after it, both with files working normally.
            test::FaultScope scope(fault);
            dialing_directory_screen(rig.ctx);
        }
        EXPECT_TRUE(rig.was_shown(text::DIAL_PRINT_FILE_FAILED)) << fault.name;
        // Printing and saving have their own failure texts, and the one for saving would name the
        // wrong file here.
        EXPECT_FALSE(rig.was_shown(text::DIAL_SAVE_FAILED)) << fault.name;
        EXPECT_FALSE(rig.was_shown(text::DIAL_PRINTED_DISK)) << fault.name;
        // An empty folder means that neither a partial listing nor a temporary file was left.
        EXPECT_EQ(test::names_in(rig.dir.path()), std::vector<std::string>{}) << fault.name;
    }
}

TEST(DialingDirectoryScreen, AFailedSaveSaysSoAndKeepsTheScreenAndItsEntries) {
    for (const test::FileFault& fault : test::FILE_FAULTS) {
        ScreenRig rig;
        rig.set_entry(5, "FIVE", "555");
        rig.keys.esc().type("y").ext(scan::F10);  // F10 is read only if the screen stayed
        // Declared outside the block because the fault must be over before the result is checked.
        int result = 0;
        {
            test::FaultScope scope(fault);
            result = dialing_directory_screen(rig.ctx);
        }
        EXPECT_TRUE(rig.was_shown(text::DIAL_SAVE_FAILED)) << fault.name;
        EXPECT_EQ(result, MODEM_SCREEN_EXIT) << fault.name;
        EXPECT_EQ(test::names_in(rig.dir.path()), std::vector<std::string>{}) << fault.name;
        // The entries in memory outlive the failed save, so the user can try again.
        EXPECT_STREQ(rig.entry(5).name, "FIVE") << fault.name;
    }
}

TEST(DialingDirectoryScreen, DamagedFileIsReportedAndTheDirectoryStaysEmpty) {
    ScreenRig rig;
    std::string bytes = dialing_directory_bytes(DialingDirectory{});
    // The first byte must be 0x09, so this one change makes the reader refuse a file that is
    // otherwise well formed.
    bytes[0] = 'X';
    std::ofstream(rig.file("MDIAL.PAR"), std::ios::binary) << bytes;
    rig.keys.ext(scan::F10);
    dialing_directory_screen(rig.ctx);
    EXPECT_TRUE(rig.was_shown(text::DIAL_DAMAGED));
    EXPECT_EQ(rig.app.link.modem.directory, DialingDirectory{});
}

TEST(DialingDirectoryScreen, F10AsksFirstWhenTheCallerSaysSo) {
    ScreenRig rig;
    int asked = 0;
    // Refuses the first time and agrees the second, so the first F10 must leave the screen open
    // and the second must ask again.
    rig.app.link.modem.confirm_exit = [&] { return ++asked == 2; };
    rig.keys.ext(scan::F10).ext(scan::F10);
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_EXIT);
    EXPECT_EQ(asked, 2);
}

TEST(DialingDirectoryScreen, SOpensTheSetupAndAConnectionThereLeavesBoth) {
    ScreenRig rig;
    // S opens the setup, F3 there initialises the modem and opens a directory inside it, and the
    // manual dial connects. No keys remain after that, so both outer screens must pass the
    // connected result on without reading another one.
    rig.keys.type("s").ext(scan::F3).type("m").type("9").enter();
    EXPECT_EQ(dialing_directory_screen(rig.ctx), MODEM_SCREEN_CONNECTED);
    EXPECT_TRUE(rig.was_shown(text::MODEM_SETUP_TITLE));
}

}  // namespace
}  // namespace velda
