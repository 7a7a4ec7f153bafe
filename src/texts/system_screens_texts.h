#pragma once
// EXECUTIVE/SECRETARY, AUTHORIZATION CODE, EXTERNAL CTRL.CONTACT and WORLD TIME.
namespace velda::text {

// The arrows of these key lines are the PC's characters 18h and 19h.
inline constexpr char EXEC_KEYS[] = "  F1:Help  F2:Def  F10:Menu  \x18:Pre.  \x19:Next  <Left><Right><Tab>";
inline constexpr char EXEC_SUBTITLE[] = " EXECUTIVE/SECRETARY ";
inline constexpr char EXEC_HEAD_PAIR[] = " Pair No.";
inline constexpr char EXEC_HEAD_EXECUTIVE[] = "Executive";
inline constexpr char EXEC_HEAD_SECRETARY[] = "Secretary";
inline constexpr char EXEC_PAIR_FORMAT[] = "Pair %02d";
inline constexpr char EXEC_NOT_COMPLETED[] = " Not completed pair #";
inline constexpr char EXEC_SAME_STATION[] = " Executive and Secretary have same station no. in pair #";
inline constexpr char EXEC_SAME_PAIR[] = " Same pair...";

inline constexpr char AUTH_KEYS[] = "  F1: Help  F2: Clear  F10: Menu  \x18: Previous-item  \x19: Next-item";
inline constexpr char AUTH_SUBTITLE[] = "AUTHORIZATION CODE ASSIGN";
inline constexpr char AUTH_HEAD_CODE[] = "CODE";
inline constexpr char AUTH_HEAD_DIGITS[] = "DIGITS";
inline constexpr char AUTH_TOO_SMALL[] = "Too small size code... ";
inline constexpr char AUTH_SAME_CODE[] = "Same authorization code ";
inline constexpr char AUTH_SAME_FORMAT[] = "(%d%s)";
inline constexpr char AUTH_TH_CODE[] = "-th code";

inline constexpr char DEFAULT_KEYS[] = "  F1: Help  F2: Default  F10: Menu  \x18: Previous-item  \x19: Next-item";
inline constexpr char RELAY_SUBTITLE[] = " EXTERNAL RELAY  ";
inline constexpr const char* RELAY_TYPES[] = {"LBC", "DOOR", "EXT1", "EXT2"};
inline constexpr char RELAY_HEAD_EXT[] = "EXT ";
inline constexpr char RELAY_HEAD_NO[] = " No.";
inline constexpr char RELAY_HEAD_EXT_TYPE[] = " EXT  ";
inline constexpr char RELAY_HEAD_TYPE[] = " Type ";
inline constexpr char RELAY_HEAD_STA[] = " STA ";
inline constexpr char RELAY_HEAD_STA_NO[] = " NO   ";
inline constexpr char RELAY_NEED_STATION[] = " You must input LBC station !!";

inline constexpr char WORLD_TIME_SUBTITLE[] = " WORLD TIME ";
inline constexpr char WORLD_HEAD_BIN[] = " Bin";
inline constexpr char WORLD_HEAD_NO[] = " No.";
inline constexpr char WORLD_HEAD_NATION[] = " Nation";
inline constexpr char WORLD_HEAD_AREA[] = " Area  ";
inline constexpr char WORLD_HEAD_CODE[] = " Code";
inline constexpr char WORLD_HEAD_TIME[] = " Time  ";
inline constexpr char WORLD_HEAD_OFFSET[] = " Offset";
inline constexpr char WORLD_HEAD_MONTH[] = "Month";
inline constexpr char WORLD_HEAD_TEMP[] = " Temp ";

}  // namespace velda::text
