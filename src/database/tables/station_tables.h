#pragma once
// The per-station tables, 192 entries indexed by port whatever station_count
// says: attributes 1 (40 fields), the flag tables of screens 2 and 3, the
// tenant groups with their sub-attendants.
#include <array>
#include <cstdint>

#include "database/tables/fill.h"

namespace velda {

inline constexpr int STATION_PORTS = 192;
inline constexpr int STATION_ATTR_FIELDS = 40;
inline constexpr int PAGING_ZONES = 20;
inline constexpr int CO_GROUPS = 48;
inline constexpr int TENANT_GROUPS = 10;
inline constexpr int ACCESS_AREAS = 10;

// Station attribute numbers the records and editors single out.
enum StationAttribute : int {
    SA_PAGING = 0, SA_DND, SA_SYSTEM_SPEED, SA_QUEUING, SA_PREFERED_LINE_ANS, SA_DVU, SA_CALL_FORWARD,
    SA_COS_DAY, SA_COS_NIGHT, SA_AUTO_SPEAKER, SA_AUTOMATIC_HOLD, SA_GROUP_LISTENING, SA_STATION_ID,
    SA_DSS_ASS_STATION, SA_SPEAKERPHONE_HEADSET, SA_ICM_BOX_SIGNAL, SA_DATA_LINE_SECURITY,
    SA_OVERRIDE_PRIVILEGE, SA_PRESET_FORWARD, SA_ALARM_DOOR_BELL, SA_WARNING_TONE_3MIN,
    SA_IDLE_LINE_SELECT, SA_IDLE_LINE_MOD, SA_CO_INDIVIDUAL_ACCESS, SA_NO_TOUCH_ANSWER, SA_SMDR_ACCOUNT,
    SA_WARM_LINE, SA_SMDR_LCD_HIDDEN, SA_VOICE_OVER, SA_DATAMODULE_RX_SUP, SA_DID_RING,
    SA_ACD_MONITOR_TONE, SA_CO_BUTTON_PROGRAM, SA_HOWLING_TONE, SA_ADMIN_PGM, SA_UCD_SERVICE,
    SA_RING_TYPE, SA_PREPAID_CALL, SA_COS_FOR_ARS, SA_MCL_AUTHO_CODE_GRP,
};

template <size_t N>
constexpr std::array<uint8_t, N> first_flag_on() {
    std::array<uint8_t, N> a{};
    a[0] = 1;
    return a;
}

// tenant group g (1..10) is tenant_groups[g - 1].
struct TenantGroupRecord {
    uint8_t access_area = NONE_BYTE;    // last area switched on, 1..10, 255 none
    int16_t subattendant = NONE_VALUE;  // port, -1 none
    bool operator==(const TenantGroupRecord&) const = default;
};

// Flags are bytes, 0 off, non-zero on. tenant_group names the one tenant flag
// that is on (1..10), 255 when none.
struct StationTables {
    std::array<std::array<int16_t, STATION_ATTR_FIELDS>, STATION_PORTS> station_attributes1{};
    std::array<std::array<uint8_t, PAGING_ZONES>, STATION_PORTS> paging_zones =
        filled<std::array<uint8_t, PAGING_ZONES>, STATION_PORTS>(first_flag_on<PAGING_ZONES>());
    std::array<std::array<uint8_t, CO_GROUPS>, STATION_PORTS> co_group_access =
        filled<std::array<uint8_t, CO_GROUPS>, STATION_PORTS>(filled<uint8_t, CO_GROUPS>(1));
    std::array<std::array<uint8_t, TENANT_GROUPS>, STATION_PORTS> tenant_flags =
        filled<std::array<uint8_t, TENANT_GROUPS>, STATION_PORTS>(first_flag_on<TENANT_GROUPS>());
    std::array<uint8_t, STATION_PORTS> tenant_group = filled<uint8_t, STATION_PORTS>(1);
    std::array<std::array<uint8_t, ACCESS_AREAS>, STATION_PORTS> access_area_flags =
        filled<std::array<uint8_t, ACCESS_AREAS>, STATION_PORTS>(first_flag_on<ACCESS_AREAS>());
    std::array<TenantGroupRecord, TENANT_GROUPS> tenant_groups{};
    bool operator==(const StationTables&) const = default;
};

inline constexpr int BUTTONS_PER_STATION = 48;
inline constexpr int16_t BUTTON_EMPTY = 255;

// feature: code 0..135, 255 empty; value: by feature (port, CO line, bin, …),
// -1 none (255 also appears for empty buttons).
struct Button {
    int16_t feature = BUTTON_EMPTY;
    int16_t value = NONE_VALUE;
    bool operator==(const Button&) const = default;
};

struct ButtonTables {
    std::array<std::array<Button, BUTTONS_PER_STATION>, STATION_PORTS> buttons{};  // by port, button 1..48
    bool operator==(const ButtonTables&) const = default;
};

}  // namespace velda
