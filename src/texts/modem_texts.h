#pragma once
// Texts of the modem control, the modem setup and the dialing directory.
// Kept exactly as the program shows them, blanks included.

namespace velda::text {

// Display texts of the modem result codes 0..13.
inline constexpr const char* MODEM_RESULT_TEXTS[14] = {
    "M_OK          ", "M_CONNECT     ", "M_RING        ", "M_NO_CARRIER  ", "M_ERROR       ",
    "M_CONNECT_1200", "M_NO_DIAL_TONE", "M_BUSY        ", "M_NO_ANSWER   ", "M_NONE        ",
    "M_CONNECT_2400", "M_CONNECT_4800", "M_CONNECT_9600", "ERROR_ABORT   "};
// Dialing aborted by a key other than Esc.
inline constexpr char MODEM_DIAL_FAILED[] = "M_FAIL        ";

inline constexpr char MODEM_DIALING_TITLE[] = " DIALING ";
inline constexpr char MODEM_DIALING_NUMBER[] = "NUMBER : ";
inline constexpr char MODEM_DIALING_WAIT[] = "Waiting for the modem...  [ESC] Abort";
inline constexpr char MODEM_CONNECTION_LOST[] = " Modem connection lost (no carrier). ";

// Modem setup screen.
inline constexpr char MODEM_SETUP_TITLE[] = " KAMBRIX MODEM SETUP OPTION ";
inline constexpr const char* MODEM_SETUP_LABELS[5] = {
    "A : Initialization command", "B : Dialing command", "C : Dialing command suffix",
    "D : Escape command", "E : Hangup command"};
inline constexpr char MODEM_SETUP_KEYS[] =
    "[F1] Read  [F2] Save  [F3] Initial  [F5] Return  [F10] Exit to DOS ";
inline constexpr char MODEM_SETUP_PROMPT[] = "Press the letter of the option to change : ";
inline constexpr char MODEM_INIT_FAILED[] = "FAIL TO INITIALIZE THE MODEM!!!";
inline constexpr char MODEM_INIT_RETRY[] = "RETRY TO INITIALIZE THE MODEM";
inline constexpr char MODEM_SETUP_SAVE_FAILED[] = " Cannot write MSETUP.PAR ... ";
inline constexpr char MODEM_SETUP_DAMAGED[] = " MSETUP.PAR is damaged, not read ... ";
inline constexpr char MODEM_SUFFIX_INVALID[] = " Type ^ and a letter, e.g. ^M ... ";

// Dialing directory.
inline constexpr char DIAL_TITLE[] = " DIALING DIRECTORY : KAMBRIX ";
inline constexpr char DIAL_KEYS_1[] =
    "[PgUp] Scroll Up  [\x1E/\x1F] Select Entry  [R] Revise Entry   [G] Goto Entry     ";
inline constexpr char DIAL_KEYS_2[] =
    "[PgDn] Scroll Dn  [Enter] Dial Select [E] Erase Entry(s) [L] Print Directory";
inline constexpr char DIAL_KEYS_3[] =
    "[Home] First Page [D] Dial Entry(s)   [F9] Hang Up       [S] Modem Setup    ";
inline constexpr char DIAL_KEYS_4[] =
    "[End]  Last Page  [M] Manual Dial     [F10]  Exit   [ESC] Save Revised Entry";
inline constexpr const char* DIAL_COLUMN_WORDS[8] = {"NO", "NAME", "NUMBER", "TYPE", "BAUD", "PAR.", "D", "S"};
inline constexpr const char* DIAL_REVISE_LABELS[7] = {"NAME:",   "NUMBER:",    "TYPE:",     "BAUD:",
                                                      "PARITY:", "DATA BITS:", "STOP BITS:"};
inline constexpr char DIAL_ACCEPT[] = "ACCEPT THIS ENTRY? (Y/N)";
inline constexpr char DIAL_SAVE_QUESTION[] = "SAVE ENTRY TO DISK? (Y/N)";
inline constexpr char DIAL_GOTO[] = "ENTRY TO GOTO : ";
inline constexpr char DIAL_ERASE[] = "ERASE ENTRY NUMBER (Y/N) ";
inline constexpr char DIAL_MANUAL_TITLE[] = "MANUAL DIALING";
inline constexpr char DIAL_MANUAL_NUMBER[] = "NUMBER TO DIAL :";
inline constexpr char DIAL_HANG_UP_QUESTION[] = "DO YOU WANT TO HANG UP MODEM?(Y/N)";
inline constexpr char DIAL_HANG_UP_OK[] = " SUCCESS IN HANG UP !!! ";
inline constexpr char DIAL_HANG_UP_FAILED[] = "      FAIL TO HANG  UP!! ";
inline constexpr char DIAL_NOT_CONNECTED[] = "The modem line is not connected.";
inline constexpr char DIAL_PRINT_TO[] = " PRINT TO? (DISK/PRINT) ";
inline constexpr const char* DIAL_PRINT_CHOICES[2] = {"DISK", "PRINT"};
inline constexpr char DIAL_SAVE_FAILED[] = " Cannot write MDIAL.PAR ... ";
inline constexpr char DIAL_DAMAGED[] = " MDIAL.PAR is damaged, not read ... ";
inline constexpr char DIAL_PRINTED_DISK[] = " Directory printed to DIALDIR.TXT ";
inline constexpr char DIAL_PRINT_FILE_FAILED[] = " Cannot write DIALDIR.TXT ... ";
inline constexpr char DIAL_PRINTED[] = " Directory printed ";
inline constexpr char DIAL_PRINT_FAILED[] = " Printer not ready ... ";
inline constexpr char DIAL_NO_NUMBER[] = " No number in this entry ... ";
inline constexpr const char* DIAL_TYPE_TEXTS[2] = {"TONE", "DIAL"};
inline constexpr const char* DIAL_BAUD_TEXTS[2] = {"1200", "2400"};
inline constexpr const char* DIAL_PARITY_TEXTS[3] = {"NONE", "ODD ", "EVEN"};

// The printed directory.
inline constexpr char DIAL_PRINT_HEADING[] = "               [DIALING TABLE]  ";
inline constexpr char DIAL_PRINT_COLUMNS[] =
    "  NO         NAME             NUMBER               BAUD  PARITY   D   S   TYPE ";

inline constexpr char MODEM_SETUP_FILE[] = "MSETUP.PAR";
inline constexpr char DIAL_FILE[] = "MDIAL.PAR";
inline constexpr char DIAL_PRINT_FILE[] = "DIALDIR.TXT";

}  // namespace velda::text
