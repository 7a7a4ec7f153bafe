/*
 * Builds test databases by drawing values from one small generator, which is passed by reference
 * through fill functions for the system settings, the CO lines, the stations with their buttons
 * and the remaining tables. A draw advances the shared state, so the order of calls, loops and
 * fields is part of the result: adding or removing one draw changes the values drawn after it.
 * Fields that depend on each other, such as a kind and its number or a group and its flags, are
 * drawn together so that they agree. Fixed edge values are written after the random ones, which
 * would otherwise overwrite them.
 */
#pragma once
// A database with a value other than the default in every field, from a
// seed: the same seed always gives the same tables.
#include <string>

#include "database/code_slot.h"
#include "database/customer_database.h"
#include "database/text_slot.h"

namespace velda::test {

// Small deterministic variety.
class Gen {
public:
    // The multiplier is odd, so with arithmetic modulo 2^32 different seeds give different
    // starting states; seed 0 starts at 1. Unsigned overflow is well defined and intended here.
    explicit Gen(unsigned seed) : s_(seed * 2654435761u + 1) {}
    // Returns a value from lo to hi, both included; lo must not exceed hi, since hi - lo + 1 is
    // the divisor. The low eight bits are dropped because in a generator of this form they repeat
    // after short periods. With lo equal to hi the result is fixed, but the state still moves on.
    int operator()(int lo, int hi) {
        s_ = s_ * 1103515245u + 12345u;
        return lo + static_cast<int>((s_ >> 8) % static_cast<unsigned>(hi - lo + 1));
    }

private:
    unsigned s_;
};

// Uses one draw for the length and one for each character, so the length also decides how far the
// generator moves. The alphabet must not be empty: the index range would be 0 to -1 and the
// divisor in Gen would be 0. A min_len of 0 can give an empty text.
template <size_t N>
void put_text(TextSlot<N>& slot, Gen& g, const char* alphabet, int min_len, int max_len) {
    const std::string a(alphabet);
    std::string s;
    const int n = g(min_len, max_len);
    for (int i = 0; i < n; ++i) s += a[static_cast<size_t>(g(0, static_cast<int>(a.size()) - 1))];
    set_slot_text(slot, s);
}

// Never gives an empty code: the length runs from 1 to 4 characters. Tests that need an empty or
// unassigned code have to set it by hand afterwards.
inline void put_code(CodeSlot& slot, Gen& g, const char* alphabet) {
    const std::string a(alphabet);
    std::string s;
    const int n = g(1, 4);
    for (int i = 0; i < n; ++i) s += a[static_cast<size_t>(g(0, static_cast<int>(a.size()) - 1))];
    set_slot_text(slot, s);
}

inline constexpr const char* DIGITS = "0123456789";
inline constexpr const char* DIAL = "0123456789*#";
inline constexpr const char* UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline void fill_system(CustomerDatabase& db, Gen& g) {
    for (int16_t& t : db.timer_options.timers) t = static_cast<int16_t>(g(100, 999));
    for (int16_t& o : db.timer_options.feature_options) o = static_cast<int16_t>(g(2, 9));

    // Hunt groups of every type; the attribute rows a type does not use hold -1.
    const int rows[13] = {0, 9, 7, 17, 9, 4, 9, 7, 17, 9, 4, 0, 1};
    // The types run from 1 to 12 and start over: group 0 has type 1, group 11 type 12, group 12
    // type 1 again. rows is indexed by the type, so its entry 0 is never used; type 11 has no
    // attributes at all and type 12 a single one.
    for (int k = 0; k < HUNT_GROUP_COUNT; ++k) {
        HuntGroup& h = db.hunt_groups.groups[static_cast<size_t>(k)];
        h.hunt_type = static_cast<int16_t>(k % 12 + 1);
        // Places 4, 9, 14 and so on hold -1 and use no draw for the member, but their second value
        // is still drawn.
        for (int m = 0; m < HUNT_MEMBER_COUNT; ++m)
            h.members[static_cast<size_t>(m)] = {static_cast<int16_t>(m % 5 == 4 ? -1 : g(0, 191)),
                                                 static_cast<int16_t>(g(1, 9))};
        // Clears the whole row first, so attributes beyond the type's count are -1 whatever the
        // default is.
        h.attributes.fill(-1);
        for (int a = 0; a < rows[h.hunt_type]; ++a) h.attributes[static_cast<size_t>(a)] = static_cast<int16_t>(g(1, 9));
        // Overwrites two neighbouring attributes with a matching pair: first a kind of 1 or 2,
        // then a number in the range of that kind, 0 to 167 for kind 1 and 1 to 30 for kind 2.
        // Drawn separately, the number might not fit the kind.
        auto destination = [&](int a) {
            h.attributes[static_cast<size_t>(a)] = static_cast<int16_t>(g(1, 2));
            h.attributes[static_cast<size_t>(a + 1)] =
                static_cast<int16_t>(h.attributes[static_cast<size_t>(a)] == 1 ? g(0, 167) : g(1, 30));
        };
        // The pairs stand at different places for different types: at 4 for six of them, at 1 for
        // types 5 and 10, and at 6, 8 and 10 for types 3 and 8. All lie within the count given by
        // rows; type 5, for example, has attributes 0 to 3 and its pair at 1 and 2.
        switch (h.hunt_type) {
        case 1: case 2: case 4: case 6: case 7: case 9: destination(4); break;
        case 5: case 10: destination(1); break;
        case 3: case 8: destination(6); destination(8); destination(10); h.attributes[14] = 99; break;
        default: break;
        }
        // Types 1 to 10 get a three-digit first attribute in place of the single digit drawn
        // above. Type 11 keeps its -1 there and type 12 its value from 1 to 9.
        if (h.hunt_type <= 10) h.attributes[0] = static_cast<int16_t>(g(100, 999));
    }

    // Values in a braced list are evaluated from left to right, so the two draws have a fixed
    // order. As plain function arguments their order would be up to the compiler, and the same
    // seed could give different tables.
    for (auto& p : db.exec_secretary.pairs) p = {static_cast<int16_t>(g(0, 191)), static_cast<int16_t>(g(0, 191))};
    // Codes 0, 7, 14 and so on are left as constructed, so the list has gaps from its first place
    // onwards.
    for (size_t k = 0; k < db.auth_codes.codes.size(); ++k)
        if (k % 7) put_text(db.auth_codes.codes[k], g, DIGITS, 1, 5);
    for (size_t k = 0; k < db.ext_contacts.contacts.size(); ++k)
        db.ext_contacts.contacts[k] = {static_cast<int16_t>(k % 4), static_cast<int16_t>(g(0, 191))};
    for (int16_t& c : db.acnr.cadences) c = static_cast<int16_t>(g(101, 255));
    // City 3 has no nation but still gets its other values, so an empty entry is not all zero. The
    // time offset is never 0, and the temperatures include negative values.
    for (int k = 0; k < WORLD_TIME_CITIES; ++k) {
        WorldTimeEntry& e = db.world_time.entries[static_cast<size_t>(k)];
        e.nation_number = k == 3 ? WORLD_TIME_EMPTY : k * 40 + 20;  // 20, 380 ... the values the KSU would adjust
        e.area_number = k == 0 ? 2010 : g(0, 9999);
        e.time_offset = g(1, 23);
        for (int16_t& t : e.temperature) t = static_cast<int16_t>(g(-99, 127));
    }

    Smdr& s = db.smdr;
    for (int16_t& o : s.options) o = static_cast<int16_t>(g(2, 126));
    s.numeric_setting = 123456;
    put_text(s.text, g, UPPER, 3, 3);
    for (auto& t : s.short_texts) put_text(t, g, DIGITS, 1, 2);

    AttendantDid& a = db.attendant;
    for (int16_t& p : a.attendants) p = static_cast<int16_t>(g(0, 191));
    for (auto& t : a.did_texts) put_text(t, g, DIGITS, 1, 2);
    put_text(a.extra_text, g, DIGITS, 4, 4);
    for (int16_t& d : a.digit_options) d = static_cast<int16_t>(g(0, 9));
    put_text(a.date_text, g, DIGITS, 6, 6);
    put_text(a.time_text, g, DIGITS, 4, 4);
    for (int16_t& d : a.did_digits) d = static_cast<int16_t>(g(0, 15));
    // Below level 3 pairs of digits share a byte; these pairs have none of
    // their own: (0, 0), (0, 4), and a 15 in front of a 5, which makes the
    // same byte as (0, 5).
    a.digit_options[1] = a.digit_options[2] = 0;
    // These assignments must follow the loops that draw the digits. The pairs in digit_options
    // start at odd indexes, (1, 2) and (3, 4), while the one in did_digits starts at an even
    // index, (6, 7).
    a.digit_options[3] = 0;
    a.digit_options[4] = 4;
    a.did_digits[6] = 15;
    a.did_digits[7] = 5;

    for (auto& slot : db.slot_assignment.slots) slot = {static_cast<uint8_t>(g(0, 9)), static_cast<uint8_t>(g(0, 9))};
    // One slot with NONE_BYTE as its second value stands among slots that are otherwise filled
    // with 0 to 9.
    db.slot_assignment.slots[17][1] = NONE_BYTE;
    // Has to come after the last change to the slots, since it recounts from the assignment as it
    // stands.
    recount_slot_cards(db.slot_assignment);
    db.modem_assignment.options = {0, 9, 3};
    db.modem_assignment.port = 100;
}

inline void fill_co_lines(CoLineTables& t, Gen& g) {
    for (int co = 0; co < CO_LINES; co += 3) {
        std::array<int16_t, CO_ATTR1_FIELDS> a1{};
        for (int16_t& v : a1) v = static_cast<int16_t>(g(0, 1));
        // The loop above gave all fields 0 or 1; the three fields with a wider range are drawn
        // again here.
        a1[3] = static_cast<int16_t>(g(2, 49));
        a1[4] = static_cast<int16_t>(g(2, 5));
        a1[7] = static_cast<int16_t>(g(1, 2));
        std::array<int16_t, CO_ATTR2_FIELDS> a2 = {static_cast<int16_t>(g(1, 6)), static_cast<int16_t>(g(1, 20)),
                                                   static_cast<int16_t>(g(11, 30)), static_cast<int16_t>(g(1, 3)),
                                                   static_cast<int16_t>(g(1, 9)), static_cast<int16_t>(g(0, 1)),
                                                   static_cast<int16_t>(g(1, 6))};
        std::array<int16_t, CO_ATTR3_FIELDS> a3 = {static_cast<int16_t>(g(1, 10)), static_cast<int16_t>(g(0, 1)),
                                                   static_cast<int16_t>(g(0, 1))};
        std::array<int16_t, AC15_FIELDS> ac15 = {1, static_cast<int16_t>(g(0, 2))};
        CoRingRecord ring;
        ring.day_hunt = static_cast<uint8_t>(g(0, 30));
        // co grows by 3, so odd and even starts alternate: the runs at 0, 6 and 12 have a night
        // hunt group from 1 to 30, those at 3, 9 and 15 have none.
        ring.night_hunt = co % 2 ? NONE_BYTE : static_cast<uint8_t>(g(1, 30));
        for (int p = 0; p < 192; ++p) {
            // Draws from 0 to 10 and turns the 10 into RING_NONE, so about one station in eleven
            // does not ring. Day and night are drawn separately and may differ.
            const int day = g(0, 10), night = g(0, 10);
            set_ring_nibble(ring.day_ring, p, day == 10 ? RING_NONE : day);
            set_ring_nibble(ring.night_ring, p, night == 10 ? RING_NONE : night);
        }
        // Replaces the nibbles that the loop packed into byte 0 with a whole byte, so it has to
        // stand after the loop.
        ring.day_ring[0] = static_cast<uint8_t>(g(0, 191));  // a hunt group through a member station
        // Runs of three equal CO lines.
        for (int k = co; k < co + 3 && k < CO_LINES; ++k) {
            t.co_attributes1[static_cast<size_t>(k)] = a1;
            t.co_attributes2[static_cast<size_t>(k)] = a2;
            t.co_attributes3[static_cast<size_t>(k)] = a3;
            t.ac15_attributes[static_cast<size_t>(k)] = ac15;
            t.ring_table[static_cast<size_t>(k)] = ring;
        }
    }
}

inline void fill_stations(StationTables& t, ButtonTables& b, Gen& g) {
    // Steps by two and fills both ports of a pair from the same draws. The copying loop has no
    // limit of its own, so STATION_PORTS must be even.
    for (int port = 0; port < STATION_PORTS; port += 2) {
        std::array<int16_t, STATION_ATTR_FIELDS> a{};
        // Gives every attribute a value of 0 or 1 first. The named fields below then replace it
        // where their range is different, or must be fixed as for SA_SPEAKERPHONE_HEADSET.
        for (int16_t& v : a) v = static_cast<int16_t>(g(0, 1));
        a[SA_COS_DAY] = static_cast<int16_t>(g(2, 7));
        a[SA_COS_NIGHT] = static_cast<int16_t>(g(2, 7));
        a[SA_STATION_ID] = static_cast<int16_t>(g(1, 11));
        a[SA_DSS_ASS_STATION] = static_cast<int16_t>(g(0, 191));
        a[SA_SPEAKERPHONE_HEADSET] = 0;
        a[SA_PRESET_FORWARD] = static_cast<int16_t>(g(0, 191));
        // Ports 0, 4, 8 and so on select 3, whose modifier runs from 0 to 191. The other pairs
        // draw 0 to 2 with a modifier from 1 to 24. The modifier depends on the selection, so the
        // selection must be set first.
        a[SA_IDLE_LINE_SELECT] = static_cast<int16_t>(port % 4 == 0 ? 3 : g(0, 2));
        a[SA_IDLE_LINE_MOD] = static_cast<int16_t>(a[SA_IDLE_LINE_SELECT] == 3 ? g(0, 191) : g(1, 24));
        a[SA_SMDR_ACCOUNT] = static_cast<int16_t>(g(1, 99));
        a[SA_RING_TYPE] = static_cast<int16_t>(g(1, 4));
        a[SA_COS_FOR_ARS] = static_cast<int16_t>(g(2, 7));
        a[SA_MCL_AUTHO_CODE_GRP] = static_cast<int16_t>(g(2, 10));
        std::array<uint8_t, PAGING_ZONES> zones{};
        for (uint8_t& z : zones) z = static_cast<uint8_t>(g(0, 1));
        std::array<uint8_t, CO_GROUPS> groups{};
        for (uint8_t& z : groups) z = static_cast<uint8_t>(g(0, 1));
        std::array<Button, BUTTONS_PER_STATION> keys{};
        for (size_t k = 0; k < keys.size(); ++k) {
            // Ties a button feature to the range its value may have. Where lo and hi are equal the
            // value is fixed, for example -1 for features shown without a number. A new row also
            // changes the choice of all later buttons, as the index is drawn from the number of
            // rows.
            struct Kind { int16_t feature, lo, hi; };
            static const Kind kinds[] = {{10, 0, 191}, {11, 0, 18}, {13, 1, 30}, {20, 0, 19}, {21, 200, 399},
                                         {22, 400, 599}, {23, 600, 799}, {24, 800, 1000}, {31, 1, 48},
                                         {32, 1, 96}, {33, 0, 20}, {34, 20, 20}, {28, -1, -1}, {78, -1, -1},
                                         {135, -1, -1}, {41, -1, -1}, {42, 3, 3}, {BUTTON_EMPTY, -1, -1}};
            const Kind& kind = kinds[static_cast<size_t>(g(0, static_cast<int>(std::size(kinds)) - 1))];
            keys[k] = {kind.feature, static_cast<int16_t>(g(kind.lo, kind.hi))};
        }
        // Runs of two equal stations.
        for (int p = port; p < port + 2; ++p) {
            const size_t i = static_cast<size_t>(p);
            t.station_attributes1[i] = a;
            t.paging_zones[i] = zones;
            t.co_group_access[i] = groups;
            b.buttons[i] = keys;
        }
    }
    // Tenant groups: every group has members; all stations of a group share
    // their access areas, one area each.
    for (int port = 0; port < STATION_PORTS; ++port) {
        // Neighbouring ports share a group: ports 0 and 1 belong to group 1, ports 2 and 3 to
        // group 2, and after TENANT_GROUPS pairs it starts over. The flag row and the number in
        // tenant_group say the same thing and must stay in step.
        const int group = port / 2 % TENANT_GROUPS + 1;
        const size_t i = static_cast<size_t>(port);
        t.tenant_flags[i].fill(0);
        t.tenant_flags[i][static_cast<size_t>(group - 1)] = 1;
        t.tenant_group[i] = static_cast<uint8_t>(group);
        t.access_area_flags[i].fill(0);
        // Areas run against the groups: group 1 sets index 9, which is area 10, and group 10 would
        // set index 0. The group's record below stores 11 - group, the same area counted from 1,
        // so both formulas have to be changed together. A group above 10 would give a negative
        // index.
        t.access_area_flags[i][static_cast<size_t>(10 - group)] = 1;
    }
    for (int group = 1; group <= TENANT_GROUPS; ++group) {
        TenantGroupRecord& r = t.tenant_groups[static_cast<size_t>(group - 1)];
        r.access_area = static_cast<uint8_t>(11 - group);
        // Any port may be drawn, so the subattendant need not be a member of the group.
        r.subattendant = static_cast<int16_t>(g(0, 191));
    }
}

inline void fill_tables(CustomerDatabase& db, Gen& g) {
    SpeedDialTables& s = db.speed_dial;
    for (size_t k = 0; k < SPEED_BINS; ++k) {
        // Bins 8, 17, 26 and so on have a name and a line but no number. They use no draws, so
        // changing this condition shifts all values that follow.
        if (k % 9 == 8) {  // a few bins without a number
            s.bin_line_kind[k] = LINE_KIND_CO_LINE;
            s.bin_co_line[k] = 3;
            set_slot_text(s.bin_name[k], "NO NUMBER");
            continue;
        }
        const bool co = g(0, 1);
        s.bin_line_kind[k] = co ? LINE_KIND_CO_LINE : LINE_KIND_POOL;
        s.bin_co_line[k] = static_cast<uint8_t>(co ? g(1, 96) : 0);
        put_text(s.bin_number[k], g, "0123456789PSF#.", 1, 24);
        put_text(s.bin_name[k], g, UPPER, 0, 16);
    }
    // The zones do not overlap: zone 0 covers 400 to 440, zone 1 covers 450 to 490, with nine bins
    // free between them.
    for (size_t z = 0; z < SPEED_ZONES; ++z)
        s.speed_zones[z] = {static_cast<int16_t>(400 + z * 50), static_cast<int16_t>(440 + z * 50), 1,
                            static_cast<int16_t>(g(0, 191)), static_cast<int16_t>(g(0, 191))};

    // Index 4 in each list is left alone, which makes a gap in the middle. In the canned codes
    // below the last two places stay free instead; k + 2 < size avoids the wrap that size - 2
    // would have on a very short list.
    for (auto& list : db.toll.exception_codes)
        for (size_t k = 0; k < list.size(); ++k)
            if (k != 4) put_text(list[k], g, "0123456789*#dD", 1, 8);
    for (auto& list : db.toll.canned_toll_codes)
        for (size_t k = 0; k + 2 < list.size(); ++k) put_text(list[k], g, DIGITS, 1, 8);

    DialingTables& d = db.dialing;
    for (auto& n : d.co_line_names) put_text(n, g, UPPER, 1, 12);
    for (DigitInsertEntry& e : d.digit_insert) {
        put_text(e.dialed, g, "0123456789PSF", 1, 2);
        put_text(e.inserted, g, "0123456789PSF", 1, 4);
        e.co_group = static_cast<int16_t>(g(2, 48));
    }
    for (auto& n : d.directory_names) put_text(n, g, UPPER, 1, 7);
    for (auto& list : d.vm_dial_strings)
        for (auto& v : list) put_text(v, g, "0123456789*#P", 1, 12);
    for (auto& route : d.tie_routes)
        for (int16_t& v : route) v = static_cast<int16_t>(g(0, 96));

    StationSpeedDial& ss = db.station_speed;
    ss.settings = {12, 345};
    for (size_t port = 0; port < 192; ++port)
        for (size_t e = 0; e < STATION_SPEED_ENTRIES; ++e) {
            // Only places where port + e is divisible by 3 are used, so the gaps shift by one from
            // station to station.
            if ((port + e) % 3) continue;
            // An entry holds a record number and the text itself lies in the shared pool. Port 1,
            // place 2 gives record 1 * 20 + 2 = 22. The modulo keeps the number inside the pool;
            // if two entries reach the same record, the text written last stays for both.
            const int record = static_cast<int>((port * 20 + e) % STATION_SPEED_POOL);
            const bool co = g(0, 1);
            ss.entries[port][e] = {static_cast<int16_t>(record), static_cast<int16_t>(co ? LINE_KIND_CO_LINE : LINE_KIND_POOL)};
            ss.co_line[port][e] = static_cast<uint8_t>(g(1, 96));
            put_text(ss.pool[static_cast<size_t>(record)].number, g, "0123456789P#", 1, 24);
            put_text(ss.pool[static_cast<size_t>(record)].name, g, UPPER, 1, 16);
            ss.pool[static_cast<size_t>(record)].tag = 7;
        }
    put_text(ss.pool[999].number, g, DIGITS, 3, 3);  // no entry refers to it

    ChargingTables& c = db.charging;
    // Days are drawn from 1 to 31 whatever the month, so a 31 can stand in a month that has fewer
    // days.
    for (auto& month : c.holidays)
        for (int16_t& day : month) day = static_cast<int16_t>(g(1, 31));
    c.my_area_code = 64;
    for (auto& pair : c.dom_unit_time) pair = {static_cast<int16_t>(g(1, 9999)), static_cast<int16_t>(g(1, 9999))};
    for (int16_t& v : c.dom_charge) v = static_cast<int16_t>(g(1, 999));
    c.isd_unit_time = 123;
    for (auto& pair : c.isd_fee) pair = {static_cast<int16_t>(g(1, 9999)), static_cast<int16_t>(g(1, 9999))};
    // Codes ascend without duplicates: 1, 2, 3 for dom_codes and 1, 12, 23 for isd_codes. The
    // second values come from separate ranges, 0 to 4 and 10 to 18, so a mix-up of the two tables
    // would show.
    for (size_t k = 0; k < c.dom_codes.size(); ++k)
        c.dom_codes[k] = {static_cast<int16_t>(k + 1), static_cast<uint8_t>(g(0, 4))};
    for (size_t k = 0; k < c.isd_codes.size(); ++k)
        c.isd_codes[k] = {static_cast<int16_t>(k * 11 + 1), static_cast<uint8_t>(g(10, 18))};
    // Two random digits each, so anything from 00 to 99 can occur, and a range may start after it
    // ends.
    for (auto& period : c.discount_times)
        for (DiscountRange& r : period) {
            put_text(r.start, g, DIGITS, 2, 2);
            put_text(r.end, g, DIGITS, 2, 2);
        }
    c.discount_rates = {11, 22, 100};
    c.older_fifth_unit_time = {static_cast<int16_t>(g(1, 9999)), static_cast<int16_t>(g(1, 9999))};

    NumberingTables& n = db.numbering;
    // Station numbers are counted up from 3000 instead of drawn, so no two ports share one.
    for (size_t p = 0; p < n.station_numbers.size(); ++p) set_slot_text(n.station_numbers[p], std::to_string(3000 + p));
    // SLOT_NO_CODE takes the place of the first character while the digits 107 stay behind it. The
    // slot is written byte by byte to get this form, and after the loop that numbers all stations.
    n.station_numbers[7] = {SLOT_NO_CODE, '1', '0', '7', 0};
    for (int i = PLAN_PAGE_ZONE; i < PLAN_SIZE; ++i) put_code(*plan_slot(n, i), g, DIAL);
    // An all-zero slot and, on the next line, one marked with SLOT_NO_CODE: two different ways of
    // having no code. Both are set after the loop over the plan so that it cannot fill them again.
    n.feature_codes[2] = {};
    n.co_group_codes[5] = {SLOT_NO_CODE, '8', '0', '6', 0};

    LcrTables& l = db.lcr;
    for (int16_t& v : l.lcr_options) v = 1;
    l.lcr_timers = {1, 15, 9};
    for (auto& code : l.lcr_access_codes) put_text(code, g, DIGITS, 1, 3);
    for (auto& group : l.lcr_autho_codes)
        for (auto& code : group) put_text(code, g, DIGITS, 1, 10);
    // Uses the full range of a byte, including 0 and 255, so no value can be taken for a marker
    // here.
    for (uint8_t& v : l.lcr_lookup) v = static_cast<uint8_t>(g(0, 255));
    for (auto& table : l.ars_tables)
        for (auto& e : table) put_text(e, g, DIGITS, 1, 4);
    for (auto& table : l.ac15_tables)
        for (auto& e : table) put_text(e, g, DIAL, 1, 16);
    for (auto& table : l.ac15_alt_tables)
        for (auto& e : table) put_text(e, g, DIGITS, 1, 5);
    for (auto& e : l.mcl_std_table) put_text(e, g, DIGITS, 1, 4);
    for (auto& entry : l.ars_list)
        for (uint8_t& v : entry) v = static_cast<uint8_t>(g(0, 100));

    MonitorTables& m = db.monitor;
    // Exactly ten digits, which with the closing 0 is the full size of an entry in the extension
    // file.
    for (auto& did : m.isdn_did_numbers) put_text(did, g, DIGITS, 10, 10);
    m.acd_print_interval = 42;
    for (auto& o : m.isdn_options) o = {1, 1};
}

// The generator lives only for this call, so earlier calls have no influence on the result. The
// four fill functions share it, which makes their order part of what a seed stands for: swapping
// two of them gives different tables.
inline CustomerDatabase filled_database(unsigned seed) {
    CustomerDatabase db;
    Gen g(seed);
    fill_system(db, g);
    fill_co_lines(db.co_lines, g);
    fill_stations(db.stations, db.buttons, g);
    fill_tables(db, g);
    return db;
}

}  // namespace velda::test
