#include "ui/station_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_test_support.h"

namespace velda {
namespace {

using test::ext;
using test::FormRig;

const int MOVE_KEYS[] = {key::UP, key::DOWN, key::F10, 0};
const std::string ESC = "\x1b";

struct EntryRig : FormRig {
    std::vector<std::string> messages;  // the bottom line at each pause
    EntryRig() {
        clock.on_sleep = [this](uint64_t) { messages.push_back(con.row_text(25)); };
    }
    // How many times the text came up (a pause may sleep more than once).
    int shown(const std::string& text) const {
        int n = 0;
        bool was = false;
        for (const auto& m : messages) {
            const bool is = m.find(text) != std::string::npos;
            n += is && !was;
            was = is;
        }
        return n;
    }
};

constexpr StationEntry AGAIN{.row = 1, .column = 10};
constexpr StationEntry AGAIN_NO_EMPTY{.row = 1, .column = 10, .empty = StationEmpty::refused};
constexpr StationEntry BACK{.row = 1, .column = 10, .empty = StationEmpty::refused,
                            .refusal = StationRefusal::give_back};
constexpr StationEntry BACK_INVALID{.row = 1, .column = 10, .refusal = StationRefusal::give_back,
                                    .message = StationMessage::invalid_input};
constexpr StationEntry UNCHECKED{.row = 1, .column = 10, .refusal = StationRefusal::unchecked};
constexpr StationEntry DIGITS{.row = 1, .column = 10, .width = 5, .digits_only = true};

// Ports 0 "100", 1 "101", 2 "0100" (also 100), 3 none, 4 "120".
TEST(EditStation, EachRefusalModeAndWhatEnterGives) {
    const StationIndex ix = test::station_index_of({"100", "101", "0100", "", "120"});
    const struct {
        const char* what;
        StationEntry field;
        int16_t port;
        std::string keys;
        int result;
        int16_t stored;
        int out_of_range, invalid_input, beeps;  // beeps of refused keys
        const char* field_text;  // the field's 5 cells when the editor ends
    } cases[] = {
        {"a known number gives its port", AGAIN, 0, "120\r", key::ENTER, 4, 0, 0, 0, "120  "},
        {"edit again: a refusal, then the next number", AGAIN, 0, "150\r120\r", key::ENTER, 4, 1, 0, 0, "120  "},
        {"edit again starts from the number shown, not the one refused", AGAIN, 0, "150\r\b1\r", key::ENTER, 1, 1,
         0, 0, "101  "},
        {"edit again shows the number it starts from", AGAIN, 0, "150\r" + ESC, key::ESC, 0, 1, 0, 0, "100  "},
        {"an empty field is no station where allowed", AGAIN, 0, "\b\b\b\r", key::ENTER, -1, 0, 0, 0, "     "},
        {"an empty field refused is edited again", AGAIN_NO_EMPTY, 0, "\b\b\b\r120\r", key::ENTER, 4, 1, 0, 0,
         "120  "},
        {"a port without a number starts empty", AGAIN_NO_EMPTY, 3, "\r101\r", key::ENTER, 1, 1, 0, 0, "101  "},
        {"give back: Enter with -2 after the message", BACK, 0, "150\r", key::ENTER, -2, 1, 0, 0, "150  "},
        {"give back an empty field refused", BACK, 3, "\r", key::ENTER, -2, 1, 0, 0, "     "},
        {"give back with the other message", BACK_INVALID, 0, "150\r", key::ENTER, -2, 0, 1, 0, "150  "},
        {"unchecked: -2 and no message", UNCHECKED, 0, "150\r", key::ENTER, -2, 0, 0, 0, "150  "},
        {"unchecked empty gives -1", UNCHECKED, 0, "\b\b\b\r", key::ENTER, -1, 0, 0, 0, "     "},
        {"the number editor takes '-'", UNCHECKED, 0, "-12\r", key::ENTER, -2, 0, 0, 0, "-12  "},
        {"digits only beeps at '-'", DIGITS, 0, "-120\r", key::ENTER, 4, 0, 0, 1, "120  "},
        {"digits only, five wide", DIGITS, 0, "123456" + ESC, key::ESC, 0, 0, 0, 0, "12345"},
        {"confirming a shared number keeps the port", AGAIN, 2, "\r", key::ENTER, 2, 0, 0, 0, "     "},
        {"retyping a shared number keeps the port", DIGITS, 2, "100\r", key::ENTER, 2, 0, 0, 0, "100  "},
        {"the other port keeps its own", DIGITS, 0, "100\r", key::ENTER, 0, 0, 0, 0, "100  "},
        {"leaving keeps the port", BACK, 0, "120" + ext(scan::UP), key::UP, 0, 0, 0, 0, "120  "},
    };
    for (const auto& c : cases) {
        EntryRig rig;
        rig.keys.type(c.keys);
        int16_t port = c.port;
        EXPECT_EQ(edit_station(rig.ui, ix, c.field, port, MOVE_KEYS), c.result) << c.what;
        EXPECT_EQ(port, c.stored) << c.what;
        EXPECT_EQ(rig.keys.pending(), 0u) << c.what;
        EXPECT_EQ(rig.shown(" Out of Range... "), c.out_of_range) << c.what;
        EXPECT_EQ(rig.shown(" Invalid Input... "), c.invalid_input) << c.what;
        EXPECT_EQ(rig.beeps(), c.beeps + c.out_of_range + c.invalid_input) << c.what << ": messages sound too";
        EXPECT_EQ(rig.at(1, 10, 5), c.field_text) << c.what;
        EXPECT_EQ(rig.con.win_left(), 3) << c.what << ": the field's window comes back after a message";
        EXPECT_EQ(rig.con.win_top(), 6) << c.what;
        EXPECT_EQ(rig.con.win_bottom(), 22) << c.what;
    }
}

}  // namespace
}  // namespace velda
