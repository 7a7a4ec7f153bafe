/*
 * Turns cursor keys into new positions in grids and lists, changing the caller's variables in
 * place. The two grid functions share their helpers and differ only in which arrows mean one slot
 * and which a whole stride; other keys fall through to common_move. The list functions keep a
 * 0-based index and a 1-based window line in step, so the entry at the top of the window is index
 * - line + 1.
 */
#include "ui/list_move.h"

#include <algorithm>

#include "ui/keys.h"

namespace velda {

namespace {

// Capacity 10 with 4 used gives 4, the first free slot; with all 10 used it gives 9. The outer max
// turns the -1 of a zero capacity into 0.
int end_position(int capacity, int used) { return std::max(used >= capacity ? capacity - 1 : used, 0); }

// One slot on, not past the first free slot.
void next_slot(int& position, int capacity, int used) {
    if (position < capacity - 1 && position < used) ++position;
}

// A whole row or column on; past the filled slots it lands on the first free one.
void next_stride(int& position, int capacity, int used, int step) {
    position += step;
    if (position >= used) position = end_position(capacity, used);
}

// In the first row or column the position stays as it is rather than jumping to 0.
void previous_stride(int& position, int step) {
    if (position >= step) position -= step;
}

void previous_slot(int& position) { position = std::max(position - 1, 0); }

// The moves both grids share; -2 for the keys that differ or are not handled.
int common_move(int key, int& position, int capacity, int used) {
    switch (key) {
    case key::HOME: position = 0; return 1;
    case key::END: position = end_position(capacity, used); return 1;
    default: return -2;
    }
}

}  // namespace

int move_in_rows(int key, int& position, int capacity, int used, int step) {
    used = std::min(used, capacity);
    switch (key) {
    case key::LEFT: previous_slot(position); return 1;
    case key::RIGHT:
    case key::ENTER: next_slot(position, capacity, used); return 1;
    case key::UP: previous_stride(position, step); return 1;
    case key::DOWN: next_stride(position, capacity, used, step); return 1;
    default: return common_move(key, position, capacity, used);
    }
}

int move_in_columns(int key, int& position, int capacity, int used, int step) {
    used = std::min(used, capacity);
    switch (key) {
    case key::UP: previous_slot(position); return 1;
    case key::DOWN:
    case key::ENTER: next_slot(position, capacity, used); return 1;
    case key::LEFT: previous_stride(position, step); return 1;
    case key::RIGHT: next_stride(position, capacity, used, step); return 1;
    default: return common_move(key, position, capacity, used);
    }
}

int scroll_list_move(UiContext& ui, int key, int& index, int& line, int count, int rows) {
    switch (key) {
    case key::LEFT:
    case key::UP:
        // Decided before index and line change. Only the window is scrolled here; drawing the
        // entry on the opened line is left to the caller.
        if (line == 1 && index > 0) {
            ui.con.gotoxy(1, 1);
            ui.con.insert_line();
        }
        line = std::max(line - 1, 1);
        index = std::max(index - 1, 0);
        return 1;
    case key::RIGHT:
    case key::DOWN:
    case key::ENTER:
        if (line == rows && index != count - 1) {
            ui.con.gotoxy(1, 1);
            ui.con.delete_line();
        }
        if (line < rows && line < count) ++line;
        if (index < count - 1) ++index;
        return 1;
    default: return -2;
    }
}

int page_list_move(int key, int& index, int& line, int count, int rows) {
    const int last_top = std::max(count - rows, 0);
    int top = index - line + 1;
    switch (key) {
    case key::PGUP: top -= rows; break;
    case key::PGDN: top += rows; break;
    case key::HOME: top = 0; break;
    case key::END: top = last_top; break;
    default: return -2;
    }
    top = std::clamp(top, 0, last_top);
    index = std::min(top + line - 1, count - 1);
    line = index - top + 1;
    return 1;
}

void keep_in_view(int index, int& top, int visible, int count) {
    if (index < top) top = index;
    // With 10 visible, top 0 and index 12, top becomes 3 and the index is the last entry shown.
    if (index >= top + visible) top = index - visible + 1;
    top = std::clamp(top, 0, std::max(count - visible, 0));
}

}  // namespace velda
