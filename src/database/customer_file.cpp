#include "database/customer_file.h"

#include "database/configuration_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "database/customer_files_lookup.h"
#include "database/file_blocks.h"

namespace velda {

std::string CustomerFiles::customer_path() const {
    return customer_file_path(dir, customer, CUSTOMER_FILE_EXTENSION);
}
std::string CustomerFiles::config_path() const {
    return customer_file_path(dir, customer, CONFIG_FILE_EXTENSION);
}
std::string CustomerFiles::extension_path() const { return extension_file_path_for(customer_path()); }

ExtensionData extension_data_from(const RecordContext& ctx) {
    ExtensionData d;
    d.tables = ctx.db.monitor;
    d.version_text = ctx.config.ksu_version_text;
    return d;
}

void apply_extension_data(RecordContext& ctx, const ExtensionData& data, const ExtensionFound& found) {
    MonitorTables& t = ctx.db.monitor;
    if (found.isdn_did) t.isdn_did_numbers = data.tables.isdn_did_numbers;
    if (found.acd_print_interval) t.acd_print_interval = data.tables.acd_print_interval;
    if (found.isdn_station) t.isdn_options = data.tables.isdn_options;
    if (found.version_text) ctx.config.ksu_version_text = data.version_text;
}

bool read_customer_extension_file(const CustomerFiles& files, RecordContext& ctx) {
    if (!customer_name_usable(files.customer)) return false;
    ExtensionData data = extension_data_from(ctx);
    ExtensionFound found;
    if (!read_extension_file(files.extension_path(), data, &found)) return false;
    apply_extension_data(ctx, data, found);
    return true;
}

bool write_customer_extension_file(const CustomerFiles& files, const RecordContext& ctx) {
    return customer_name_usable(files.customer) && write_extension_file(files.extension_path(), extension_data_from(ctx));
}

bool rewrite_config_version_byte(const std::string& config_path, int ksu_version_level) {
    // A file from before the version byte keeps its record: the byte is inserted.
    return set_configuration_version_byte(config_path, ksu_version_level) == CONFIG_FILE_OK;
}

int store_customer_file(const CustomerFiles& files, RecordContext& ctx) {
    if (!customer_name_usable(files.customer)) return CUSTOMER_FILE_WRITE_FAILED;
    rewrite_config_version_byte(files.config_path(), ctx.config.ksu_version_level);

    const std::string cst = files.customer_path();
    AtomicFile ext;
    FileBlockSink sink;
    if (!ext.open(files.extension_path()) || !sink.open(cst)) return CUSTOMER_FILE_WRITE_FAILED;
    const std::vector<uint8_t> ext_bytes = build_extension_file(extension_data_from(ctx));
    ext.write(ext_bytes.data(), static_cast<int>(ext_bytes.size()));

    RecordWriter w;
    w.begin_records(sink);
    write_all_records(w, ctx);
    const int r = w.end_stream();
    if (r != RECORD_OK || w.first_failure() != RECORD_OK || ext.failed()) return CUSTOMER_FILE_WRITE_FAILED;
    // The extension file first: a customer file never goes out with a stale one
    // unless the second rename alone fails.
    if (!ext.commit()) return CUSTOMER_FILE_WRITE_FAILED;
    if (sink.commit() != 0) return CUSTOMER_FILE_WRITE_FAILED;
    return CUSTOMER_FILE_OK;
}

namespace {

// Hands out one block already read, then the rest of the source.
class ReplaySource final : public BlockSource {
public:
    ReplaySource(BlockSource& rest, const uint8_t* first, int n) : rest_(rest), first_(first), n_(n) {}
    int read_block(uint8_t* block) override {
        if (n_ < 0) return rest_.read_block(block);
        for (int i = 0; i < n_; ++i) block[i] = first_[i];
        const int n = n_;
        n_ = -1;
        return n;
    }

private:
    BlockSource& rest_;
    const uint8_t* first_;
    int n_;
};

}  // namespace

int load_customer_file(const CustomerFiles& files, RecordContext& ctx, bool with_extension) {
    if (!customer_name_usable(files.customer)) return CUSTOMER_FILE_CANNOT_OPEN;
    const std::string cst = find_file_ignoring_case(files.dir, files.customer + CUSTOMER_FILE_EXTENSION);
    FileBlockSource source;
    if (cst.empty() || !source.open(cst)) return CUSTOMER_FILE_CANNOT_OPEN;
    // Something that opens but cannot be read (a directory, a bad disk) changes nothing.
    uint8_t first[RECORD_BLOCK_SIZE];
    const int n = source.read_block(first);
    if (n < 0) return CUSTOMER_FILE_CANNOT_OPEN;
    if (with_extension) read_customer_extension_file(files, ctx);
    ReplaySource replay(source, first, n);
    const int r = read_records(replay, ctx);
    if (r == READ_STREAM_END) return CUSTOMER_FILE_OK;
    if (r == READ_SOURCE_END) return CUSTOMER_FILE_INCOMPLETE;
    return CUSTOMER_FILE_READ_FAILED;
}

}  // namespace velda
