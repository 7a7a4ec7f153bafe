#pragma once
// One printed report: the printer channel, the checks that stop it, and the
// page framing every section shares. Lines end in CR LF, pages in a form feed.
//
//   begin_section()          the first check of a section and its status line;
//                            false when the section must not print
//   print_check()            1 when printing must stop: printer fault (message
//                            shown), a key waiting (left in the buffer), Ctrl-Break
//                            or an earlier failed write; else 0. Once it said stop,
//                            it says so without a new message until the next section
//   print_title(text, w)     four line ends, the text centred in w, two line ends
//   print_rule(w)            check, then w horizontal-line characters and a line end
//   print_newlines(n)        n line ends
//   print_page_end()         a form feed
//   print_line(text)         check, then the text and a line end; false when stopped
//   show_printing_status()   the bottom line while a section prints
//   finish()                 hands the job to the printer (at the end of the report)
//
// A write the printer refuses (the DOS critical error of a PC) stops the whole
// report with the printer message; nothing ends the program.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "ui/context.h"

namespace velda {

inline constexpr char PRINT_RULE_CHAR = static_cast<char>(196);
inline constexpr int PRINTER_MESSAGE_MS = 4500;

class ReportOutput {
public:
    ReportOutput(UiContext& ui, const std::string& destination);
    ~ReportOutput();
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    [[nodiscard]] bool begin_section();
    [[nodiscard]] int print_check();
    // This section was told to stop.
    bool stopped() const { return stopped_ || aborted_; }
    // A key typed while printing stopped it (the key is still waiting).
    bool stopped_by_key() const { return stopped_by_key_; }
    void print_title(std::string_view text, int width);
    void print_rule(int width);
    void print_newlines(int count);
    void print_page_end();
    bool print_line(std::string_view text);
    void show_printing_status();
    void finish();

    // The report was ended for good (Ctrl-Break or a failed write).
    bool aborted() const { return aborted_; }
    // The printer message was shown (a section or the whole report stopped).
    bool printer_failed() const { return printer_failed_; }

private:
    void emit(std::string_view bytes);
    void flush();
    void show_printer_failure();

    UiContext& ui_;
    Printer printer_;
    bool aborted_ = false;
    bool stopped_ = false;
    bool stopped_by_key_ = false;
    bool printer_failed_ = false;
    int64_t breaks_at_start_;
    size_t bytes_ = 0;
    // Lines go to the printer a few kilobytes at a time, and at every page end.
    std::string pending_;
};

}  // namespace velda
