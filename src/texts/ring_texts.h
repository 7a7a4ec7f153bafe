#pragma once
// CO RING ASSIGNMENT dialogue and ring list.
namespace velda::text {

inline constexpr char RING_TITLE[] = " RING ASSIGNMENT   ";
inline constexpr char RING_MAIN_KEYS[] = "  F1: HELP  F10: MENU  ";
inline constexpr char RING_PRESS_1_2[] = "PRESS 1 OR 2 !!!";
inline constexpr char RING_MAIN_CHOICES[] = "  1: ASSIGN RING   2: VIEW RING LIST";
inline constexpr char RING_CANCEL_KEYS[] = "  ESC: Cancel ";
inline constexpr char RING_ENTER_CO_RANGE[] = "ENTER CO RANGE";
inline constexpr char RING_CO_RANGE_FORMAT[] = "CO %02d-%02d";
inline constexpr char RING_PRESS_KIND[] = "PRESS '1'(for STATION) or '2'(for HUNT) ! ";
inline constexpr char RING_MENU_KEYS[] = "  F10: MENU ";
inline constexpr char RING_START_STATION[] = "ENTER START STATION RANGE";
inline constexpr char RING_END_STATION[] = "ENTER END STATION RANGE";
inline constexpr char RING_SAVE_KEYS[] = "  ESC: exit without saving   ENTER: exit with saving  ";
inline constexpr char RING_STATIONS_FORMAT[] = "%4d-%4d:  ";
inline constexpr char RING_ENTER_HUNT[] = "ENTER HUNT GRP #/STATION NO!";
inline constexpr char RING_NOT_MEMBER[] = "Not member of any hunt group...";
inline constexpr char RING_HUNT_FORMAT[] = "HUNT %4s:  ";
inline constexpr char RING_STA_FORMAT[] = "STA %4d:  ";
inline constexpr char RING_ENTER_CO_NUMBER[] = "ENTER CO NUMBER";
inline constexpr char RING_LIST_KEYS[] = "  PAGE UP: first page   PAGE DN: second page  F10: MENU";
inline constexpr char RING_LIST_HEAD_FORMAT[] = "CO %02d - RING STATION LIST\n";
inline constexpr char RING_NONE[] = "NONE-";
inline constexpr char RING_24_HOUR[] = "%4s: 24 Hour";
inline constexpr char RING_DAY_ONLY[] = "%4s: Day only";
inline constexpr char RING_NIGHT_ONLY[] = "%4s: Night only";

}  // namespace velda::text
