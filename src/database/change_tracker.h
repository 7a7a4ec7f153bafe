#pragma once
// Which tables were edited since start-up, and whether WRITE FILE stored them.
#include <array>
#include <cstdint>

namespace velda {

// The 46 per-table flags, numbered as the shell clears, sets and tests them.
enum ModifiedFlag : int {
    MOD_TIMERS = 1, MOD_FEATURE_OPTIONS, MOD_EXEC_SECRETARY, MOD_HUNT_GROUPS, MOD_SMDR,
    MOD_AUTH_CODES, MOD_ATTENDANT, MOD_SLOT_ASSIGN, MOD_MODEM_ASSIGN, MOD_EXT_CONTACTS,
    MOD_ACNR_CADENCE, MOD_WORLD_TIME, MOD_CO_ATTR1, MOD_CO_ATTR2, MOD_CO_ATTR3, MOD_RING_ASSIGN,
    MOD_STATION_ATTR1, MOD_STATION_ATTR2, MOD_STATION_ATTR3, MOD_BUTTONS, MOD_SPEED_DIAL,
    MOD_SPEED_ZONES, MOD_TOLL_TABLES, MOD_CHARGING, MOD_TIE_ROUTING, MOD_DIRECTORY_DIAL,
    MOD_VM_DIALING, MOD_STATION_SPEED, MOD_CO_NAMES, MOD_DIGIT_INSERT, MOD_ISDN_DID,
    MOD_STATION_NUMBERS, MOD_FEATURE_CODES, MOD_GROUP_CODES, MOD_LCR_OPTIONS, MOD_LCR_LOOKUP,
    MOD_LCR_ARS_1, MOD_LCR_ARS_2, MOD_LCR_AC15_1, MOD_LCR_AC15_2, MOD_LCR_AC15_ALT_1,
    MOD_LCR_AC15_ALT_2, MOD_LCR_ARS_LIST, MOD_LCR_CODES, MOD_LCR_MCL_TABLE, MOD_AC15_ATTR,
};
inline constexpr int MODIFIED_FLAG_COUNT = 46;

struct ChangeTracker {
    std::array<int16_t, MODIFIED_FLAG_COUNT + 1> flags{};  // [0] unused
    std::array<int16_t, 96> co_line_changed{};
    std::array<int16_t, 192> station_buttons_changed{};
    std::array<int16_t, 192> station_attrs_changed{};
    int16_t database_saved = 0;

    // An editor stored a change in its table.
    void mark(int flag) {
        if (flag >= 1 && flag <= MODIFIED_FLAG_COUNT) flags[flag] = 1;
        database_saved = 0;
    }
    bool modified(int flag) const { return flag >= 1 && flag <= MODIFIED_FLAG_COUNT && flags[flag] != 0; }

    void clear_modified_flags() {
        flags.fill(0);
        co_line_changed.fill(0);
        station_buttons_changed.fill(0);
        station_attrs_changed.fill(0);
    }
    void set_all_modified_flags() {
        database_saved = 0;
        flags.fill(1);
        flags[0] = 0;
        co_line_changed.fill(1);
        station_buttons_changed.fill(1);
        station_attrs_changed.fill(1);
    }
    // Only the per-table flags count.
    bool any_modified() const {
        for (int i = 1; i <= MODIFIED_FLAG_COUNT; ++i)
            if (flags[i]) return true;
        return false;
    }
    bool operator==(const ChangeTracker&) const = default;
};

}  // namespace velda
