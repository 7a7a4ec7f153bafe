#pragma once
// A transfer as the user sees it: how far it has come, after the progress
// text on the bottom line, and ESC to stop it.
//
//   TransferWatch watch(ui, driver);   from here every wait on the line looks for ESC
//   watch.show(text, total)            the text, then "0/total blocks" (total 0: "0 blocks")
//   watch.step()                       one block more: the count redrawn, ESC looked for
//   watch.poll()                       ESC looked for
//   watch.stopped()                    the user answered yes to the stop question
//
// ESC typed during the transfer asks whether to stop it. Stopping takes the
// line away from the driver for the rest of the watch, so every send and
// receive after it fails at once, as on a dead line: nothing waits on the KSU
// any more. The line is given back when the watch ends.
#include <functional>
#include <memory>
#include <string>

#include "link/serial_driver.h"
#include "ui/context.h"

namespace velda {

class TransferWatch {
public:
    TransferWatch(UiContext& ui, SerialDriver& driver);
    ~TransferWatch();
    TransferWatch(const TransferWatch&) = delete;
    TransferWatch& operator=(const TransferWatch&) = delete;

    void show(const char* text, int total);
    void step();
    void poll();
    bool stopped() const { return stopped_; }
    int blocks() const { return blocks_; }

private:
    void draw_count();

    UiContext& ui_;
    SerialDriver& driver_;
    std::function<void()> previous_on_wait_;
    std::unique_ptr<SerialPort> held_;
    std::string text_;
    int total_ = 0;
    int blocks_ = 0;
    bool showing_ = false;
    bool asking_ = false;
    bool stopped_ = false;
};

}  // namespace velda
