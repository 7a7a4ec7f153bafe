#pragma once
// The FILE menu's WRITE FILE and READ FILE texts.

namespace velda::text {

inline constexpr char CONFIRM_OVERWRITE[] = " Confirm overwrite of existing file(Y/N)?";
inline constexpr char WRITING_CUSTOMER_FILE[] = "  writing customer file .... ";
inline constexpr char WRITE_COMPLETE[] = "  write complete ....  ";
inline constexpr char READING_CUSTOMER_FILE[] = "  reading customer file .... ";
inline constexpr char READ_COMPLETE[] = "  read complete .... ";
// Failures the original never reported.
inline constexpr char CUSTOMER_FILE_NOT_WRITTEN[] = " Can't write customer file, previous file kept .. ";
inline constexpr char CUSTOMER_FILE_NOT_READ[] = " Can't read customer file .. ";
inline constexpr char CUSTOMER_FILE_INCOMPLETE_TEXT[] = " Customer file incomplete, read as far as it goes .. ";
inline constexpr char CUSTOMER_FILE_READ_ERROR[] = " Read error in customer file, read as far as it went .. ";

// A customer file that holds records this program does not know.
inline constexpr char CUSTOMER_FILE_SOME_SKIPPED[] = " Customer file read, records of unknown type skipped .. ";
// Shown after a file's name: a directory, a device or a FIFO is never read.
inline constexpr char NOT_A_REGULAR_FILE[] = " is not a regular file, not read .. ";

}  // namespace velda::text
