#pragma once
// Texts of the FLEX NO menu's screens, exactly as shown.

namespace velda::text {

inline constexpr char FLEXIBLE_NUMBERING[] = "FLEXIBLE NUMBERING";
inline constexpr char STATION_NUMBER_TITLE[] = "STATION NUMBER ASSIGNMENT";
inline constexpr char FEATURE_CODES_TITLE[] = "FEATURE ACCESS CODES";
inline constexpr char GROUP_CODES_TITLE[] = "GROUP ACCESS CODES";
inline constexpr char CO_CODES_TITLE[] = "CO CODES";

inline constexpr char NUMBERING_KEYS[] = "  F1: Help  F2: Clear  F3: Delete Codes  F10: Menu ";
inline constexpr char CODE_TABLE_KEYS[] = "  F1: Help  F3: Delete Codes  F10: Menu ";

inline constexpr char PORT_HEADING[] = "PORT";
inline constexpr char STATION_NO_HEADING[] = "Stn No";
inline constexpr char FEATURE_NAME_HEADING[] = "Feature Name";
inline constexpr char CODE_HEADING[] = "Code";

// Names of the tables in conflict messages, by table of the plan.
inline constexpr char PAGE_ZONE_NAME[] = "INT PAGE ZONE";
inline constexpr char CALL_PARK_NAME[] = "CALL PARK CODE";
inline constexpr char STATION_GROUP_NAME[] = "STATION GROUP";
inline constexpr char CO_GROUP_NAME[] = "CO GROUP ACC  ";
inline constexpr char IND_CO_NAME[] = " IND CO ";
inline constexpr char RTRV_CO_NAME[] = "RTRV CO ";

// The group access types' column words and row labels.
inline constexpr char GROUP_WORD[] = "GROUP ";
inline constexpr char ZONE_WORD[] = " ZONE ";
inline constexpr char LOC_WORD[] = " LOC  ";
inline constexpr char CODE_WORD[] = " CODE ";
inline constexpr char GROUP_LABEL[] = "Grp ";
inline constexpr char ZONE_LABEL[] = "Zone";
inline constexpr char LOC_LABEL[] = "Loc ";

inline constexpr char RANGE_LABEL[] = " RANGE:   ";

inline constexpr char SAME_CODE_WITH[] = "Same code with ";
inline constexpr char SAME_STATION_NO_WITH_PORT[] = "Same station no with logical port ";
inline constexpr char SAME_STATION_NO_END[] = " !  ";
inline constexpr char PRESS_Y_TO_OVERWRITE[] = "Press 'y' to overwrite";
inline constexpr char TH_FEATURE_OVERWRITE[] = "-th feature access code!  'y' to overwrite";
inline constexpr char TH_PORT[] = "-th port";
inline constexpr char DELETE_CODES_ALL[] = "Do you want to delete codes all ? (y/n)";

// The features' names, 52 columns each, by feature 0..37.
inline constexpr const char* FEATURE_NAMES[38] = {
    " Program mode selection (SLT only)                  ",
    " Internal all call paging                           ",
    " Meet me paging                                     ",
    " External page zone 1                               ",
    " External page zone 2                               ",
    " External all call paging                           ",
    " All call paging                                    ",
    " SMDR Account Code                                  ",
    " Flash command to CO line                           ",
    " SLT LAST SPEED DIAL                                ",
    " DND (Toggle ON/OFF)                                ",
    " Call Forward                                       ",
    " Speed Dial Programming (station)                   ",
    " Message Wait/Callback Enable                       ",
    " Message Wait/CB Return (SLT w/ Lamp only)          ",
    " Speed Dial Access                                  ",
    " Cancel DND and/or Call Forward                     ",
    " Alarm Reset                                        ",
    " Group Call Pick-Up                                 ",
    " Station DVU                                        ",
    " Night Answer                                       ",
    " Directed Call Pick-Up                              ",
    " TIE Routing                                        ",
    " Retrieve Held CO(4BTN)                             ",
    " Access to CO line in the first availalble CO group ",
    " Attendant Call                                     ",
    " Print SMDR sta base           (ATD only)           ",
    " Print SMDR group base         (ATD only)           ",
    " Delete SMDR sta base          (ATD only)           ",
    " Delete SMDR group base        (ATD only)           ",
    " Display Call Charge          (ATD only)            ",
    " Abort Printing                (ATD only)           ",
    " Door Phone Relay 1                                 ",
    " Door Phone Relay 2                                 ",
    " Door Phone Relay 3                                 ",
    " Door Phone Relay 4                                 ",
    " Voice Mail MWI Enable                              ",
    " Voice Mail MWI Cancel                              ",
};

}  // namespace velda::text
