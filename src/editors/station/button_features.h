#pragma once
// Button features: the codes the editors single out, how a feature's value is
// stored and how it is shown and typed, and the layouts a station type gives.
//
//   Feature::...                          feature codes by name
//   feature_name(code)                    17 characters; "UNKNOWN FEATURE" from 136 on, blanks for 255
//   feature_takes_value(code)             the features whose value is typed on the button screen
//   feature_value_on_right(code)          the features Right moves to the value of
//   shown_button_value(ix, codes, button) the value as shown: "" for none
//   stored_button_value(ix, codes, feature, typed)
//                                         the typed number in its stored form, or -2 when the
//                                         feature's range refuses it
//   reset_buttons_for_type(buttons, port, type)
//                                         all 48 buttons emptied (255, 255), then the layout
//                                         of a DSS map type (1-6); other types stay empty
//
// Map5 and Map6 give CO_LINE buttons the CO lines 1-48 and 49-96: CO_LINE
// values count from 1 everywhere else (the button editor, initialisation, the
// "+" record), so the layouts do too.
#include <span>
#include <string>

#include "database/code_slot.h"
#include "database/tables/station_tables.h"
#include "ui/station_index.h"

namespace velda {

namespace feature {
inline constexpr int DSS = 10, CALL_PARK = 11, HUNT_GROUP_PILOT = 13, CAMP_ON = 14, STATION_SPD_DIAL = 20,
                     SYSTEM_SPD_DIAL = 21, SPD_DIAL_ZONE_1 = 22, SPD_DIAL_ZONE_2 = 23, SPD_DIAL_ZONE_3 = 24,
                     POOL = 31, CO_LINE = 32, INT_PAGE_ZONE = 33, EXT_PAGE_ZONE = 34, ALL_CALL_PAGE = 35,
                     ATD_OVERRIDE = 40, LOOP_KEY = 41, ADM_LOOP_KEY = 42, RLS_KEY = 99;
inline constexpr int FIRST_CHOSEN = 10, LAST_CHOSEN = 78;  // what the button screen steps through
inline constexpr int NAMED = 136;
inline constexpr int ALL_ZONES = 20;
}  // namespace feature

const char* feature_name(int code);
bool feature_takes_value(int code);
bool feature_value_on_right(int code);
std::string shown_button_value(const StationIndex& ix, std::span<const CodeSlot> group_codes,
                               const Button& b);
int stored_button_value(const StationIndex& ix, std::span<const CodeSlot> group_codes, int feature,
                        int typed);
void reset_buttons_for_type(ButtonTables& buttons, int port, int station_type);

}  // namespace velda
