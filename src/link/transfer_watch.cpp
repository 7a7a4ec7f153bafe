/*
 * Hooks into the driver's on_wait, so ESC is looked for whenever a wait for input starts as well
 * as after each counted block. A yes to the question moves the port into held_, and the transfer
 * then ends through its own link failures. The destructor undoes both.
 */
#include "link/transfer_watch.h"

#include <cstdio>
#include <cstring>

#include "texts/link_texts.h"
#include "ui/screen.h"

namespace velda {

TransferWatch::TransferWatch(UiContext& ui, SerialDriver& driver) : ui_(ui), driver_(driver) {
    previous_on_wait_ = driver_.on_wait;
    driver_.on_wait = [this] {
        if (previous_on_wait_) previous_on_wait_();
        poll();
    };
}

// Watches on one driver must end in the reverse order of their creation; otherwise a hook pointing
// at a destroyed watch would be put back.
TransferWatch::~TransferWatch() {
    driver_.on_wait = previous_on_wait_;
    if (held_) driver_.attach(std::move(held_));
}

void TransferWatch::show(const char* text, int total) {
    text_ = text;
    total_ = total;
    blocks_ = 0;
    showing_ = true;
    show_status_text(ui_, text_, 3, 1, 0, 0);
    draw_count();
}

void TransferWatch::step() {
    ++blocks_;
    if (showing_) draw_count();
    poll();
}

void TransferWatch::draw_count() {
    char count[40];
    if (total_ > 0) std::snprintf(count, sizeof count, text::UPLOAD_PROGRESS_FORMAT, blocks_, total_);
    else std::snprintf(count, sizeof count, text::DOWNLOAD_PROGRESS_FORMAT, blocks_);
    show_status_text(ui_, count, 3 + static_cast<int>(text_.size()), 1, 0, 0);
}

void TransferWatch::poll() {
    // The question reads keys, and key waits may wait on the line again.
    if (stopped_ || asking_ || !ui_.keys.take_escape()) return;
    asking_ = true;
    BottomLineBuffer line;
    save_bottom_line(ui_, line);
    const Answer answer = ask_yes_no(ui_, text::STOP_TRANSFER_QUESTION);
    restore_bottom_line(ui_, line);
    asking_ = false;
    if (answer != Answer::yes) return;
    stopped_ = true;
    held_ = driver_.detach();
}

}  // namespace velda
