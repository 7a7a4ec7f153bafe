#pragma once
// The SMDR, ATTENDANT/DID, SLOT ASSIGNMENT and MODEM ASSIGNMENT tables as their
// screens' rows hold them, for the screens and the report alike, so the two
// cannot show a stored value differently. -1 is an empty row.
//
//   smdr_numeric_text(value)        the numeric setting as its 6 digits
//   attendant_values(a)             stations, digit options, DID digits in row order;
//                                   a value past a port's offset byte (a stray byte) is -1
//   attendant_full_table(level)     the date, time and DID digit rows exist (KSU level 1 on)
//   slot_values(s)                  each slot's type and option; 255 (unassigned) is -1
//   modem_values(m)                 the kind as 0 (Port) / 1 (Station), the two options,
//                                   the port (row MODEM_PORT_ROW); 255 (none) is -1
#include <array>
#include <cstdint>
#include <string>

#include "database/tables/system_other.h"

namespace velda {

inline constexpr size_t ATTENDANT_VALUES = ATTENDANT_COUNT + ATTENDANT_DIGIT_OPTIONS + DID_DIGIT_COUNT;
inline constexpr int MODEM_PORT_ROW = 3;

std::string smdr_numeric_text(int32_t value);
std::array<int16_t, ATTENDANT_VALUES> attendant_values(const AttendantDid& a);
inline bool attendant_full_table(int ksu_level) { return ksu_level >= 1; }
std::array<int16_t, SLOT_COUNT * SLOT_VALUES> slot_values(const SlotAssignment& s);
std::array<int16_t, MODEM_OPTION_COUNT + 1> modem_values(const ModemAssignment& m);

}  // namespace velda
