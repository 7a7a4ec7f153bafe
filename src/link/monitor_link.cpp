#include "link/monitor_link.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "database/version.h"
#include "texts/link_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {
constexpr int SILENCE_SECOND_CHANGES = 5;
// A dump or modify that never goes quiet and never finishes still ends.
constexpr uint64_t EXCHANGE_LIMIT_MS = 30'000;

// Counts changes of the DOS seconds value while nothing arrives; any byte
// restores the budget.
class SilenceWatch {
public:
    explicit SilenceWatch(LinkContext& ctx)
        : ctx_(ctx), remembered_(ctx.ui.clock.dos_seconds()), start_(ctx.ui.clock.now_ms()) {}
    void heard() { budget_ = SILENCE_SECOND_CHANGES; }
    // Waits for input until the next second; false once the budget is spent
    // or the exchange has lasted too long.
    bool wait(uint64_t limit_ms) {
        const int s = ctx_.ui.clock.dos_seconds();
        if (s != remembered_) {
            remembered_ = s;
            if (--budget_ <= 0) return false;
        }
        if (over(limit_ms)) return false;
        ctx_.driver.wait_for_next_second();
        return true;
    }
    bool over(uint64_t limit_ms) const { return ctx_.ui.clock.now_ms() - start_ >= limit_ms; }
    // The next byte off the line; false once the budget is spent or the
    // exchange has lasted too long, also while bytes keep coming.
    bool next(uint8_t& b, uint64_t limit_ms) {
        while (!ctx_.driver.poll_byte(b))
            if (!wait(limit_ms)) return false;
        heard();
        return !over(limit_ms);
    }

private:
    LinkContext& ctx_;
    int remembered_;
    int budget_ = SILENCE_SECOND_CHANGES;
    uint64_t start_;
};

std::string address_text(uint32_t a) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6lx", static_cast<unsigned long>(a));
    return buf;
}

void send_cr(LinkContext& ctx) { ctx.driver.send_byte(BYTE_CR); }

bool in_2_0i_range(std::string_view v) {
    return compare_versions(v, "2.0Ia", 5) >= 0 && compare_versions(v, "2.0Ig", 5) <= 0;
}
}  // namespace

uint32_t monitor_address(int index, std::string_view v, int port) {
    const bool three = version_at_least(v, "3.0");
    switch (index) {
        case MONITOR_ISDN_DID: return three ? ISDN_DID_ADDRESS_3 : ISDN_DID_ADDRESS_2;
        case MONITOR_ISDN_STATION: return ISDN_STATION_ADDRESS + static_cast<uint32_t>(ISDN_STATION_STRIDE * port);
        case MONITOR_ACD_PRINT: return three ? ACD_PRINT_ADDRESS_3 : ACD_PRINT_ADDRESS_2;
        case MONITOR_SLOT_ASSIGNMENT: return SLOT_ASSIGNMENT_ADDRESS;
        default: return 0;
    }
}

bool monitor_transfer_allowed(int index, std::string_view v, bool upload) {
    switch (index) {
        case MONITOR_ISDN_DID:
        case MONITOR_ACD_PRINT: return !(upload && in_2_0i_range(v));
        case MONITOR_ISDN_STATION: return compare_versions(v, "3.0", 3) > 0;
        case MONITOR_SLOT_ASSIGNMENT: return version_at_least(v, "3.0");
        default: return false;
    }
}

void pack_isdn_did(const IsdnDidNumbers& entries, uint8_t out[ISDN_DID_BYTES]) {
    std::memset(out, 0, ISDN_DID_BYTES);
    for (int k = 0; k < ISDN_DID_ENTRIES; ++k) {
        const std::string_view digits = slot_text(entries[static_cast<size_t>(k)]);
        for (int i = 0; i < 10 && i < static_cast<int>(digits.size()); ++i) {
            const char c = digits[static_cast<size_t>(i)];
            if (c < '0' || c > '9') break;
            const uint8_t nibble = c == '0' ? 10 : static_cast<uint8_t>(c - '0');
            uint8_t& b = out[6 * k + i / 2];
            b = static_cast<uint8_t>(i % 2 == 0 ? (b & 0x0F) | (nibble << 4) : (b & 0xF0) | nibble);
        }
    }
}

