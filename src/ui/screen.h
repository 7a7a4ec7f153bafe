#pragma once
// The frame every screen shares: colours, regions, boxes and lines, and the
// bottom-line messages with their sounds.
//
// Frame rule for every editor screen: what a screen's description calls its
// "menu name" is the frame's title on row 3 (draw_screen_title, "[ %s ]"
// centred), its "title" the subtitle on row 4 (draw_screen_subtitle, column 9):
// TIMERS shows "SYSTEM PARAMETERS" over " TIMERS ", CO LINE ATTRIBUTES 1
// "CO LINE" over " CO LINE ATTRIBUTES 1". A screen whose description words its
// frame otherwise (calls row 3 its title, or writes a title elsewhere) is
// drawn as its description says. The shapes' descriptors carry both texts
// (menu_name, title) in this order; draw_editor_frame draws both with the
// screen's key line.
#include <cstdint>
#include <string_view>

#include "ui/context.h"

namespace velda {

// Indices into the colour table.
enum Colour : int {
    COLOUR_MENU_BAR = 0,
    COLOUR_MENU_TITLE = 1,
    COLOUR_PULLDOWN = 2,
    COLOUR_PULLDOWN_ITEM = 3,
    COLOUR_SCREEN_TITLE = 4,
    COLOUR_SUBTITLE = 5,
    COLOUR_WORK = 6,
    COLOUR_EDIT = 7,
    COLOUR_HELP = 8,
    COLOUR_STATUS = 9,
    COLOUR_LABEL = 10,
    COLOUR_BOTTOM = 11,
};

inline constexpr uint8_t COLOUR_TABLE[12] = {0x70, 0x17, 0x1E, 0x71, 0x1F, 0x75,
                                             0x30, 0x1F, 0x5F, 0x5E, 0x75, 0x70};

// A colour index plus an offset, as the screens pass them (offset 128 adds blink).
uint8_t colour_attr(int index);
void set_colour(UiContext& ui, int index);

inline constexpr int WORK_AREA_BYTES = 80 * 24 * 2;
inline constexpr int BOTTOM_LINE_BYTES = 80 * 2;
using WorkAreaBuffer = uint8_t[WORK_AREA_BYTES];
using BottomLineBuffer = uint8_t[BOTTOM_LINE_BYTES];

// Windows and save/restore.
void select_bottom_line(UiContext& ui);
void clear_work_area(UiContext& ui);
void clear_form_area(UiContext& ui);
void save_bottom_line(UiContext& ui, uint8_t* buffer);
void restore_bottom_line(UiContext& ui, const uint8_t* buffer);
void save_work_area(UiContext& ui, uint8_t* buffer);
void restore_work_area(UiContext& ui, const uint8_t* buffer);
void full_screen_window(UiContext& ui);

// The menu bar (row 1) and the status line (row 24).
void draw_menu_bar(UiContext& ui);
void draw_status_line(UiContext& ui);
void draw_help_line(UiContext& ui);

// Frame.
void draw_screen_frame(UiContext& ui);
void draw_screen_title(UiContext& ui, std::string_view text);
void draw_screen_subtitle(UiContext& ui, std::string_view text);
void show_bottom_text(UiContext& ui, std::string_view text);
// The whole frame of an editor screen: its key line on row 25, the frame, the
// menu name on row 3 and the title on row 4.
void draw_editor_frame(UiContext& ui, std::string_view key_line, std::string_view menu_name,
                       std::string_view title);

// Lines and boxes (absolute coordinates while the full-screen window is set;
// relative to the current window otherwise, as conio's gotoxy is).
void draw_box(UiContext& ui, int left, int top, int right, int bottom, bool double_line, int colour_offset);
void draw_box_plain(UiContext& ui, int left, int top, int right, int bottom, bool double_line);
void draw_hline(UiContext& ui, int x1, int y, int x2, uint8_t ch);
void draw_vline(UiContext& ui, int x, int y1, int y2, uint8_t ch);
void draw_hlines(UiContext& ui, int x1, int y, int x2, int count, int step, uint8_t ch);
void draw_vlines(UiContext& ui, int x, int y1, int y2, int count, int step, uint8_t ch);
void draw_dotted_hline(UiContext& ui, int x1, int y, int x2, int step, uint8_t ch);
void put_at(UiContext& ui, int x, int y, std::string_view text);

// Bottom-line messages.
void show_error(UiContext& ui, std::string_view text, int column, int duration_ms, int keep);
void show_warning(UiContext& ui, std::string_view text, int column, int duration_ms, int sound, int keep);
void show_notice(UiContext& ui, std::string_view text, int column, int duration_ms);
void show_status_text(UiContext& ui, std::string_view text, int column, int selector, int duration_ms, int chime);
void beep_error(UiContext& ui);

void error_already_full(UiContext& ui);
void error_invalid_input(UiContext& ui);
void error_co_not_assigned(UiContext& ui);
void error_out_of_range(UiContext& ui);
void error_out_of_max_count(UiContext& ui);
void error_duplicate_device(UiContext& ui);  // the caller selects its window again
void error_duplicate_co_line(UiContext& ui);

// Yes/no question on the bottom line: shows the warning and reads keys.
enum class Answer { yes, no, cancel };
Answer ask_yes_no(UiContext& ui, std::string_view question, int column = 3);
// Reads the answer to a question already shown.
Answer read_yes_no(UiContext& ui);

}  // namespace velda
