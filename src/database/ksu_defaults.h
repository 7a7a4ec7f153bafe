#pragma once
// The KSU's own default values, as the configuration record delivers them
// (built-in values until one has been read), and the editors' default columns
// that apply_ksu_defaults reloads from them.
#include <array>
#include <cstdint>

#include "database/tables/co_line_tables.h"
#include "database/tables/lcr_tables.h"
#include "database/tables/numbering_tables.h"
#include "database/tables/station_tables.h"
#include "database/tables/system_other.h"
#include "database/tables/system_tables.h"
#include "database/text_slot.h"
#include "database/code_slot.h"

namespace velda {

inline constexpr int KSU_DEFAULT_WORLD_TIME_VALUES = 3;
inline constexpr int KSU_DEFAULT_EXT_CONTACT_VALUES = 2;

// The built-in defaults, each written once: the KSU's own until a
// configuration record replaces them, and the editors' default columns.
inline constexpr std::array<int16_t, TIMER_COUNT> BUILTIN_TIMERS = {
    30, 60, 30, 30, 1, 3, 2, 60, 20, 180, 1, 1, 120, 10, 10, 30, 30, 15, 30, 3, 0, 5,
    1, 0, 20, 30, 20, 15, 10, 5, 30, 15, 10, 20, 5, 20, 3, 0, 5, 50, 60, 15, 3};
inline constexpr std::array<int16_t, FEATURE_OPTION_COUNT> BUILTIN_FEATURE_OPTIONS = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array<int16_t, CO_ATTR1_FIELDS> BUILTIN_CO_ATTRIBUTES1 = {1, 1, 0, 1, 1, 0, 0, 0, 1};
inline constexpr std::array<int16_t, CO_ATTR2_FIELDS> BUILTIN_CO_ATTRIBUTES2 = {0, 0, 10, 0, 0, 0, 0};
inline constexpr std::array<int16_t, CO_ATTR3_FIELDS> BUILTIN_CO_ATTRIBUTES3 = {0, 0, 0};
inline constexpr std::array<int16_t, AC15_FIELDS> BUILTIN_AC15_ATTRIBUTES = {0, 1};  // No, " 800"
inline constexpr std::array<int16_t, STATION_ATTR_FIELDS> BUILTIN_STATION_ATTRIBUTES1 = {
    0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, -1, 1, 0, 0, 0, -1, 0,
    0, 255, -1, 1, 0, -1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1};
inline constexpr std::array<int16_t, ACNR_CADENCE_COUNT> BUILTIN_ACNR_CADENCES = {50, 100, 25, 25, 12, 12, 70, 0};

// The feature options' F2 column before the sign-on reloads it: the KSU's,
// except World Timer Disp (No) and Temperature Disp (Celcious), where the
// editor's own defaults differ from what initialisation gives.
inline constexpr int FEATURE_WORLD_TIMER_DISP = 22;
inline constexpr int FEATURE_TEMPERATURE_DISP = 23;
constexpr std::array<int16_t, FEATURE_OPTION_COUNT> editor_feature_defaults() {
    auto f = BUILTIN_FEATURE_OPTIONS;
    f[FEATURE_WORLD_TIMER_DISP] = 0;
    f[FEATURE_TEMPERATURE_DISP] = 1;
    return f;
}

struct KsuDefaults {
    std::array<int16_t, TIMER_COUNT> timers = BUILTIN_TIMERS;
    std::array<int16_t, FEATURE_OPTION_COUNT> feature_options = BUILTIN_FEATURE_OPTIONS;
    std::array<int16_t, SMDR_OPTION_COUNT> smdr_options = {0, 0, 1, 5, 0, 0, 1};
    std::array<int16_t, ATTENDANT_COUNT> attendants = {1, -1, -1, -1, -1};
    std::array<int16_t, DID_DIGIT_COUNT> did_digits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    std::array<int16_t, MODEM_OPTION_COUNT> modem_assignment = {1, 4, 1};
    std::array<int16_t, CO_ATTR1_FIELDS> co_attributes1 = BUILTIN_CO_ATTRIBUTES1;
    std::array<int16_t, CO_ATTR2_FIELDS> co_attributes2 = BUILTIN_CO_ATTRIBUTES2;
    std::array<int16_t, CO_ATTR3_FIELDS> co_attributes3 = BUILTIN_CO_ATTRIBUTES3;
    std::array<int16_t, AC15_FIELDS> ac15_attributes = BUILTIN_AC15_ATTRIBUTES;
    std::array<int16_t, KSU_DEFAULT_EXT_CONTACT_VALUES> ext_contact = {-1, -1};  // type, port
    // nation number, area number, time offset
    std::array<int32_t, KSU_DEFAULT_WORLD_TIME_VALUES> world_time = {65535, 65535, 0};
    std::array<int16_t, STATION_ATTR_FIELDS> station_attributes1 = BUILTIN_STATION_ATTRIBUTES1;
    std::array<int16_t, ACNR_CADENCE_COUNT> acnr_cadences = BUILTIN_ACNR_CADENCES;
    std::array<int16_t, LCR_OPTION_COUNT> lcr_options = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    std::array<int16_t, LCR_TIMER_COUNT> lcr_timers = {5, 5, 5};
    std::array<TextSlot<4>, LCR_ROUTES> lcr_access_codes = {{{'1', '3', '1', 0}, {'1', '3', '1', 0}, {'1', '3', '1', 0}}};
    std::array<std::array<TextSlot<11>, LCR_AUTHO_GROUPS>, LCR_ROUTES> lcr_autho_codes{};  // built in: all empty
    // Plan-index order (station numbers, then the access code tables).
    std::array<CodeSlot, PLAN_SIZE> numbering_plan = builtin_numbering_tables().numbering_plan;
    bool operator==(const KsuDefaults&) const = default;
};

// The default column of each editor (F2 and database initialisation). The
// built-in values are the editors' own; apply_ksu_defaults overwrites them.
struct DefaultColumns {
    std::array<int16_t, TIMER_COUNT> timers = BUILTIN_TIMERS;
    std::array<int16_t, FEATURE_OPTION_COUNT> feature_options = editor_feature_defaults();
    std::array<int16_t, CO_ATTR1_FIELDS> co_attributes1 = BUILTIN_CO_ATTRIBUTES1;
    std::array<int16_t, CO_ATTR2_FIELDS> co_attributes2 = BUILTIN_CO_ATTRIBUTES2;
    std::array<int16_t, CO_ATTR3_FIELDS> co_attributes3 = BUILTIN_CO_ATTRIBUTES3;
    std::array<int16_t, AC15_FIELDS> ac15_attributes = BUILTIN_AC15_ATTRIBUTES;
    std::array<int16_t, STATION_ATTR_FIELDS> station_attributes1 = BUILTIN_STATION_ATTRIBUTES1;
    bool operator==(const DefaultColumns&) const = default;
};

// Copies timers, feature options, CO line attributes 1-3, AC15 attributes
// and station attributes 1 from the KSU defaults into the default columns.
void apply_ksu_defaults(const KsuDefaults& ksu, DefaultColumns& columns);

}  // namespace velda
