/*
 * Supplies the titles, column headings, entry labels and key lines of the table screens as inline
 * constants. The arrays carry no keys of their own: a text is found by its position, so the order
 * of the elements matters as much as their wording.
 */
#pragma once
// Texts of the TABLES menu's screens, exactly as shown. 0x18 and 0x19 are the
// up and down arrows of the key lines.

namespace velda::text {

inline constexpr char TABLES_MENU_NAME[] = "TABLES";

// The code lists and the tables that step through their entries with Tab.
inline constexpr char TABLE_KEYS_WITH_TAB[] =
    "  F1:Help  F2:Clear  F10:Menu  \x18:Previous  \x19:Next  <Tab>:Next table";
// A hex escape takes in every hex digit that follows it. The colon after \x18 and \x19 ends the
// escape; a digit or a letter from a to f in that place would become part of the character code.
inline constexpr char TABLE_KEYS[] = "  F1:Help  F2:Clear  F10:Menu  \x18:Previous  \x19:Next";

inline constexpr char EXCEPTION_TABLES_TITLE[] = " EXCEPTION TABLES ";
inline constexpr const char* EXCEPTION_HEADINGS[4] = {" ALLOW TABLE A", " ALLOW TABLE B", " DENY TABLE A",
                                                      " DENY TABLE B"};
inline constexpr char CANNED_TOLL_TITLE[] = " CANNED TOLL RESTRICTION TABLES ";
inline constexpr const char* CANNED_TOLL_HEADINGS[2] = {"ALLOW TOLL TABLE", "DENY TOLL TABLE"};

inline constexpr char VM_DIALING_MENU_NAME[] = "VM DIALING TABLE ";
inline constexpr char VM_DIALING_TITLE[] = " VM DIALING TABLE ";
inline constexpr const char* VM_HEADINGS[2] = {"VM PREFIX TABLE", "VM SUFFIX TABLE"};
// Positions 0 to 3 hold the numbered entries 01 to 04, so number and index differ by one; the
// named entries follow from position 4.
inline constexpr const char* VM_ENTRY_LABELS[9] = {"01", "02", "03", "04", "NoAns", "DND", "Busy", "Error", "Dscn"};

inline constexpr char CO_LINE_NAME_TITLE[] = " CO LINE NAME ";
inline constexpr char ISDN_DID_TITLE[] = " ISDN DID TABLE ";
inline constexpr char BIN_HEADING[] = "BIN";
inline constexpr char NAME_HEADING[] = "NAME";
inline constexpr char NUMBER_HEADING[] = "NUMBER";

inline constexpr char DIGIT_INSERT_TITLE[] = " DIGIT INSERT TABLE ";
inline constexpr const char* DIGIT_INSERT_HEADINGS[4] = {"Bin", "Dialed DGT", "Insert DGT", "CO GRP"};
inline constexpr char INVALID_DATA[] = " Invalid data ....  ";

inline constexpr char DIRECTORY_DIAL_TITLE[] = " DIRECTORY DIAL ";
inline constexpr char STATION_NUMBER_HEADING[] = "STN#";
inline constexpr char DIRECTORY_NAME_HEADING[] = " NAME  ";

inline constexpr char TIE_ROUTING_TITLE[] = " TIE ROUTING TABLE ";
// Unlike TABLE_KEYS, this line offers no Previous or Next key.
inline constexpr char TIE_ROUTING_KEYS[] = "  F1:Help  F2: Clear  F10: Menu ";
inline constexpr char TIE_GROUP_HEADING[] = "Group";
inline constexpr char TIE_LINES_HEADING[] = "Co Line Number";

}  // namespace velda::text
