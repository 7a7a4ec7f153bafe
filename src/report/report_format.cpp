/*
 * Turns database values into report text and lays out the framed tables that go to a ReportOutput.
 * print_grid gets one text per column from its caller's callback, joins them into a line and hands
 * the line on; value_text, station_text and number_list build such texts. Nothing is kept here
 * between calls: the stop state lives in the output, is asked for as the table prints, and reaches
 * the caller as false.
 */
#include "report/report_format.h"

#include <cstdio>

#include "texts/report_texts.h"

namespace velda {

// vsnprintf keeps at most 511 characters and the terminator, so a longer text loses its end
// instead of overrunning the buffer.
std::string format(const char* fmt, ...) {
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

// Cuts first, then fills: width 3 makes "ABCDE" into "ABC", width 4 makes "AB" into "AB" and two
// blanks. The width must not be negative, as the cast would make it huge.
std::string pad(std::string_view text, int width) {
    std::string s(text.substr(0, static_cast<size_t>(width)));
    s.resize(static_cast<size_t>(width), ' ');
    return s;
}

std::string station_text(const StationIndex& ix, int port) {
    if (port < 0 || port >= INDEX_PORTS) return "";
    const std::string n = number_text_of_port(ix, port);
    return n.empty() ? text::REPORT_NO_NUMBER : n;
}

namespace {
std::string trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    const size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}
}  // namespace

// -1 is empty in every column. 255 is empty where the screens show it blank:
// a choice (255 is "none"), a digit and a station; a number column shows 255
// as it is, so it prints.
std::string value_text(const StationIndex& ix, const ReportColumn& column, int value) {
    if (value == -1) return "";
    switch (column.kind) {
    case ValueKind::choice:
        // With three choices, 1 prints its text without outer blanks, 7 prints "7" and 255 prints
        // nothing.
        if (value == 255) return "";
        // A value no text belongs to (from a file or the KSU) is printed as it is.
        if (value >= 0 && value < column.choice_count) return trimmed(column.choices[value]);
        return std::to_string(value);
    case ValueKind::digit: return value == 255 ? "" : std::to_string(value);
    case ValueKind::station: return station_text(ix, value);
    case ValueKind::number:
    case ValueKind::text: break;
    }
    return std::to_string(value);
}

std::string number_list(std::span<const uint8_t> flags) {
    std::string out;
    const int n = static_cast<int>(flags.size());
    for (int i = 0; i < n;) {
        if (!flags[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        // j moves to the last set flag of the run that starts at i. Flags 1,1,1,0,0,0,1 give i=0,
        // j=2 and "1-3"; the next run has i=j=6 and is written as "7".
        int j = i;
        while (j + 1 < n && flags[static_cast<size_t>(j + 1)]) ++j;
        if (!out.empty()) out += ' ';
        out += std::to_string(i + 1);
        if (j > i) out += '-' + std::to_string(j + 1);
        i = j + 1;
    }
    return out;
}

std::vector<std::string> wrap(std::string_view text, int width) {
    std::vector<std::string> lines;
    while (static_cast<int>(text.size()) > width) {
        // A blank exactly at index width counts too, as the text before it just fills the line:
        // width 5 breaks "ABCDE FG" into "ABCDE" and "FG".
        size_t cut = text.rfind(' ', static_cast<size_t>(width));
        // A word longer than the line is cut at the width. The width must be at least 1, since a
        // cut of 0 would remove nothing and the loop would not end.
        if (cut == std::string_view::npos || cut == 0) cut = static_cast<size_t>(width);
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    lines.emplace_back(text);
    return lines;
}

int grid_width(const ReportGrid& grid) {
    int w = 0;
    for (const auto& c : grid.columns) w += c.width;
    return w;
}

bool print_heading(ReportOutput& out, const char* title, std::string_view heading, int width) {
    if (!out.begin_section()) return false;
    out.print_title(title, width);
    out.print_rule(width);
    if (!out.print_line(heading)) return false;
    out.print_rule(width);
    return !out.stopped();
}

void print_section_end(ReportOutput& out, int width) {
    out.print_rule(width);
    // print_rule returns nothing, so a stop it met is asked for here. Without the form feed,
    // queued text waits for finish().
    if (out.stopped()) return;
    out.print_page_end();
}

namespace {
std::string heading_line(const ReportGrid& grid, bool second) {
    std::string line;
    for (const auto& c : grid.columns) line += pad(second ? c.head2 : c.head1, c.width);
    return line;
}

bool print_grid_heading(ReportOutput& out, const ReportGrid& grid, int width) {
    if (out.stopped()) return false;
    out.print_title(grid.title, width);
    out.print_rule(width);
    bool two_lines = false;
    // One column with a second heading is enough to print that line. head2 may be "" but not null.
    for (const auto& c : grid.columns) two_lines = two_lines || *c.head2;
    if (!out.print_line(heading_line(grid, false)) || (two_lines && !out.print_line(heading_line(grid, true))))
        return false;
    out.print_rule(width);
    return !out.stopped();
}
}  // namespace

bool print_grid(ReportOutput& out, const ReportGrid& grid, int rows,
                const std::function<std::vector<std::string>(int)>& cells) {
    if (!out.begin_section()) return false;
    const int width = grid_width(grid);
    if (!print_grid_heading(out, grid, width)) return false;
    for (int r = 0; r < rows; ++r) {
        // With page_rows 20 and 45 rows, new pages start before rows 20 and 40, counted from 0.
        // Row 0 is left out because its heading is already printed.
        if (grid.page_rows > 0 && r > 0 && r % grid.page_rows == 0) {
            print_section_end(out, width);
            if (!print_grid_heading(out, grid, width)) return false;
        }
        const std::vector<std::string> values = cells(r);
        std::string line;
        // The last column may run on: a long list is cut nowhere.
        for (size_t c = 0; c < grid.columns.size() && c < values.size(); ++c)
            line += c + 1 == grid.columns.size() ? values[c] : pad(values[c], grid.columns[c].width);
        if (!out.print_line(line)) return false;
    }
    print_section_end(out, width);
    return !out.stopped();
}

}  // namespace velda
