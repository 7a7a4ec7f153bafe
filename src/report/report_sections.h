#pragma once
// The printed sections, one per table as its editor shows it. Each starts with
// its own printer check and stops at the first check that says stop; what it
// printed stays printed.
#include "report/report_context.h"

namespace velda {

// SYSTEM
void print_timers(ReportRun& run);
void print_feature_options(ReportRun& run);
void print_exec_secretary(ReportRun& run);
void print_hunt_groups(ReportRun& run);
void print_others(ReportRun& run);
void print_acnr_cadence(ReportRun& run);
void print_world_time(ReportRun& run);
// CO LINE: the CO lines of run.co_lines
void print_co_attributes1(ReportRun& run);
void print_co_attributes2(ReportRun& run);
void print_co_attributes3(ReportRun& run);
void print_ring_assignment(ReportRun& run);
// STATION: the ports of run.ports
void print_station_attributes1(ReportRun& run);
void print_station_attributes2(ReportRun& run);
void print_station_attributes3(ReportRun& run);
// every station
void print_buttons(ReportRun& run);
void print_station_speed_dial(ReportRun& run);
// TABLES
void print_speed_dial(ReportRun& run);
void print_exception_table(ReportRun& run);
void print_canned_table(ReportRun& run);
void print_singular_tables(ReportRun& run);
void print_tie_routing(ReportRun& run);
void print_directory_dial(ReportRun& run);
void print_speed_zones(ReportRun& run);
void print_vm_dialing(ReportRun& run);
void print_co_line_names(ReportRun& run);
void print_digit_insert(ReportRun& run);
void print_isdn_did(ReportRun& run);
// FLEX NO
void print_flexible_numbering(ReportRun& run);
// LCR
void print_lcr_parameters(ReportRun& run);
void print_lcr_lookup(ReportRun& run);
void print_lcr_ars(ReportRun& run);
void print_lcr_ac15(ReportRun& run);
void print_mcl_std(ReportRun& run);
void print_ars_list(ReportRun& run);
void print_ac15_attributes(ReportRun& run);

}  // namespace velda
