#pragma once
// The default state of the customer database: what a new customer and
// INIT DATABASE start from. The question INIT DATABASE asks first is the
// shell's; nothing here touches the screen.
#include "database/customer_database.h"
#include "database/init_charging.h"
#include "database/system_config.h"

namespace velda {

// Sets every table but the numbering plan, the station speed dial and the CO
// line names from config.ksu_defaults, config.default_columns (station
// attributes 1) and the fixed defaults, in the fixed order. Returns 1.
int init_database(CustomerDatabase& db, const SystemConfig& config);

// The pieces init_database uses that editors offer too (F2, table resets).
void clear_speed_dial(SpeedDialTables& t);         // bins only
void default_speed_zone(SpeedDialTables& t, int zone);
void reset_toll_tables(TollTables& t);
void reset_vm_dial_strings(DialingTables& t);
void reset_lcr_lookup(LcrTables& t);
// One LCR table back to its default (ARS, AC15 and AC15 alternative tables by
// number 0..1; others are ignored).
void reset_ars_table(LcrTables& t, int table);
void reset_ac15_table(LcrTables& t, int table);
void reset_ac15_alt_table(LcrTables& t, int table);
void reset_ars_list(LcrTables& t);
void reset_mcl_std_table(LcrTables& t);
// The Korean default set for the given own area code (2, 42, 51, 53, 62, 64;
// any other is taken as 2); the classes of single codes are in init_charging.h.
ChargingTables default_charging_tables(int my_area_code = 2);

// The SMDR 3-character text after initialisation.
inline constexpr char SMDR_DEFAULT_TEXT[] = "SMD";

// What init_database sets in these tables (the fields it leaves alone keep
// theirs); their screens' F2 gives the same.
void init_smdr(Smdr& s, const KsuDefaults& ksu);
void init_attendant(AttendantDid& a, const KsuDefaults& ksu);
void init_modem_assignment(ModemAssignment& m, const KsuDefaults& ksu);

}  // namespace velda
