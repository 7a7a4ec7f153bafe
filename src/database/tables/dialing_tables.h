#pragma once
// The dialing tables: CO line names, digit insert, directory dial, VM
// dialing strings, tie routing, and the station speed dial data that only the
// loaders fill.
#include <array>
#include <cstdint>

#include "database/tables/fill.h"
#include "database/tables/speed_toll_tables.h"
#include "database/text_slot.h"

namespace velda {

inline constexpr int CO_LINE_NAMES = 10;  // shown 1..10; CO attributes 3 field 0 refers to them
inline constexpr int CO_LINE_NAME_SLOT = 13;
inline constexpr int DIGIT_INSERT_ENTRIES = 5;
inline constexpr int DIRECTORY_NAME_SLOT = 8;
inline constexpr int VM_LISTS = 2;           // prefix, suffix
inline constexpr int VM_ENTRIES = 9;         // the suffix list uses 8
inline constexpr int VM_SUFFIX_ENTRIES = 8;
inline constexpr int VM_STRING_SLOT = 13;
inline constexpr int TIE_ROUTES = 30;
inline constexpr int TIE_ROUTE_LINES = 6;

struct DigitInsertEntry {
    TextSlot<3> dialed{};    // 2 characters
    TextSlot<5> inserted{};  // 4 characters
    int16_t co_group = 1;    // CO line group 1..48
    bool operator==(const DigitInsertEntry&) const = default;
};

struct DialingTables {
    std::array<TextSlot<CO_LINE_NAME_SLOT>, CO_LINE_NAMES> co_line_names{};
    std::array<DigitInsertEntry, DIGIT_INSERT_ENTRIES> digit_insert{};
    std::array<TextSlot<DIRECTORY_NAME_SLOT>, 192> directory_names{};  // by port
    std::array<std::array<TextSlot<VM_STRING_SLOT>, VM_ENTRIES>, VM_LISTS> vm_dial_strings{};
    std::array<std::array<int16_t, TIE_ROUTE_LINES>, TIE_ROUTES> tie_routes =
        filled<std::array<int16_t, TIE_ROUTE_LINES>, TIE_ROUTES>(filled<int16_t, TIE_ROUTE_LINES>(NONE_VALUE));  // CO line numbers
    bool operator==(const DialingTables&) const = default;
};

inline constexpr int STATION_SPEED_ENTRIES = 20;   // per port, shown 00..19
inline constexpr int STATION_SPEED_POOL = 1000;    // records 000..999

// A shared pool record: the number and name that entries refer to. tag is
// kept as the loaders leave it; the records do not carry it.
struct StationSpeedRecord {
    int16_t tag = 0;
    TextSlot<SPEED_NUMBER_SLOT> number{};
    TextSlot<SPEED_NAME_SLOT> name{};
    bool operator==(const StationSpeedRecord&) const = default;
};

// record -1 (with line_kind 0) is no entry; line_kind is the CO line
// selection code as received (31 POOL, 32 CO_LINE).
struct StationSpeedEntry {
    int16_t record = NONE_VALUE;
    int16_t line_kind = 0;
    bool operator==(const StationSpeedEntry&) const = default;
};

// settings: the "<" record's two values, initially 0 and 999.
struct StationSpeedDial {
    std::array<int16_t, 2> settings = {0, 999};
    std::array<std::array<StationSpeedEntry, STATION_SPEED_ENTRIES>, 192> entries{};
    std::array<std::array<uint8_t, STATION_SPEED_ENTRIES>, 192> co_line{};  // per port and entry
    std::array<StationSpeedRecord, STATION_SPEED_POOL> pool{};
    bool operator==(const StationSpeedDial&) const = default;
};

}  // namespace velda