void unpack_isdn_did(const uint8_t in[ISDN_DID_BYTES], IsdnDidNumbers& entries) {
    for (int k = 0; k < ISDN_DID_ENTRIES; ++k) {
        char digits[ISDN_DID_SLOT] = {};
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            const uint8_t b = in[6 * k + i / 2];
            const int nibble = i % 2 == 0 ? b >> 4 : b & 0x0F;
            if (nibble == 0) break;
            // 11..15 have no digit: they end the entry like an empty position.
            if (nibble > 10) break;
            digits[n++] = nibble == 10 ? '0' : static_cast<char>('0' + nibble);
        }
        set_slot_text(entries[static_cast<size_t>(k)], std::string_view(digits, static_cast<size_t>(n)));
    }
}

uint8_t isdn_station_byte(int sub_addressing, int long_conference) {
    return static_cast<uint8_t>((sub_addressing ? 0x80 : 0) | (long_conference ? 0x40 : 0));
}

void isdn_station_flags(uint8_t byte, int& sub_addressing, int& long_conference) {
    sub_addressing = (byte & 0x80) ? 1 : 0;
    long_conference = (byte & 0x40) ? 1 : 0;
}

int monitor_login(LinkContext& ctx) {
    SerialDriver& d = ctx.driver;
    ctx.driver.reset_link();
    const size_t banner_size = version_banner_size(ctx.config);
    for (int attempt = 0; attempt < MONITOR_LOGIN_TRIES; ++attempt) {
        send_cr(ctx);
        SilenceWatch watch(ctx);
        char capturing = 0;
        std::string capture;
        uint8_t b = 0;
        // Also ends the try with a KSU that never stops talking.
        while (watch.next(b, MONITOR_TRY_LIMIT_MS)) {
            if (!capturing) {
                if (b == 'W' || b == 'V' || b == 'm') {
                    capturing = static_cast<char>(b);
                    capture.assign(1, static_cast<char>(b));
                }
                continue;
            }
            capture.push_back(static_cast<char>(b));
            if (capturing == 'W' && capture.size() == 6) {
                capturing = 0;
                if (capture != "WORD: ") break;
                d.send_text(ctx.settings.ksu_monitor_password);
                send_cr(ctx);
            } else if (capturing == 'V' && capture.size() == banner_size) {
                capturing = 0;
                if (capture.rfind("Version", 0) == 0) set_ksu_version(ctx.config, version_from_banner(capture));
            } else if (capturing == 'm' && capture.size() == 5) {
                capturing = 0;
                if (capture == "mon> ") return 1;
                send_cr(ctx);
            }
        }
    }
    return 0;
}

void monitor_logout(LinkContext& ctx) {
    SerialDriver& d = ctx.driver;
    send_cr(ctx);
    SilenceWatch watch(ctx);
    std::string capture;
    bool capturing = false;
    uint8_t b = 0;
    while (watch.next(b, MONITOR_TRY_LIMIT_MS)) {
        if (!capturing) {
            if (b == 'm') capturing = true, capture.assign(1, 'm');
            continue;
        }
        capture.push_back(static_cast<char>(b));
        if (capture.size() < 5) continue;
        capturing = false;
        if (capture == "mon> ") {
            d.send_text("x\r");
            return;
        }
        send_cr(ctx);
    }
    show_error(ctx.ui, text::MONITOR_TIME_OUT, 3, 2500, 1);
    ctx.ui.clock.sleep_ms(1000);
    for (int i = 0; i < 100; ++i)
        if (!d.poll_byte(b)) d.wait_for_input(10);
}

