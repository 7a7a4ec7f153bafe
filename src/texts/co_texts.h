#pragma once
// Texts of the CO line attribute screens, exactly as shown. Choice texts are
// filled with blanks to the longest of their list, so a shorter one covers a
// longer one it replaces.

namespace velda::text {

inline constexpr char CO_LINE_MENU_NAME[] = "CO LINE";
inline constexpr char CO_LINE_GRID_KEYS[] = "  F1:Help  F2:Def  F3:Copy ";
inline constexpr char CO_ATTRIBUTES1_TITLE[] = " CO LINE ATTRIBUTES 1";
inline constexpr char CO_ATTRIBUTES2_TITLE[] = " CO LINE ATTRIBUTES 2";
inline constexpr char CO_ATTRIBUTES3_TITLE[] = " CO LINE ATTRIBUTES 3";

// The heading of the CO-number column, and the range prompt of a digit or number column.
inline constexpr char CO_NUMBER_HEADING[2][5] = {"Line", " No."};
inline constexpr char RANGE_WORD[] = "Range";
inline constexpr char RANGE_PROMPT_FORMAT[] = "%s [%d-%d]";

inline constexpr const char* CO_CHOICE_NO_YES[] = {"No ", "Yes"};

// CO LINE ATTRIBUTES 1
inline constexpr const char* CO_CHOICE_DIALING[] = {"Puls", "DTMF"};
inline constexpr const char* CO_CHOICE_CO_PBX[] = {"PBX", "CO "};
inline constexpr const char* CO_CHOICE_FLASH[] = {"Loop", "Gnd "};
inline constexpr const char* CO_CHOICE_DID[] = {"IMDT", "WINK", "DLY "};
inline constexpr const char* CO_CHOICE_VOICE_DATA[] = {"DATA", "VCE "};
inline constexpr const char* CO_ATTR1_HEADINGS[9][2] = {
    {"DTMF/", "Pulse"}, {" CO/", " PBX"},  {" UNA", ""},      {"Line", "Group"},  {" Line", " COS"},
    {" Acnt", " Flag"}, {"Flash", " Type"}, {" DID ", " Type"}, {"VOICE", "/DATA"},
};

// CO LINE ATTRIBUTES 2
inline constexpr const char* CO_CHOICE_TIE[] = {"Normal", "R/D   ", "L/D   ", "E/MCon", "PolRev", "E/MDis", "DID   "};
inline constexpr const char* CO_CHOICE_DISA[] = {"NODISA", "Night ", "24hour", "Day   "};
inline constexpr const char* CO_CHOICE_METERING[] = {"NONE   ", "50hz   ", "12Khz  ", "16Khz  ",
                                                     "SingPol", "PluPol ", "NoPol  "};
inline constexpr const char* CO_ATTR2_HEADINGS[7][2] = {
    {" Type of", " TIE"},    {"OpenLoop", " Detect"}, {"FlashTmr", " of CO "}, {"Type of", "  DISA"},
    {"Annc of", "  DISA"},   {"Flag of", "  DISA"},   {"Metering", "Signal"},
};

// CO LINE ATTRIBUTES 3
inline constexpr const char* CO_ATTR3_HEADINGS[3][2] = {{"COL ", "Name"}, {"COL ", "Drop"}, {"Night", "DVU "}};

}  // namespace velda::text
