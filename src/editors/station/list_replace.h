#pragma once
// List and replace (F4 on the station attributes screen): every station whose
// attribute has the given value, the list edited by hand, then one new value
// written to all listed stations.
//
//   list_and_replace(ctx, attribute, value)   1 when a replacement was applied, -1 cancelled;
//                                             the screen under it is restored
//   StationList, build_station_list(...)      the list as the dialogue starts it
//   list_accepts(list, position, number)      whether a typed number may stand at a position
//
// For the two station attributes (DSS Ass. Station, Preset-Forward) the new value
// is typed as a station number; it is refused, as on the attributes screen, for a
// listed station it would name itself and, for the DSS associated station, for a
// listed station that is no DSS map.
#include <array>
#include <cstdint>

#include "editors/editor_context.h"

namespace velda {

struct StationListItem {
    int16_t number = -1;
    int16_t port = 255;
    bool operator==(const StationListItem&) const = default;
};

struct StationList {
    std::array<StationListItem, STATION_PORTS> items{};
    int used = 0;
};

StationList build_station_list(const CustomerDatabase& db, const StationIndex& ix, int attribute, int value);
bool list_accepts(const StationList& list, int position, int number);
int list_and_replace(EditorContext& ctx, int attribute, int value);

}  // namespace velda
