#pragma once
// Texts of the KSU link: the LOAD lists, transfer progress and failures, the
// monitor dialogue. Kept exactly as the program shows them, blanks included.

namespace velda::text {

inline constexpr int UPLOAD_ITEM_COUNT = 44;
inline constexpr int DOWNLOAD_ITEM_COUNT = 42;

inline constexpr const char* UPLOAD_ITEMS[UPLOAD_ITEM_COUNT] = {
    " ALL DATABASE           ", " ALL SYSTEM PARAMETERS  ", "    TIMERS              ",
    "    FEATURE OPTIONS     ", "    EXECUTIVE/SECRETARY ", "    HUNT GROUP          ",
    "    SMDR                ", "    AUTHORIZATION CODES ", " ATD/DID/DATE/TIME ASGN.",
    "    SLOT  ASSIGNMENT    ", "    MODEM ASSIGNMENT    ", "    EXT. CTRL. CONTACT  ",
    " CO LINE DATABASE       ", "    MODIFIED CO LINES   ", " ALL STATION DATABASE   ",
    "    MODIFIED STATIONS   ", " SPEED DIAL             ", " EXCEPTION TABLE        ",
    " CANNED TOLL TABLE      ", " FLEXIBLE NUMBER TABLE  ", " TIE ROUTING TABLE      ",
    " DIRECTORY DIAL         ", " SPEED ZONE             ", " VM DIALING TABLE       ",
    " ACNR TONE CADENCE      ", " WORLD TIME             ", " STATION SPEED DIAL     ",
    " SINGULAR  TABLE(KOR)  ",  " ALL LCR DATABASE(UK)   ", "  LCR OPTION        (UK)",
    "  LCR LOOK UP TABLE (UK)", "  LCR ARS TABLE     (UK)", "  LCR AC15 TABLE    (UK)",
    "  LCR AC15 ALT TABLE(UK)", "  LCR MCL STD TBL   (UK)", "  LCR ARS LIST      (UK)",
    "  LCR TIMERS        (UK)", "  LCR ACCESS CODES  (UK)", "  LCR AUTHO CODES   (UK)",
    " CO LINE NAME           ", " DIGIT INSERT TABLE     ", " ISDN DID TABLE         ",
    " ISDN STA ATTR          ", " ACD PRT (10S/HOUR)     "};

inline constexpr const char* DOWNLOAD_ITEMS[DOWNLOAD_ITEM_COUNT] = {
    " ALL DATABASE           ", " ALL SYSTEM PARAMETERS  ", "    TIMERS              ",
    "    FEATURE OPTIONS     ", "    EXECUTIVE/SECRETARY ", "    HUNT GROUP          ",
    "    SMDR                ", "    AUTHORIZATION CODES ", " ATD/DID/DATE/TIME ASGN.",
    "    SLOT  ASSIGNMENT    ", "    MODEM ASSIGNMENT    ", "    EXT. CTRL. CONTACT  ",
    " CO LINE DATABASE       ", " STATION DATABASE       ", " SPEED DIAL             ",
    " EXCEPTION TABLE        ", " CANNED TOLL TABLE      ", " FLEXIBLE NUMBER TABLE  ",
    " TIE ROUTING TABLE      ", " DIRECTORY DIAL         ", " SPEED ZONE             ",
    " VM DIALING TABLE       ", " ACNR TONE CADENCE      ", " WORLD TIME             ",
    " STATION SPEED DIAL     ", " SINGULAR  TABLE(KOR)   ", " ALL LCR DATABASE   (UK)",
    "  LCR FEATURE OPTION(UK)", "  LCR LOOK UP TABLE (UK)", "  LCR ARS TABLE     (UK)",
    "  LCR AC15 TABLE    (UK)", "  LCR AC15 ALT TBL  (UK)", "  LCR MCL STD TBL   (UK)",
    "  LCR ARS LIST      (UK)", "  LCR TIMERS        (UK)", "  LCR ACCESS CODES  (UK)",
    "  LCR AUTHO CODES   (UK)", " CO LINE NAME           ", " DIGIT INSERT TABLE     ",
    " ISDN DID TABLE         ", " ISDN STA ATTR          ", " ACD PRT (10S/HOUR)     "};

inline constexpr char TO_KSU_TITLE[] = " To KSU ";
inline constexpr char FROM_KSU_TITLE[] = " From KSU ";
inline constexpr char LOAD_HEADER[] = "LOAD";
inline constexpr char LOAD_STATUS[] = "  F1: HELP  F10: MENU  ";
inline constexpr char CONFIRM_UPLOAD[] = " Upload : From PC to System. Right? (Y/N)";
inline constexpr char CONFIRM_DOWNLOAD[] = " Download : From System to PC. Right? (Y/N)";

inline constexpr char NATION_NOT_MATCHED[] = " The nation code is not matched .... ";
inline constexpr char SENDING_READ_CONFIGURE[] = "  Sending read configure command .... ";
inline constexpr char UP_LOADING[] = "  up loading .....  ";
inline constexpr char DOWN_LOADING[] = "  down loading .....  ";
inline constexpr char UPLOAD_COMPLETE[] = "  upload complete ....  ";
inline constexpr char DOWNLOAD_COMPLETE[] = "  down load complete .....  ";
inline constexpr char NAK_OR_TIMEOUT[] = " rcv msg NAK or TIMEOUT .... ";
inline constexpr char VERSION_NOT_SUPPORTED[] = "This feature can not be uploaded or downloaded at this version!!!";
inline constexpr char NO_MODIFIED_CO_LINES[] = " No Modified CO Line Database ..";
inline constexpr char NO_MODIFIED_STATIONS[] = " No Modified Station Database ..";

// show_link_error, by result code.
inline constexpr char LINK_ERROR_NO_SOH[] = "Invalid packet is received (NO SOH) ";
inline constexpr char LINK_ERROR_NO_CUSTOMER_ID[] = "Can't read data (NO Customer ID) ..";
inline constexpr char LINK_ERROR_NO_PARAMETER[] = "Can't read paramters (NO parameter) .. ";
inline constexpr char LINK_ERROR_ID_MISMATCH[] = "Customer ID does not match .. ";
inline constexpr char LINK_ERROR_CONFIG_MISMATCH[] = "system configuration does not match .. ";

// How far a transfer has come, after its progress text; ESC to stop it.
inline constexpr char UPLOAD_PROGRESS_FORMAT[] = "%d/%d blocks";
inline constexpr char DOWNLOAD_PROGRESS_FORMAT[] = "%d blocks";
inline constexpr char STOP_TRANSFER_QUESTION[] = " Stop the transfer ? [y/n] : ";
inline constexpr char TRANSFER_STOPPED[] = " Transfer stopped .... ";
inline constexpr char DOWNLOAD_STOPPED_FORMAT[] = " Transfer stopped: %d records kept .... ";

// A device that cannot be opened (reported once, with its path).
inline constexpr char SERIAL_OPEN_FAILED[] = " Can't open serial port ";

// Monitor link.
inline constexpr char MONITOR_TIME_OUT[] = "Time Out";
inline constexpr char MONITOR_DUMP_TIME_OUT[] = "DN LOAD Time Out";
inline constexpr char MONITOR_MODIFY_TIME_OUT[] = "TIME out!";

}  // namespace velda::text
