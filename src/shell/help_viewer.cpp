#include "shell/help_viewer.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "database/safe_file.h"

#include "texts/help_texts.h"
#include "texts/shell_texts.h"
#include "ui/context.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velda {

namespace {

bool read_offset(std::FILE* f, long at, long& value) {
    unsigned char b[4];
    if (std::fseek(f, at, SEEK_SET) != 0 || std::fread(b, 1, 4, f) != 4) return false;
    value = static_cast<long>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void put_line(Console& con, const std::string& line) {
    con.put_text(line);
    con.put_char('\r');
    con.put_char('\n');
}

void show_page(UiContext& ui, const std::vector<std::string>& page) {
    ui.con.window(11, 7, 69, 21);
    ui.con.clear_window();
    for (const std::string& line : page) put_line(ui.con, line);
}

}  // namespace

std::FILE* open_help_file(const char* path, bool* not_regular) {
    FileStatus status;
    const int fd = open_regular_file(path, status);
    if (not_regular) *not_regular = status == FileStatus::not_regular;
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

std::string read_help_topic(const char* path, int topic) {
    if (topic < 0 || topic >= HELP_TOPIC_COUNT) return {};
    std::FILE* f = open_help_file(path);
    if (!f) return {};
    std::string text;
    long start = 0, end = 0;
    bool ok = read_offset(f, 4L * topic, start);
    if (ok && topic < HELP_TOPIC_COUNT - 1) ok = read_offset(f, 4L * (topic + 1), end);
    else end = start + HELP_TOPIC_MAX_BYTES;
    // An index entry that points backwards or into the header names no text.
    if (ok && start >= HELP_TEXT_START && end > start && std::fseek(f, start, SEEK_SET) == 0) {
        const long wanted = end - start < HELP_TOPIC_MAX_BYTES ? end - start : HELP_TOPIC_MAX_BYTES;
        text.resize(static_cast<size_t>(wanted));
        text.resize(std::fread(text.data(), 1, text.size(), f));
    }
    std::fclose(f);
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    return text;
}

HelpTopic layout_help_topic(std::string_view text) {
    HelpTopic t;
    const size_t lf = text.find('\n');
    std::string_view title = text.substr(0, lf);
    while (!title.empty() && is_blank(title.front())) title.remove_prefix(1);
    while (!title.empty() && is_blank(title.back())) title.remove_suffix(1);
    t.title = std::string(title);
    for (char& c : t.title)
        if (c == '\t') c = ' ';

    std::vector<std::string> lines;
    std::string line;
    if (lf != std::string_view::npos) {
        for (char c : text.substr(lf + 1)) {
            if (c == '\n') {
                lines.push_back(std::move(line));
                line.clear();
                continue;
            }
            line += c == '\t' ? ' ' : c;
            if (static_cast<int>(line.size()) < HELP_LINE_WIDTH) continue;
            const size_t blank = line.find_last_of(' ', HELP_LINE_WIDTH - 2);
            if (blank == std::string::npos) {
                lines.push_back(std::move(line));
                line.clear();
            } else {
                lines.push_back(line.substr(0, blank));
                line.erase(0, blank + 1);
            }
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));

    for (size_t i = 0; i < lines.size(); i += HELP_PAGE_LINES)
        t.pages.emplace_back(lines.begin() + static_cast<long>(i),
                             lines.begin() + static_cast<long>(std::min(lines.size(), i + HELP_PAGE_LINES)));
    if (t.pages.empty()) t.pages.emplace_back();
    return t;
}

void show_help_file(UiContext& ui, const char* path, int topic) {
    Console& con = ui.con;
    uint8_t saved[Console::WIDTH * Console::HEIGHT * 2];
    con.save_rect(1, 1, Console::WIDTH, Console::HEIGHT, saved);
    const int left = con.win_left(), top = con.win_top(), right = con.win_right(), bottom = con.win_bottom();
    const int x = con.wherex(), y = con.wherey();
    const uint8_t attr = con.text_attribute();

    const HelpTopic help = layout_help_topic(read_help_topic(path, topic));

    show_bottom_text(ui, text::HELP_KEYS_LINE);
    con.set_cursor_shape(CursorShape::hidden);
    con.window(1, 1, 80, 24);
    draw_box(ui, 9, 4, 71, 22, true, COLOUR_EDIT - COLOUR_WORK);
    put_at(ui, 36, 4, text::HELP_WINDOW_LABEL);
    con.window(10, 5, 70, 21);
    set_colour(ui, COLOUR_STATUS);
    con.clear_window();
    const int window_width = 70 - 10 + 1;
    const std::string title = help.title.substr(0, window_width);
    const int column = (57 - (static_cast<int>(title.size()) - 1)) / 2;
    con.gotoxy(column < 1 ? 1 : column, 1);
    con.put_text(title);
    set_colour(ui, COLOUR_HELP);

    size_t page = 0;
    show_page(ui, help.pages[page]);
    for (;;) {
        const int c = ui.keys.read_byte();
        if (c == KEY_ESC_BYTE) break;
        const int code = c == 0 ? read_extended_key(ui) : 0;
        if (code == key::PGDN && page + 1 < help.pages.size()) {
            show_page(ui, help.pages[++page]);
        } else if (code == key::PGUP && page > 0) {
            show_page(ui, help.pages[--page]);
        } else {
            beep_error(ui);
        }
    }

    con.restore_rect(1, 1, Console::WIDTH, Console::HEIGHT, saved);
    con.window(left, top, right, bottom);
    con.gotoxy(x, y);
    con.text_attribute(attr);
    con.set_cursor_shape(CursorShape::normal);
}

void show_help(UiContext& ui, int topic) { show_help_file(ui, text::HELP_FILE_NAME, topic); }

}  // namespace velda
