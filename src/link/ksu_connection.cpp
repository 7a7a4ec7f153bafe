/*
 * Brings up the serial link to a KSU and carries requests and record transfers over it. The port
 * is opened and set first; connecting then resets the link, answers the password prompt and waits
 * for the identification byte that must match the configured nation. Requests go out as single
 * packets, and the records that answer them are read through a block source on the same driver.
 * The version found in the login banner is stored in the configuration, where it affects the
 * choice of password.
 */
#include "link/ksu_connection.h"

#include <cstring>

#include "link/ksu_blocks.h"
#include "link/transfer_items.h"
#include "database/version.h"
#include "platform/serial_port.h"
#include "texts/link_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {
constexpr uint8_t SOH = 0x01;
int send_line_less_record(LinkContext& ctx, uint8_t record_class, uint8_t type) {
    uint8_t payload[PACKET_PAYLOAD];
    // The bytes after the five set below go out as spaces, so the packet has no undefined
    // contents.
    std::memset(payload, ' ', sizeof payload);
    payload[0] = 0x03;
    payload[1] = record_class;
    payload[2] = type;
    payload[3] = 0x05;
    payload[4] = 0x04;
    return ctx.driver.send_packet(payload, PACKET_DATA);
}
}  // namespace

const std::string& serial_device_path(const Settings& settings, int selector) {
    // A selector other than 1 means the first device, so the index stays within the two used here.
    return settings.com[selector == 1 ? 1 : 0];
}

// Ports are numbered from 1 in the configuration and from 0 here: com_port 2 gives selector 1.
int port_selector(const SystemConfig& config) { return config.com_port - 1; }

int init_serial_port(LinkContext& ctx) {
    const std::string& path = serial_device_path(ctx.settings, port_selector(ctx.config));
    // An open port is kept unless the configured path has changed. Otherwise the old one is
    // detached before the new one is opened, so a failure leaves the driver without a port.
    if (!ctx.driver.port_open() || ctx.driver.port()->path() != path) {
        ctx.driver.detach();
        std::string why;
        auto port = open_serial_port(path, &why);
        if (!port) {
            // A path that keeps failing is reported once; a different path or a successful open
            // makes the message possible again.
            if (ctx.state.open_failure_path != path) {
                ctx.state.open_failure_path = path;
                show_error(ctx.ui, std::string(text::SERIAL_OPEN_FAILED) + path + ": " + why, 3, 3000, 1);
            }
            return 0;
        }
        ctx.state.open_failure_path.clear();
        ctx.driver.attach(std::move(port));
    }
    // Applied on each successful call, also when the port was already open, so changed settings
    // take effect.
    ctx.driver.apply_line_settings(ctx.config.line_settings);
    return 1;
}

std::string version_from_banner(const std::string& capture) {
    if (capture.size() < 6) return {};
    // Takes the last six characters without the very last: of a 14-character banner, those at
    // index 8 to 12. A shorter capture than six gives an empty version.
    return capture.substr(capture.size() - 6, 5);
}

size_t version_banner_size(const SystemConfig& config) { return config.nation_code == 9 ? 15 : 14; }

void set_ksu_version(SystemConfig& config, const std::string& text) {
    config.ksu_version_text = text;
    config.ksu_version_level = ksu_version_level(text);
}

void fixed_wait(LinkContext& ctx, uint64_t ms) {
    // Rounds to the nearest millisecond: 100 ms at scale 0.25 waits 25 ms. A scaled wait below 1
    // ms is left out.
    const double scaled = static_cast<double>(ms) * ctx.wait_scale;
    if (scaled >= 1.0) ctx.ui.clock.sleep_ms(static_cast<uint64_t>(scaled + 0.5));
}

void link_message(LinkContext& ctx, const char* message, int duration_ms) {
    show_status_text(ctx.ui, message, 3, 1, duration_ms, 0);
}

