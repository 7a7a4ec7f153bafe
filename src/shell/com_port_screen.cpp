/*
 * Lets the user choose the serial port and its line settings with single keys. com_port_screen
 * keeps a working port index and settings byte: each turn it shows them, reads a key and lets
 * apply_key change them, until Esc or Alt-S. Both of those keys copy the values into app.config
 * and call init_serial_port; Alt-S then also writes them to the customer's file, if there is a
 * customer name and the user is the manager.
 */
#include <cstdio>

#include "database/configuration_file.h"
#include "link/ksu_connection.h"
#include "platform/keyboard.h"
#include "shell/commands.h"
#include "shell/handlers.h"
#include "shell/shell_services.h"
#include "texts/commands_texts.h"
#include "ui/box_chars.h"

namespace velda {

namespace {

// The four masks split one byte into baud, parity, stop and data bits without overlap. 1200 baud,
// no parity, one stop bit and 8 data bits make 0x80 | 0x00 | 0x00 | 0x03 = 0x83.
constexpr uint8_t BAUD_MASK = 0xE0;
constexpr uint8_t PARITY_MASK = 0x18;
constexpr uint8_t STOP_MASK = 0x04;
constexpr uint8_t DATA_MASK = 0x03;

int baud_of(uint8_t settings) {
    // Codes 0, 1 and 7 all read as 9600; the keys of this screen store only 2 to 7.
    switch (settings >> 5) {
        case 2: return 300;
        case 3: return 600;
        case 4: return 1200;
        case 5: return 2400;
        case 6: return 4800;
        default: return 9600;
    }
}

// The value must already be shifted into place and lie inside the mask, since it is ORed in as it
// is. Setting 2400 baud in 0x83 gives (0x83 & 0x1F) | 0xA0 = 0xA3.
void set_bits(uint8_t& settings, uint8_t mask, uint8_t value) {
    settings = static_cast<uint8_t>((settings & ~mask) | value);
}

void draw_com_port_screen(UiContext& ui, const Settings& settings) {
    full_screen_window(ui);
    set_colour(ui, COLOUR_WORK);
    ui.con.clear_window();
    draw_box_plain(ui, 10, 6, 68, 20, true);
    draw_hline(ui, 11, 8, 67, box::LIGHT_H);
    for (int i = 0; i < 10; ++i) put_at(ui, 12, 10 + i, text::COM_PORT_LINES[i]);
    put_at(ui, 22, 7, text::CURRENT_SETTING);
    // What F1, F2 and F3 really open (COM3 is driven as COM1), clipped to the screen.
    for (int port = 0; port < 3; ++port) {
        char line[Console::WIDTH + 1];
        // The text starts at column 12, so WIDTH - 11 characters reach the last column; the size
        // passed is one more, for the closing zero.
        std::snprintf(line, sizeof line - 11, text::COM_DEVICE_FORMAT, port + 1,
                      serial_device_path(settings, port).c_str());
        put_at(ui, 12, 21 + port, line);
    }
}

// The key's effect on the working copies; false for a key the screen does not take.
bool apply_key(int key, bool extended, int& port, uint8_t& settings) {
    if (!extended) {
        if (key >= '1' && key <= '6') {
            // Key 3 gives 3 - 1 + 2 = 4, shifted to 0x80, which baud_of reads back as 1200.
            set_bits(settings, BAUD_MASK, static_cast<uint8_t>((key - '1' + 2) << 5));
            return true;
        }
        switch (key) {
            case 'N':
            case 'n': set_bits(settings, PARITY_MASK, 0x00); return true;
            case 'O':
            case 'o': set_bits(settings, PARITY_MASK, 0x08); return true;
            case 'E':
            case 'e': set_bits(settings, PARITY_MASK, 0x18); return true;
            default: return false;
        }
    }
    switch (key) {
        case scan::ALT_1: set_bits(settings, STOP_MASK, 0x00); return true;
        case scan::ALT_2: set_bits(settings, STOP_MASK, 0x04); return true;
        case scan::ALT_7: set_bits(settings, DATA_MASK, 0x02); return true;
        case scan::ALT_8: set_bits(settings, DATA_MASK, 0x03); return true;
        case scan::F1: port = 0; return true;
        case scan::F2: port = 1; return true;
        case scan::F3: port = 2; return true;
        default: return false;
    }
}

}  // namespace

std::string com_setting_text(int port_index, uint8_t s) {
    const uint8_t parity = s & PARITY_MASK;
    const char parity_char = parity == 0x00 ? 'N' : parity == 0x08 ? 'O' : 'E';
    char buf[40];
    std::snprintf(buf, sizeof buf, text::COM_SETTING_FORMAT, baud_of(s), parity_char,
                  (s & DATA_MASK) == 0x02 ? 7 : 8, (s & STOP_MASK) ? 2 : 1, text::COM_PREFIX, port_index + 1);
    return buf;
}

int com_port_screen(App& app) {
    UiContext& ui = app.ui;
    draw_com_port_screen(ui, app.settings);
    // The configuration counts ports from 1, this screen from 0; a number outside 1 to 3 falls
    // back to the first port.
    int port = app.config.com_port - 1;
    if (port < 0 || port > 2) port = 0;
    uint8_t settings = app.config.line_settings;
    for (;;) {
        // A message may have left the bottom line selected.
        full_screen_window(ui);
        set_colour(ui, COLOUR_WORK);
        put_at(ui, 41, 7, com_setting_text(port, settings));
        ui.con.gotoxy(64, 16);
        int key = ui.keys.read_byte();
        const bool extended = key == 0;
        // A zero byte announces an extended key, whose scan code is the next byte.
        if (extended) key = ui.keys.read_byte();
        if (apply_key(key, extended, port, settings)) continue;
        const bool leave = !extended && key == KEY_ESC_BYTE;
        const bool save = extended && key == scan::ALT_S;
        if (!leave && !save) {
            beep_error(ui);
            continue;
        }
        // Both values must be stored before init_serial_port, which is handed only app.
        app.config.com_port = port + 1;
        app.config.line_settings = settings;
        services(app).init_serial_port(app);
        if (leave) return 1;
        if (app.config.is_manager != 1) {
            // The new settings are already in app.config at this point; only the write to the file
            // is refused, and the screen stays open.
            show_error(ui, text::ONLY_MANAGER_SAVES, 3, 3000, 1);
            continue;
        }
        // Before the customer has a configuration file (the sign-on's F9) there
        // is nothing to write: the header of the new file takes the settings.
        if (!app.customer_name.empty() &&
            write_com_settings(app.customer_name, port, settings) == CONFIG_FILE_FAILED) {
            // A failed write leaves app.config as changed and returns to the key loop, so the user
            // can try Alt-S again or leave with Esc.
            show_error(ui, text::COM_SETTINGS_NOT_SAVED, 3, 3000, 1);
            continue;
        }
        return 1;
    }
}

int comm_port_handler(App& app) { return com_port_screen(app); }

}  // namespace velda
