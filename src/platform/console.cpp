/*
 * Keeps the text screen as one array of cells, which output through a movable window and direct
 * cell access both change. Window and cell coordinates are absolute and 1-based, the cursor is
 * relative to the window, and cursor_col() and cursor_row() join the two. Text goes through
 * put_char, which handles control codes and passes the rest to put_at_cursor. Changes to cells or
 * cursor raise the generation count that a renderer compares.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace velda {

Console::Console() {
    cells_.fill(Cell{});
}

void Console::window(int left, int top, int right, int bottom) {
    // Clamping comes before the order check, so window(0, 0, 100, 30) becomes the full 1,1 to
    // 80,25 instead of being refused.
    left = std::clamp(left, 1, WIDTH);
    right = std::clamp(right, 1, WIDTH);
    top = std::clamp(top, 1, HEIGHT);
    bottom = std::clamp(bottom, 1, HEIGHT);
    if (left > right || top > bottom) return;  // conio ignores a bad window
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    cx_ = 1;
    cy_ = 1;
    ++generation_;
}

void Console::gotoxy(int x, int y) {
    if (x < 1 || y < 1 || x > right_ - left_ + 1 || y > bottom_ - top_ + 1) return;
    cx_ = x;
    cy_ = y;
    ++generation_;
}

void Console::put_at_cursor(uint8_t c) {
    cells_[(cursor_row() - 1) * WIDTH + cursor_col() - 1] = Cell{c, attr_};
    const int width = right_ - left_ + 1;
    const int height = bottom_ - top_ + 1;
    // In the window's last cell the column returns to 1 but the row stays, so further text
    // overwrites the last line.
    if (++cx_ > width) {
        cx_ = 1;
        if (cy_ < height) ++cy_;
    }
}

void Console::put_char(uint8_t c) {
    const int height = bottom_ - top_ + 1;
    switch (c) {
    case '\r': cx_ = 1; break;
    case '\n':
        if (cy_ < height) ++cy_;
        break;
    case '\b':
        if (cx_ > 1) --cx_;
        break;
    case '\a': ++bells_; break;
    default: put_at_cursor(c); break;
    }
    ++generation_;
}

void Console::put_text(std::string_view text) {
    for (char c : text) put_char(static_cast<uint8_t>(c));
}

void Console::put_textf(const char* fmt, ...) {
    char buffer[512];
    va_list ap;
    va_start(ap, fmt);
    // Output is cut to 511 bytes plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, fmt, ap);
    va_end(ap);
    put_text(buffer);
}

void Console::clear_window() {
    for (int y = top_; y <= bottom_; ++y)
        for (int x = left_; x <= right_; ++x) cells_[(y - 1) * WIDTH + x - 1] = Cell{' ', attr_};
    cx_ = 1;
    cy_ = 1;
    ++generation_;
}

void Console::clear_to_eol() {
    const int y = cursor_row();
    for (int x = cursor_col(); x <= right_; ++x) cells_[(y - 1) * WIDTH + x - 1] = Cell{' ', attr_};
    ++generation_;
}

void Console::insert_line() {
    const int row = cursor_row();
    // Rows move from the bottom up, so each is copied before it is overwritten. Index y - 2 is the
    // row above y, because rows count from 1; the window's last row is lost.
    for (int y = bottom_; y > row; --y)
        for (int x = left_; x <= right_; ++x)
            cells_[(y - 1) * WIDTH + x - 1] = cells_[(y - 2) * WIDTH + x - 1];
    for (int x = left_; x <= right_; ++x) cells_[(row - 1) * WIDTH + x - 1] = Cell{' ', attr_};
    ++generation_;
}

void Console::delete_line() {
    const int row = cursor_row();
    // Here the copy runs top down for the same reason: row y takes the still unchanged row below
    // it.
    for (int y = row; y < bottom_; ++y)
        for (int x = left_; x <= right_; ++x)
            cells_[(y - 1) * WIDTH + x - 1] = cells_[y * WIDTH + x - 1];
    for (int x = left_; x <= right_; ++x) cells_[(bottom_ - 1) * WIDTH + x - 1] = Cell{' ', attr_};
    ++generation_;
}

// The caller's buffer must hold two bytes per cell: 4000 for the full 80x25 screen. Positions off
// the screen are stored as default cells.
void Console::save_rect(int left, int top, int right, int bottom, uint8_t* buffer) const {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const Cell c = cell(x, y);
            *buffer++ = c.ch;
            *buffer++ = c.attr;
        }
}

void Console::restore_rect(int left, int top, int right, int bottom, const uint8_t* buffer) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Off-screen cells are ignored, yet the buffer still advances, which keeps the later
            // pairs aligned with what save_rect wrote.
            set_cell(x, y, Cell{buffer[0], buffer[1]});
            buffer += 2;
        }
    ++generation_;
}

Cell Console::cell(int x, int y) const {
    if (x < 1 || y < 1 || x > WIDTH || y > HEIGHT) return Cell{};
    return cells_[(y - 1) * WIDTH + x - 1];
}

void Console::set_cell(int x, int y, Cell c) {
    if (x < 1 || y < 1 || x > WIDTH || y > HEIGHT) return;
    cells_[(y - 1) * WIDTH + x - 1] = c;
    ++generation_;
}

std::string Console::row_text(int y, int x1, int x2) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s.push_back(static_cast<char>(cell(x, y).ch));
    return s;
}

int Console::take_bells() {
    const int n = bells_;
    bells_ = 0;
    return n;
}

}  // namespace velda
