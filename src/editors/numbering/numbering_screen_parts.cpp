/*
 * Shared pieces of the numbering screens: a common frame, bottom-line questions and warnings, and
 * the slot value that a typed field stands for.
 */
#include "editors/numbering/numbering_screen_parts.h"

#include "texts/numbering_texts.h"
#include "ui/screen.h"

namespace velda {

void draw_numbering_frame(UiContext& ui, std::string_view title, std::string_view key_line) {
    draw_screen_frame(ui);
    draw_screen_title(ui, text::FLEXIBLE_NUMBERING);
    draw_screen_subtitle(ui, title);
    show_bottom_text(ui, key_line);
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
}

bool ask_one_key(UiContext& ui, std::string_view question) {
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    show_warning(ui, question, 3, 0, 1, 0);
    const int k = ui.keys.read_byte();
    // An extended key arrives as 0 and a second byte, which would otherwise be taken as the next
    // key.
    if (k == 0) ui.keys.read_byte();
    restore_bottom_line(ui, saved);
    return k == 'y' || k == 'Y';
}

void warn_for_a_while(UiContext& ui, std::string_view message) { show_warning(ui, message, 3, 3000, 1, 1); }

CodeSlot code_of_typed(const CodeSlot& old, std::string_view typed) {
    // Starting from zeros keeps characters of a longer old code out of the new slot.
    CodeSlot code{};
    if (!typed.empty()) {
        set_slot_text(code, typed);
        return code;
    }
    code = old;
    code[0] = SLOT_NO_CODE;
    return code;
}

}  // namespace velda
