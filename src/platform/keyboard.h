#pragma once
// The PC keyboard as the BIOS delivers it: a plain byte, or 0 followed by a
// scan code for an extended key. Reading waits without spinning; a periodic
// task (the modem carrier watch) runs while a read waits.
//
//   read_byte / key_waiting / wait_for_key   getch, kbhit, a wait with a deadline
//   push_back(b)                             ungetch: read next, never dropped
//   set_overflow_beep(f)                     rung when a typed key finds the buffer full
//
//   note_pause()                             the program pauses (a message waits):
//                                            keys typed from now on are typed ahead
//
// Keys typed while the program pauses wait in a buffer of TYPE_AHEAD_KEYS
// keys, as in the PC's BIOS: a key that finds it full is dropped with a beep,
// so a burst typed during a long message cannot keep the program busy long
// after the user stopped. Keys that arrive while the program waits for them
// are taken as they come, however many come at once (a paste).
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

namespace velda {

// Scan codes of the extended keys (the byte after 0).
namespace scan {
inline constexpr uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40,
                         F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44;
inline constexpr uint8_t HOME = 0x47, UP = 0x48, PGUP = 0x49, LEFT = 0x4B, RIGHT = 0x4D,
                         END = 0x4F, DOWN = 0x50, PGDN = 0x51, INS = 0x52, DEL = 0x53;
inline constexpr uint8_t SHIFT_TAB = 0x0F, ALT_S = 0x1F, ALT_X = 0x2D;
inline constexpr uint8_t ALT_1 = 0x78, ALT_2 = 0x79, ALT_7 = 0x7E, ALT_8 = 0x7F;
inline constexpr uint8_t F11 = 0x85, F12 = 0x86;
}  // namespace scan

inline constexpr uint8_t KEY_ENTER_BYTE = 0x0D;
inline constexpr uint8_t KEY_ESC_BYTE = 0x1B;
inline constexpr uint8_t KEY_BACKSPACE_BYTE = 0x08;
inline constexpr uint8_t KEY_TAB_BYTE = 0x09;
// Keys the type-ahead buffer holds (an extended key is one key).
inline constexpr int TYPE_AHEAD_KEYS = 15;

class Keyboard {
public:
    virtual ~Keyboard() = default;

    // getch: the next byte, waiting as long as it takes.
    int read_byte();
    // kbhit: a byte can be read without waiting.
    bool key_waiting();
    // Waits up to real_timeout_ms (negative: for ever) for a byte; true if one is there.
    bool wait_for_key(int real_timeout_ms);
    // ungetch: the byte is read next. It does not take a place of the
    // type-ahead buffer, so it is never the key dropped.
    void push_back(uint8_t byte) {
        queue_.push_front(byte);
        ++pushed_;
    }
    // Discards everything typed ahead.
    void flush() {
        queue_.clear();
        pushed_ = 0;
    }
    // Removes the first plain ESC typed ahead on a live keyboard; false when
    // there is none.
    bool take_escape();
    void set_overflow_beep(std::function<void()> beep) { overflow_beep_ = std::move(beep); }
    void note_pause() { paused_ = true; }

    // A task to run every interval_ms (real time) while a read waits.
    void set_periodic_task(int interval_ms, std::function<void()> task);

protected:
    // Waits up to timeout_ms (negative: for ever) for input and appends what
    // arrived to queue_. Returns false when nothing came.
    virtual bool fill(int timeout_ms) = 0;
    // read_byte found nothing and nothing can ever come.
    virtual int exhausted() = 0;
    // False for a source that can never produce more than it holds.
    virtual bool live() const { return true; }
    // A key typed on the live keyboard: a plain byte, or 0 and the scan code.
    // After a pause, dropped (and false) when the buffer already holds
    // TYPE_AHEAD_KEYS keys.
    bool type_key(uint8_t byte);
    bool type_extended(uint8_t scan_code);
    // Ends taking the keys that arrived: rings the overflow beep once if keys
    // were dropped, and the pause is over once they are in.
    void report_overflow();
    // The program waits for keys again: what arrives now is not typed ahead.
    void end_pause() { paused_ = false; }
    // Keys typed ahead, the pushed-back bytes aside.
    int typed_keys() const;
    std::deque<uint8_t> queue_;

private:
    bool buffer_full() const { return paused_ && typed_keys() >= TYPE_AHEAD_KEYS; }
    int pushed_ = 0;
    bool paused_ = false;
    bool dropped_ = false;
    std::function<void()> overflow_beep_;
    int periodic_interval_ = 0;
    std::function<void()> periodic_;
};

// Keys fed by a test, in PC byte codes. Reading past the end returns ESC, and
// aborts after a great many such reads so a screen that ignores ESC cannot
// hang a test run.
class ScriptedKeyboard final : public Keyboard {
public:
    ScriptedKeyboard& type(std::string_view bytes);
    ScriptedKeyboard& byte(uint8_t b);
    ScriptedKeyboard& ext(uint8_t scan_code);  // 0 then the scan code
    ScriptedKeyboard& enter() { return byte(KEY_ENTER_BYTE); }
    ScriptedKeyboard& esc() { return byte(KEY_ESC_BYTE); }
    size_t pending() const { return queue_.size(); }
    int reads_past_end() const { return past_end_; }

protected:
    bool fill(int) override { return false; }
    int exhausted() override;
    bool live() const override { return false; }

private:
    int past_end_ = 0;
};

}  // namespace velda
