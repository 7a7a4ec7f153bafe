/*
 * Holds fixed display strings as inline constants, which several source files can include without
 * duplicate definitions. A heading array of two elements splits one heading into two parts of
 * equal length, padded with blanks, so a changed word needs its blanks adjusted too.
 */
#pragma once
// Texts of SYSTEM SPEED DIAL and SYSTEM SPEED ZONE, exactly as shown.

namespace velda::text {

inline constexpr char SYSTEM_SPEED_TITLE[] = " SYSTEM SPEED ";
inline constexpr char SPEED_ZONE_MENU_NAME[] = "SYSTEM SPEED ZONE ";
inline constexpr const char* SPEED_BIN_HEADINGS[4] = {"Bin", "CO", "Telephone No.  ", "      NAME     "};

inline constexpr const char* ZONE_NUMBER_HEADING[2] = {"ZONE", " No."};
inline constexpr const char* ZONE_START_BIN_HEADING[2] = {"  START  ", "  BinNO  "};
inline constexpr const char* ZONE_END_BIN_HEADING[2] = {"  END    ", "  BinNO  "};
inline constexpr const char* ZONE_TOLL_HEADING[2] = {"  TOLL   ", "  Check  "};
inline constexpr const char* ZONE_START_STATION_HEADING[2] = {"  START  ", "  Stn NO "};
inline constexpr const char* ZONE_END_STATION_HEADING[2] = {"  END    ", "  Stn NO "};
// The index is the value itself: 0 picks No and 1 picks Yes.
inline constexpr const char* NO_YES[2] = {"No", "Yes"};

inline constexpr char INVALID_RANGE[] = " Invalid Range ... ";
inline constexpr char OVERLAY_SPEED_ZONE[] = " Overlay speed zone ! ";
inline constexpr char STATION_NOT_ASSIGNED[] = " Station is not Assigned ! ";

}  // namespace velda::text
