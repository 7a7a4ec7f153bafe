// The Korean call charging default set.
//
// Fixed values (holidays, own area code 02, domestic unit times and charges,
// international unit time, discount rates) are the KSU's documented Korean
// defaults. The rest is this program's own plausible choice, made once here:
//  - Domestic codes: the two- and three-digit trunk codes of the older Korean
//    plan (shown with the leading 0): the seven metropolitan codes and
//    143 provincial exchange codes in their provinces' blocks (03x Gyeonggi
//    and Gangwon, 04x Chungcheong, 05x Gyeongsang, 06x Jeolla).
//  - Their classes: each code is placed round its province's centre on a
//    coarse map (kilometres from Seoul, east and south, below); the class of a
//    code seen from an own area is its distance band, as Korean toll calls
//    were charged: 0 the own area, 1 up to 30 km, 2 up to 100 km, 3 up to
//    200 km, 4 beyond, and 4 across the sea between Jeju and the mainland.
//  - International codes: the ITU country codes most dialled from Korea, each
//    in one of eight distance classes 11-18 (neighbours, South-East Asia,
//    America / Oceania / South Asia, Western Europe, Eastern Europe and the
//    Middle East, Latin America, Africa, satellite and remote islands); 153 of
//    the 190 places, so codes can still be added.
//  - International fees grade with those classes; discount hours are the
//    night and weekend periods (weekdays 21-24 and 00-08, Saturday from noon,
//    Sunday all day).
#include "database/init_charging.h"

#include <algorithm>

#include "database/init_database.h"

