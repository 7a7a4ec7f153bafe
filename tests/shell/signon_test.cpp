/*
 * Runs the sign-on from the welcome screen to a loaded configuration with keys scripted in
 * advance, then checks the result code, the configuration fields, the screen cells and the files
 * left in a temporary directory. On the plain rig a fake takes the place of the link and database
 * services and logs calls as strings, so comparing the whole log fixes both the calls and their
 * order. Two tests put the real services, without a serial line, in its place to see what reaches
 * the tables and files. Keys are queued before the call under test, which reads them until it
 * returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "platform/keyboard.h"
#include "shell/commands.h"
#include "shell/manager_password.h"
#include "shell/shell_test_support.h"
#include "shell/handlers.h"
#include "shell/signon.h"
#include "database/customer_file.h"
#include "database/extension_file.h"
#include "database/init_database.h"
#include "texts/file_texts.h"
#include "texts/signon_texts.h"

namespace velda {
namespace {

using test::file_bytes;
using test::file_exists;
using test::InTempDir;
using test::names_in;
using test::put_file;
using test::ServiceRig;

struct SignOnRig : ServiceRig {
    // Both columns handed to row() are inclusive, hence the minus one: 13 characters from column
    // 64 end at column 76.
    std::string text_at(int x, int y, std::string_view t) const {
        return row(y, x, x + static_cast<int>(t.size()) - 1);
    }
    // Typing MANAGE makes a manager only through this setting, and only while no password field
    // has been read from a file.
    SignOnRig() { settings.default_manager_password = "MANAGE"; }
    // Sets the field and the flag together: the flag is what makes the stored field count instead
    // of the default password. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void hashed_field(const char* password) {
        ASSERT_TRUE(make_password_field(password, app.manager_password_field));
        app.manager_password_from_file = true;
    }
};

TEST(SignOn, WelcomeScreen) {
    SignOnRig r;
    draw_welcome_screen(r.ui);
    EXPECT_EQ(r.text_at(12, 4, " Welcome to TALMOR PC-BASED ADMINISTRATION: version QWENT-2.0Ib"), " Welcome to TALMOR PC-BASED ADMINISTRATION: version QWENT-2.0Ib");
    EXPECT_EQ(r.text_at(12, 8, "     Please input administration Manager's Password and "), "     Please input administration Manager's Password and ");
    EXPECT_EQ(r.text_at(12, 14, "     database to a Key System. "), "     database to a Key System. ");
    EXPECT_EQ(r.row(23, 64, 76), "ALT_X to exit");
    EXPECT_EQ(r.row(19, 16, 36), "Manager's Password : ");
    EXPECT_EQ(r.row(21, 16, 31), "Customer Name : ");
    // attr() takes the column first, row() the screen row first. Columns 38 and 58 carry the input
    // colour and column 59 is already background, which pins the right edge of the password field.
    EXPECT_EQ(r.attr(38, 19), 0x1F);
    EXPECT_EQ(r.attr(58, 19), 0x1F);
    EXPECT_EQ(r.attr(46, 21), 0x1F);
    EXPECT_EQ(r.attr(59, 19), 0x30);
}

TEST(SignOn, PasswordDecidesTheManagerFlag) {
    // The stored field: none (default from the settings), hashed, or legacy plain text.
    enum Stored { DEFAULT, HASHED, PLAIN };
    // The expected stars include trailing blanks, so stars left over from an earlier attempt are
    // caught: after "abc", Enter, "Y" and an empty Enter, all six cells must be blank again.
    struct Case { const char* name; Stored stored; std::string keys; int manager; bool asked; const char* stars; };
    const Case cases[] = {
        {"empty: no question", DEFAULT, "\r", 0, false, "      "},
        {"default password", DEFAULT, "MANAGE\r", 1, false, "******"},
        {"hashed password", HASHED, "Newpw9\r", 1, false, "******"},
        {"default after a change", HASHED, "MANAGE\r", 0, true, "******"},
        {"wrong, no retry", DEFAULT, "abc\rn", 0, true, "***   "},
        {"wrong, any key", DEFAULT, "abc\r\x1b", 0, true, "***   "},
        {"wrong, retry", DEFAULT, "abc\ryMANAGE\r", 1, true, "******"},
        {"wrong, Y retry, empty", DEFAULT, "abc\rY\r", 0, true, "      "},
        {"legacy plain with punctuation", PLAIN, "p@ss w.d\r", 1, false, "********"},
    };
    for (const Case& c : cases) {
        SignOnRig r;
        if (c.stored == HASHED) r.hashed_field("Newpw9");
        if (c.stored == PLAIN) {
            // Exactly the eight characters are copied, without a terminator. Setting the field by
            // hand instead of through make_password_field is what makes this the plain-text case.
            std::memcpy(r.app.manager_password_field, "p@ss w.d", 8);
            r.app.manager_password_from_file = true;
        }
        draw_welcome_screen(r.ui);
        r.keys.type(c.keys);
        // A wrong or empty password is no error: the result is 0 in every case, and only
        // is_manager tells a guest from a manager.
        EXPECT_EQ(ask_manager_password(r.app), 0) << c.name;
        EXPECT_EQ(r.config.is_manager, c.manager) << c.name;
        EXPECT_EQ(r.showed(text::RETRY_PASSWORD), c.asked) << c.name;
        EXPECT_EQ(r.row(19, 38, 37 + static_cast<int>(std::strlen(c.stars))), c.stars) << c.name;
        // A key left over would mean that a question was not asked. In "abc\rn" the n is consumed
        // only if the retry question came up.
        EXPECT_EQ(r.keys.pending(), 0u) << c.name;
    }
}

TEST(SignOn, AltXEndsTheProgramAndHangsUpTheModem) {
    SignOnRig r;
    r.app.link.modem_connected = 1;
    // Alt-X comes after two letters, so it has to work in the middle of an entry as well as on an
    // empty field.
    r.keys.type("ab").ext(scan::ALT_X);
    EXPECT_EQ(ask_manager_password(r.app), SIGNON_EXIT);
    EXPECT_TRUE(r.app.shell.quit_requested);
    EXPECT_TRUE(r.fake.logged("hang up"));

    // The customer name question leaves the same way. This rig sets no modem connection, so only
    // the result and the quit flag are checked.
    SignOnRig n;
    bool exists = true;
    n.keys.ext(scan::ALT_X);
    EXPECT_EQ(ask_customer_name(n.app, exists), SIGNON_EXIT);
    EXPECT_TRUE(n.app.shell.quit_requested);
}

TEST(SignOn, CustomerNameQuestionForANewCustomer) {
    InTempDir here;
    // Only the name of this file matters here. Typing "acme" finds it, so the lookup ignores case,
    // yet the customer name stays as it was typed.
    put_file("ACME.CST", std::vector<uint8_t>(128, 0));
    struct Case { std::string keys; const char* name; bool exists; bool asked; bool refused; };
    const Case cases[] = {
        {"acme\r", "acme", true, false, false},
        {"\rnewco\rnother\ry", "other", false, true, false},
        {"newco\rN\rnewco\rx", "newco", false, true, false},
        {"big_co-1\ry", "big_co-1", false, true, false},
        // A name no file may carry is refused with a message and asked again.
        {"a.b/c*\rabc\ry", "abc", false, true, true},
        {"ACME.CST\rACME\r", "ACME", true, false, true},
        {"../x\r x\rx\ry", "x", false, true, true},
    };
    // In "\rnewco\rnother\ry" the empty Enter is passed over, newco has no file, n declines it,
    // and "other" is then typed and accepted with y. The n is therefore an answer and not part of
    // the name. Any key but n or N is taken as consent in these cases, as the x after the second
    // newco shows.
    for (const Case& c : cases) {
        SignOnRig r;
        draw_welcome_screen(r.ui);
        bool exists = false;
        r.keys.type(c.keys);
        EXPECT_EQ(ask_customer_name(r.app, exists), 0) << c.keys;
        EXPECT_EQ(r.app.customer_name, c.name) << c.keys;
        EXPECT_EQ(exists, c.exists) << c.keys;
        EXPECT_EQ(r.showed(text::NO_CUSTOMER_FILE), c.asked) << c.keys;
        EXPECT_EQ(r.showed(text::BAD_CUSTOMER_NAME), c.refused) << c.keys;
        EXPECT_EQ(r.keys.pending(), 0u) << c.keys;
    }
}

TEST(SignOn, ExistingConfigurationFileIsReadAndTheCustomerFileLoadedUnmarked) {
    InTempDir here;
    put_file("ACME.CST", std::vector<uint8_t>(128, 0));
    const std::vector<uint8_t> record = {0x03, '$', ' ', 0x07, 'x', 0x05, 0x04};
    // The six header bytes are chosen to differ from the built-in values. The port is stored one
    // lower than its number, so 1 becomes port 2, and the version level is stored with 32 added,
    // so 34 becomes level 2. The record follows directly.
    std::vector<uint8_t> cfg = {1, 0x83, 17, 40, 120, 34};
    cfg.insert(cfg.end(), record.begin(), record.end());
    // The mixed-case name must be found for a customer typed as "acme". The last check of this
    // test makes sure that no second file is created under the typed spelling.
    put_file("Acme.cfg", cfg);
    SignOnRig r;
    r.keys.type("MANAGE\racme\r");
    EXPECT_EQ(sign_on(r.app), SIGNON_DONE);
    EXPECT_EQ(r.config.is_manager, 1);
    EXPECT_EQ(r.config.com_port, 2);
    EXPECT_EQ(r.config.line_settings, 0x83);
    EXPECT_EQ(r.config.nation_code, 17);
    EXPECT_EQ(r.config.co_line_count, 40);
    EXPECT_EQ(r.config.station_count, 120);
    EXPECT_EQ(r.config.ksu_version_level, 2);
    EXPECT_EQ(r.fake.record_read_from_file, record);
    // The 131 is 0x83 in decimal. The defaults and the initialisation must come before the
    // customer file is read, or they would overwrite the tables just loaded.
    EXPECT_EQ(r.fake.log, (std::vector<std::string>{"port 2 131", "record from file", "ext ./ACME.EXT", "+++ ath0",
                                                    "defaults", "init", "read ./ACME.CST"}));
    // The initialisation normally asks for confirmation. Sign-on has to suppress that question for
    // its own run and put the flag back to 1 afterwards, so both halves are checked.
    EXPECT_EQ(r.fake.asks_during_init, 0);
    EXPECT_EQ(r.app.shell.init_asks_confirmation, 1);
    EXPECT_FALSE(r.changes.any_modified());
    EXPECT_TRUE(r.showed(text::READING_CONFIG));
    EXPECT_TRUE(r.showed(text::PLEASE_WAIT));
    EXPECT_FALSE(file_exists("acme.CFG"));
}

TEST(SignOn, ABrokenCustomerFileIsReportedAndNothingIsMarked) {
    InTempDir here;
    put_file("ACME.CST", std::vector<uint8_t>(100, 0x03));
    put_file("ACME.CFG", {0, 0xE3, 1, 96, 192, 32});
    SignOnRig r;
    // The outcome of the read is scripted, so the content of the file above plays no part. An
    // incomplete customer file is reported, but the sign-on still finishes.
    r.fake.customer_file_result = CUSTOMER_FILE_INCOMPLETE;
    r.keys.type("\racme\r");
    EXPECT_EQ(sign_on(r.app), SIGNON_DONE);
    EXPECT_TRUE(r.showed(text::CUSTOMER_FILE_INCOMPLETE_TEXT));
    EXPECT_FALSE(r.changes.any_modified());
}

TEST(SignOn, ShortOrOldConfigurationFilesAreReadSafely) {
    struct Case { std::vector<uint8_t> bytes; int nation, level; bool record; };
    // Below six bytes nothing of the header is taken: with three bytes the nation stays 1 although
    // the third byte is 17. In the last case the sixth byte is 0x03, the start of the record and
    // no version byte, so the level becomes 0 and the record begins at that byte.
    const Case cases[] = {
        {{}, 1, 0, false},
        {{1, 0x83, 17}, 1, 0, false},
        {{0, 0xE3, 17, 96, 192, 35}, 17, 3, false},
        {{0, 0xE3, 17, 96, 192, 0x03, '$', ' ', 0x05, 0x04}, 17, 0, true},
    };
    for (const Case& c : cases) {
        InTempDir here;
        put_file("OLD.CFG", c.bytes);
        SignOnRig r;
        // A level other than the default shows whether the read touched it: files under six bytes
        // must leave the 2 standing, which is why their level column is not used.
        r.config.ksu_version_level = 2;
        r.app.customer_name = "OLD";
        EXPECT_EQ(read_configuration_file(r.app, "OLD.CFG"), 1);
        EXPECT_EQ(r.config.nation_code, c.nation) << c.bytes.size();
        EXPECT_EQ(r.config.ksu_version_level, c.bytes.size() >= 6 ? c.level : 2) << c.bytes.size();
        EXPECT_EQ(r.fake.logged("record from file"), c.record) << c.bytes.size();
        // The first byte passed on must be the 0x03 itself; reading it as a version byte would
        // shift the record by one.
        if (c.record) {
            EXPECT_EQ(r.fake.record_read_from_file[0], 0x03);
        }
    }
}

TEST(SignOn, AConfigurationFileThatIsNoFileIsReportedAndTheBuiltInConfigurationHolds) {
    InTempDir here;
    ASSERT_EQ(mkdir("ACME.CFG", 0755), 0);  // found, but no file to read, even for root
    SignOnRig r;
    // The y accepts acme as a new customer, since there is no customer file, only the directory
    // with the configuration name.
    r.keys.type("\racme\ry");
    EXPECT_EQ(sign_on(r.app), SIGNON_DONE);
    EXPECT_TRUE(r.showed(std::string(" ACME.CFG") + text::NOT_A_REGULAR_FILE));
    EXPECT_FALSE(r.fake.logged("record from file"));
    EXPECT_EQ(r.config.nation_code, 1);
    // The file is there: no choice screen, no configuration made over it.
    EXPECT_TRUE(r.fake.logged("+++ ath0"));
    EXPECT_FALSE(r.fake.logged("connect"));
}

// Keys from nation 0 to nation 17 (United Kingdom): four rows down, one right.
ScriptedKeyboard& to_nation_17(ScriptedKeyboard& k) {
    // The nations stand four to a row, so 17 is 4 * 4 + 1: the fifth row, second column. That row
    // is the last, so the fifth Down stays on it. The walk counts from nation 0, where the
    // highlight starts whatever nation is in force.
    return k.ext(scan::DOWN).ext(scan::DOWN).ext(scan::DOWN).ext(scan::DOWN).ext(scan::DOWN).ext(scan::RIGHT);
}

TEST(SignOn, DirectMakesTheConfigurationFileFromTheKsu) {
    InTempDir here;
    SignOnRig r;
    r.keys.type("\rnewco\ry\r");  // guest, new customer, DIRECT
    to_nation_17(r.keys).enter();
    EXPECT_EQ(sign_on(r.app), SIGNON_DONE);
    EXPECT_EQ(r.config.nation_code, 17);
    EXPECT_EQ(r.config.is_manager, 0);
    // The header is written from the configuration in use, with the chosen nation as its third
    // byte. 0x03, '$' and a blank come before the lines received from the KSU, as the reading
    // tests expect them.
    std::vector<uint8_t> want = {0, 0xE3, 17, 96, 192, 32, 0x03, '$', ' '};
    want.insert(want.end(), r.fake.record_lines.begin(), r.fake.record_lines.end());
    EXPECT_EQ(file_bytes("newco.CFG"), want);
    EXPECT_EQ(names_in("."), std::vector<std::string>{"newco.CFG"}) << "no temporary left";
    // The record and each of the two items get a login of their own. No extension or customer file
    // is read, because a new customer has neither; the tables are only initialised.
    EXPECT_EQ(r.fake.log,
              (std::vector<std::string>{"connect", "config request", "record from ksu", "end", "connect", "item 8",
                                        "connect", "item 9", "defaults", "init"}));
    for (const char* t : {text::SENDING_PASSWORD, text::SENDING_CONFIG_REQUEST, text::LOADING_CONFIG,
                          text::CONFIG_LOAD_COMPLETE})
        EXPECT_TRUE(r.showed(t)) << t;
    // The pauses are added up by the rig's clock, so this checks that they were requested.
    EXPECT_GE(r.clock.total_slept(), 15000u);
}

TEST(SignOn, VersionThreeGetsTheSlotAssignmentOverTheMonitorLink) {
    InTempDir here;
    SignOnRig r;
    // With version 3.0 the slots come over the monitor link in place of item 9, and the third
    // login falls away.
    r.fake.version = "3.0";
    r.app.customer_name = "NEWCO";
    EXPECT_EQ(make_configuration_from_ksu(r.app), 1);
    EXPECT_EQ(r.fake.log, (std::vector<std::string>{"connect", "config request", "record from ksu", "end",
                                                    "connect", "item 8", "monitor slots"}));
}

TEST(SignOn, TransferFailuresLeaveNoConfigurationFile) {
    // The connects are the results of successive logins, and an empty list lets them all succeed.
    // A request succeeds with 6, a record or an item with 1. A null text marks the login failures,
    // which are looked for in the log as link error 23, that is 0x17.
    struct Case { const char* name; std::vector<int> connects; int request, record, item; const char* shown; };
    const Case cases[] = {
        {"no login", {0x17}, 6, 1, 1, nullptr},
        {"request refused", {}, 0x15, 1, 1, text::RCV_NAK_OR_TIMEOUT},
        {"record timed out", {}, 6, 0x17, 1, text::RCV_NAK_OR_TIMEOUT},
        {"item 8 failed", {}, 6, 1, 0x15, text::RCV_NAK_OR_TIMEOUT},
        {"second login failed", {0, 0x17}, 6, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        InTempDir here;
        SignOnRig r;
        r.app.customer_name = "NEWCO";
        r.fake.connect_results = c.connects;
        r.fake.config_request_result = c.request;
        r.fake.config_record_result = c.record;
        r.fake.item_result = c.item;
        EXPECT_EQ(make_configuration_from_ksu(r.app), 0) << c.name;
        if (c.shown) {
            EXPECT_TRUE(r.showed(c.shown)) << c.name;
        }
        if (c.connects.size() && c.connects.back() != 0) {
            EXPECT_TRUE(r.fake.logged("link error 23")) << c.name;
        }
        // The configuration record itself arrived whole in the last two cases;
        // no temporary is left in any.
        const bool made = c.record == 1 && c.request == 6 && (c.item != 1 || c.connects.size() == 2);
        // The file is finished as soon as the record is in, before the items are fetched. A result
        // of 0 therefore does not mean that no file exists: after a failed item 8 or a failed
        // second login NEWCO.CFG stays.
        EXPECT_EQ(names_in("."), made ? std::vector<std::string>{"NEWCO.CFG"} : std::vector<std::string>{}) << c.name;
    }
}

TEST(SignOn, NationScreenMovesAndSaysWhenTheSystemDoesNotMatch) {
    InTempDir here;
    SignOnRig r;
    r.app.customer_name = "NEWCO";
    // Only the first login is given a failure, which Enter on nation 5 runs into.
    r.fake.connect_results = {0x17};
    // Up and Left stop at the edges; the failure keeps the screen; Alt-X leaves.
    r.keys.ext(scan::UP).ext(scan::LEFT).ext(scan::RIGHT).ext(scan::DOWN).enter();
    r.keys.ext(scan::RIGHT).ext(scan::LEFT).ext(scan::ALT_X);
    EXPECT_EQ(nation_screen(r.app, NationScreenUse::sign_on), NATION_LEFT);
    EXPECT_TRUE(r.showed(text::SYSTEM_ID_MISMATCH));
    EXPECT_EQ(r.row(3, 10, 71), "You don't have the configuration file  for the  customer  that");
    EXPECT_EQ(r.row(12, 6, 21), "Australlia      ");
    EXPECT_EQ(r.row(16, 60, 75), "Others          ");
    EXPECT_EQ(r.row(16, 42, 57), "Uruguay         ");
    // Columns are 18 apart, starting at 6, and rows start at 12, so nation 5 (row 1, column 1 of
    // the grid) is at 24, 13.
    EXPECT_EQ(r.attr(24, 13), 0x1F);  // nation 5, Cyprus, highlighted again in place
    EXPECT_EQ(r.attr(42, 13), 0x30);  // Right and Left after the failure
    EXPECT_EQ(r.row(13, 42, 57), "Denmark         ");
    EXPECT_EQ(r.row(25, 1, 79), std::string(79, ' '));
    EXPECT_EQ(r.attr(6, 12), 0x30);
    // Nation 5 was tried in between, so the former code has to be put back when the screen is left
    // without success.
    EXPECT_EQ(r.config.nation_code, 1);  // left without a configuration: as before
}

// Without a password to send, the login used to run for a minute and end in
// link messages; now the keys to set and the file are named and nothing is sent.
TEST(SignOn, AnUnsetKsuPasswordIsNamedBeforeAnyLogin) {
    InTempDir here;
    struct Case {
        // Each letter names a password to clear: a and b for the two KSU passwords, m for the
        // monitor password. The latter is missed only once the monitor link is needed, so in that
        // case the log runs up to item 8.
        const char* unset;
        const char* version;
        const char* names;
        std::vector<std::string> log;
    } cases[] = {
        {"a", "2.0H", "password_a in velda.toml", {}},
        {"ab", "2.0H", "password_a, password_b in velda.toml", {}},
        {"m", "3.0", "monitor_password in velda.toml",
         {"connect", "config request", "record from ksu", "end", "connect", "item 8"}},
    };
    for (const Case& c : cases) {
        SignOnRig r;
        r.app.customer_name = "NEWCO";
        r.fake.version = c.version;
        const std::string unset = c.unset;
        if (unset.find('a') != std::string::npos) r.settings.ksu_password_a.clear();
        if (unset.find('b') != std::string::npos) r.settings.ksu_password_b.clear();
        if (unset.find('m') != std::string::npos) r.settings.ksu_monitor_password.clear();
        // This result differs from the 0 of a failed transfer, so a caller can tell a missing
        // setting from a link failure.
        EXPECT_EQ(make_configuration_from_ksu(r.app), MAKE_CONFIG_NOT_TRIED) << c.unset;
        EXPECT_TRUE(r.showed(std::string(text::KSU_PASSWORD_NOT_SET) + c.names)) << c.unset;
        // The sending text is forbidden only where no login is expected; in the monitor case two
        // logins have already run.
        EXPECT_FALSE(r.showed(text::SENDING_PASSWORD) && c.log.empty()) << c.unset;
        EXPECT_EQ(r.fake.log, c.log) << c.unset;
    }
    // On the nation screen the link's own texts are kept for link failures.
    SignOnRig r;
    r.app.customer_name = "NEWCO";
    r.settings.ksu_password_b.clear();
    // Enter picks nation 0. The screen stays up after the refusal, so Alt-X is needed to leave it.
    r.keys.enter().ext(scan::ALT_X);
    EXPECT_EQ(nation_screen(r.app, NationScreenUse::sign_on), NATION_LEFT);
    EXPECT_TRUE(r.showed(std::string(text::KSU_PASSWORD_NOT_SET) + "password_b"));
    EXPECT_FALSE(r.showed(text::SYSTEM_ID_MISMATCH));
}

// The database initialisation sets every ISDN station attribute to 0 after
// the sign-on has read the extension file once; the installer's values must
// still be there for the next WRITE FILE.
// The program's own services, without a serial line.
struct NoLine final : ShellServices {
    void init_serial_port(App&) override {}
    void modem_hang_up_sequence(App&) override {}
};

TEST(SignOn, TheExtensionFilesIsdnStationAttributesSurviveIntoWriteFile) {
    InTempDir here;
    put_file("ACME.CFG", {0, 0xE3, 1, 96, 192, 32, 0x03, '$', ' ', 0x05, 0x04});
    {
        CustomerDatabase db;
        SystemConfig cfg;
        RecordContext ctx(db, cfg);
        // A stored customer file makes the sign-on take the path of an existing customer, with
        // initialisation and then the read, and no question about a missing file.
        ASSERT_EQ(store_customer_file({".", "ACME"}, ctx), CUSTOMER_FILE_OK);
    }
    ExtensionData hand_made;
    // The two entries hold opposite pairs, so swapped bytes would show. Index 191 is the highest
    // for the 192 stations in the configuration file.
    hand_made.tables.isdn_options[5] = {1, 0};
    hand_made.tables.isdn_options[191] = {0, 1};
    ASSERT_TRUE(write_extension_file("ACME.EXT", hand_made));

    NoLine services;
    test::Rig r;
    r.settings.default_manager_password = "MANAGE";
    r.app.services = &services;
    r.keys.type("MANAGE\racme\r");
    ASSERT_EQ(sign_on(r.app), SIGNON_DONE);
    EXPECT_EQ(r.db.monitor.isdn_options[5], (std::array<uint8_t, 2>{1, 0}));
    // Answers the question that write_file_handler asks before it writes.
    r.keys.type("y");
    EXPECT_EQ(write_file_handler(r.app), 1);
    ExtensionData saved;
    ASSERT_EQ(read_extension_file("ACME.EXT", saved), FileStatus::ok);
    EXPECT_EQ(saved.tables.isdn_options[5], (std::array<uint8_t, 2>{1, 0}));
    EXPECT_EQ(saved.tables.isdn_options[191], (std::array<uint8_t, 2>{0, 1}));
}

// The customer file read at sign-on was the hang of old ("Please wait" at
// 100 % CPU on /dev/zero, a FIFO blocking in open): through the program's own
// services, each is refused at once and the initialised tables stay.
TEST(SignOn, ACustomerFileThatIsNoFileIsRefusedAtOnceAndChangesNothing) {
    const std::vector<uint8_t> configuration = {0, 0xE3, 1, 96, 192, 32, 0x03, '$', ' ', 0x05, 0x04};
    for (const test::NotAFile& k : test::NOT_A_FILE) {
        InTempDir here;
        put_file("ACME.CFG", configuration);
        ASSERT_TRUE(k.make("ACME.CST")) << k.name;
        NoLine services;
        SignOnRig r;
        r.app.services = &services;
        r.keys.type("MANAGE\rACME\r");
        // Measured in real time: a call that blocks in the system would not move the rig's clock.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(sign_on(r.app), SIGNON_DONE) << k.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << k.name;
        EXPECT_TRUE(r.showed(std::string(" ACME.CST") + text::NOT_A_REGULAR_FILE)) << k.name;
        // The reference is built with the configuration the sign-on ended with, because the
        // initialisation takes its input from it.
        CustomerDatabase initialised;
        init_database(initialised, r.config);
        EXPECT_TRUE(r.db == initialised) << k.name;
        EXPECT_EQ(names_in("."), (std::vector<std::string>{"ACME.CFG", "ACME.CST"})) << k.name;
        EXPECT_EQ(file_bytes("ACME.CFG"), configuration) << k.name;
    }
}

TEST(SignOn, ChoiceScreenTogglesAndF9OpensTheComPortScreen) {
    SignOnRig r;
    // Each blank moves on by one choice. The trip to the port screen must keep the selection: one
    // blank before it and one after it lead from DIRECT to COPY. There, the 2 changes the line
    // settings from 0xE3 to 0x63.
    r.keys.byte(' ').ext(scan::F9).type("2").esc().byte(' ').enter();
    EXPECT_EQ(connection_choice_screen(r.app), CHOICE_COPY);
    EXPECT_EQ(r.config.line_settings, 0x63);
    EXPECT_EQ(r.text_at(12, 4, " You don't have the configuration file for the customer that"), " You don't have the configuration file for the customer that");
    EXPECT_EQ(r.text_at(12, 11, "     3) COPY   : Using existing file"), "     3) COPY   : Using existing file");
    EXPECT_EQ(r.row(17, 34, 46), "    COPY     ");
    EXPECT_EQ(r.row(25, 3, 68), text::CHOICE_HELP_LINE);
    SignOnRig f;
    f.keys.ext(scan::F10);
    EXPECT_EQ(connection_choice_screen(f.app), CHOICE_EXIT);
}

TEST(SignOn, CopyTakesAnotherCustomersConfigurationByteForByte) {
    InTempDir here;
    // The z behind the closing 0x04 belongs to no record; it is there to show that the whole file
    // is copied and not just the part that is understood. The version byte 33 gives level 1.
    std::vector<uint8_t> other = {0, 0xE3, 8, 96, 192, 33, 0x03, '$', ' ', 0x07, 'k', 0x05, 0x04, 'z'};
    put_file("OTHER.CFG", other);
    SignOnRig r;
    r.keys.type("\rnewco\ry").byte(' ').byte(' ').enter();
    EXPECT_EQ(sign_on(r.app), SIGNON_DONE);
    EXPECT_EQ(file_bytes("newco.CFG"), other);
    EXPECT_EQ(r.config.nation_code, 8);
    EXPECT_EQ(r.config.ksu_version_level, 1);
    EXPECT_FALSE(r.fake.logged("connect"));
}

TEST(SignOn, CopyWithoutAnyFileAsksToMakeOneFromTheKsu) {
    {
        InTempDir here;
        SignOnRig r;
        // With nothing to copy, refusing to make the file from the KSU leaves no configuration to
        // work with, so the sign-on ends the program.
        r.keys.type("\rnewco\ry").byte(' ').byte(' ').enter().type("n");
        EXPECT_EQ(sign_on(r.app), SIGNON_EXIT);
        EXPECT_TRUE(r.app.shell.quit_requested);
        EXPECT_EQ(r.row(20, 13, 67), text::MAKE_FROM_KSU_QUESTION);
    }
    {
        InTempDir here;
        SignOnRig r;
        r.keys.type("\rnewco\ry").byte(' ').byte(' ').enter().enter().enter();  // Yes, then nation 0
        EXPECT_EQ(sign_on(r.app), SIGNON_DONE);
        EXPECT_EQ(r.config.nation_code, 0);
        EXPECT_TRUE(file_exists("newco.CFG"));
    }
}

TEST(SignOn, ModemSaysThereIsNoDialingDirectoryAndF10Ends) {
    InTempDir here;
    SignOnRig r;
    // One blank selects MODEM. After the message the choice screen is back, and F10 is read there.
    r.keys.type("\rnewco\ry").byte(' ').enter().ext(scan::F10);
    EXPECT_EQ(sign_on(r.app), SIGNON_EXIT);
    EXPECT_TRUE(r.showed(text::MODEM_NOT_AVAILABLE));
    EXPECT_TRUE(r.fake.logged("+++ ath0"));
    EXPECT_FALSE(file_exists("newco.CFG"));
}

TEST(LoadConfig, EscapeOrAltXLeavesEverythingAsItWas) {
    // From the menu Alt-X must not end the program: that would drop unsaved
    // edits without the save question of QUIT.
    for (const bool alt_x : {false, true}) {
        InTempDir here;
        SignOnRig r;
        r.app.customer_name = "ACME";
        r.config.nation_code = 8;
        r.keys.ext(scan::RIGHT);
        if (alt_x)
            r.keys.ext(scan::ALT_X);
        else
            r.keys.esc();
        EXPECT_EQ(load_configuration(r.app), 1) << alt_x;
        EXPECT_EQ(r.config.nation_code, 8) << alt_x;
        EXPECT_FALSE(r.app.shell.quit_requested) << alt_x;
        // An empty log means that leaving the screen did not even set up the port or reach the
        // link.
        EXPECT_TRUE(r.fake.log.empty()) << alt_x;
        EXPECT_EQ(r.keys.pending(), 0u) << alt_x;
    }
}

TEST(LoadConfig, ReadsTheConfigurationAgainForTheChosenNation) {
    InTempDir here;
    SignOnRig r;
    r.app.customer_name = "ACME";
    r.config.nation_code = 8;
    // Right leads to nation 1 because the highlight starts at nation 0, not at the 8 in force.
    r.keys.ext(scan::RIGHT).enter();
    EXPECT_EQ(load_configuration(r.app), 1);
    EXPECT_EQ(r.config.nation_code, 1);
    EXPECT_EQ(file_bytes("ACME.CFG")[2], 1);
    // The tables being edited must survive a reload from the menu, so unlike the sign-on it may
    // not initialise the database.
    EXPECT_FALSE(r.fake.logged("init"));
}

}  // namespace
}  // namespace velda
