#pragma once
// What the report is handed: the machine, the customer's data (read only), the
// configuration, the printer setting and the menu's own state for the run.
//
//   ReportState   report_item, report_top: the menu reopens on the item last used
//   ReportContext one per REPORT run, built by the shell
//   ReportRun     one printed report: the output, the station-number index as the
//                 numbering plan stands, and the CO lines and ports the CO and
//                 station sections list
#include <cstdint>
#include <string>
#include <vector>

#include "database/change_tracker.h"
#include "database/customer_database.h"
#include "database/system_config.h"
#include "report/report_output.h"
#include "ui/context.h"
#include "ui/station_index.h"

namespace velda {

struct ReportState {
    int16_t report_item = 0;
    int16_t report_top = 0;
    // The last report was stopped by a key, which waits for the menu bar.
    bool stopped_by_key = false;
    // ... or by Ctrl-Break or a printer failure, which leave no key behind.
    bool broken_off = false;
    // Stopped either way: the menu bar comes next, not the last editor.
    bool stopped() const { return stopped_by_key || broken_off; }
};

struct ReportContext {
    UiContext& ui;
    const CustomerDatabase& db;
    const ChangeTracker& changes;
    const SystemConfig& config;
    const std::string& printer_destination;
    ReportState& state;
};

struct ReportRun {
    ReportContext& ctx;
    ReportOutput& out;
    StationIndex stations;
    std::vector<int> co_lines;
    std::vector<int> ports;

    const CustomerDatabase& db() const { return ctx.db; }
    const SystemConfig& config() const { return ctx.config; }
    std::string station(int port) const;
};

}  // namespace velda
