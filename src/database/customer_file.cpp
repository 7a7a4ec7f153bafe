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

FileStatus read_customer_extension_file(const CustomerFiles& files, RecordContext& ctx) {
    if (!customer_name_usable(files.customer)) return FileStatus::missing;
    ExtensionData data = extension_data_from(ctx);
    ExtensionFound found;
    const FileStatus status = read_extension_file(files.extension_path(), data, &found);
    if (status == FileStatus::ok) apply_extension_data(ctx, data, found);
    return status;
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

int load_customer_file(const CustomerFiles& files, RecordContext& ctx, bool with_extension) {
    if (!customer_name_usable(files.customer)) return CUSTOMER_FILE_CANNOT_OPEN;
    const std::string cst = find_file_ignoring_case(files.dir, files.customer + CUSTOMER_FILE_EXTENSION);
    if (cst.empty()) return CUSTOMER_FILE_CANNOT_OPEN;
    FileBlockSource source;
    if (!source.open(cst, CUSTOMER_FILE_MAX_BYTES))
        return source.status() == FileStatus::not_regular ? CUSTOMER_FILE_NOT_REGULAR : CUSTOMER_FILE_CANNOT_OPEN;

    // Everything goes into a copy first: a file that turns out to be no
    // customer file at all leaves every table, flag and the version text alone.
    CustomerDatabase db = ctx.db;
    SystemConfig config = ctx.config;
    ChangeTracker changes = ctx.changes ? *ctx.changes : ChangeTracker{};
    RecordContext copy(db, config);
    copy.changes = ctx.changes ? &changes : nullptr;
    copy.origin = ctx.origin;
    copy.smdr_record_written = ctx.smdr_record_written;

    if (with_extension) {
        const FileStatus ext = read_customer_extension_file(files, copy);
        if (ext == FileStatus::not_regular) return CUSTOMER_FILE_EXTENSION_NOT_REGULAR;
    }
    RecordReadCounts counts;
    const int r = read_records_counted(source, copy, counts);
    // Something that opens but cannot be read from the start (a bad disk)
    // changes nothing; neither does a file without one record this program
    // knows, or one that does not begin as every customer file does.
    if (source.failed() && counts.known == 0) return CUSTOMER_FILE_CANNOT_OPEN;
    if (counts.known == 0 || !counts.starts_with_record) return CUSTOMER_FILE_NO_RECORDS;

    ctx.db = db;
    ctx.config = config;
    if (ctx.changes) *ctx.changes = changes;
    if (r == READ_SOURCE_END) return CUSTOMER_FILE_INCOMPLETE;
    if (r != READ_STREAM_END) return CUSTOMER_FILE_READ_FAILED;
    return counts.skipped > 0 ? CUSTOMER_FILE_SOME_SKIPPED : CUSTOMER_FILE_OK;
}

}  // namespace velda
