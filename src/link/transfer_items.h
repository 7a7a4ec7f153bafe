#pragma once
// Which records each transfer item moves, in the order they go on the line.
// Shared by the transfers and the KSU simulator, so both sides agree.
//
//   upload_plan(n, nation, level)        the records of To KSU item n
//   download_plan(code, nation, level)   the records the KSU sends for a request code
//   download_request_code(n)             the request code of From KSU item n (0: monitor link)
#include <cstdint>
#include <vector>

namespace velda {

// How a record is written.
enum class RecordMode : uint8_t {
    normal,       // the whole table (runs over all entries where the table has runs)
    modified,     // only entries whose change marker is set, each as a run of one
    bulk_spaces,  // the "&" record with spaces in place of its two texts
};

struct PlannedRecord {
    uint8_t type;
    RecordMode mode = RecordMode::normal;
    bool operator==(const PlannedRecord&) const = default;
};

using RecordPlan = std::vector<PlannedRecord>;

RecordPlan upload_plan(int item, int nation_code, int ksu_version_level);
RecordPlan download_plan(uint8_t code, int nation_code, int ksu_version_level);
uint8_t download_request_code(int item);
// The argument the record's writer takes (run mode, or the "&" texts flag).
int record_writer_arg(const PlannedRecord& r);

// The thirteen LCR record types, in order.
inline constexpr uint8_t LCR_TYPES[13] = {'?', 0x40, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'};

}  // namespace velda
