/*
 * Makes the customer's configuration file from the KSU and loads such a file back into the
 * program. make_configuration_from_ksu checks the passwords, connects, writes the header and the
 * received record to an AtomicFile, and commits it before fetching the attendant and slot items.
 * read_configuration_file goes the other way: header into app.config, serial port, record,
 * extension file. Both use the read_configuration_record service, once with a file to fill and
 * once with a block source held in memory.
 */
#include <algorithm>
#include <cstring>

#include "database/configuration_file.h"
#include "database/customer_files_lookup.h"
#include "database/safe_file.h"
#include "link/transfer_watch.h"
#include "shell/customer_file_messages.h"
#include "shell/shell_services.h"
#include "shell/signon.h"
#include "texts/link_texts.h"
#include "texts/signon_texts.h"

namespace velda {

namespace {

constexpr int ACKNOWLEDGED = 6;
// Record and item transfers count as good with any result below this, while the configuration
// request must return exactly ACKNOWLEDGED.
constexpr int FIRST_FAILURE = 7;
constexpr int ITEM_ATTENDANT = 8;   // request code 0x28
constexpr int ITEM_SLOT_ASSIGNMENT = 9;  // request code 0x29
constexpr uint64_t WAIT_BEFORE_ITEM_8_MS = 2000;
constexpr uint64_t WAIT_BEFORE_SLOTS_MS = 10000;
constexpr uint8_t RECORD_START_BYTES[3] = {0x03, '$', ' '};

// The configuration record part of a file, handed out in blocks.
class BytesBlockSource final : public BlockSource {
public:
    // Keeps a reference, not a copy, so the vector must outlive the source and must not shrink
    // while it is read.
    explicit BytesBlockSource(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    int read_block(uint8_t* block) override {
        // The last block may be short: with a block size of 128, 300 bytes would go out as 128,
        // 128 and 44, and then as 0 on each later call.
        const size_t n = std::min<size_t>(RECORD_BLOCK_SIZE, bytes_.size() - at_);
        std::memcpy(block, bytes_.data() + at_, n);
        at_ += n;
        return static_cast<int>(n);
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

void progress(App& app, const char* text) { show_status_text(app.ui, text, 3, 0, 0, 0); }

int failed_transfer(App& app) {
    show_error(app.ui, text::RCV_NAK_OR_TIMEOUT, 3, 3000, 1);
    return 0;
}

// Compares the first three characters as text: "2.9" sorts below "3.0" and gives false, "3.1"
// gives true, and an empty version gives false.
bool version_at_least_3(const std::string& version) { return version.compare(0, 3, "3.0") >= 0; }

// The login would send an empty password and fail a minute later with a
// link message that points nowhere near the cause: name the keys instead.
bool ksu_passwords_set(App& app, bool login, bool monitor) {
    const std::string keys = unset_ksu_passwords(app.settings, login, login, monitor);
    if (keys.empty()) return true;
    const std::string& path = app.settings.path;
    const size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    show_error(app.ui, std::string(text::KSU_PASSWORD_NOT_SET) + keys + " in " + file + " ", 3, 3000, 1);
    return false;
}

}  // namespace

int make_configuration_from_ksu(App& app) {
    ShellServices& s = services(app);
    if (!ksu_passwords_set(app, true, false)) return MAKE_CONFIG_NOT_TRIED;
    // ESC stops the read as a line failure would; it then says so instead.
    TransferWatch watch(app.ui, app.serial);
    // A stop by the user is tested first, because it also makes the running call fail. Pass the
    // code from connect_ksu to get its own message, or 0 for a transfer result, which gets the
    // general one. The 0 returned is the caller's result.
    auto failed = [&](int link_error) {
        if (watch.stopped()) show_error(app.ui, text::TRANSFER_STOPPED, 3, 3000, 1);
        else if (link_error) s.show_link_error(app, link_error);
        else failed_transfer(app);
        return 0;
    };

    progress(app, text::SENDING_PASSWORD);
    if (const int rc = s.connect_ksu(app); rc != 0) return failed(rc);
    progress(app, text::SENDING_CONFIG_REQUEST);
    int r = s.send_configuration_request(app);
    if (r != ACKNOWLEDGED) return failed(0);

    progress(app, text::LOADING_CONFIG);
    AtomicFile file;
    if (!file.open(configuration_file_path(app))) {
        show_error(app.ui, text::CONFIG_NOT_WRITTEN, 3, 3000, 1);
        return 0;
    }
    uint8_t header[CONFIG_HEADER_SIZE];
    make_configuration_header(app.config, header);
    file.write(header, sizeof header);
    file.write(RECORD_START_BYTES, sizeof RECORD_START_BYTES);
    r = s.read_configuration_record(app, nullptr, &file);
    if (r >= FIRST_FAILURE) return failed(0);
    s.send_end_packet(app);
    // Reached only when the whole record has come in, so the failure returns above leave the file
    // uncommitted.
    if (!file.commit()) {
        show_error(app.ui, text::CONFIG_NOT_WRITTEN, 3, 3000, 1);
        return 0;
    }

    s.fixed_wait(app, WAIT_BEFORE_ITEM_8_MS);
    if (const int rc = s.connect_ksu(app); rc != 0) return failed(rc);
    if (s.download_item(app, ITEM_ATTENDANT) >= FIRST_FAILURE) return failed(0);

    s.fixed_wait(app, WAIT_BEFORE_SLOTS_MS);
    if (version_at_least_3(app.config.ksu_version_text)) {
        // The monitor password is checked only here because only this branch uses it; the other
        // branch connects again and downloads the item.
        if (!ksu_passwords_set(app, false, true)) return MAKE_CONFIG_NOT_TRIED;
        if (s.monitor_slot_assignment(app) >= FIRST_FAILURE) return failed(0);
        return 1;
    }
    if (const int rc = s.connect_ksu(app); rc != 0) return failed(rc);
    if (s.download_item(app, ITEM_SLOT_ASSIGNMENT) >= FIRST_FAILURE) return failed(0);
    return 1;
}

int read_configuration_file(App& app, const std::string& path) {
    ShellServices& s = services(app);
    progress(app, text::READING_CONFIG);
    ConfigurationImage image;
    const int loaded = load_configuration_image(path, image);
    if (loaded == CONFIG_FILE_NOT_REGULAR) {
        show_not_regular_file(app.ui, path);
        return 0;
    }
    if (loaded != CONFIG_FILE_OK) {
        // Found but not readable: the built-in configuration holds, and the user is told.
        show_error(app.ui, text::CONFIG_NOT_READ, 3, 3000, 1);
        return 0;
    }
    if (image.has_header) apply_configuration_header(image.header, app.config);
    // Follows the header, so that the port is set up after app.config has taken the file's values.
    s.init_serial_port(app);
    if (!image.record.empty()) {
        BytesBlockSource source(image.record);
        // A failed record is reported but does not end the load: the extension file is still read
        // and the result is still 1.
        if (s.read_configuration_record(app, &source, nullptr) >= FIRST_FAILURE)
            show_error(app.ui, text::RCV_NAK_OR_TIMEOUT, 3, 3000, 1);
    }
    const std::string ext = extension_file_path_for(customer_file_path(".", app.customer_name, CUSTOMER_FILE_EXTENSION));
    if (s.read_extension_file(app, ext) == CONFIG_FILE_NOT_REGULAR)
        show_not_regular_file(app.ui, ext);
    return 1;
}

}  // namespace velda
