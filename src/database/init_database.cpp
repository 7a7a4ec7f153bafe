#include "database/init_database.h"

#include <algorithm>

namespace velda {
namespace {

template <typename Rows, typename Row>
void fill_rows(Rows& rows, const Row& value) {
    for (auto& r : rows) std::copy(value.begin(), value.end(), r.begin());
}

void init_hunt_groups(HuntGroups& h) {
    for (auto& g : h.groups) {
        g.hunt_type = 0;
        for (auto& m : g.members) m = HuntMember{NONE_VALUE, NONE_VALUE};
        g.attributes.fill(NONE_VALUE);
    }
}

void init_ring_table(CoLineTables& co) {
    for (auto& r : co.ring_table) {
        r.day_hunt = 0;
        r.night_hunt = 0;
        r.day_ring.fill(0xFF);
        r.night_ring.fill(0xFF);
        r.day_ring[0] = 0xF0;  // port 1 rings with digit 0
        r.night_ring[0] = 0xF0;
    }
}

void init_stations(CustomerDatabase& db, const SystemConfig& config) {
    StationTables& s = db.stations;
    for (int p = 0; p < STATION_PORTS; ++p) {
        const auto i = static_cast<size_t>(p);
        s.station_attributes1[i] = config.default_columns.station_attributes1;
        if (p == 1) s.station_attributes1[i][SA_AUTOMATIC_HOLD] = 1;
        s.paging_zones[i].fill(0);
        s.paging_zones[i][0] = 1;
        s.co_group_access[i].fill(1);
        s.tenant_flags[i].fill(0);
        s.tenant_flags[i][0] = 1;
        s.tenant_group[i] = 1;
        s.access_area_flags[i].fill(0);
        s.access_area_flags[i][0] = 1;
        db.monitor.isdn_options[i].fill(0);
        auto& b = db.buttons.buttons[i];
        for (int k = 0; k < BUTTONS_PER_STATION; ++k) {
            auto& button = b[static_cast<size_t>(k)];
            if (k <= 10) button = Button{32, static_cast<int16_t>(k + 1)};  // CO_LINE 1..11
            else if (k == 11) button = Button{41, NONE_VALUE};              // LOOP_KEY
            else button = Button{BUTTON_EMPTY, NONE_VALUE};
        }
    }
    for (auto& g : s.tenant_groups) g = TenantGroupRecord{NONE_BYTE, NONE_VALUE};
}

void init_lcr(LcrTables& l, const KsuDefaults& ksu) {
    l.lcr_options = ksu.lcr_options;
    l.lcr_timers = ksu.lcr_timers;
    l.lcr_access_codes = ksu.lcr_access_codes;
    l.lcr_autho_codes = ksu.lcr_autho_codes;
    reset_lcr_lookup(l);
    for (int t = 0; t < ARS_TABLES; ++t) reset_ars_table(l, t);
    for (int t = 0; t < AC15_TABLES; ++t) {
        reset_ac15_table(l, t);
        reset_ac15_alt_table(l, t);
    }
    reset_ars_list(l);
    reset_mcl_std_table(l);
}

}  // namespace

void clear_speed_dial(SpeedDialTables& t) {
    t.bin_co_line.fill(0);
    t.bin_line_kind.fill(LINE_KIND_POOL);
    for (auto& n : t.bin_number) n.fill(0);
    for (auto& n : t.bin_name) n.fill(0);
}

void default_speed_zone(SpeedDialTables& t, int zone) {
    if (zone < 0 || zone >= SPEED_ZONES) return;
    t.speed_zones[static_cast<size_t>(zone)] =
        zone == 0 ? std::array<int16_t, SPEED_ZONE_FIELDS>{400, 999, 1, 0, 191}
                  : std::array<int16_t, SPEED_ZONE_FIELDS>{NONE_VALUE, NONE_VALUE, 0, NONE_VALUE, NONE_VALUE};
}

void reset_toll_tables(TollTables& t) {
    for (auto& list : t.exception_codes)
        for (auto& e : list) e.fill(0);
    for (auto& list : t.canned_toll_codes)
        for (auto& e : list) e.fill(0);
}

void reset_vm_dial_strings(DialingTables& t) {
    static constexpr const char* PREFIX[VM_ENTRIES] = {"P#", "P##", "", "P#*0P", "P#*4P", "P#*5P", "P#*3P", "P#*6P", "*****"};
    for (int k = 0; k < VM_ENTRIES; ++k) {
        set_slot_text(t.vm_dial_strings[0][static_cast<size_t>(k)], PREFIX[k]);
        t.vm_dial_strings[1][static_cast<size_t>(k)].fill(0);
    }
}

void reset_lcr_lookup(LcrTables& l) {
    l.lcr_lookup.fill(0);
    for (int code : {345, 426, 459, 800, 893, 941}) set_lcr_lookup_bit(l.lcr_lookup, 0, code, true);
    for (int code : {33, 34, 36, 37, 39, 55, 66, 77}) set_lcr_lookup_bit(l.lcr_lookup, LCR_LOOKUP_ZERO_SET, code, true);
}

// The ARS, AC15 and AC15 alternative tables start empty and the ARS list
// unassigned: a fresh system routes nothing by itself.
void reset_ars_table(LcrTables& l, int table) {
    if (table < 0 || table >= ARS_TABLES) return;
    for (auto& e : l.ars_tables[static_cast<size_t>(table)]) e.fill(0);
}

void reset_ac15_table(LcrTables& l, int table) {
    if (table < 0 || table >= AC15_TABLES) return;
    for (auto& e : l.ac15_tables[static_cast<size_t>(table)]) e.fill(0);
}

void reset_ac15_alt_table(LcrTables& l, int table) {
    if (table < 0 || table >= AC15_TABLES) return;
    for (auto& e : l.ac15_alt_tables[static_cast<size_t>(table)]) e.fill(0);
}

void reset_ars_list(LcrTables& l) {
    for (auto& e : l.ars_list) e.fill(NONE_BYTE);
}

void reset_mcl_std_table(LcrTables& l) {
    for (auto& e : l.mcl_std_table) e.fill(0);
}

void init_smdr(Smdr& s, const KsuDefaults& ksu) {
    s.numeric_setting = 0;
    s.options = ksu.smdr_options;
    for (auto& t : s.short_texts) t.fill(0);
    set_slot_text(s.text, SMDR_DEFAULT_TEXT);
}

void init_attendant(AttendantDid& a, const KsuDefaults& ksu) {
    a.attendants = ksu.attendants;
    a.did_digits = ksu.did_digits;
    for (auto& t : a.did_texts) t.fill(0);
}

void init_modem_assignment(ModemAssignment& m, const KsuDefaults& ksu) {
    m.options = ksu.modem_assignment;
    m.port = MODEM_DEFAULT_PORT;
}

int init_database(CustomerDatabase& db, const SystemConfig& config) {
    const KsuDefaults& ksu = config.ksu_defaults;

    db.timer_options.timers = ksu.timers;
    db.timer_options.feature_options = ksu.feature_options;
    for (auto& p : db.exec_secretary.pairs) p = ExecSecretaryPair{NONE_VALUE, NONE_VALUE};
    init_hunt_groups(db.hunt_groups);
    init_attendant(db.attendant, ksu);
    init_smdr(db.smdr, ksu);
    for (auto& c : db.auth_codes.codes) c.fill(0);
    init_modem_assignment(db.modem_assignment, ksu);
    db.acnr.cadences = ksu.acnr_cadences;
    init_ring_table(db.co_lines);
    fill_rows(db.co_lines.co_attributes1, ksu.co_attributes1);
    fill_rows(db.co_lines.co_attributes2, ksu.co_attributes2);
    fill_rows(db.co_lines.co_attributes3, ksu.co_attributes3);
    fill_rows(db.co_lines.ac15_attributes, ksu.ac15_attributes);
    for (auto& c : db.ext_contacts.contacts) c = ExtContact{ksu.ext_contact[0], ksu.ext_contact[1]};
    for (auto& e : db.world_time.entries) {
        e.nation_number = ksu.world_time[0];
        e.area_number = ksu.world_time[1];
        e.time_offset = ksu.world_time[2];
        e.temperature.fill(0);
    }
    init_stations(db, config);
    for (auto& r : db.dialing.tie_routes) r.fill(NONE_VALUE);
    for (int z = 0; z < SPEED_ZONES; ++z) default_speed_zone(db.speed_dial, z);
    for (auto& d : db.dialing.digit_insert) d = DigitInsertEntry{};
    init_lcr(db.lcr, ksu);
    recount_slot_cards(db.slot_assignment);
    clear_speed_dial(db.speed_dial);
    for (auto& n : db.dialing.directory_names) n.fill(0);
    reset_toll_tables(db.toll);
    reset_vm_dial_strings(db.dialing);
    db.charging = default_charging_tables();
    return 1;
}

}  // namespace velda
