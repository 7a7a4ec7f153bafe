#pragma once
// Texts of the shell: menu bar, pull-downs, frame, status and bottom lines.
// Kept exactly as the program shows them, blanks included.

namespace velda::text {

inline constexpr const char* MENU_TITLES[11] = {" FILE ",  " ALL ",  " SYSTEM ", " CO ",
                                                " STATION ", " TABLES ", " FLEX NO ", " LCR ",
                                                " LOAD ",  " CONFIG ", " REPORT   "};

inline constexpr const char* FILE_ITEMS[4] = {" WRITE FILE ", " READ FILE  ", " DOS SHELL  ", " QUIT       "};
inline constexpr const char* SYSTEM_ITEMS[13] = {
    " ALL SYSTEM PARAMETER ", " TIMERS               ", " FEATURE OPTIONS      ",
    " EXECUTIVE/SECRETARY  ", " HUNT GROUP           ", " SMDR                 ",
    " AUTHORIZATION CODE   ", " ATTENDANT/DID ASSIGN ", " SLOT ASSIGNMENT      ",
    " MODEM ASSIGNMENT     ", " EXTERNAL CTRL.CONTACT", " ACNR TONE CADENCE    ",
    " WORLD TIME           "};
inline constexpr const char* CO_ITEMS[5] = {" ALL CO-LINE DATABASE ", " CO LINE ATTRIBUTES 1 ",
                                            " CO LINE ATTRIBUTES 2 ", " CO LINE ATTRIBUTES 3 ",
                                            " RING ASSIGN          "};
inline constexpr const char* STATION_ITEMS[5] = {" ALL STATION DATABASE ", " STATION ATTRIBUTES 1 ",
                                                 " STATION ATTRIBUTES 2 ", " STATION ATTRIBUTES 3 ",
                                                 " BUTTON ASSIGNMENT    "};
inline constexpr const char* TABLES_ITEMS[13] = {
    " ALL TABLES        ", " SYSTEM SPEED DIAL ", " SYSTEM SPEED ZONE ", " EXCEPTION TABLES  ",
    " CANNED TOLL TABLE ", " SINGULAR (KOR)    ", " TIE ROUTING TABLE ", " DIRECTORY DIAL    ",
    " VM DIALING TABLE  ", " STATION SPEED     ", " CO LINE NAME      ", " DGT INSERT TABLE  ",
    " ISDN DID TABLE    "};
inline constexpr const char* FLEX_ITEMS[5] = {" ALL FLEX NO       ", " STATION NUMBER    ",
                                              " FEATURE ACCESS    ", " GROUP ACCESS      ",
                                              " CO CODES          "};
inline constexpr const char* LCR_ITEMS[13] = {
    " ALL LCR DATABASE     ", " LCR FEATURE OPTIONS  ", " LCR LOOK UP TABLE    ",
    " LCR ARS TABLE        ", " LCR AC15 TABLE       ", " LCR AC15 ALT TABLE   ",
    " LCR NEW MCL STD TBL  ", " LCR ARS LIST TABLE   ", " LCR MCL AUTH CODES   ",
    " LCR RTE3 AUTH CODES  ", " LCR RTE4 AUTH CODES  ", " LCR OTHERS           ",
    " AC15 ATTRIBUTES      "};
inline constexpr const char* LOAD_ITEMS[2] = {" To KSU    ", " From KSU  "};
inline constexpr const char* CONFIG_ITEMS[5] = {" PASSWORD      ", " COMM. PORT    ", " INIT DATABASE ",
                                                " LOAD CONFIG   ", " MODEM DIALING "};

inline constexpr char HELP_LINE[] = "  F1: Help ";
inline constexpr char STATUS_KSU_VER[] = "<KSU ver. ";
inline constexpr char STATUS_DEFAULT_VERSION[] = "2.0xx";
inline constexpr char STATUS_OFF_LINE[] = "[ OFF LINE ]";
inline constexpr char STATUS_ON_LINE[] = "[ ON  LINE ]";

inline constexpr char LABEL_ERROR[] = "  ERROR: ";
inline constexpr char LABEL_WARNING[] = "  WARNING: ";

inline constexpr char ALREADY_FULL[] = " Already full... ";
inline constexpr char INVALID_INPUT[] = " Invalid Input... ";
inline constexpr char CO_NOT_ASSIGNED[] = " Not Assigned ! Press Down_key for next CO line input";
inline constexpr char OUT_OF_RANGE[] = " Out of Range... ";
inline constexpr char OUT_OF_MAX_COUNT[] = " Out of max_cnt... ";
inline constexpr char DUPLICATE_DEVICE[] = " Duplicate Device No... ";
inline constexpr char DUPLICATE_CO_LINE[] = " Duplicate CO Line Number... ";

inline constexpr char NOT_MANAGER[] = " Not allowed to Update Database by not_Manager ";
inline constexpr char NO_MORE_PREVIOUS[] = " No more Previous menu ";
inline constexpr char NO_MORE_NEXT[] = " No more Next menu ";

inline constexpr char NO_HELP_FILE[] = "Error: No Help File";
inline constexpr char NEED_HELP_FILE[] = " You need the help file to run VELDA";
inline constexpr char HELP_FILE_NAME[] = "velda.hlp";
// A FIFO, a device or a directory in the help file's place.
inline constexpr char HELP_FILE_NOT_REGULAR[] = "Error: Not a regular file:";

}  // namespace velda::text
