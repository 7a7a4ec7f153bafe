#pragma once
// Connecting to the KSU: the login dialogue, its identification, requests,
// and the failure texts. Used by the transfers, the monitor link, the
// configuration read at sign-on and the modem commands.
//
//   LinkContext ctx{ui, settings, driver, db, changes, config, state};
//   init_serial_port(ctx)            opens the device of config.com_port, applies the line settings
//   connect_ksu(ctx)                 reset_link, login with password B then A; 0 when identified
//   send_configuration_request(ctx)  the configuration request packet; its link result
//   send_request(ctx, n)             the request packet of download item n; its link result
//   show_link_error(ctx, code)       the connection failure text for a connect_ksu result
//   receive_ksu_records(ctx, rc)     after an acknowledged request: the records into the tables
//   fixed_wait(ctx, ms)              one of the protocol's long pauses, scaled by wait_scale
//
// After connect_ksu returned 0, records come with KsuBlockSource(ctx.driver)
// and go with KsuBlockSink(ctx.driver) (link/ksu_blocks.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/change_tracker.h"
#include "database/customer_database.h"
#include "database/record_registry.h"
#include "database/system_config.h"
#include "link/link_state.h"
#include "link/serial_driver.h"
#include "platform/settings.h"
#include "ui/context.h"

namespace velda {

struct LinkContext {
    UiContext& ui;
    const Settings& settings;
    SerialDriver& driver;
    CustomerDatabase& db;
    ChangeTracker& changes;
    SystemConfig& config;
    LinkState& state;
    // Multiplies the long fixed pauses (15, 10, 8, 3, 2 s) and nothing else;
    // the program's Clock already applies the [timing] scale to every wait, so
    // the program keeps 1.0 here. A benchmark sets 0 to measure the line alone.
    double wait_scale = 1.0;
};

// Password choice of ksu_login.
inline constexpr int KSU_PASSWORD_B = 0;
inline constexpr int KSU_PASSWORD_A = 1;

// wait_ksu_identification results.
inline constexpr int IDENT_ACCEPTED = 0;
inline constexpr int IDENT_NO_SOH_OR_MISMATCH = 1;
inline constexpr int IDENT_NOTHING_AFTER_SOH = 2;

// Login tries, and how long one try may last even while the KSU keeps talking.
inline constexpr int LOGIN_TRIES = 2;
inline constexpr int LOGIN_SECOND_CHANGES = 5;
inline constexpr uint64_t LOGIN_TRY_LIMIT_MS = 10'000;

// The device path of a port selector: 1 is COM2, every other value COM1.
const std::string& serial_device_path(const Settings& settings, int selector);
// The selector the driver uses for the configuration's port.
int port_selector(const SystemConfig& config);
// Opens (or reopens) the configured device and applies the line settings. A
// device that cannot be opened is reported once on the bottom line with its
// path and the reason; the program goes on without a line. Returns 1 when the line is open.
int init_serial_port(LinkContext& ctx);

// The version text from a captured banner ("Version 2.0Ia?" gives "2.0Ia"):
// the 5 bytes before the last one.
std::string version_from_banner(const std::string& capture);
// Bytes of the banner from its 'V' on: nation 9's is one longer.
size_t version_banner_size(const SystemConfig& config);
// Stores the KSU version text and sets ksu_version_level from it.
void set_ksu_version(SystemConfig& config, const std::string& text);

int ksu_login(LinkContext& ctx, int password_index);
int wait_ksu_identification(LinkContext& ctx);
int connect_ksu(LinkContext& ctx);
int send_request(LinkContext& ctx, int download_item);
int send_configuration_request(LinkContext& ctx);
void show_link_error(LinkContext& ctx, int code);
void fixed_wait(LinkContext& ctx, uint64_t ms);

// Reads the records the KSU sends after a request into the tables (the KSU's
// origin), then takes the KSU's end-of-transmission packet when the stream
// ended with STREAM_END inside a data packet. Returns the read_records result:
// below 7 when the records arrived, else the link failure (0x15 / 0x17).
// With received, every data block taken is appended to it as well; on_block
// runs after each.
int receive_ksu_records(LinkContext& ctx, RecordContext& records, std::vector<uint8_t>* received = nullptr,
                        std::function<void()> on_block = {});

// Shown for a transfer: saved and restored bottom line around it, as the
// program's messages do. Duration 0 leaves the text standing.
void link_message(LinkContext& ctx, const char* text, int duration_ms);

}  // namespace velda
