/*
 * Holds the fixed labels, headings and key lines for the call charging screens, grouped by tab:
 * holidays, domestic fees, international fees, charge codes and discounts. They are inline
 * constants, so several source files can include them and share one definition.
 */
#pragma once
// Texts of SINGULAR (KOR), the Korean call charging tables, exactly as shown.

namespace velda::text {

// Every tab is padded to 9 characters; keep that width when changing one, so that the tabs stay
// equally wide.
inline constexpr const char* CHARGING_TABS[6] = {" HOLIDAY ", " DOM FEE ", " ISD FEE ",
                                                 " DOM CODE", " ISD CODE", " DISCOUNT"};
inline constexpr char CHARGING_KEYS[] = "  F1: Help  F2: Default  F10: Menu ";
inline constexpr char CHARGE_CODE_KEYS[] = "  F1: Help  F2: Default  INS:Insert  DEL:Delete  F10: Menu  ";

inline constexpr char MONTH_HEADING[] = "MONTH";
inline constexpr char HOLIDAYS_HEADING[] = "HOLIDAYS";

inline constexpr char MY_AREA_CODE_LABEL[] = "[MY AREA CODE]";
inline constexpr char UNIT_TIME_LABEL[] = "[UNIT TIME]";
// Tells the user that the time counts in tenths of a second: 30 means 3 seconds.
inline constexpr char UNIT_TIME_UNIT[] = " (100ms) ";
inline constexpr char CLASS_HEADING[] = "CLASS";
inline constexpr char TIME_NORMAL_HEADING[] = "TIME (NORMAL)";
inline constexpr char TIME_DISCOUNT_HEADING[] = "TIME(DISCOUNT)";
inline constexpr char CHARGE_PER_UNIT_LABEL[] = "[CALL CHARGE PER UNIT TIME]";
inline constexpr char CHARGE_WON_HEADING[] = "CHARGE(WON)";

inline constexpr char ISD_UNIT_TIME_LABEL[] = "[CALL CHARGE UNIT TIME]";
inline constexpr char SECONDS_UNIT[] = "sec";
inline constexpr char ISD_CHARGE_LABEL[] = "[CHARGE PER UNIT TIME]";
// Padded to 15 characters, the same width as the additional fee heading.
inline constexpr char BASIC_FEE_HEADING[] = "   BASIC FEE   ";
inline constexpr char ADDITIONAL_FEE_HEADING[] = "ADDITIONAL FEE ";

inline constexpr char CHARGE_CODE_HEADING[] = " CODE";
inline constexpr char OUT_OF_CODE_ENTRY[] = "Out of Code Entry ( Can't Insert code... )";

inline constexpr const char* DISCOUNT_PERIOD_LABELS[3] = {"[MONDAY TO FRIDAY]", "[SATURDAY]", "[SUNDAY]"};
inline constexpr char DISCOUNT_RATE_LABEL[] = "[DISCOUNT RATE]";

}  // namespace velda::text
