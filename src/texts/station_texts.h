#pragma once
// Texts of the STATION menu's screens and of the station speed view, exactly
// as shown. The attribute labels, station types, value texts and feature names
// are shared with the report (texts/report_texts.h).

namespace velda::text {

inline constexpr char STATION_MENU_NAME[] = "STATION";
inline constexpr char STATION_NUMBER_LABEL[] = "STATION NUMBER : ";

// Station attributes.
inline constexpr char STATION_ATTRIBUTES_TITLE[] = " STATION ATTRIBUTES ";
inline constexpr char STATION_ATTRIBUTES_KEYS[] =
    "  F1:Help  F2:Def  F3:Copy  F4:List  F5:Nsta  F6:Psta  F10:Menu  <Arrows><Tab>";
inline constexpr char FUNCTION_NAME_HEADING[] = "FUNCTION NAME";
inline constexpr char ATTRIB_HEADING[] = "ATTRIB";
inline constexpr char ENTER_PORT_NO[] = "Enter port no! [%d-%d]";

inline constexpr char ASSIGNED_TO_MYSELF[] = " Assigned to myself.";
inline constexpr char ONLY_DSS_MAP[] = "Only DSS Map can input dss assoc station...";
inline constexpr char SLT_NO_FLEX_KEY[] = "SLT can not assign flex key...";
inline constexpr char ASS_STATION_MUST[] = " Ass. Station No. must be assigned.";

// The copy dialog.
inline constexpr char COPY_TO_LABEL[] = " COPY to  ";

// Station attributes 2 and 3.
inline constexpr char STATION_ATTRIBUTES_2_TITLE[] = " STATION ATTRIBUTES-2 ";
inline constexpr char STATION_ATTRIBUTES_3_TITLE[] = " STATION ATTRIBUTES-3 ";
inline constexpr char STATION_ATTRIBUTES_23_KEYS[] = "  F1:Help  F3:Copy  F5:Nsta  F6:Psta  F10:Menu  ";
inline constexpr char PAGING_ZONE_LABEL[] = "[ Paging Zone ]";
inline constexpr char CO_LINE_GROUP_ACCESS_LABEL[] = "[ CO Line Group Access ]";
inline constexpr char TENANT_GROUP_ACCESS_LABEL[] = "[ Tenant Group Access ]";
inline constexpr char ACCESS_AREA_LABEL[] = "[ Access Area ]";
inline constexpr char SUB_ATTENDANT_LABEL[] = "[ Sub Attendant Assign ]";
inline constexpr char ISDN_ATTRIBUTES_LABEL[] = "[ ISDN Station Attributes ]";
inline constexpr char ISDN_FEATURE_HEADING[] = "     FEATURE     ";
inline constexpr char ISDN_YES_NO_HEADING[] = "YES/NO";
inline constexpr char NOT_ASSIGNED_ICM_GROUP[] = "not asgined ICM grp!";

// Button assignment.
inline constexpr char BUTTON_ASSIGNMENT_TITLE[] = " BUTTON ASSIGNMENT ";
inline constexpr char BUTTON_ASSIGNMENT_KEYS[] =
    "  F1:Help  F2:Clear  F3:Copy  F5:Nsta  F6:Psta  F10: Menu  ";
inline constexpr char BUTT_HEADING[] = "BUTT";
inline constexpr char FEATURE_HEADING[] = "FEATURE";
inline constexpr char LINE_HEADING[] = " LINE";
inline constexpr char DUPLICATED_BUTTON[] = " Duplicated CO line No. for Button  ";
inline constexpr char DUPLICATED_PAIR[] = "#%2d and #%2d ";

// List and replace.
inline constexpr char STATION_LIST_OPEN[] = "STATION LIST [";
inline constexpr char VALUE_IS[] = " is ";
inline constexpr char NOT_DEFINED[] = "not defined";
inline constexpr char REPLACE_WITH[] = "Replace with  ";
inline constexpr char LIST_KEYS[] = "F1: Help  ESC: Cancel  INS: Insert  DEL: Delete   [ TAB to replace ]";
inline constexpr char REPLACE_KEYS[] = "F1: Help  ESC: Cancel ";

// The station speed view (TABLES menu).
inline constexpr char STATION_SPEED_TITLE[] = " STATION SPEED ";
inline constexpr char STATION_SPEED_KEYS[] =
    " F1: Help  F5: Nsta  F6: Psta  F10: Menu  Up/Down key: move  (read only data)";
inline constexpr char SPEED_BIN_HEADING[] = "Bin";
inline constexpr char SPEED_CO_HEADING[] = "CO";
inline constexpr char SPEED_NUMBER_HEADING[] = "Telephone No.  ";
inline constexpr char SPEED_NAME_HEADING[] = "      NAME     ";

}  // namespace velda::text
