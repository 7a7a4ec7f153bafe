#pragma once
// Texts of the REPORT menu and of the printed report, exactly as shown and
// printed. Section titles and column headings are the report's own; choice
// texts are those the editors show.

namespace velda::text {

inline constexpr char REPORT_TITLE[] = "REPORT";
inline constexpr char REPORT_SUBTITLE[] = " REPORT ";
inline constexpr char REPORT_KEYS[] = "  F10: MENU    ESC: Abort";
inline constexpr char PRINTER_CHECK[] = " Please Check Printer Status and Retry.. ";
inline constexpr char PRINT_COMMAND_KILLED[] = " The print command did not end and was stopped ";
inline constexpr char NO_MODIFIED_DATABASE[] = " No Modified Database... ";
inline constexpr char PRINTING[] = "  Printing : ";
inline constexpr char PRINTING_STOP[] = "  Press Ctrl-Break to STOP printing ... ";
inline constexpr char REPORT_STATIONS_LABEL[] = " Stations ";

inline constexpr int REPORT_ITEM_COUNT = 31;
inline constexpr const char* REPORT_ITEMS[REPORT_ITEM_COUNT] = {
    "ALL DATABASE",
    "ALL SYSTEM PARAMETERS",
    "TIMERS",
    "FEATURE OPTIONS",
    "EXECUTIVE/SECRETARY",
    "HUNT GROUP",
    "OTHERS",
    "ALL CO LINE DATABASE",
    "MODIFIED CO LINES",
    "ALL STATION DATABASE",
    "MODIFIED STATIONS",
    "DESIGNATED STATIONS",
    "BUTTON ASSIGNMENT",
    "SPEED DIAL",
    "EXCEPTION TABLE",
    "CANNED TABLE",
    "SINGULAR TABLE (KOR)",
    "TIE ROUTING TABLE",
    "FLEXIBLE NUMBERING",
    "DIRECTORY DIAL",
    "SYSTEM SPEED ZONE",
    "ACNR TONE CADENCE",
    "VM DIALING TABLE",
    "WORLD TIME",
    "ALL LCR DATABASE   (UK)",
    "LCR PARAMETERS    (UK)",
    "LCR LOOK-UP TABLE (UK)",
    "LCR ARS TABLE     (UK)",
    "LCR AC15 TABLE    (UK)",
    "MCL STD TBL       (UK)",
    "ARS LIST TABLE    (UK)",
};

// The port of a station without a number, where a station number is printed.
inline constexpr char REPORT_NO_NUMBER[] = "NONE";

// Hunt groups.
inline constexpr const char* HUNT_TYPE_NAMES[13] = {
    "        ", "Circular", "Terminal", "  UCD   ", "  VM    ", "RING GRP", "Cir & PK",
    "Term&PK ", "UCD&PK  ", "VM&PK   ", "RNG&PK  ", " Pick up", "AUTO_PKP",
};
inline constexpr const char* HUNT_DEST_TYPES[3] = {"   ", "Sta", "Grp"};
inline constexpr const char* HUNT_PLAIN_LABELS[9] = {
    " No answer time         (00-99s)", " Ring time            (000-999s)", " Wrap up time         (002-999s)",
    " Overflow time        (000-600s)", " Overflow dest. type   (Sta/Grp)", " Overflow dest. no   (Sta#/Grp#)",
    " DVU announce num          (0-9)", " Pilot hunt             (Yes/No)", " Get mail index            (1-4)",
};
inline constexpr char HUNT_PUT_MAIL_LABEL[] = " Put mail index            (1-4)";
inline constexpr const char* HUNT_UCD_LABELS[17] = {
    " Que to Annc. 1       (000-999s)", " Que to Annc. 2       (000-999s)", " Supervisor time      (000-999s)",
    " Overflow time        (000-600s)", " Wrap up time         (002-999s)", " Que Rept. Annc.      (000-999s)",
    " Overflow dest. type   (Sta/Grp)", " Overflow dest. no   (Sta#/Grp#)", " Supervisor type       (Sta/Grp)",
    " Supervisor dev num  (Sta#/Grp#)", " Alter. dest. type     (Sta/Grp)", " Alter. dest. num    (Sta#/Grp#)",
    " DVU announce1 num         (0-9)", " DVU announce2 num         (0-9)", " Supervisor call         (00-99)",
    " Rept. Annc.2           (Yes/No)", " Music Source              (0-2)",
};
inline constexpr const char* HUNT_RING_LABELS[4] = {
    " Overflow time        (000-600s)", " Overflow dest. type   (Sta/Grp)", " Overflow dest. no   (Sta#/Grp#)",
    " Music Source              (0-2)",
};
inline constexpr const char* HUNT_AUTO_PICKUP_LABELS[1] = {" All Ring               (Yes/No)"};

// CO line attributes.
inline constexpr const char* CO_DTMF_PULSE[] = {"Puls", "DTMF"};
inline constexpr const char* CO_CO_PBX[] = {"PBX", "CO"};
inline constexpr const char* CO_FLASH_TYPE[] = {"Loop", "Gnd"};
inline constexpr const char* CO_DID_TYPE[] = {"IMDT", "WINK", "DLY"};
inline constexpr const char* CO_VOICE_DATA[] = {"DATA", "VCE"};
inline constexpr const char* CO_TIE_TYPE[] = {"Normal", "R/D", "L/D", "E/MCon", "PolRev", "E/MDis", "DID"};
inline constexpr const char* CO_DISA_TYPE[] = {"NODISA", "Night", "24hour", "Day"};
inline constexpr const char* CO_METERING[] = {"NONE", "50hz", "12Khz", "16Khz", "SingPol", "PluPol", "NoPol"};

// Station attributes.
inline constexpr const char* STATION_TYPES[12] = {
    "Keyset", "Map1", "Map2", "Map3", "Map4", "Map5", "Map6", "ICM_BOX", "SLT_TN", "SLT_DP", "SLTtnMSG", "SLTdpMSG",
};
inline constexpr const char* STATION_SPEAKER[] = {"Headset", "Spkr"};
inline constexpr const char* STATION_IDLE_LINE[] = {"KEY", "CO", "COG", "STATION"};
inline constexpr const char* STATION_ATTRIBUTE_LABELS[40] = {
    "Paging", "DND", "System Speed", "Queuing", "Prefered Line Ans.", "DVU", "Call Forward", "COS Day",
    "COS Night", "Auto Speaker", "Automatic Hold", "Group Listening", "Station ID", "DSS Ass. Station",
    "SpeakerPhone/HeadSt", "ICM Box Signal", "Data Line Security", "Override Privilege", "Preset-Forward",
    "Alarm/Door Bell", "3-min Warning Tone", "Idle Line Select", "Idle Line Mod", "CO Individual acce",
    "No Touch Answer", "SMDR Account", "Warm Line", "SMDR LCD HIDDEN", "VOICE OVER", "DataModule RX Sup.",
    "DID Ring", "ACD Monitor Tone", "CO Button Program", "Howling Tone", "Admin PGM", "UCD Service",
    "Ring Type", "Prepaid Call", "COS for ARS", "MCL AUTHO CODE GRP",
};
inline constexpr char ISDN_SUB_ADDRESSING[] = "ISDN Sub-Addressing";
inline constexpr char ISDN_LONG_SHORT_CONF[] = "LONG/SHORT CONF.";

// Buttons: feature names by code (codes 0-9 have none).
inline constexpr int BUTTON_FEATURE_NAMES = 136;
inline constexpr char BUTTON_UNKNOWN_FEATURE[] = "UNKNOWN FEATURE";
inline constexpr char BUTTON_ALL_ZONES[] = "ALL";
inline constexpr const char* BUTTON_FEATURES[BUTTON_FEATURE_NAMES] = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "DSS",
    "CALL_PARK",
    "P_CALL_PARK",
    "HUNT_GROUP_PILOT",
    "CAMP_ON",
    "FLASH_TO_COLINE",
    "DO_NOT_DISTURB",
    "CALL_FORWARD",
    "SPEED_DIAL_PROG",
    "MULTI_FEATURE",
    "STATION_SPD_DIAL",
    "SYSTEM_SPD_DIAL",
    "SPD_DIAL ZONE 1",
    "SPD_DIAL ZONE 2",
    "SPD_DIAL ZONE 3",
    "ACCOUNT_CODE",
    "MSG_PRESELECT",
    "BACKGROUND_MUSIC",
    "CONFERENCE",
    "NIGHT_ANSWER",
    "NIGHT_SERVICE",
    "POOL",
    "CO_LINE",
    "INT_PAGE_ZONE",
    "EXT_PAGE_ZONE",
    "ALL_CALL_PAGE",
    "MEET_ME_PAGE",
    "DIRECTED_PICKUP",
    "ADM_PROGRAMMING",
    "GROUP_PICKUP",
    "ATD_OVERRIDE",
    "LOOP_KEY",
    "ADM_LOOP_KEY",
    "LAST_SPEED_DIAL",
    "SAVE_SPEED_DIAL",
    "TONE_CANCEL",
    "ANSWER_CAMP_ON",
    "SET_CLOCK",
    "SET_DBX_BGM",
    "DIAL_MEMO",
    "DISABLE_CO_OUT",
    "CUSTOM_MSG",
    "AUTO_REDIAL",
    "OFFNET_FWD_COL",
    "MPB_VERSION",
    "KNOCK_DOWN_COS",
    "RESTORE_COS",
    "REGIST_PASSWORD",
    "CHANGE_PASSWORD",
    "CLEAR_PSWD",
    "NOT ASSIGNED",
    "NOT ASSIGNED",
    "WAKEUP_SET",
    "WAKEUP_ERASE",
    "ATD_TIME_DSP_CHG",
    "ATD_DATE_DSP_CHG",
    "RETRIEVE_CO_HOLD",
    "RETRIEVE_HOLD",
    "PRINT_SMDR",
    "DELETE_SMDR",
    "DISP_CALL_CHARGE",
    "ABORT_PRT_SMDR",
    "SLT_CONFERENCE",
    "RLS_LOCKED_CO",
    "STEP_CALL",
    "TIE_ROUTING",
    "FOLLOW_ME_FWD",
    "MSG_PGM",
    "DIRECTORY_DIAL",
    "D_DIAL_PGM",
    "CO_Q_RET",
    "CO_GRP_Q_RET",
    "WAKEUP_FAIL",
    "DIAL_DGT",
    "HOLD_KEY",
    "CONF_KEY",
    "FLASH_KEY",
    "SPD_KEY",
    "CF_DND_KEY",
    "MONITOR_KEY",
    "MUTE_KEY",
    "CB_KEY",
    "XFER_KEY",
    "UP_KEY",
    "DOWN_KEY",
    "DBX_DND_ON_KEY",
    "DBX_DND_OFF_KEY",
    "DBX_CALL_KEY",
    "FLEX_KEY",
    "RLS_KEY",
    "SLT_DTMF_RCV_ASG",
    "SLT_DTMF_DGT",
    "SLT_RINGER_ASG",
    "SLT_TONE_ASG",
    "SLT_SNGL_QUE",
    "SLT_GRP_QUE",
    "SLT_PAGE_ASG",
    "SLT_STA_PGM",
    "ICM_ANSWER",
    "DM_DATA_BTN",
    "DIFFER_RING",
    "SLT_NAME_PGM",
    "DVU",
    "ATD_MSG_ERASE",
    "ATD_KNOCK_DN_COS",
    "ATD_RESTORE_COS",
    "KOREAN_LCD",
    "ATD_TRAFFIC",
    "DVU_SYS_GREET",
    "CALL TIMER",
    "ALARM",
    "ACD STATUS",
    "DOOR OPEN",
    "AUTO DAY/NIGHT",
    "ARS",
    "CANCEL ARS Q",
    "LCR ACK",
    "LLCD KEY FEAT",
    "DID ROUTE SELECT",
    "WORLD TIME",
    "VM ENABLE",
    "VM CANCEL",
    "ATD ST MSG SELECT",
    "ATD ST MSG ERASE",
    "ATD VM AUTHENTIFY",
    "ATD SET PREPAID"
};

