/*
 * Translates button features and their values between the stored form and what is shown and typed.
 * RANGES decides which plain numbers may be typed; DSS goes through the station index and
 * HUNT_GROUP_PILOT through the group codes instead. shown_button_value and stored_button_value are
 * inverses for accepted numbers and must keep the same offset, which both take from
 * shown_plus_one.
 */
#include "editors/station/button_features.h"

#include "editors/station/padded_texts.h"
#include "texts/report_texts.h"
#include "ui/group_codes.h"

namespace velda {

namespace {

// Typed ranges of the features that take a plain number.
struct TypedRange {
    int feature, low, high;
};
constexpr TypedRange RANGES[] = {
    {feature::CALL_PARK, 1, 19},
    {feature::STATION_SPD_DIAL, 0, 19},
    {feature::SYSTEM_SPD_DIAL, 200, 399},
    {feature::SPD_DIAL_ZONE_1, 400, 599},
    {feature::SPD_DIAL_ZONE_2, 600, 799},
    {feature::SPD_DIAL_ZONE_3, 800, 1000},
    {feature::POOL, 1, 48},
    {feature::CO_LINE, 1, 96},
    {feature::INT_PAGE_ZONE, 1, 20},
};

// Null means that the feature takes no plain number; DSS and HUNT_GROUP_PILOT are handled before
// the callers ask.
const TypedRange* range_of(int code) {
    for (const TypedRange& r : RANGES)
        if (r.feature == code) return &r;
    return nullptr;
}

// Shown as stored + 1.
bool shown_plus_one(int code) {
    // Typed call park 1-19 is stored as 0-18. EXT_PAGE_ZONE has no range, so it is shown but not
    // typed.
    return code == feature::CALL_PARK || code == feature::INT_PAGE_ZONE || code == feature::EXT_PAGE_ZONE;
}

}  // namespace

const char* feature_name(int code) {
    // Tested first, as 255 would otherwise count as an unknown feature.
    if (code == BUTTON_EMPTY) return "      ";
    if (code < 0 || code >= feature::NAMED) return text::BUTTON_UNKNOWN_FEATURE;
    return button_feature_texts()[code];
}

bool feature_takes_value(int code) {
    return code == feature::DSS || code == feature::HUNT_GROUP_PILOT || range_of(code) != nullptr;
}

bool feature_value_on_right(int code) {
    return code == feature::DSS || code == feature::CALL_PARK || code == feature::POOL ||
           code == feature::CO_LINE || code == feature::INT_PAGE_ZONE;
}

std::string shown_button_value(const StationIndex& ix, std::span<const CodeSlot> group_codes,
                               const Button& b) {
    const int v = b.value;
    if (v == -1 || b.feature == BUTTON_EMPTY) return "";
    switch (b.feature) {
        case feature::DSS: return number_text_of_port(ix, v);
        case feature::HUNT_GROUP_PILOT: {
            const int code = code_of_group(group_codes, v);
            return code == 255 ? "" : std::to_string(code);
        }
        case feature::INT_PAGE_ZONE:
        case feature::EXT_PAGE_ZONE:
            // Must come before the + 1, which would show the stored 20 as 21.
            if (v == feature::ALL_ZONES) return text::BUTTON_ALL_ZONES;
            break;
        default:
            if (!range_of(b.feature)) return "";
    }
    return std::to_string(shown_plus_one(b.feature) ? v + 1 : v);
}

int stored_button_value(const StationIndex& ix, std::span<const CodeSlot> group_codes, int code, int typed) {
    if (typed < 0) return -2;
    if (code == feature::DSS) {
        const int port = port_of_number(ix, typed);
        // The stored value is a port, not the station number typed.
        return port >= 0 && port < STATION_PORTS ? port : -2;
    }
    if (code == feature::HUNT_GROUP_PILOT) {
        const int group = group_of_code(group_codes, typed);
        return group >= 1 && group <= HUNT_GROUPS ? group : -2;
    }
    const TypedRange* r = range_of(code);
    // The range applies to the typed form, so the offset comes off only afterwards.
    if (!r || typed < r->low || typed > r->high) return -2;
    return shown_plus_one(code) ? typed - 1 : typed;
}

}  // namespace velda
