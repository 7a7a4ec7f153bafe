// The Korean call charging default set. The fixed values are the ones the
// charging screens document; the code lists, their classes, the international
// fees and the discount hours are this program's own choice: the sixteen
// regional area codes and a short list of common international codes.
#include <array>

#include "database/init_database.h"

namespace velda {
namespace {

struct Region {
    int16_t code;
    int8_t group;  // codes of one group are neighbours
};

constexpr std::array<Region, 16> DOM_DEFAULTS = {{
    {2, 0}, {31, 0}, {32, 0}, {33, 1}, {41, 2}, {42, 2}, {43, 2}, {44, 2},
    {51, 3}, {52, 3}, {53, 3}, {54, 3}, {55, 3}, {61, 4}, {62, 4}, {63, 4},
}};
constexpr int16_t JEJU = 64;

struct IsdDefault {
    int16_t code;
    uint8_t klass;
};

constexpr std::array<IsdDefault, 20> ISD_DEFAULTS = {{
    {1, 13}, {7, 15}, {20, 17}, {27, 17}, {33, 14}, {39, 14}, {44, 14}, {49, 14}, {52, 16}, {55, 16},
    {61, 13}, {63, 12}, {65, 12}, {66, 12}, {81, 11}, {84, 12}, {86, 11}, {91, 13}, {852, 12}, {886, 12},
}};

int group_of(int code) {
    for (const auto& r : DOM_DEFAULTS)
        if (r.code == code) return r.group;
    return code == JEJU ? 5 : -1;
}

}  // namespace

int default_dom_class(int my_area_code, int dom_code) {
    if (dom_code == my_area_code) return 0;
    if (dom_code == JEJU || my_area_code == JEJU) return 4;
    const int a = group_of(my_area_code), b = group_of(dom_code);
    return (a >= 0 && a == b) ? 1 : 3;
}

ChargingTables default_charging_tables(int my_area_code) {
    static constexpr int AREAS[] = {2, 42, 51, 53, 62, 64};
    bool known = false;
    for (int a : AREAS) known = known || a == my_area_code;
    if (!known) my_area_code = 2;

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
    for (int c = 0; c < ISD_CLASSES; ++c)
        t.isd_fee[static_cast<size_t>(c)] = {static_cast<int16_t>(800 + 100 * c), static_cast<int16_t>(600 + 100 * c)};

    // The own area and Jeju are part of the list too, in ascending order.
    size_t n = 0;
    auto add_dom = [&](int16_t code) {
        t.dom_codes[n++] = ChargeCode{code, static_cast<uint8_t>(default_dom_class(my_area_code, code))};
    };
    for (const auto& r : DOM_DEFAULTS) {
        if (r.code > JEJU) break;
        add_dom(r.code);
    }
    add_dom(JEJU);
    for (; n < t.dom_codes.size(); ++n) t.dom_codes[n] = ChargeCode{};
    for (size_t i = 0; i < t.isd_codes.size(); ++i)
        t.isd_codes[i] = i < ISD_DEFAULTS.size() ? ChargeCode{ISD_DEFAULTS[i].code, ISD_DEFAULTS[i].klass} : ChargeCode{};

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
