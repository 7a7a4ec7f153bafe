// The buttons a station type gives: the DSS maps' layouts.
#include "editors/station/button_features.h"

namespace velda {

namespace {

constexpr int MAP_COLUMNS = BUTTONS_PER_STATION;

// Map1's first twelve buttons; its buttons 13-48 select ports 0-35.
constexpr Button MAP1_KEYS[12] = {
    {feature::ATD_OVERRIDE, 0}, {feature::ALL_CALL_PAGE, 0},
    {feature::CALL_PARK, 0},    {feature::HUNT_GROUP_PILOT, 1},
    {feature::CAMP_ON, 0},      {feature::INT_PAGE_ZONE, feature::ALL_ZONES},
    {feature::CALL_PARK, 1},    {feature::HUNT_GROUP_PILOT, 2},
    {feature::RLS_KEY, 0},      {feature::EXT_PAGE_ZONE, feature::ALL_ZONES},
    {feature::CALL_PARK, 2},    {feature::HUNT_GROUP_PILOT, 3},
};

// Buttons from `first` on all take `feature`, with values counting up from `value`.
void fill_run(std::array<Button, BUTTONS_PER_STATION>& b, int first, int feature_code, int value) {
    for (int k = first; k < MAP_COLUMNS; ++k)
        b[static_cast<size_t>(k)] =
            Button{static_cast<int16_t>(feature_code), static_cast<int16_t>(value + k - first)};
}

}  // namespace

void reset_buttons_for_type(ButtonTables& buttons, int port, int station_type) {
    if (port < 0 || port >= STATION_PORTS) return;
    auto& b = buttons.buttons[static_cast<size_t>(port)];
    b.fill(Button{BUTTON_EMPTY, BUTTON_EMPTY});
    switch (station_type) {
        case 1:
            for (int k = 0; k < 12; ++k) b[static_cast<size_t>(k)] = MAP1_KEYS[k];
            fill_run(b, 12, feature::DSS, 0);
            break;
        case 2: fill_run(b, 0, feature::DSS, 36); break;
        case 3: fill_run(b, 0, feature::DSS, 84); break;
        case 4: fill_run(b, 0, feature::DSS, 132); break;
        case 5: fill_run(b, 0, feature::CO_LINE, 1); break;
        case 6: fill_run(b, 0, feature::CO_LINE, 49); break;
        default: break;
    }
}

}  // namespace velda
