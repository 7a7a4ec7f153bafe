/*
 * Checks dialing, modem commands and hanging up in fake time, first against scripted answers on a
 * bare memory line, then against a simulated Hayes modem. ModemLine ties the driver to the
 * caller's connected flag and line settings, so the calls change those variables directly.
 * modem_dial only returns a code, and apply_connect_speed then turns it into a line speed. The
 * later tests pin down the simulated modem itself: its escape guard times, its carrier-drop fault
 * and its place in front of the KSU simulator.
 */
#include <gtest/gtest.h>

#include <string>

#include "link/modem_control.h"
#include "ksu_sim.h"
#include "link/modem_line.h"
#include "texts/modem_texts.h"

namespace velda {
namespace {

using test::MemoryLine;
using test::ModemRig;

// Takes what has already arrived without waiting for more. It also clears leftovers, so that a
// later check sees only new bytes.
std::string drain(SerialDriver& d) {
    std::string got;
    uint8_t b = 0;
    while (d.poll_byte(b)) got += static_cast<char>(b);
    return got;
}

// The line answers once the dial command has arrived (or stays silent);
// modem_dial's code, its display text and the line speed a connect result sets.
TEST(ModemResult, AnswerLinesGiveTheirCodesTextsAndSpeeds) {
    // Words match in either case and digits stand for the codes themselves. An answer that is not
    // recognised, such as "13", "CONNECT 19200" or "CONNECT9600" without its blank, counts as a
    // plain CONNECT (1) and sets 2400. Silence gives 9.
    struct Case {
        const char* answer;  // nullptr: the modem says nothing
        int code;
        int baud;  // line speed afterwards; 600 = unchanged
    } cases[] = {
        {"connect 9600", 12, 9600}, {"CONNECT 9600", 12, 9600}, {"5", 5, 1200},
        {"12", 12, 9600},           {"0", 0, 600},              {"OK", 0, 600},
        {"Connect 2400", 10, 2400}, {"CONNECT 4800", 11, 4800}, {"CONNECT", 1, 2400},
        {"no dialtone", 6, 600},    {"BUSY", 7, 600},           {"No Answer", 8, 600},
        {"NO CARRIER", 3, 600},     {"RING", 2, 600},           {"ERROR", 4, 600},
        {"13", 1, 2400},            {"CONNECT 19200", 1, 2400}, {"what?", 1, 2400},
        {"connect 1200", 5, 1200},  {"CONNECT9600", 1, 2400},   {nullptr, 9, 600},
    };
    for (const auto& c : cases) {
        const std::string label = c.answer ? c.answer : "(silence)";
        MemoryLine line;
        if (c.answer) {
            line.far->set_receive_hook([&line, &c] {
                // Answers once: only while nothing has been sent back, and only when the carriage
                // return shows that the dial command is complete.
                if (line.far->written().empty() && line.ours->written().find('\r') != std::string::npos)
                    line.peer_sends(std::string("\r\n") + c.answer + "\r\n");
            });
        }
        ModemCommands commands;
        int connected = 0, lost = 0;
        // The top three bits hold the speed and the low five the rest: 0x63 is speed field 3 (600)
        // over 0x03, and a 9600 connect makes it 0xE3.
        uint8_t settings = 0x63;  // 600 bit/s, 8N1: every connect speed is a change
        ModemLine m{line.driver, commands, connected, lost, settings};
        const int code = modem_dial(m, nullptr, "123", 'T', 120);
        EXPECT_EQ(code, c.code) << label;
        apply_connect_speed(m, code);
        EXPECT_EQ(decode_line_settings(settings).baud, c.baud) << label;
        EXPECT_EQ(settings & 0x1F, 0x03) << label << ": parity, stop bits and word length are kept";
        // A negative value means that the code carries no speed; the port's own settings are
        // compared only after a connect.
        if (connect_speed_bits(code) >= 0) {
            EXPECT_EQ(line.ours->settings().baud, c.baud) << label;
        }
        if (!c.answer) {
            EXPECT_STREQ(text::MODEM_RESULT_TEXTS[code], "M_NONE        ");
            // 120 s counted as 120 x 19 ticks of 54.9 ms.
            EXPECT_GE(line.clock.now_ms(), 125000u);
            // 120 x 19 = 2280 ticks of about 54.925 ms come to some 125,230 ms, so the wait runs
            // about five seconds past the nominal 120.
            EXPECT_LE(line.clock.now_ms(), 125300u);
        }
    }
}

TEST(ModemDial, ThroughTheModemConnectsAndPassesDataBothWays) {
    ModemRig rig;
    EXPECT_EQ(modem_hang_up(rig.m, "ATE0 Q0 V1\r"), 1);
    EXPECT_FALSE(rig.modem->echo());
    // Marks the end of the setup traffic, so that the substr below holds the dial command alone.
    const size_t before = rig.sent().size();
    EXPECT_EQ(modem_dial(rig.m, nullptr, "5551234", 'T', 120), MODEM_CONNECT_9600);
    EXPECT_EQ(rig.sent().substr(before), "ATDT5551234\r");
    EXPECT_EQ(rig.modem->dialled(), "T5551234");
    ASSERT_TRUE(rig.modem->on_line());
    // modem_dial stops at the carriage return of the answer line, which leaves the line feed
    // unread. It has to go before the data check, or it would stand in front of "WORD: ".
    EXPECT_EQ(drain(rig.driver), "\n") << "the rest of the answer line";
    rig.driver.send_text("\r");
    EXPECT_EQ(rig.to_ksu, "\r");
    rig.ksu_sends("WORD: ");
    EXPECT_EQ(drain(rig.driver), "WORD: ");
}

// The result must be found behind an echoed command and in digit form as well as in words. A 300
// bit/s connect has no speed in its code, and after ATQ1 the modem keeps quiet, so the five-second
// wait ends in MODEM_NONE.
TEST(ModemDial, AnswersOfAModemLeftWithEchoOnOrDigitsOrAnotherSpeed) {
    struct Case {
        const char* setup;  // sent before dialing; "" leaves the power-on state (echo on)
        int speed;
        int code;
    } cases[] = {
        {"", 9600, MODEM_CONNECT_9600},
        {"ATV0\r", 9600, MODEM_CONNECT_9600},
        {"ATE0V0\r", 1200, MODEM_CONNECT_1200},
        {"ATE0\r", 2400, MODEM_CONNECT_2400},
        {"ATE0\r", 300, MODEM_CONNECT},
        {"ATQ1\r", 9600, MODEM_NONE},
    };
    for (const auto& c : cases) {
        sim::HayesModemOptions o;
        o.connect_speed = c.speed;
        ModemRig rig(o);
        // The answer to the setup command is not read here, so modem_dial must not take a leftover
        // OK for its own result.
        rig.driver.send_text(c.setup);
        EXPECT_EQ(modem_dial(rig.m, nullptr, "42", 'D', 5), c.code) << c.setup << " " << c.speed;
    }
}

TEST(ModemDial, FaultsGiveTheirResults) {
    struct Case {
        const char* fault;
        int code;
    } cases[] = {{"busy", MODEM_BUSY},
                 {"no-answer", MODEM_NO_ANSWER},
                 {"no-carrier", MODEM_NO_CARRIER},
                 {"no-dialtone", MODEM_NO_DIALTONE}};
    for (const auto& c : cases) {
        sim::HayesModemOptions o;
        ASSERT_TRUE(sim::parse_modem_fault(c.fault, o.fault));
        ModemRig rig(o);
        EXPECT_EQ(modem_dial(rig.m, nullptr, "42", 'T', 120), c.code) << c.fault;
        EXPECT_FALSE(rig.modem->carrier()) << c.fault;
    }
    sim::ModemFault f;
    uint64_t n = 0;
    // Unknown names are refused, and so are a count on a fault that takes none and a count that is
    // not a number. Only carrier-drop is given a count here, returned through the last argument.
    EXPECT_FALSE(sim::parse_modem_fault("smoke", f));
    EXPECT_FALSE(sim::parse_modem_fault("busy@3", f));
    EXPECT_FALSE(sim::parse_modem_fault("carrier-drop@x", f));
    EXPECT_TRUE(sim::parse_modem_fault("carrier-drop@4000", f, &n));
    EXPECT_EQ(f, sim::ModemFault::carrier_drop);
    EXPECT_EQ(n, 4000u);
}

TEST(ModemDial, EscAbortsWithEscapeAndHangUp) {
    MemoryLine line;  // a modem that never answers
    ScriptedKeyboard keys;
    // Esc is queued before dialing starts, so the three to four seconds checked below go into
    // giving up the call and not into the 120 s wait.
    keys.esc();
    ModemCommands commands;
    int connected = 0, lost = 0;
    uint8_t settings = 0xE3;
    ModemLine m{line.driver, commands, connected, lost, settings};
    EXPECT_EQ(modem_dial(m, &keys, "99", 'T', 120), MODEM_ABORT);
    EXPECT_EQ(line.sent(), "ATDT99\r+++ath0\r");
    EXPECT_GE(line.clock.now_ms(), 3000u);
    EXPECT_LT(line.clock.now_ms(), 4000u);
}

// The key is returned, never as a result, and the call is given up as for
// Esc: a modem left dialing would connect behind the program's back.
TEST(ModemDial, AnotherKeyEndsTheWaitAndTheCallWithTheKeyNeverAsAResult) {
    // Each call takes one key. A plain byte comes back as MODEM_KEY_BASE plus its value and an
    // extended key has 0x100 added as well, which keeps both apart from the result codes.
    MemoryLine line;
    ScriptedKeyboard keys;
    keys.byte(0x01).ext(scan::F9);  // Ctrl-A would read as CONNECT if returned bare
    ModemCommands commands;
    int connected = 0, lost = 0;
    uint8_t settings = 0xE3;
    ModemLine m{line.driver, commands, connected, lost, settings};
    EXPECT_EQ(modem_dial(m, &keys, "99", 'T', 120), MODEM_KEY_BASE + 0x01);
    EXPECT_EQ(line.sent(), "ATDT99\r+++ath0\r");
    EXPECT_EQ(modem_dial(m, &keys, "98", 'T', 120), MODEM_KEY_BASE + 0x100 + scan::F9);
    EXPECT_EQ(line.sent(), "ATDT99\r+++ath0\rATDT98\r+++ath0\r");
}

// Success needs the word OK in either case or the digit 0. Silence fails only after the full five
// seconds have passed.
TEST(ModemCommand, OkOrZeroIsSuccessAnythingElseOrSilenceIsNot) {
    struct Case {
        const char* answer;
        int result;
    } cases[] = {{"OK", 1}, {"ok", 1}, {"0", 1}, {"ERROR", 0}, {"4", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        MemoryLine line;
        if (c.answer)
            line.far->set_receive_hook([&line, &c] { line.peer_sends(std::string("\r\n") + c.answer + "\r\n"); });
        ModemCommands commands;
        int connected = 0, lost = 0;
        uint8_t settings = 0xE3;
        ModemLine m{line.driver, commands, connected, lost, settings};
        EXPECT_EQ(modem_command(m, 5, "ATH0\r"), c.result) << (c.answer ? c.answer : "(silence)");
        if (!c.answer) {
            EXPECT_GE(line.clock.now_ms(), 5000u);
        }
    }
}

TEST(ModemHangUp, EscapesWithGuardTimeAndHangsUp) {
    ModemRig rig;
    modem_hang_up(rig.m, "ATE0 Q0 V1\r");
    ASSERT_EQ(modem_dial(rig.m, nullptr, "1", 'T', 120), MODEM_CONNECT_9600);
    rig.modem_connected = 1;
    // The quiet time counts as the guard before the escape; pluses sent straight after data would
    // be passed on as data.
    rig.clock.advance(5000);  // the connection has been quiet a while
    const size_t before = rig.sent().size();
    EXPECT_EQ(hang_up_connection(rig.m), 1);
    // The adjacent literals join to "++++++ ATH0" and a carriage return.
    EXPECT_EQ(rig.sent().substr(before), "+++" "+++ ATH0" "\r");
    EXPECT_FALSE(rig.modem->carrier());
    EXPECT_EQ(rig.modem_connected, 0);
    EXPECT_TRUE(rig.to_ksu.empty()) << "the escape never reached the KSU";
}

// An answer is not required: once the carrier is gone the hang-up counts as done and clears the
// flag. While the carrier stays and the modem is silent, it returns 0 and the flag keeps its
// value.
TEST(ModemHangUp, FailsWhenTheModemNeitherAnswersNorDropsTheCarrier) {
    MemoryLine line;  // silent, and the far end stays: the carrier is there
    ModemCommands commands;
    int connected = 1, lost = 0;
    uint8_t settings = 0xE3;
    ModemLine m{line.driver, commands, connected, lost, settings};
    EXPECT_EQ(hang_up_connection(m), 0);
    EXPECT_EQ(connected, 1);
    line.far.reset();  // the carrier goes
    EXPECT_EQ(hang_up_connection(m), 1);
    EXPECT_EQ(connected, 0);
}

TEST(HayesModem, PlusesWithoutGuardTimeAreDataAndTheCarrierDropFaultEndsTheCall) {
    sim::HayesModemOptions o;
    o.fault = sim::ModemFault::carrier_drop;
    // The call ends with the tenth byte: "ab+++cd" makes seven, then "efg" completes the count and
    // "hij" no longer reaches the KSU.
    o.drop_after_bytes = 10;
    ModemRig rig(o);
    int lost_calls = 0;
    bool by_fault = false;
    rig.modem->on_carrier_lost = [&](bool fault) {
        ++lost_calls;
        by_fault = fault;
    };
    rig.driver.send_text("ATE0\r");
    ASSERT_EQ(modem_dial(rig.m, nullptr, "1", 'T', 5), MODEM_CONNECT_9600);
    rig.driver.send_text("ab+++");  // no silence before: data
    // Silence after the pluses is not enough, since they followed "ab" without a pause. The poll
    // gives the modem its chance to act on the elapsed time.
    rig.clock.advance(2000);
    rig.modem->poll();
    EXPECT_TRUE(rig.modem->on_line());
    rig.driver.send_text("cd");
    EXPECT_EQ(rig.to_ksu, "ab+++cd");
    drain(rig.driver);
    rig.driver.send_text("efghij");
    EXPECT_FALSE(rig.modem->carrier());
    EXPECT_EQ(lost_calls, 1);
    EXPECT_TRUE(by_fault);
    EXPECT_EQ(rig.to_ksu, "ab+++cdefg");
    EXPECT_EQ(drain(rig.driver), "\r\nNO CARRIER\r\n");
}

TEST(HayesModem, EscapeKeepsTheCallAndOReturnsOnLine) {
    ModemRig rig;
    rig.driver.send_text("ATE0\r");
    ASSERT_EQ(modem_dial(rig.m, nullptr, "1", 'T', 5), MODEM_CONNECT_9600);
    drain(rig.driver);
    // The escape needs quiet on both sides: 1500 ms before the pluses and 1000 ms after them. The
    // modem then leaves the line only when it is polled, and the carrier stays up.
    rig.clock.advance(1500);
    rig.driver.send_text("+++");
    rig.clock.advance(1000);
    rig.modem->poll();
    EXPECT_FALSE(rig.modem->on_line());
    EXPECT_TRUE(rig.modem->carrier());
    EXPECT_EQ(drain(rig.driver), "\r\nOK\r\n");
    rig.driver.send_text("ATO\r");
    EXPECT_TRUE(rig.modem->on_line());
    EXPECT_TRUE(rig.to_ksu.empty());
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Stands in for the line to the program and gathers the bytes that the modem front sends there.
struct CollectingSink : sim::ByteSink {
    std::string bytes;
    void put(const uint8_t* data, int n) override { bytes.append(reinterpret_cast<const char*>(data), size_t(n)); }
};

// The front and the KSU simulator refer to each other: the KSU gets the front as its sink, and
// attach_ksu closes the circle before any byte is sent. Bytes from the program reach the KSU only
// while the modem is on line.
TEST(ModemFront, TheKsuAnswersOnlyOnceTheCallIsUp) {
    FakeClock clock;
    CollectingSink line;
    sim::ModemFront front(clock, {}, line);
    sim::KsuSimulator ksu(sim::SimOptions{}, front);
    front.attach_ksu(ksu);
    auto send = [&](const std::string& s) { front.receive(reinterpret_cast<const uint8_t*>(s.data()), int(s.size())); };
    send("ATE0\r");
    send("\r");  // in command mode: no KSU banner
    // The echo is still on for ATE0 itself, so the command comes back ahead of its OK. The bare
    // carriage return after it yields nothing.
    EXPECT_EQ(line.bytes, "ATE0\r\r\nOK\r\n");
    line.bytes.clear();
    send("ATDT1\r");
    EXPECT_EQ(line.bytes, "\r\nCONNECT 9600\r\n");
    line.bytes.clear();
    send("\r");
    EXPECT_NE(line.bytes.find("WORD: "), std::string::npos) << line.bytes;
    clock.advance(1500);
    send("+++");
    clock.advance(1000);
    // Lets the front notice that the second of silence after the pluses is over; ATH0 is then
    // taken as a command and not as data for the KSU.
    front.idle(1000);
    line.bytes.clear();
    send("ATH0\r");
    EXPECT_EQ(line.bytes, "\r\nOK\r\n");
    EXPECT_FALSE(front.modem().carrier());
}

}  // namespace
}  // namespace velda
