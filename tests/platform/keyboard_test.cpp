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

}  // namespace
}  // namespace velda
