#pragma once
// Texts of the STATION menu's screens and of the station speed view, exactly
// as shown.

namespace velda::text {

inline constexpr char STATION_MENU_NAME[] = "STATION";
inline constexpr char STATION_NUMBER_LABEL[] = "STATION NUMBER : ";

// Station attributes.
inline constexpr char STATION_ATTRIBUTES_TITLE[] = " STATION ATTRIBUTES ";
inline constexpr char STATION_ATTRIBUTES_KEYS[] =
    "  F1:Help  F2:Def  F3:Copy  F4:List  F5:Nsta  F6:Psta  F10:Menu  <Arrows><Tab>";
inline constexpr char FUNCTION_NAME_HEADING[] = "FUNCTION NAME";
inline constexpr char ATTRIB_HEADING[] = "ATTRIB";
inline constexpr char RANGE_WORD[] = "Range";
inline constexpr char ENTER_PORT_NO[] = "Enter port no! [%d-%d]";

// 20 characters each: a blank, the label, blanks.
inline constexpr const char* STATION_ATTRIBUTE_LABELS[40] = {
    " Paging             ", " DND                ", " System Speed       ", " Queuing            ",
    " Prefered Line Ans. ", " DVU                ", " Call Forward       ", " COS Day            ",
    " COS Night          ", " Auto Speaker       ", " Automatic Hold     ", " Group Listening    ",
    " Station ID         ", " DSS Ass. Station   ", " SpeakerPhone/HeadSt", " ICM Box Signal     ",
    " Data Line Security ", " Override Privilege ", " Preset-Forward     ", " Alarm/Door Bell    ",
    " 3-min Warning Tone ", " Idle Line Select   ", " Idle Line Mod      ", " CO Individual acce ",
    " No Touch Answer    ", " SMDR Account       ", " Warm Line          ", " SMDR LCD HIDDEN    ",
    " VOICE OVER         ", " DataModule RX Sup. ", " DID Ring           ", " ACD Monitor Tone   ",
    " CO Button Program  ", " Howling Tone       ", " Admin PGM          ", " UCD Service        ",
    " Ring Type          ", " Prepaid Call       ", " COS for ARS        ", " MCL AUTHO CODE GRP ",
};

inline constexpr const char* STATION_TYPE_TEXTS[12] = {"Keyset  ", "Map1    ", "Map2    ", "Map3    ",
                                                       "Map4    ", "Map5    ", "Map6    ", "ICM_BOX ",
                                                       "SLT_TN  ", "SLT_DP  ", "SLTtnMSG", "SLTdpMSG"};
inline constexpr const char* CHOICE_HEADSET_SPKR[2] = {"Headset", "Spkr"};
inline constexpr const char* CHOICE_IDLE_LINE[4] = {"KEY", "CO", "COG", "STATION"};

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
inline constexpr char ISDN_SUB_ADDRESSING[] = "ISDN Sub-Addressing";
inline constexpr char ISDN_LONG_SHORT_CONF[] = "LONG/SHORT CONF.   ";
inline constexpr char NOT_ASSIGNED_ICM_GROUP[] = "not asgined ICM grp!";

// Button assignment.
inline constexpr char BUTTON_ASSIGNMENT_TITLE[] = " BUTTON ASSIGNMENT ";
inline constexpr char BUTTON_ASSIGNMENT_KEYS[] = "  F1:Help  F2:Clear  F3:Copy  F5:Nsta  F6:Psta  F10: Menu  ";
inline constexpr char BUTT_HEADING[] = "BUTT";
inline constexpr char FEATURE_HEADING[] = "FEATURE";
inline constexpr char LINE_HEADING[] = " LINE";
inline constexpr char DUPLICATED_BUTTON[] = " Duplicated CO line No. for Button  ";
inline constexpr char DUPLICATED_PAIR[] = "#%2d and #%2d ";
inline constexpr char UNKNOWN_FEATURE[] = "UNKNOWN FEATURE";
inline constexpr char ALL_ZONES[] = "ALL";

// Names by feature code, 17 characters each; codes 0-9 have none.
inline constexpr const char* FEATURE_NAMES[136] = {
    "                 ", "                 ", "                 ", "                 ",
    "                 ", "                 ", "                 ", "                 ",
    "                 ", "                 ", "DSS              ", "CALL_PARK        ",
    "P_CALL_PARK      ", "HUNT_GROUP_PILOT ", "CAMP_ON          ", "FLASH_TO_COLINE  ",
    "DO_NOT_DISTURB   ", "CALL_FORWARD     ", "SPEED_DIAL_PROG  ", "MULTI_FEATURE    ",
    "STATION_SPD_DIAL ", "SYSTEM_SPD_DIAL  ", "SPD_DIAL ZONE 1  ", "SPD_DIAL ZONE 2  ",
    "SPD_DIAL ZONE 3  ", "ACCOUNT_CODE     ", "MSG_PRESELECT    ", "BACKGROUND_MUSIC ",
    "CONFERENCE       ", "NIGHT_ANSWER     ", "NIGHT_SERVICE    ", "POOL             ",
    "CO_LINE          ", "INT_PAGE_ZONE    ", "EXT_PAGE_ZONE    ", "ALL_CALL_PAGE    ",
    "MEET_ME_PAGE     ", "DIRECTED_PICKUP  ", "ADM_PROGRAMMING  ", "GROUP_PICKUP     ",
    "ATD_OVERRIDE     ", "LOOP_KEY         ", "ADM_LOOP_KEY     ", "LAST_SPEED_DIAL  ",
    "SAVE_SPEED_DIAL  ", "TONE_CANCEL      ", "ANSWER_CAMP_ON   ", "SET_CLOCK        ",
    "SET_DBX_BGM      ", "DIAL_MEMO        ", "DISABLE_CO_OUT   ", "CUSTOM_MSG       ",
    "AUTO_REDIAL      ", "OFFNET_FWD_COL   ", "MPB_VERSION      ", "KNOCK_DOWN_COS   ",
    "RESTORE_COS      ", "REGIST_PASSWORD  ", "CHANGE_PASSWORD  ", "CLEAR_PSWD       ",
    "NOT ASSIGNED     ", "NOT ASSIGNED     ", "WAKEUP_SET       ", "WAKEUP_ERASE     ",
    "ATD_TIME_DSP_CHG ", "ATD_DATE_DSP_CHG ", "RETRIEVE_CO_HOLD ", "RETRIEVE_HOLD    ",
    "PRINT_SMDR       ", "DELETE_SMDR      ", "DISP_CALL_CHARGE ", "ABORT_PRT_SMDR   ",
    "SLT_CONFERENCE   ", "RLS_LOCKED_CO    ", "STEP_CALL        ", "TIE_ROUTING      ",
    "FOLLOW_ME_FWD    ", "MSG_PGM          ", "DIRECTORY_DIAL   ", "D_DIAL_PGM       ",
    "CO_Q_RET         ", "CO_GRP_Q_RET     ", "WAKEUP_FAIL      ", "DIAL_DGT         ",
    "HOLD_KEY         ", "CONF_KEY         ", "FLASH_KEY        ", "SPD_KEY          ",
    "CF_DND_KEY       ", "MONITOR_KEY      ", "MUTE_KEY         ", "CB_KEY           ",
    "XFER_KEY         ", "UP_KEY           ", "DOWN_KEY         ", "DBX_DND_ON_KEY   ",
    "DBX_DND_OFF_KEY  ", "DBX_CALL_KEY     ", "FLEX_KEY         ", "RLS_KEY          ",
    "SLT_DTMF_RCV_ASG ", "SLT_DTMF_DGT     ", "SLT_RINGER_ASG   ", "SLT_TONE_ASG     ",
    "SLT_SNGL_QUE     ", "SLT_GRP_QUE      ", "SLT_PAGE_ASG     ", "SLT_STA_PGM      ",
    "ICM_ANSWER       ", "DM_DATA_BTN      ", "DIFFER_RING      ", "SLT_NAME_PGM     ",
    "DVU              ", "ATD_MSG_ERASE    ", "ATD_KNOCK_DN_COS ", "ATD_RESTORE_COS  ",
    "KOREAN_LCD       ", "ATD_TRAFFIC      ", "DVU_SYS_GREET    ", "CALL TIMER       ",
    "ALARM            ", "ACD STATUS       ", "DOOR OPEN        ", "AUTO DAY/NIGHT   ",
    "ARS              ", "CANCEL ARS Q     ", "LCR ACK          ", "LLCD KEY FEAT    ",
    "DID ROUTE SELECT ", "WORLD TIME       ", "VM ENABLE        ", "VM CANCEL        ",
    "ATD ST MSG SELECT", "ATD ST MSG ERASE ", "ATD VM AUTHENTIFY", "ATD SET PREPAID  ",
};

// List and replace.
inline constexpr char STATION_LIST_OPEN[] = "STATION LIST [";
inline constexpr char VALUE_IS[] = " is ";
inline constexpr char NOT_DEFINED[] = "not defined";
inline constexpr char REPLACE_WITH[] = "Replace with  ";
inline constexpr char LIST_KEYS[] = "F1: Help  ESC: Cancel  INS: Insert  DEL: Delete   [ TAB to replace ]";
inline constexpr char REPLACE_KEYS[] = "F1: Help  ESC: Cancel ";

// The station speed view (TABLES menu).
inline constexpr char TABLES_MENU_NAME[] = "TABLES";
inline constexpr char STATION_SPEED_TITLE[] = " STATION SPEED ";
inline constexpr char STATION_SPEED_KEYS[] =
    " F1: Help  F5: Nsta  F6: Psta  F10: Menu  Up/Down key: move  (read only data)";
inline constexpr char SPEED_BIN_HEADING[] = "Bin";
inline constexpr char SPEED_CO_HEADING[] = "CO";
inline constexpr char SPEED_NUMBER_HEADING[] = "Telephone No.  ";
inline constexpr char SPEED_NAME_HEADING[] = "      NAME     ";

}  // namespace velda::text