int monitor_read(LinkContext& ctx, uint32_t address, int count, uint8_t* buffer) {
    if (count <= 0) return 1;
    SerialDriver& d = ctx.driver;
    char command[48];
    std::snprintf(command, sizeof command, "d %6lx %6lx\r", static_cast<unsigned long>(address),
                  static_cast<unsigned long>(address + static_cast<uint32_t>(count) - 1));
    d.send_text(command);
    SilenceWatch watch(ctx);
    std::string line;
    int lines_done = 0, stored = 0;
    uint8_t b = 0;
    // The limit holds for every byte: line feeds and control bytes alone must
    // not keep a dump going for ever.
    while (watch.next(b, EXCHANGE_LIMIT_MS)) {
        if (b == '\n') {
            // The first line is the echo of the command.
            if (lines_done++ >= 1) {
                if (line.rfind("mon>", 0) == 0) return 1;
                unsigned long a = 0;
                unsigned v[16];
                const int got = std::sscanf(line.c_str(), "%lx %x %x %x %x %x %x %x %x %x %x %x %x %x %x %x %x", &a,
                                            &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                                            &v[10], &v[11], &v[12], &v[13], &v[14], &v[15]);
                for (int i = 0; i + 1 < got && stored < count; ++i) buffer[stored++] = static_cast<uint8_t>(v[i]);
            }
            line.clear();
            continue;
        }
        if (b < 0x20) continue;
        line.push_back(static_cast<char>(b));
        // The prompt that closes the dump has no line feed after it.
        if (lines_done >= 1 && line == "mon> ") return 1;
        if (line.size() > 200) line.clear();
    }
    show_error(ctx.ui, text::MONITOR_DUMP_TIME_OUT, 3, 2500, 1);
    return 0;
}

int monitor_write(LinkContext& ctx, uint32_t address, int count, const uint8_t* data) {
    SerialDriver& d = ctx.driver;
    char command[48];
    std::snprintf(command, sizeof command, "m %6lx\r", static_cast<unsigned long>(address));
    d.send_text(command);
    SilenceWatch watch(ctx);
    std::string word;
    int line_no = 0;
    bool spaced = false;
    uint32_t expected = address;
    int done = 0;
    int result = 1;
    while (done < count) {
        uint8_t b = 0;
        if (!d.poll_byte(b)) {
            if (watch.wait(EXCHANGE_LIMIT_MS)) continue;
            show_error(ctx.ui, text::MONITOR_MODIFY_TIME_OUT, 3, 2500, 1);
            result = 0;
            break;
        }
        watch.heard();
        if (b == '\n') {
            ++line_no;
            word.clear();
            spaced = false;
        } else if (b == ' ') {
            if (line_no >= 1 && !spaced) {
                spaced = true;
                if (word != address_text(expected)) {
                    show_error(ctx.ui, word, 3, 2500, 1);
                    ctx.ui.keys.read_byte();
                    result = 0;
                    break;
                }
                char value[8];
                std::snprintf(value, sizeof value, "%x\r", data[done]);
                d.send_text(value);
                ++expected;
                ++done;
            }
        } else if (b > 0x20 && word.size() < 32) {
            word.push_back(static_cast<char>(b));
        }
        if (watch.over(EXCHANGE_LIMIT_MS)) {
            show_error(ctx.ui, text::MONITOR_MODIFY_TIME_OUT, 3, 2500, 1);
            result = 0;
            break;
        }
    }
    d.send_byte(0x03);
    // Up to 300 waits of 100 ms for the prompt, however much else arrives.
    bool prompt = false;
    const uint64_t prompt_deadline = ctx.ui.clock.now_ms() + 300 * 100;
    while (!prompt && ctx.ui.clock.now_ms() < prompt_deadline) {
        uint8_t b = 0;
        if (d.poll_byte(b)) {
            prompt = b == '>';
            continue;
        }
        d.wait_for_input(100);
    }
    for (int i = 0; i < 100 && prompt; ++i) {
        uint8_t b = 0;
        if (d.poll_byte(b)) {
            if (b == ' ') break;
            continue;
        }
        d.wait_for_input(10);
    }
    return result;
}

