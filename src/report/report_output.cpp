#include "report/report_output.h"

#include <csignal>

#include "texts/report_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Ctrl-Break while printing: a SIGINT (from outside the terminal's raw mode)
// stops the report instead of ending the program. Byte 3 typed at the
// terminal is a waiting key and stops it like any other.
volatile sig_atomic_t g_break = 0;
struct sigaction g_previous_int {};
int g_watchers = 0;

void on_break(int) { g_break = 1; }

void watch_break() {
    if (g_watchers++ > 0) return;
    g_break = 0;
    struct sigaction sa {};
    sa.sa_handler = on_break;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &g_previous_int);
}

void unwatch_break() {
    if (--g_watchers > 0) return;
    sigaction(SIGINT, &g_previous_int, nullptr);
    g_break = 0;
}

}  // namespace

ReportOutput::ReportOutput(UiContext& ui, const std::string& destination) : ui_(ui), printer_(destination) {
    watch_break();
}

ReportOutput::~ReportOutput() {
    finish();
    unwatch_break();
}

void ReportOutput::printer_failed() {
    show_error(ui_, text::PRINTER_CHECK, 3, PRINTER_MESSAGE_MS, 1);
}

bool ReportOutput::begin_section() {
    stopped_ = false;
    if (print_check()) return false;
    show_printing_status();
    return true;
}

int ReportOutput::print_check() {
    if (aborted_ || stopped_) return 1;
    if (g_break) {
        aborted_ = true;
        return 1;
    }
    if (printer_.status() & PRINTER_FAULT_BITS) {
        printer_failed();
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
        printer_failed();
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
    return !aborted_;
}

void ReportOutput::show_printing_status() {
    show_bottom_text(ui_, "");
    put_at(ui_, 3, 1, text::PRINTING);
    put_at(ui_, 17, 1, text::PRINTING_STOP);
}

void ReportOutput::finish() {
    flush();
    if (!printer_.finish() && !aborted_ && bytes_ > 0) {
        aborted_ = true;
        printer_failed();
    }
}

}  // namespace velda
