#pragma once
// HUNT GROUP screens. The type names and attribute labels are the ones the
// report prints (texts/report_texts.h): HUNT_TYPE_NAMES, HUNT_*_LABELS.
#include "texts/report_texts.h"

namespace velda::text {

inline constexpr char HUNT_GRID_KEYS[] = "  F1: Help  ENTER: Attribute  F10: Menu  SPACE_BAR: assign type";
inline constexpr char HUNT_SUBTITLE[] = " HUNT_GROUP ";
inline constexpr char HUNT_HEAD_NO[] = "NO";
inline constexpr char HUNT_HEAD_CODE[] = "CODE";
inline constexpr char HUNT_HEAD_TYPE[] = "  TYPE  ";

inline constexpr char HUNT_ATTR_KEYS[] = "  F1: Help F2: Default  F5: Member Input  F10: Menu ";
inline constexpr char HUNT_HEADER_FORMAT[] = " ( %d : %s )         %s = %s";
inline constexpr char HUNT_TYPE_WORD[] = "Hunt Type";
inline constexpr char HUNT_ATTRIBUTES[] = " ATTRIBUTES ";
inline constexpr char HUNT_INVALID_GROUP[] = " Invalid hunt group number... ";

inline constexpr char HUNT_MEMBER_KEYS[] = "  F2: Clear  F10: Previous Page ";
inline constexpr char HUNT_HEAD_MEMBER_NO[] = " NO ";
inline constexpr char HUNT_HEAD_MEM[] = " MEM  ";
inline constexpr char HUNT_HEAD_PRI[] = "PRI ";
inline constexpr char HUNT_HEAD_MEMBER[] = " MEMBER ";
inline constexpr char HUNT_RANGE_WORD[] = "Range";
inline constexpr char HUNT_RANGE_FORMAT[] = "%s [%d-%d]";
inline constexpr char HUNT_DUAL_MEMBER[] = " Dual member station...";

}  // namespace velda::text
