#pragma once
// Every table of one customer's KSU programming, as plain fixed-size data:
// a copy is a snapshot, != tells whether anything changed. One member per
// owner group; the layouts are in database/tables/.
#include "database/tables/charging_tables.h"
#include "database/tables/co_line_tables.h"
#include "database/tables/dialing_tables.h"
#include "database/tables/lcr_tables.h"
#include "database/tables/monitor_tables.h"
#include "database/tables/numbering_tables.h"
#include "database/tables/speed_toll_tables.h"
#include "database/tables/station_tables.h"
#include "database/tables/system_other.h"
#include "database/tables/system_tables.h"

namespace velda {

struct CustomerDatabase {
    TimerOptions timer_options;         // timers, feature options
    HuntGroups hunt_groups;
    ExecSecretary exec_secretary;
    AuthCodes auth_codes;
    ExtContacts ext_contacts;
    AcnrCadences acnr;
    WorldTime world_time;
    Smdr smdr;
    AttendantDid attendant;             // attendants, DID, date and time
    SlotAssignment slot_assignment;
    ModemAssignment modem_assignment;
    CoLineTables co_lines;              // attributes 1-3, ring assignment, AC15
    StationTables stations;             // attributes 1-3, tenant groups
    ButtonTables buttons;
    SpeedDialTables speed_dial;         // bins and zones
    TollTables toll;                    // exception and canned toll tables
    DialingTables dialing;              // CO names, digit insert, directory, VM, tie routing
    StationSpeedDial station_speed;
    ChargingTables charging;            // Korea
    NumberingTables numbering = builtin_numbering_tables();
    LcrTables lcr;
    MonitorTables monitor;              // ISDN DID, ACD print interval, ISDN station attributes
    bool operator==(const CustomerDatabase&) const = default;
};

}  // namespace velda
