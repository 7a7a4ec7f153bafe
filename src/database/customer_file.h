#pragma once
// Saving the customer's database to its files and reading it back: the
// database side of WRITE FILE, READ FILE and the sign-on's read.
//
//   store_customer_file(files, ctx)   extension + customer file, each replaced only
//                                     when complete; config byte 5 rewritten
//   load_customer_file(files, ctx, with_extension)
#include <string>
#include <string_view>

#include "database/extension_file.h"
#include "database/record_registry.h"

namespace velda {

// Result codes.
inline constexpr int CUSTOMER_FILE_OK = 0;
inline constexpr int CUSTOMER_FILE_CANNOT_OPEN = 1;   // missing or unreadable: nothing changed
inline constexpr int CUSTOMER_FILE_WRITE_FAILED = 2;  // previous files left as they were
inline constexpr int CUSTOMER_FILE_READ_FAILED = 3;   // a read error part way: read as far as it went
inline constexpr int CUSTOMER_FILE_INCOMPLETE = 4;    // no STREAM_END: read as far as it went
inline constexpr int CUSTOMER_FILE_NOT_REGULAR = 5;   // a directory, device or FIFO: nothing changed
inline constexpr int CUSTOMER_FILE_NO_RECORDS = 6;    // no record of a known type: nothing changed
inline constexpr int CUSTOMER_FILE_SOME_SKIPPED = 7;  // read whole; records of unknown types skipped
inline constexpr int CUSTOMER_FILE_EXTENSION_NOT_REGULAR = 8;  // the ".EXT" is no regular file: nothing changed

// Reads stop here. The fullest database measured (nation 17, level 3, every
// CO line and station its own run, every speed bin and authorization code
// filled) writes 80 KiB; the rest is room for longer texts, and a file that
// never ends (a device) is not read for ever.
inline constexpr long CUSTOMER_FILE_MAX_BYTES = 256 * 1024;

// The files of one customer in one directory.
struct CustomerFiles {
    std::string dir = ".";
    std::string customer;  // as typed at sign-on

    std::string customer_path() const;   // existing (any case) or new name + ".CST"
    std::string config_path() const;     // likewise ".CFG"
    std::string extension_path() const;  // customer file name up to "." + ".EXT"
};

// The extension file's tables, from and into the database and configuration.
ExtensionData extension_data_from(const RecordContext& ctx);
void apply_extension_data(RecordContext& ctx, const ExtensionData& data, const ExtensionFound& found);

// The customer's extension file alone (the sign-on reads it after the
// configuration file): anything but FileStatus::ok changes nothing.
FileStatus read_customer_extension_file(const CustomerFiles& files, RecordContext& ctx);
bool write_customer_extension_file(const CustomerFiles& files, const RecordContext& ctx);

// Byte 5 of the configuration file := ksu_version_level + 32, when the file
// exists and can be written. Returns true when the byte was written.
bool rewrite_config_version_byte(const std::string& config_path, int ksu_version_level);

// WRITE FILE's steps 2, 3, 5 and 6: the configuration byte, then the
// extension file and the record stream, each written to a temporary and
// renamed over the old file only when both were written whole.
int store_customer_file(const CustomerFiles& files, RecordContext& ctx);

// READ FILE's reading (and the sign-on's): decoded into a copy that replaces
// the tables only when the file held at least one record of a known type.
// A CUSTOMER_FILE_ code. Marks nothing.
int load_customer_file(const CustomerFiles& files, RecordContext& ctx, bool with_extension);

}  // namespace velda
