#pragma once
// The PC text screen: 80x25 cells of CP437 character and attribute, with a
// conio-style window, text attribute, cursor and save/restore of rectangles.
// Pure memory; a renderer shows it, tests read it. Output never scrolls.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velda {

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

enum class CursorShape { normal, block, hidden };

class Console {
public:
    static constexpr int WIDTH = 80;
    static constexpr int HEIGHT = 25;

    Console();

    // Window in absolute 1-based coordinates; clipped to the screen. The cursor
    // goes to the window's top-left, as conio's window() does.
    void window(int left, int top, int right, int bottom);
    int win_left() const { return left_; }
    int win_top() const { return top_; }
    int win_right() const { return right_; }
    int win_bottom() const { return bottom_; }

    void text_attribute(uint8_t attr) { attr_ = attr; }
    uint8_t text_attribute() const { return attr_; }

    // Cursor relative to the window, 1-based; outside positions are ignored.
    void gotoxy(int x, int y);
    int wherex() const { return cx_; }
    int wherey() const { return cy_; }

    // Character output at the cursor in the current attribute. CR, LF, BS and
    // BEL act as on the PC console; the cursor wraps at the window's right edge
    // and stays on the last line instead of scrolling.
    void put_char(uint8_t c);
    void put_text(std::string_view text);
    void put_textf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    void clear_window();        // blanks in the current attribute, cursor home
    void clear_to_eol();        // from the cursor to the window's right edge
    void insert_line();         // at the cursor row, inside the window
    void delete_line();

    // Rectangles in absolute coordinates; buffers hold char,attr byte pairs.
    void save_rect(int left, int top, int right, int bottom, uint8_t* buffer) const;
    void restore_rect(int left, int top, int right, int bottom, const uint8_t* buffer);

    void set_cursor_shape(CursorShape shape) { shape_ = shape; }
    CursorShape cursor_shape() const { return shape_; }

    // Absolute cursor position, 1-based.
    int cursor_col() const { return left_ + cx_ - 1; }
    int cursor_row() const { return top_ + cy_ - 1; }

    // Reading the screen (absolute, 1-based).
    Cell cell(int x, int y) const;
    void set_cell(int x, int y, Cell c);
    std::string row_text(int y, int x1 = 1, int x2 = WIDTH) const;

    // A bell written through put_char; the renderer or a test consumes it.
    int take_bells();

    // Incremented on every change, so a renderer can skip idle refreshes.
    uint64_t generation() const { return generation_; }

private:
    void put_at_cursor(uint8_t c);

    std::array<Cell, WIDTH * HEIGHT> cells_{};
    int left_ = 1, top_ = 1, right_ = WIDTH, bottom_ = HEIGHT;
    int cx_ = 1, cy_ = 1;
    uint8_t attr_ = 0x07;
    CursorShape shape_ = CursorShape::normal;
    int bells_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace velda
