#include "shell/modem_menu.h"

#include "link/modem_dialing.h"
#include "link/modem_screens.h"
#include "shell/handlers.h"

namespace velda {

namespace {

// Runs one of the modem screens with F10 wired to the program's end.
template <typename Screen>
int run_modem_screen(App& app, Screen screen, bool ask_like_quit) {
    LinkContext ctx = app.link_context();
    if (!app.serial.port_open()) init_serial_port(ctx);
    ModemState& modem = app.link.modem;
    modem.confirm_exit = [&app, ask_like_quit] {
        // QUIT's question about an unsaved database; ESC there keeps the program.
        if (ask_like_quit) {
            quit_handler(app);
            if (!app.shell.quit_requested) return false;
        }
        hang_up_modem_before_exit(app);
        app.shell.quit_requested = true;
        app.shell.exit_status = 0;
        return true;
    };
    const int r = screen(ctx);
    modem.confirm_exit = nullptr;
    return r;
}

}  // namespace

int modem_dialing_handler(App& app) {
    run_modem_screen(app, dialing_directory_screen, true);
    return 1;
}

int dial_from_modem_setup(App& app) {
    // Nothing is loaded yet at sign-on: F10 ends the program at once.
    return run_modem_screen(app, modem_setup_screen, false) == MODEM_SCREEN_CONNECTED ? 1 : 0;
}

int offer_hang_up_handler(App& app) {
    LinkContext ctx = app.link_context();
    return offer_modem_hang_up(ctx);
}

void hang_up_modem_before_exit(App& app) {
    if (app.link.modem_connected != 1) return;
    LinkContext ctx = app.link_context();
    hang_up_before_exit(ctx);
    // The program ends either way; the flag must not claim a line it left behind.
    app.link.modem_connected = 0;
}

void modem_hang_up_sequence(App& app) {
    ModemLine m{app.serial, app.link.modem.commands, app.link.modem_connected, app.link.carrier_lost,
                app.config.line_settings};
    modem_escape_and_hang_up(m);
}

}  // namespace velda
