/*
 * Carries one report's text to the printer and decides when printing stops. Sections open with
 * begin_section and write through the print functions, which collect text in a buffer that goes
 * out in blocks. Two flags hold the stop state: stopped_ lasts until the next section begins,
 * aborted_ for the rest of the report. finish() sends what is left and closes the job; the
 * destructor calls it too.
 */
#include "report/report_output.h"

#include "platform/ctrl_break.h"
#include "texts/report_texts.h"
#include "ui/screen.h"

namespace velda {

// Only a Ctrl-Break that comes while the report prints stops it.
ReportOutput::ReportOutput(UiContext& ui, const std::string& destination)
    : ui_(ui), printer_(destination, &ui.clock), breaks_at_start_(ctrl_break_count()) {
    // A write the printer keeps waiting is stopped as printing is.
    printer_.set_stop_check([this] { return print_check() != 0; });
}

ReportOutput::~ReportOutput() { finish(); }

void ReportOutput::show_printer_failure() {
    printer_failed_ = true;
    show_error(ui_, text::PRINTER_CHECK, 3, PRINTER_MESSAGE_MS, 1);
}

bool ReportOutput::begin_section() {
    // Cleared before the check, which answers 1 for as long as the flag is set. aborted_ stays, so
    // a broken report starts no further section.
    stopped_ = false;
    if (print_check()) return false;
    show_printing_status();
    return true;
}

int ReportOutput::print_check() {
    if (aborted_ || stopped_) return 1;
    if (ctrl_break_count() != breaks_at_start_) {
        aborted_ = true;
        return 1;
    }
    if (printer_.status() & PRINTER_FAULT_BITS) {
        show_printer_failure();
        stopped_ = true;
        return 1;
    }
    if (ui_.keys.key_waiting()) {
        stopped_ = true;
        stopped_by_key_ = true;
        return 1;
    }
    return 0;
}

namespace {
constexpr size_t FLUSH_BYTES = 4096;
}

void ReportOutput::emit(std::string_view bytes) {
    // Text is dropped after an abort but still queued after a mere section stop, so callers ask
    // stopped() before functions that make no check, such as print_title.
    if (aborted_) return;
    pending_ += bytes;
    bytes_ += bytes.size();
    if (pending_.size() >= FLUSH_BYTES) flush();
}

void ReportOutput::flush() {
    if (aborted_ || pending_.empty()) return;
    const bool ok = printer_.write(pending_);
    pending_.clear();
    if (!ok) {
        aborted_ = true;
        // Stopped by a key or Ctrl-Break, or the printer message already shown.
        if (!printer_.stopped()) show_printer_failure();
    }
}

void ReportOutput::print_newlines(int count) {
    for (int i = 0; i < count; ++i) emit("\r\n");
}

void ReportOutput::print_page_end() {
    emit("\f");
    flush();
}

void ReportOutput::print_title(std::string_view text, int width) {
    print_newlines(4);
    // Width 80 and a text of 20 characters give 30 blanks; a text wider than the table starts at
    // the left edge.
    const int pad = (width - static_cast<int>(text.size())) / 2;
    if (pad > 0) emit(std::string(static_cast<size_t>(pad), ' '));
    emit(text);
    print_newlines(2);
}

void ReportOutput::print_rule(int width) {
    if (print_check()) return;
    emit(std::string(static_cast<size_t>(width), PRINT_RULE_CHAR));
    print_newlines(1);
}

bool ReportOutput::print_line(std::string_view text) {
    if (print_check()) return false;
    // Trailing blanks are of no use on paper.
    const size_t end = text.find_last_not_of(' ');
    emit(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
    print_newlines(1);
    // The check above passed, but emit may since have flushed and had its write refused.
    return !aborted_;
}

void ReportOutput::show_printing_status() {
    show_bottom_text(ui_, "");
    put_at(ui_, 3, 1, text::PRINTING);
    put_at(ui_, 17, 1, text::PRINTING_STOP);
}

void ReportOutput::finish() {
    flush();
    const bool ok = printer_.finish();
    if (printer_.command_killed()) {
        aborted_ = true;
        printer_failed_ = true;
        show_error(ui_, text::PRINT_COMMAND_KILLED, 3, PRINTER_MESSAGE_MS, 1);
    } else if (!ok && !aborted_ && bytes_ > 0) {
        // Reached when the job fails only at its close. A report without text, or one already
        // aborted, gets no message here.
        aborted_ = true;
        show_printer_failure();
    }
}

}  // namespace velda