// Returns 1 once a password has been sent, which does not mean that it was accepted; 0 when all
// tries ran out without the prompt.
int ksu_login(LinkContext& ctx, int password_index) {
    SerialDriver& d = ctx.driver;
    Clock& clock = ctx.ui.clock;
    const size_t banner_size = version_banner_size(ctx.config);
    for (int attempt = 0; attempt < LOGIN_TRIES; ++attempt) {
        d.send_byte(BYTE_CR);
        std::string banner, prompt;
        bool in_banner = false, in_prompt = false;
        int remembered = clock.dos_seconds();
        // Counts changes of the clock's second, and the first may come almost at once: a budget of
        // n lasts between n - 1 and n seconds.
        int budget = LOGIN_SECOND_CHANGES;
        const uint64_t start = clock.now_ms();
        bool try_over = false;
        while (!try_over) {
            uint8_t b = 0;
            if (d.poll_byte(b)) {
                if (in_banner) {
                    banner.push_back(static_cast<char>(b));
                    if (banner.size() == banner_size) {
                        // Stored as soon as the banner is complete, because the password choice
                        // below looks at the version.
                        set_ksu_version(ctx.config, version_from_banner(banner));
                        in_banner = false;
                    }
                } else if (in_prompt) {
                    prompt.push_back(static_cast<char>(b));
                    if (prompt.size() == 6) {
                        // Six characters that start with W but are not the prompt end this try,
                        // and the next one sends a new CR.
                        if (prompt != "WORD: ") break;
                        const bool use_a = password_index == KSU_PASSWORD_A ||
                                           ctx.config.ksu_version_text.compare(0, 4, "2.0G") == 0;
                        d.send_text(use_a ? ctx.settings.ksu_password_a : ctx.settings.ksu_password_b);
                        d.send_byte(BYTE_CR);
                        clock.sleep_ms(100);
                        return 1;
                    }
                } else if (b == 'V') {
                    in_banner = true;
                    banner.assign(1, 'V');
                } else if (b == 'W') {
                    in_prompt = true;
                    prompt.assign(1, 'W');
                }
            }
            // The seconds count whether or not the KSU talks.
            const int seconds = clock.dos_seconds();
            if (seconds != remembered) {
                remembered = seconds;
                if (--budget == 0) try_over = true;
            }
            // Waits only with an empty ring, so bytes already received are handled without delay.
            if (!try_over && !d.ring().count) d.wait_for_next_second();
            // A KSU that never stops talking still ends the try.
            if (clock.now_ms() - start >= LOGIN_TRY_LIMIT_MS) try_over = true;
        }
    }
    return 0;
}

int wait_ksu_identification(LinkContext& ctx) {
    SerialDriver& d = ctx.driver;
    Clock& clock = ctx.ui.clock;
    const uint64_t start = clock.now_ms();
    uint8_t b = 0;
    for (;;) {
        if (!d.receive_byte(b)) return IDENT_NO_SOH_OR_MISMATCH;
        if (b == SOH) break;
        // Bytes that never include SOH end the wait like silence does.
        if (clock.now_ms() - start >= 25'000) return IDENT_NO_SOH_OR_MISMATCH;
    }
    if (!d.receive_byte(b)) return IDENT_NOTHING_AFTER_SOH;
    const int nation = ctx.config.nation_code;
    // The nation comes offset by 32, so nation 9 must send 41. Nation 19 may send 0xFF as well as
    // 51.
    if (b == nation + 32 || (b == 0xFF && nation == 19)) return IDENT_ACCEPTED;
    show_warning(ctx.ui, text::NATION_NOT_MATCHED, 3, 3000, 1, 1);
    return IDENT_NO_SOH_OR_MISMATCH;
}

int connect_ksu(LinkContext& ctx) {
    ctx.driver.reset_link();
    // The login's result is ignored: the identification decides, and if it fails the other
    // password index gets one more round.
    ksu_login(ctx, KSU_PASSWORD_B);
    int r = wait_ksu_identification(ctx);
    if (r == IDENT_ACCEPTED) return r;
    ksu_login(ctx, KSU_PASSWORD_A);
    return wait_ksu_identification(ctx);
}

int send_request(LinkContext& ctx, int download_item) {
    const uint8_t code = download_request_code(download_item);
    // Code 0 means there is no request for this item, so nothing is sent and the caller sees a
    // refusal.
    if (code == 0) return LINK_NAK;
    return send_line_less_record(ctx, 0x20, code);
}

int send_configuration_request(LinkContext& ctx) { return send_line_less_record(ctx, 0x22, 0x20); }

int receive_ksu_records(LinkContext& ctx, RecordContext& records, std::vector<uint8_t>* received,
                        std::function<void()> on_block) {
    // Set before reading, so the records are taken as coming from the KSU.
    records.origin = RecordOrigin::ksu;
    KsuBlockSource source(ctx.driver, received, std::move(on_block));
    const int r = read_records(source, records);
    if (r != READ_STREAM_END) return r;
    // The KSU closes every transfer with its end packet; a data packet or two
    // more before it are taken and ignored.
    uint8_t block[PACKET_PAYLOAD];
    for (int i = 0; i < 4; ++i) {
        // Read straight from the driver, so these extra blocks reach neither received nor
        // on_block. The loop stops at the first result that is not data, and the transfer's result
        // stays as it was.
        const int p = ctx.driver.receive_packet(block);
        if (p != PACKET_DATA) break;
    }
    return r;
}

void show_link_error(LinkContext& ctx, int code) {
    // The default for codes outside 1 to 4.
    const char* message = text::LINK_ERROR_CONFIG_MISMATCH;
    switch (code) {
        case 1: message = text::LINK_ERROR_NO_SOH; break;
        case 2: message = text::LINK_ERROR_NO_CUSTOMER_ID; break;
        case 3: message = text::LINK_ERROR_NO_PARAMETER; break;
        case 4: message = text::LINK_ERROR_ID_MISMATCH; break;
        default: break;
    }
    show_error(ctx.ui, message, 3, 3000, 1);
}

}  // namespace velda
