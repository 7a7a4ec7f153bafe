// The LOAD menu: the To KSU and From KSU lists and their transfers.
#include <string>

#include "link/ksu_transfer.h"
#include "shell/handlers.h"
#include "texts/link_texts.h"
#include "ui/keys.h"
#include "ui/list_move.h"
#include "ui/screen.h"

namespace velda {

namespace {
// The list window: items in columns 28-52, the header on row 8, 12 items on rows 9-20.
constexpr int LIST_LEFT = 28, LIST_RIGHT = 52, LIST_TOP = 8, LIST_ROWS = 12;
constexpr int LOAD_HELP_TOPIC = 0;

struct LoadList {
    const char* title;
    const char* const* items;
    int count;
    const char* question;
    int (*nation_of)(int item);
    int (*transfer)(LinkContext&, int item);
};

constexpr LoadList TO_KSU{text::TO_KSU_TITLE, text::UPLOAD_ITEMS, text::UPLOAD_ITEM_COUNT, text::CONFIRM_UPLOAD,
                          upload_item_nation, upload_item};
constexpr LoadList FROM_KSU{text::FROM_KSU_TITLE, text::DOWNLOAD_ITEMS, text::DOWNLOAD_ITEM_COUNT,
                            text::CONFIRM_DOWNLOAD, download_item_nation, download_item};

void draw_list(UiContext& ui, const LoadList& list, int index, int line) {
    full_screen_window(ui);
    draw_box(ui, LIST_LEFT - 1, LIST_TOP - 1, LIST_RIGHT + 1, LIST_TOP + LIST_ROWS + 1, true, 0);
    set_colour(ui, COLOUR_SCREEN_TITLE);
    const int title_len = static_cast<int>(std::string_view(list.title).size());
    put_at(ui, LIST_LEFT + (LIST_RIGHT - LIST_LEFT + 1 - title_len) / 2, LIST_TOP - 1, list.title);
    set_colour(ui, COLOUR_WORK);
    put_at(ui, LIST_LEFT, LIST_TOP, std::string(LIST_RIGHT - LIST_LEFT + 1, ' '));
    put_at(ui, LIST_LEFT + (LIST_RIGHT - LIST_LEFT + 1 - 4) / 2, LIST_TOP, text::LOAD_HEADER);
    const int top = index - (line - 1);
    for (int r = 0; r < LIST_ROWS; ++r) {
        const int item = top + r;
        std::string row = item < list.count ? list.items[item] : "";
        row.resize(LIST_RIGHT - LIST_LEFT + 1, ' ');
        set_colour(ui, item == index ? COLOUR_PULLDOWN_ITEM : COLOUR_PULLDOWN);
        put_at(ui, LIST_LEFT, LIST_TOP + 1 + r, row);
    }
    // The status line of the list.
    set_colour(ui, COLOUR_STATUS);
    put_at(ui, 1, 24, std::string(80, ' '));
    put_at(ui, 1, 24, text::LOAD_STATUS);
    // Item rows are the window the list keys scroll.
    ui.con.window(LIST_LEFT, LIST_TOP + 1, LIST_RIGHT, LIST_TOP + LIST_ROWS);
}

// 1 when the user typed Y or y after the question.
bool confirmed(UiContext& ui, const char* question) {
    show_warning(ui, question, 3, 0, 1, 0);
    const int c = ui.keys.read_byte();
    if (c == 0) ui.keys.read_byte();  // an extended key is read whole
    return c == 'Y' || c == 'y';
}

int run_list(App& app, const LoadList& list) {
    UiContext& ui = app.ui;
    WorkAreaBuffer screen;
    BottomLineBuffer bottom;
    full_screen_window(ui);
    save_work_area(ui, screen);
    save_bottom_line(ui, bottom);
    static constexpr int KEYS[] = {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::F1, key::F10, 0};
    int index = 0, line = 1, closing_key = key::ESC;
    for (;;) {
        draw_list(ui, list, index, line);
        const int k = read_command_key(ui, KEYS);
        if (k == key::ESC || k == key::F10) {
            closing_key = k;
            break;
        }
        if (k == key::F1) {
            ui.show_help(LOAD_HELP_TOPIC);
            continue;
        }
        if (k != key::ENTER) {
            if (scroll_list_move(ui, k, index, line, list.count, LIST_ROWS) != 1) beep_error(ui);
            continue;
        }
        const int nation = list.nation_of(index);
        full_screen_window(ui);
        if (nation >= 0 && app.config.nation_code != nation) {
            show_warning(ui, text::NATION_NOT_MATCHED, 3, 3000, 1, 1);
            break;
        }
        if (!confirmed(ui, list.question)) break;
        draw_list(ui, list, index, line);
        full_screen_window(ui);
        LinkContext ctx = app.link_context();
        if (!app.serial.port_open()) init_serial_port(ctx);
        list.transfer(ctx, index);
        restore_bottom_line(ui, bottom);
    }
    full_screen_window(ui);
    restore_bottom_line(ui, bottom);
    restore_work_area(ui, screen);
    return closing_key;
}
}  // namespace

int to_ksu_handler(App& app) { return run_list(app, TO_KSU); }
int from_ksu_handler(App& app) { return run_list(app, FROM_KSU); }

}  // namespace velda
