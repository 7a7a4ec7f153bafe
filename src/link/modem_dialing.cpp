#include "link/modem_dialing.h"

#include <string>

#include "texts/modem_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {

constexpr int BOX_LEFT = 18, BOX_TOP = 9, BOX_RIGHT = 62, BOX_BOTTOM = 15;
constexpr int BOX_CELLS = (BOX_RIGHT - BOX_LEFT + 1) * (BOX_BOTTOM - BOX_TOP + 1) * 2;

class DialingBox {
public:
    DialingBox(UiContext& ui, std::string_view number) : ui_(ui) {
        ui.con.save_rect(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, saved_);
        full_screen_window(ui);
        set_colour(ui, COLOUR_SUBTITLE);
        for (int y = BOX_TOP; y <= BOX_BOTTOM; ++y) draw_hline(ui, BOX_LEFT, y, BOX_RIGHT, ' ');
        draw_box_plain(ui, BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, true);
        put_at(ui, (BOX_LEFT + BOX_RIGHT + 1 - static_cast<int>(std::string_view(text::MODEM_DIALING_TITLE).size())) / 2,
               BOX_TOP, text::MODEM_DIALING_TITLE);
        put_at(ui, BOX_LEFT + 3, BOX_TOP + 2, std::string(text::MODEM_DIALING_NUMBER) + std::string(number));
        put_at(ui, BOX_LEFT + 3, BOX_TOP + 4, text::MODEM_DIALING_WAIT);
        ui.con.set_cursor_shape(CursorShape::hidden);
    }
    ~DialingBox() { ui_.con.restore_rect(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, saved_); }

    void show(const char* text) {
        full_screen_window(ui_);
        set_colour(ui_, COLOUR_SUBTITLE);
        draw_hline(ui_, BOX_LEFT + 1, BOX_TOP + 4, BOX_RIGHT - 1, ' ');
        put_at(ui_, BOX_LEFT + 3, BOX_TOP + 4, text);
        ui_.pause(RESULT_SHOW_MS);
    }

private:
    UiContext& ui_;
    uint8_t saved_[BOX_CELLS];
};

}  // namespace

ModemLine modem_line(LinkContext& ctx) {
    return ModemLine{ctx.driver, ctx.state.modem.commands, ctx.state.modem_connected, ctx.state.carrier_lost,
                     ctx.config.line_settings};
}

int apply_line_settings(LinkContext& ctx) {
    if (ctx.driver.port_open()) return ctx.driver.apply_line_settings(ctx.config.line_settings) ? 1 : 0;
    return init_serial_port(ctx);
}

int dial_number(LinkContext& ctx, std::string_view number, char type_letter) {
    ModemLine m = modem_line(ctx);
    const int was_connected = ctx.state.modem_connected;
    DialingBox box(ctx.ui, number);
    const int code = modem_dial(m, &ctx.ui.keys, number, type_letter, DIAL_LIMIT_SECONDS);
    if (connect_speed_bits(code) >= 0) {
        if (code != MODEM_CONNECT) box.show(text::MODEM_RESULT_TEXTS[code]);
        apply_connect_speed(m, code);
        ctx.state.modem_connected = 1;
        ctx.state.carrier_lost = 0;
        draw_status_line(ctx.ui);
        return 1;
    }
    if (code == MODEM_ABORT) {
        box.show(text::MODEM_RESULT_TEXTS[MODEM_ABORT]);
        if (was_connected == 1) {
            modem_command(m, 5, m.commands.escape);
            modem_command(m, 5, m.commands.hang_up);
        }
    } else {
        box.show(code >= 0 && code < MODEM_ABORT ? text::MODEM_RESULT_TEXTS[code] : text::MODEM_DIAL_FAILED);
    }
    ctx.state.modem_connected = 0;
    draw_status_line(ctx.ui);
    return 0;
}

int offer_modem_hang_up(LinkContext& ctx) {
    UiContext& ui = ctx.ui;
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    if (ctx.state.modem_connected != 1) {
        show_warning(ui, text::DIAL_NOT_CONNECTED, 3, 2000, 1, 0);
        restore_bottom_line(ui, saved);
        return 1;
    }
    const Answer a = ask_yes_no(ui, text::DIAL_HANG_UP_QUESTION);
    int free = 0;
    if (a == Answer::yes) {
        ModemLine m = modem_line(ctx);
        free = hang_up_connection(m);
        if (free)
            show_status_text(ui, text::DIAL_HANG_UP_OK, 3, 1, 2000, 1);
        else
            show_error(ui, text::DIAL_HANG_UP_FAILED, 3, 2000, 0);
    }
    restore_bottom_line(ui, saved);
    draw_status_line(ui);
    return free;
}

void hang_up_before_exit(LinkContext& ctx) {
    ModemLine m = modem_line(ctx);
    for (int i = 0; i < EXIT_HANG_UP_TRIES && ctx.state.modem_connected == 1; ++i) hang_up_connection(m);
}

}  // namespace velda
