#include "database/ksu_defaults.h"

namespace velda {

void apply_ksu_defaults(const KsuDefaults& ksu, DefaultColumns& columns) {
    columns.timers = ksu.timers;
    columns.feature_options = ksu.feature_options;
    columns.co_attributes1 = ksu.co_attributes1;
    columns.co_attributes2 = ksu.co_attributes2;
    columns.co_attributes3 = ksu.co_attributes3;
    columns.ac15_attributes = ksu.ac15_attributes;
    columns.station_attributes1 = ksu.station_attributes1;
}

}  // namespace velda
