#pragma once
// The configuration record's eight line decoders (database/config_record.h),
// registered by line number.
#include "database/record_registry.h"

namespace velda {

void register_config_records(RecordRegistry& reg);

}  // namespace velda
