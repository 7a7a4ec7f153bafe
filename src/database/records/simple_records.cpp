#include "database/records/simple_records.h"

namespace velda {

void register_simple_records(RecordRegistry&) {}

}  // namespace velda