// Feature access codes, by feature 0..37.
inline constexpr const char* FEATURE_CODE_NAMES[38] = {
    "Program mode selection (SLT only)",
    "Internal all call paging",
    "Meet me paging",
    "External page zone 1",
    "External page zone 2",
    "External all call paging",
    "All call paging",
    "SMDR Account Code",
    "Flash command to CO line",
    "SLT LAST SPEED DIAL",
    "DND (Toggle ON/OFF)",
    "Call Forward",
    "Speed Dial Programming (station)",
    "Message Wait/Callback Enable",
    "Message Wait/CB Return (SLT w/ Lamp only)",
    "Speed Dial Access",
    "Cancel DND and/or Call Forward",
    "Alarm Reset",
    "Group Call Pick-Up",
    "Station DVU",
    "Night Answer",
    "Directed Call Pick-Up",
    "TIE Routing",
    "Retrieve Held CO(4BTN)",
    "Access to CO line in the first availalble CO group",
    "Attendant Call",
    "Print SMDR sta base           (ATD only)",
    "Print SMDR group base         (ATD only)",
    "Delete SMDR sta base          (ATD only)",
    "Delete SMDR group base        (ATD only)",
    "Display Call Charge          (ATD only)",
    "Abort Printing                (ATD only)",
    "Door Phone Relay 1",
    "Door Phone Relay 2",
    "Door Phone Relay 3",
    "Door Phone Relay 4",
    "Voice Mail MWI Enable",
    "Voice Mail MWI Cancel"
};

// Least-cost routing.
inline constexpr const char* LCR_TIMER_LABELS[3] = {
    " MCL LCR Delay Dialing Timer   (01-15s)     ",
    " ROUTE 3 Delay Dialing Timer   (01-15s)     ",
    " ROUTE 4 Delay Dialing Timer   (01-15s)     ",
};
inline constexpr const char* LCR_ACCESS_CODE_LABELS[3] = {
    " MCL Access Code               (3 digits)   ",
    " ROUTE 3 Access Code           (3 digits)   ",
    " ROUTE 4 Access Code           (3 digits)   ",
};
inline constexpr const char* LCR_ROUTE_NAMES[3] = {"MCL", "ROUTE 3", "ROUTE 4"};
inline constexpr const char* AC15_PRESENDING_PAUSE[3] = {" 200", " 800", "1600"};

// External control contacts.
inline constexpr const char* CONTACT_TYPES[4] = {"LBC", "DOOR", "EXT1", "EXT2"};

}  // namespace velda::text
