#pragma once
// Texts of the LCR menu's screens (United Kingdom variant), exactly as shown.

namespace velda::text {

inline constexpr char LCR_MENU_NAME[] = "UK-LCR DATABASE";

// LCR FEATURE OPTIONS, LCR OTHERS and the authorization codes: parameter lists.
inline constexpr char LCR_OPTIONS_TITLE[] = " LCR FEATURE OPTIONS ";
inline constexpr const char* LCR_OPTION_LABELS[10] = {
    " MCL-LCR Access                [Yes/No]     ",
    " Auto Route Selection          [Yes/No]     ",
    " Inhibit 121 Option            [Yes/No]     ",
    " Extension Billing Via MCL     [Yes/No]     ",
    " Extension Billing Via ROUTE 3 [Yes/No]     ",
    " Extension Billing Via ROUTE 4 [Yes/No]     ",
    " Autho Code Sending To MCL     [Yes/No]     ",
    " Autho Code Sending To ROUTE 3 [Yes/No]     ",
    " Autho Code Sending To ROUTE 4 [Yes/No]     ",
    " New Telephone Number Plan     [Yes/No]     ",
};

inline constexpr char LCR_OTHERS_TITLE[] = " LCR OTHERS ";
inline constexpr char MCL_AUTH_TITLE[] = " LCR MCL AUTHORIZATION CODES";
inline constexpr char ROUTE3_AUTH_TITLE[] = " LCR ROUTE3 AUTHORIZATION CODES";
inline constexpr char ROUTE4_AUTH_TITLE[] = " LCR ROUTE4 AUTHORIZATION CODES";
inline constexpr const char* LCR_OTHERS_LABELS[6] = {
    " MCL LCR Delay Dialing Timer   (01-15s)     ",
    " ROUTE 3 Delay Dialing Timer   (01-15s)     ",
    " ROUTE 4 Delay Dialing Timer   (01-15s)     ",
    " MCL Access Code               (3 digits)   ",
    " ROUTE 3 Access Code           (3 digits)   ",
    " ROUTE 4 Access Code           (3 digits)   ",
};
inline constexpr const char* MCL_AUTH_LABELS[10] = {
    " M C L   - Autho Group 1 Code  (10 digits)  ",
    " M C L   - Autho Group 2 Code  (10 digits)  ",
    " M C L   - Autho Group 3 Code  (10 digits)  ",
    " M C L   - Autho Group 4 Code  (10 digits)  ",
    " M C L   - Autho Group 5 Code  (10 digits)  ",
    " M C L   - Autho Group 6 Code  (10 digits)  ",
    " M C L   - Autho Group 7 Code  (10 digits)  ",
    " M C L   - Autho Group 8 Code  (10 digits)  ",
    " M C L   - Autho Group 9 Code  (10 digits)  ",
    " M C L   - Autho Group 10 Code (10 digits)  ",
};
inline constexpr const char* ROUTE3_AUTH_LABELS[10] = {
    " ROUTE 3 - Autho Group 1 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 2 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 3 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 4 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 5 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 6 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 7 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 8 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 9 Code  (10 digits)  ",
    " ROUTE 3 - Autho Group 10 Code (10 digits)  ",
};
inline constexpr const char* ROUTE4_AUTH_LABELS[10] = {
    " ROUTE 4 - Autho Group 1 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 2 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 3 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 4 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 5 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 6 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 7 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 8 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 9 Code  (10 digits)  ",
    " ROUTE 4 - Autho Group 10 Code (10 digits)  ",
};
inline constexpr char LCR_INVALID_DATA[] = " Invalid data ....  ";

// LCR LOOK UP TABLE.
inline constexpr char LOOKUP_TITLE[] = " LCR LOOK UP TABLE ";
inline constexpr char LOOKUP_KEYS[] =
    " F1: Help F2: Default F10: Menu Tab: Insert/Delete PgUp: Prev PgDn: Next";
inline constexpr char LOOKUP_INSERT[] = "Insert Codes";
inline constexpr char LOOKUP_DELETE[] = "Delete Codes";
inline constexpr char LOOKUP_FIELD[] = "  [   ] ";
inline constexpr char LOOKUP_RANGE[] = "Range";
inline constexpr char LOOKUP_RANGE_ZERO[] = " [01-096] ";
inline constexpr char LOOKUP_RANGE_NONZERO[] = " [1-999]  ";
inline constexpr char LOOKUP_HEADING[] = "STD codes whose second digit starts with ";
inline constexpr char LOOKUP_ZERO[] = "zero   ";
inline constexpr char LOOKUP_NONZERO[] = "nonzero";

// LCR NEW MCL STD TBL, and the LCR code tables drawn in its form.
inline constexpr char CODE_GRID_KEYS[] = " F1: Help  F2: Defaults  F10: Menu  TAB: Move to Next Column ";
inline constexpr char MCL_STD_TITLE[] = " NEW MERCURY STD CODE TABLE (1995 year) ";
inline constexpr const char* MCL_STD_HEADINGS[5] = {"PIN(01-12)", "PIN(13-24)", "PIN(25-36)", "PIN(37-48)",
                                                    "PIN(49-60)"};

inline constexpr char ARS_TABLE_TITLE[] = " LCR ARS TABLE ";
inline constexpr const char* ARS_TABLE_CAPTIONS[2] = {"ARS TABLE 1", "ARS TABLE 2"};
inline constexpr const char* ARS_TABLE_HEADINGS[8] = {"01-10", "11-20", "21-30", "31-40",
                                                      "01-10", "11-20", "21-30", "31-40"};
inline constexpr char AC15_TABLE_TITLE[] = " LCR AC15 TABLE ";
inline constexpr const char* AC15_TABLE_HEADINGS[2] = {"AC15 TABLE 1", "AC15 TABLE 2"};
inline constexpr char AC15_ALT_TABLE_TITLE[] = " LCR AC15 ALT TABLE ";
inline constexpr const char* AC15_ALT_TABLE_HEADINGS[2] = {"ALT TABLE 1", "ALT TABLE 2"};

// LCR ARS LIST TABLE: a parameter list of 6 entries x 5 values.
inline constexpr char ARS_LIST_TITLE[] = " LCR ARS LIST TABLE ";
inline constexpr const char* ARS_LIST_LABELS[30] = {
    " ARS List 1 - Value 1          (000-125)    ",
    " ARS List 1 - Value 2          (000-126)    ",
    " ARS List 1 - Value 3          (000-126)    ",
    " ARS List 1 - Value 4          (000-126)    ",
    " ARS List 1 - Value 5          (000-126)    ",
    " ARS List 2 - Value 1          (000-125)    ",
    " ARS List 2 - Value 2          (000-126)    ",
    " ARS List 2 - Value 3          (000-126)    ",
    " ARS List 2 - Value 4          (000-126)    ",
    " ARS List 2 - Value 5          (000-126)    ",
    " ARS List 3 - Value 1          (000-125)    ",
    " ARS List 3 - Value 2          (000-126)    ",
    " ARS List 3 - Value 3          (000-126)    ",
    " ARS List 3 - Value 4          (000-126)    ",
    " ARS List 3 - Value 5          (000-126)    ",
    " ARS List 4 - Value 1          (000-125)    ",
    " ARS List 4 - Value 2          (000-126)    ",
    " ARS List 4 - Value 3          (000-126)    ",
    " ARS List 4 - Value 4          (000-126)    ",
    " ARS List 4 - Value 5          (000-126)    ",
    " ARS List 5 - Value 1          (000-125)    ",
    " ARS List 5 - Value 2          (000-126)    ",
    " ARS List 5 - Value 3          (000-126)    ",
    " ARS List 5 - Value 4          (000-126)    ",
    " ARS List 5 - Value 5          (000-126)    ",
    " ARS List 6 - Value 1          (000-125)    ",
    " ARS List 6 - Value 2          (000-126)    ",
    " ARS List 6 - Value 3          (000-126)    ",
    " ARS List 6 - Value 4          (000-126)    ",
    " ARS List 6 - Value 5          (000-126)    ",
};

}  // namespace velda::text
