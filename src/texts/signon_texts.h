#pragma once
// Texts of the customer sign-on and the configuration load, exactly as the
// program shows them, blanks and misspellings included.

namespace velda::text {

inline constexpr const char* WELCOME_LINES[11] = {
    " Welcome to TALMOR PC-BASED ADMINISTRATION: version QWENT-2.0Ib",
    "           ",
    "",
    "",
    "     Please input administration Manager's Password and ",
    "     Customer Name.",
    "",
    "     If you are not the manager, just press ENTER key.",
    "     Only manager is allowed to update your customer",
    "     database file and to upload the working customer",
    "     database to a Key System. ",
};
inline constexpr char ALT_X_TO_EXIT[] = "ALT_X to exit";
inline constexpr char PASSWORD_PROMPT[] = "Manager's Password : ";
inline constexpr char CUSTOMER_PROMPT[] = "Customer Name : ";
inline constexpr char RETRY_PASSWORD[] = " not manmager's password !  Retry [y/n] :  ";
inline constexpr char NO_CUSTOMER_FILE[] = " no customer file.  Create new customer file [y/n] : ";
inline constexpr char BAD_CUSTOMER_NAME[] = " Customer name: up to 8 letters, digits, _ or - ";

inline constexpr const char* CHOICE_LINES[7] = {
    " You don't have the configuration file for the customer that",
    " you typed.You have to load configuration data from Key System",
    " to proceed further.If you make use of your PC with Key System",
    "",
    "",
    "     1) DIRECT : Using RS-232C connector",
    "     2) MODEM  : Using MODEM",
};
inline constexpr char CHOICE_COPY_LINE[] = "     3) COPY   : Using existing file";
inline constexpr const char* CONNECTION_CHOICES[3] = {" DIRECT ", " MODEM ", " COPY  "};
inline constexpr char CHOICE_HELP_LINE[] = "[SPACE_BAR] toggle      [F9] Setting Commport        [F10] to exit";
inline constexpr char MAKE_FROM_KSU_QUESTION[] = "Do you want to make config file from ksu directly?(Y/N)";
inline constexpr char ANSWER_YES[] = "Yes";
inline constexpr char ANSWER_NO[] = "No";
inline constexpr char MODEM_NOT_AVAILABLE[] = " MODEM: no dialing directory yet. Use DIRECT or COPY. ";
inline constexpr char COPY_FAILED[] = " Cannot copy the configuration file. ";

inline constexpr const char* NATION_LINES[5] = {
    "You don't have the configuration file  for the  customer  that",
    "you typed. You have to load configuration data from Key System",
    "to proceed further. Please Connect your PC with Key System using",
    "RS-232c connector.  Initial setup for communication is port #1,",
    "9600 baud. If you are ready, select one customer-id",
};
inline constexpr const char* NATION_NAMES[20] = {
    "Australlia      ", "Belgium         ", "Brazil(VORU)    ", "Chile           ",
    "China           ", "Cyprus          ", "Denmark         ", "Finland         ",
    "Korea           ", "Italy(RAZERIZO) ", "Maxico          ", "Netherlands     ",
    "NewZealand      ", "Norway          ", "Spain           ", "Sweden          ",
    "Thailand        ", "United Kingdom  ", "Uruguay         ", "Others          ",
};

inline constexpr char CONFIG_LOAD_COMPLETE[] = "  Configure file load complete ....  ";
inline constexpr char SYSTEM_ID_MISMATCH[] = " System-id does not match .... ";
inline constexpr char SENDING_PASSWORD[] = "  Sending password .... ";
// Before a KSU login whose password the settings do not hold: the keys and
// the settings file follow.
inline constexpr char KSU_PASSWORD_NOT_SET[] = " KSU password not set: [ksu] ";
inline constexpr char SENDING_CONFIG_REQUEST[] = "  Sending read configure command .... ";
inline constexpr char LOADING_CONFIG[] = "  Loading configuration file .... ";
inline constexpr char READING_CONFIG[] = "  Reading configuration file .... ";
inline constexpr char RCV_NAK_OR_TIMEOUT[] = " rcv msg NAK or TIMEOUT .... ";
inline constexpr char PLEASE_WAIT[] = "  Please wait .... ";
inline constexpr char CONFIG_NOT_WRITTEN[] = " Cannot write the configuration file. ";
inline constexpr char CONFIG_NOT_READ[] = " Cannot read the configuration file. ";


}  // namespace velda::text
