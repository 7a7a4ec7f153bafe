#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace velda {
namespace {

// A terminal whose waits come back empty now and then, as a resize signal
// makes them, before the keys arrive.
class InterruptedKeyboard final : public Keyboard {
public:
    explicit InterruptedKeyboard(std::deque<std::string> arrivals) : arrivals_(std::move(arrivals)) {}
    int waits = 0;

protected:
    bool fill(int) override {
        ++waits;
        if (arrivals_.empty()) return false;
        const std::string next = arrivals_.front();
        arrivals_.pop_front();
        for (char c : next) queue_.push_back(static_cast<uint8_t>(c));
        return !next.empty();
    }
    int exhausted() override { return -1; }

private:
    std::deque<std::string> arrivals_;
};

TEST(Keyboard, AnInterruptedWaitWaitsOnInsteadOfInventingAKey) {
    InterruptedKeyboard k({"", "", "a"});
    EXPECT_EQ(k.read_byte(), 'a');
    EXPECT_EQ(k.waits, 3);
}

TEST(Keyboard, ExtendedKeysComeAsZeroThenScanCodeAndPushBackIsReadFirst) {
    ScriptedKeyboard k;
    k.ext(scan::ALT_X).type("y");
    k.push_back(KEY_ESC_BYTE);
    EXPECT_TRUE(k.key_waiting());
    EXPECT_EQ(k.read_byte(), KEY_ESC_BYTE);
    EXPECT_EQ(k.read_byte(), 0);
    EXPECT_EQ(k.read_byte(), 0x2D);
    EXPECT_EQ(k.read_byte(), 'y');
    EXPECT_FALSE(k.key_waiting());
    // Past the script, ESC: a screen waiting for a key is let go.
    EXPECT_EQ(k.read_byte(), KEY_ESC_BYTE);
}

// A live keyboard on which a burst of keys arrives in one go, as keys typed
// during a message do when the next read takes them.
class BurstKeyboard final : public Keyboard {
public:
    int beeps = 0;
    BurstKeyboard() { set_overflow_beep([this] { ++beeps; }); }
    // Plain keys as bytes; 0 then a scan code for an extended key, arriving
    // while the program pauses (a message waits).
    void arrive_during_pause(std::string keys) {
        note_pause();
        arrive(std::move(keys));
    }
    // Arriving while the program waits for keys.
    void arrive(std::string keys) {
        pending_ = std::move(keys);
        fill(0);
    }

protected:
    bool fill(int) override {
        if (pending_.empty()) return false;
        for (size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i] == 0) type_extended(static_cast<uint8_t>(pending_[++i]));
            else type_key(static_cast<uint8_t>(pending_[i]));
        }
        pending_.clear();
        report_overflow();
        return true;
    }
    int exhausted() override { return -1; }

private:
    std::string pending_;
};

std::string read_all(Keyboard& k) {
    std::string got;
    while (k.key_waiting()) got.push_back(static_cast<char>(k.read_byte()));
    return got;
}

TEST(TypeAhead, HoldsFifteenKeysAndDropsTheRestWithOneBeep) {
    struct Case {
        const char* what;
        std::string burst;
        std::string kept;
    };
    const std::string pgdn("\0\x51", 2);
    std::string forty_pgdn, fifteen_pgdn;
    for (int i = 0; i < 40; ++i) forty_pgdn += pgdn;
    for (int i = 0; i < 15; ++i) fifteen_pgdn += pgdn;
    const Case cases[] = {
        {"40 letters", std::string(40, 'a'), std::string(15, 'a')},
        {"40 PgDn: an extended key is one key", forty_pgdn, fifteen_pgdn},
        {"exactly 15", std::string(15, 'b'), std::string(15, 'b')},
        {"mixed: the first 15 keys in order", "abc" + pgdn + std::string(20, 'z'), "abc" + pgdn + std::string(11, 'z')},
    };
    for (const Case& c : cases) {
        BurstKeyboard k;
        k.arrive_during_pause(c.burst);
        EXPECT_EQ(read_all(k), c.kept) << c.what;
        EXPECT_EQ(k.beeps, c.kept.size() < c.burst.size() ? 1 : 0) << c.what;
        // Taken in, the pause is over: keys that come while the program waits
        // for them are all kept, however many come at once.
        k.arrive(c.burst);
        EXPECT_EQ(read_all(k), c.burst) << c.what;
    }
}

TEST(TypeAhead, ThePushedBackEscapeIsNeverTheKeyDropped) {
    BurstKeyboard k;
    k.push_back(KEY_ESC_BYTE);
    k.arrive_during_pause(std::string(20, 'x'));
    EXPECT_EQ(read_all(k), "\x1b" + std::string(15, 'x'));
    // Pushed back onto a full buffer: still there, and the buffer is no larger.
    k.arrive(std::string(15, 'y'));
    k.push_back(KEY_ESC_BYTE);
    k.arrive_during_pause("z");
    EXPECT_EQ(read_all(k), "\x1b" + std::string(15, 'y'));
    EXPECT_EQ(k.beeps, 2);
}

TEST(TypeAhead, TakeEscapeFindsAPlainEscOnlyAndLeavesTheOtherKeys) {
    BurstKeyboard k;
    // Scan code 0x1B (Alt-[) is part of an extended key, not an ESC.
    k.arrive(std::string("a\0\x1b", 3) + "b\x1b" + "c");
    EXPECT_TRUE(k.take_escape());
    EXPECT_EQ(read_all(k), std::string("a\0\x1b", 3) + "bc");
    k.arrive(std::string("\0\x1b", 2));
    EXPECT_FALSE(k.take_escape());
}

}  // namespace
}  // namespace velda
