#pragma once
// The record types whose lines are a plain sequence of one form: timers,
// options, pairs, codes, texts, the LCR tables, CO line names, digit insert.
#include "database/record_registry.h"

namespace velda {

void register_simple_records(RecordRegistry& reg);

}  // namespace velda