namespace {
// The table's bytes as KSU memory holds them, and back.
struct MonitorImage {
    uint8_t bytes[ISDN_DID_BYTES] = {};
    int size = 0;
};

MonitorImage image_of(const CustomerDatabase& db, int index) {
    MonitorImage m;
    switch (index) {
        case MONITOR_ISDN_DID:
            pack_isdn_did(db.monitor.isdn_did_numbers, m.bytes);
            m.size = ISDN_DID_BYTES;
            break;
        case MONITOR_ACD_PRINT:
            m.bytes[0] = static_cast<uint8_t>(db.monitor.acd_print_interval & 0xFF);
            m.size = 1;
            break;
        case MONITOR_SLOT_ASSIGNMENT:
            for (int s = 0; s < SLOT_COUNT; ++s)
                for (int v = 0; v < SLOT_VALUES; ++v)
                    m.bytes[s * SLOT_VALUES + v] = db.slot_assignment.slots[static_cast<size_t>(s)][static_cast<size_t>(v)];
            m.size = SLOT_ASSIGNMENT_BYTES;
            break;
        default: break;
    }
    return m;
}

void store_image(CustomerDatabase& db, int index, const MonitorImage& m) {
    switch (index) {
        case MONITOR_ISDN_DID: unpack_isdn_did(m.bytes, db.monitor.isdn_did_numbers); break;
        case MONITOR_ACD_PRINT: db.monitor.acd_print_interval = m.bytes[0]; break;
        case MONITOR_SLOT_ASSIGNMENT:
            for (int s = 0; s < SLOT_COUNT; ++s)
                for (int v = 0; v < SLOT_VALUES; ++v)
                    db.slot_assignment.slots[static_cast<size_t>(s)][static_cast<size_t>(v)] = m.bytes[s * SLOT_VALUES + v];
            recount_slot_cards(db.slot_assignment);
            break;
        default: break;
    }
}

// Reads or writes the table; 1 when every byte moved.
int move_table(LinkContext& ctx, int index, bool upload) {
    const std::string& v = ctx.config.ksu_version_text;
    if (!monitor_transfer_allowed(index, v, upload)) return 1;
    if (index == MONITOR_ISDN_STATION) {
        for (int port = 0; port < ISDN_STATION_PORTS; ++port) {
            auto& flags = ctx.db.monitor.isdn_options[static_cast<size_t>(port)];
            uint8_t b = isdn_station_byte(flags[0], flags[1]);
            const uint32_t a = monitor_address(index, v, port);
            if (upload) {
                if (!monitor_write(ctx, a, 1, &b)) return 0;
            } else {
                if (!monitor_read(ctx, a, 1, &b)) return 0;
                int sub = 0, conf = 0;
                isdn_station_flags(b, sub, conf);
                flags[0] = static_cast<uint8_t>(sub);
                flags[1] = static_cast<uint8_t>(conf);
            }
        }
        return 1;
    }
    MonitorImage m = image_of(ctx.db, index);
    if (m.size == 0) return 0;
    const uint32_t a = monitor_address(index, v);
    if (upload) return monitor_write(ctx, a, m.size, m.bytes);
    // What was read stays stored even when the dump breaks off.
    const int ok = monitor_read(ctx, a, m.size, m.bytes);
    store_image(ctx.db, index, m);
    return ok;
}

int monitor_transfer(LinkContext& ctx, int index, int with_messages, bool upload) {
    if (!monitor_login(ctx)) {
        show_error(ctx.ui, text::MONITOR_TIME_OUT, 3, 2500, 1);
        return 0;
    }
    BottomLineBuffer saved;
    if (with_messages) {
        save_bottom_line(ctx.ui, saved);
        link_message(ctx, upload ? text::UP_LOADING : text::DOWN_LOADING, 0);
    }
    const int ok = move_table(ctx, index, upload);
    ctx.driver.reset_link();
    monitor_logout(ctx);
    if (with_messages) {
        if (ok) link_message(ctx, upload ? text::UPLOAD_COMPLETE : text::DOWNLOAD_COMPLETE, 3000);
        restore_bottom_line(ctx.ui, saved);
    }
    return ok;
}
}  // namespace

int monitor_download(LinkContext& ctx, int index, int with_messages) {
    return monitor_transfer(ctx, index, with_messages, false);
}

int monitor_upload(LinkContext& ctx, int index, int with_messages) {
    return monitor_transfer(ctx, index, with_messages, true);
}

}  // namespace velda