namespace velda {
namespace {

struct Region {
    int x, y;    // centre, km east and south of Seoul
    int spread;  // km from the centre to the first ring of its codes
    std::array<int16_t, 4> blocks;  // first codes of runs of consecutive codes, 0 unused
    std::array<int8_t, 4> counts;
};

// One-code metropolitan areas first, then the provinces.
constexpr Region REGIONS[] = {
    {0, 0, 0, {2}, {1}},                     // Seoul
    {-30, 5, 0, {32}, {1}},                  // Incheon
    {90, 140, 0, {42}, {1}},                 // Daejeon
    {250, 320, 0, {51}, {1}},                // Busan
    {200, 220, 0, {53}, {1}},                // Daegu
    {40, 290, 0, {62}, {1}},                 // Gwangju
    {20, 440, 0, {64}, {1}},                 // Jeju
    {0, 30, 25, {331, 341, 351}, {9, 9, 9}},  // Gyeonggi
    {150, -20, 45, {361, 371}, {9, 8}},       // Gangwon
    {110, 110, 30, {431}, {9}},               // Chungbuk
    {40, 130, 35, {411, 451}, {8, 8}},        // Chungnam
    {60, 220, 30, {631, 651}, {8, 6}},        // Jeonbuk
    {50, 320, 40, {611, 661, 681}, {8, 8, 5}},  // Jeonnam
    {220, 160, 45, {541, 561}, {9, 8}},       // Gyeongbuk
    {190, 300, 35, {521, 551, 591}, {9, 8, 5}},  // Gyeongnam
};
constexpr int16_t JEJU = 64;

struct DomCode {
    int16_t code;
    int x, y;
};

// Every domestic code of the set with its place, ascending.
std::array<DomCode, DOM_CODE_COUNT> dom_code_places() {
    // Eight directions, in tenths.
    constexpr int DX[8] = {10, 7, 0, -7, -10, -7, 0, 7}, DY[8] = {0, 7, 10, 7, 0, -7, -10, -7};
    std::array<DomCode, DOM_CODE_COUNT> all{};
    size_t n = 0;
    for (const Region& r : REGIONS) {
        int k = 0;
        for (size_t b = 0; b < r.blocks.size(); ++b)
            for (int i = 0; i < r.counts[b]; ++i, ++k) {
                const int ring = 1 + k / 8;
                all[n++] = {static_cast<int16_t>(r.blocks[b] + i), r.x + DX[k % 8] * r.spread * ring / 20,
                            r.y + DY[k % 8] * r.spread * ring / 20};
            }
    }
    std::sort(all.begin(), all.end(), [](const DomCode& a, const DomCode& b) { return a.code < b.code; });
    return all;
}

const std::array<DomCode, DOM_CODE_COUNT>& dom_codes() {
    static const std::array<DomCode, DOM_CODE_COUNT> places = dom_code_places();
    return places;
}

const DomCode* find_dom(int code) {
    const auto& all = dom_codes();
    const auto it = std::lower_bound(all.begin(), all.end(), code,
                                     [](const DomCode& d, int c) { return d.code < c; });
    return it != all.end() && it->code == code ? &*it : nullptr;
}

struct IsdDefault {
    int16_t code;
    uint8_t klass;
};

constexpr IsdDefault ISD_DEFAULTS[] = {
    {1, 13},   {7, 15},   {20, 17},  {27, 17},  {30, 14},  {31, 14},  {32, 14},  {33, 14},  {34, 14},
    {36, 15},  {39, 14},  {40, 15},  {41, 14},  {43, 14},  {44, 14},  {45, 14},  {46, 14},  {47, 14},
    {48, 15},  {49, 14},  {51, 16},  {52, 16},  {53, 16},  {54, 16},  {55, 16},  {56, 16},  {57, 16},
    {58, 16},  {60, 12},  {61, 13},  {62, 12},  {63, 12},  {64, 13},  {65, 12},  {66, 12},  {81, 11},
    {84, 12},  {86, 11},  {90, 15},  {91, 13},  {92, 13},  {93, 15},  {94, 13},  {95, 12},  {98, 15},
    {212, 17}, {213, 17}, {216, 17}, {218, 17}, {221, 17}, {225, 17}, {230, 17}, {233, 17}, {234, 17},
    {237, 17}, {243, 17}, {244, 17}, {249, 17}, {251, 17}, {254, 17}, {255, 17}, {256, 17}, {260, 17},
    {261, 17}, {263, 17}, {290, 18}, {299, 18}, {351, 14}, {352, 14}, {353, 14}, {354, 14}, {355, 15},
    {356, 14}, {357, 14}, {358, 14}, {359, 15}, {370, 15}, {371, 15}, {372, 15}, {373, 15}, {374, 15},
    {375, 15}, {376, 14}, {377, 14}, {378, 14}, {380, 15}, {381, 15}, {385, 15}, {386, 15}, {387, 15},
    {389, 15}, {420, 15}, {421, 15}, {423, 14}, {501, 16}, {502, 16}, {503, 16}, {504, 16}, {505, 16},
    {506, 16}, {507, 16}, {509, 16}, {591, 16}, {593, 16}, {595, 16}, {598, 16}, {672, 18}, {673, 12},
    {674, 18}, {675, 13}, {679, 13}, {682, 18}, {683, 18}, {686, 18}, {688, 18}, {690, 18}, {852, 11},
    {853, 11}, {855, 12}, {856, 12}, {870, 18}, {880, 13}, {881, 18}, {882, 18}, {886, 11}, {960, 13},
    {961, 15}, {962, 15}, {963, 15}, {964, 15}, {965, 15}, {966, 15}, {967, 15}, {968, 15}, {971, 15},
    {972, 15}, {973, 15}, {974, 15}, {975, 13}, {976, 11}, {977, 13}, {992, 15}, {993, 15}, {994, 15},
    {995, 15}, {996, 15}, {998, 15},
};
static_assert(std::size(ISD_DEFAULTS) < ISD_CODE_COUNT, "room left for codes the user adds");

// Basic and additional fee per unit of each class 11..18, in won.
constexpr int16_t ISD_FEES[ISD_CLASSES][2] = {{600, 500},   {900, 750},   {1000, 850},  {1200, 1000},
                                               {1300, 1100}, {1500, 1250}, {1700, 1400}, {2200, 1800}};

}  // namespace

bool is_charge_area_code(int code) {
    return std::find(CHARGE_AREA_CODES.begin(), CHARGE_AREA_CODES.end(), code) != CHARGE_AREA_CODES.end();
}

int default_dom_class(int my_area_code, int dom_code) {
    const DomCode* to = find_dom(dom_code);
    const DomCode* from = find_dom(is_charge_area_code(my_area_code) ? my_area_code : 2);
    if (!to || !from) return -1;
    if (to == from) return 0;
    if ((to->code == JEJU) != (from->code == JEJU)) return 4;
    const int dx = to->x - from->x, dy = to->y - from->y, d2 = dx * dx + dy * dy;
    return d2 <= 30 * 30 ? 1 : d2 <= 100 * 100 ? 2 : d2 <= 200 * 200 ? 3 : 4;
}

int default_isd_class(int isd_code) {
    for (const IsdDefault& d : ISD_DEFAULTS)
        if (d.code == isd_code) return d.klass;
    return -1;
}

void apply_area_classes(ChargingTables& t, int my_area_code) {
    for (ChargeCode& c : t.dom_codes) {
        if (c.code == CHARGE_CODE_END) break;
        const int k = default_dom_class(my_area_code, c.code);
        if (k >= 0) c.klass = static_cast<uint8_t>(k);
    }
}

ChargingTables default_charging_tables(int my_area_code) {
    if (!is_charge_area_code(my_area_code)) my_area_code = 2;

    ChargingTables t;
    for (auto& month : t.holidays) month.fill(NONE_VALUE);
    const int days[12][2] = {{1, 2}, {0, 0}, {1, 0}, {5, 0}, {5, 0}, {6, 0},
                             {17, 0}, {15, 0}, {0, 0}, {3, 0}, {0, 0}, {25, 0}};
    for (int m = 0; m < HOLIDAY_MONTHS; ++m)
        for (int k = 0; k < 2; ++k)
            if (days[m][k] != 0) t.holidays[static_cast<size_t>(m)][static_cast<size_t>(k)] = static_cast<int16_t>(days[m][k]);
    t.my_area_code = static_cast<int16_t>(my_area_code);
    t.dom_unit_time = {{{1800, 2580}, {360, 520}, {230, 330}, {100, 140}}};
    t.dom_charge = {40, 40, 40, 25};
    t.isd_unit_time = 60;
    for (int c = 0; c < ISD_CLASSES; ++c) t.isd_fee[static_cast<size_t>(c)] = {ISD_FEES[c][0], ISD_FEES[c][1]};

    for (size_t i = 0; i < t.dom_codes.size(); ++i) t.dom_codes[i] = ChargeCode{dom_codes()[i].code, 0};
    apply_area_classes(t, my_area_code);
    for (size_t i = 0; i < t.isd_codes.size(); ++i)
        t.isd_codes[i] = i < std::size(ISD_DEFAULTS) ? ChargeCode{ISD_DEFAULTS[i].code, ISD_DEFAULTS[i].klass}
                                                     : ChargeCode{};

    auto range = [](const char* a, const char* b) {
        DiscountRange r;
        set_slot_text(r.start, a);
        set_slot_text(r.end, b);
        return r;
    };
    t.discount_times[0] = {range("21", "24"), range("00", "08"), DiscountRange{}};
    t.discount_times[1] = {range("12", "24"), range("00", "08"), DiscountRange{}};
    t.discount_times[2] = {range("00", "24"), DiscountRange{}, DiscountRange{}};
    t.discount_rates = {30, 30, 50};
    return t;
}

}  // namespace velda
