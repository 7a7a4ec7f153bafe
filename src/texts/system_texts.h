#pragma once
// Texts of the SYSTEM menu's screens, exactly as shown.

namespace velda::text {

// Key line of the parameter lists; 0x18 and 0x19 are the up and down arrows.
inline constexpr char PARAMETER_KEYS[] =
    "  F1: Help  F2: Default  F10: Menu  \x18: Previous-item  \x19: Next-item";
inline constexpr char SYSTEM_PARAMETERS_TITLE[] = "SYSTEM PARAMETERS";
inline constexpr char TIMERS_SUBTITLE[] = " TIMERS ";
inline constexpr char FEATURE_OPTIONS_SUBTITLE[] = " FEATURE OPTIONS ";
inline constexpr char ACNR_CADENCE_SUBTITLE[] = " ACNR TONE CADENCE ";

inline constexpr const char* TIMER_LABELS[43] = {
    " RCL: System Hold Recall Timer    (000-300s)",
    " RCL: Exclusive Hold Recall Timer (000-300s)",
    " RCL: Transfer Recall Timer       (000-300s)",
    " RCL: I-Recall Timer              (000-300s)",
    " RCL: Attendant Recall Timer        (00-60m)",
    " CO: Pause Timer                      (3-9s)",
    " CO: Ring Detect Timer           (1-9:100ms)",
    " CO: Ring StopDetection Timer(010-150:100ms)",
    " CO: Release Guard Timer     (010-150:100ms)",
    " CO: Conversation Warning Timer   (060-900s)",
    " CO: Dial Delay Timer               (00-99s)",
    " PBX Code Print                     [Yes/No]",
    " Call Park Timer                  (000-600s)",
    " Preset Forward Timer               (00-99s)",
    " Unsupervised Conference Timer      (00-99m)",
    " ACNR Retrial Pause Timer         (030-300s)",
    " ACNR Retrial Delay Timer         (000-300s)",
    " ACNR Tone Detect Timer           (000-300s)",
    " ACNR NO Answer Timer               (10-50s)",
    " ACNR Retry Counter                    (1-3)",
    " MSG Wait Reminder Tone Timer     (00-60min)",
    " SLT: Hook Flash Timer         (01-25:100ms)",
    " SLT: Hook Flash Bounce Timer  (01-25:100ms)",
    " SMDR Timer                       (000-250s)",
    " DID/DISA No Answer Timer           (00-99s)",
    " ICM Box Timer                      (00-60s)",
    " Door Open Timer               (05-99:100ms)",
    " Call FWD No Answer Ring Timer    (000-600s)",
    " Dial Tone Timer                    (01-20s)",
    " Inter Digit Timer                  (01-20s)",
    " Auto Release Timer               (000-300s)",
    " Paging Timeout Timer               (00-60s)",
    " Wink Timer                   (010-200:10ms)",
    " Minimum Hook Flash Timer     (000-250:10ms)",
    " Warm Line Timer                    (01-20s)",
    " DVU Record Timer                  (10-255s)",
    " CO Digit Analysis Counter             (0-9)",
    " ACD Print Timer                  (000-255h)",
    " SLT Ring Phase                        (2-5)",
    " Camp-on Recall Timer             (000-200s)",
    " Station Auto Release Timer       (000-200s)",
    " Prepaid Call Warning Timer         (00-99s)",
    " DISA Retry Counter                    (1-9)",
};
inline constexpr char TIMER_PAUSE_LABEL_NATION_15[] = " CO: Pause Timer                      (1-9s)";

inline constexpr const char* FEATURE_OPTION_LABELS[31] = {
    " Hold Preference         [System/Exclusive] ",
    " Automatic Privacy                 [Yes/No] ",
    " Warning Tone on Privacy           [Yes/No] ",
    " Warning Tone on Paging            [Yes/No] ",
    " Off-Hook Signal Type     [Muted/One burst] ",
    " Multi Line Conference             [Yes/No] ",
    " Common Speed Zone Toll Check      [Yes/No] ",
    " BackGround Music Port              [0/1/2] ",
    " Music On Hold Port                   [0-4] ",
    " Music Port for ICM Box             [0/1/2] ",
    " Internal Music Port              [Int/Ext] ",
    " CO Group Access Type      [RR/Last Choice] ",
    " External Night Ring               [Yes/No] ",
    " Alarm Feature Activation          [Yes/No] ",
    " Alarm Feature Mode       [Alarm/Door Bell] ",
    " Alarm Detection Mode         [Closed/Open] ",
    " Alarm Signal Mode          [Repeat/Single] ",
    " Time Display Mode      [Military/Ordinary] ",
    " Date Display Mode      [MM:DD:YY/DD:MM:YY] ",
    " Dial Pulse Break/Make Ratio  [60|40/66|33] ",
    " Dial Pulse Speed                [10/20pps] ",
    " Continuous Dial Tone              [Yes/No] ",
    " World Timer Disp                  [Yes/No] ",
    " Temperature Disp      [Celsius/Fahrenheit] ",
    " SLT Ring Pattern Change           [Yes/No] ",
    " Dial Tone Detect                  [Yes/No] ",
    " ACD statistics clear              [Yes/No] ",
    " LCD display language        [0-8,except 3] ",
    " Calling Party ID Print            [Yes/No] ",
    " DCOB Type                            [0-2] ",
    " ACD Print unit time             [10S/HOUR] ",
};

inline constexpr const char* ACNR_CADENCE_LABELS[8] = {
    "RingBack Tone ON Cadence     (000-255)",
    "RingBack Tone OFF Cadence    (000-255)",
    "Busy Tone ON Cadence         (000-255)",
    "Busy Tone OFF Cadence        (000-255)",
    "Error Tone ON Cadence        (000-255)",
    "Error Tone OFF Cadence       (000-255)",
    "Second Dial Tone ON Cadence  (000-255)",
    "Second Dial Tone OFF Cadence (000-255)",
};

inline constexpr const char* CHOICE_NO_YES[] = {"No", "Yes"};
inline constexpr const char* CHOICE_HOLD[] = {"Exclus", "System"};
inline constexpr const char* CHOICE_OFF_HOOK[] = {"One busrt", "Muted Ring"};
inline constexpr const char* CHOICE_0_2[] = {"0", "1", "2"};
inline constexpr const char* CHOICE_0_4[] = {"0", "1", "2", "3", "4"};
inline constexpr const char* CHOICE_MUSIC[] = {"Ext", "Int"};
inline constexpr const char* CHOICE_CO_GROUP_ACCESS[] = {"Last Choice", "Round Robin"};
inline constexpr const char* CHOICE_ALARM_MODE[] = {"Door", "Alarm"};
inline constexpr const char* CHOICE_ALARM_DETECT[] = {"Open", "Closed"};
inline constexpr const char* CHOICE_ALARM_SIGNAL[] = {"Single", "Repeat"};
inline constexpr const char* CHOICE_TIME_DISPLAY[] = {"Ordinary", "Military"};
inline constexpr const char* CHOICE_DATE_DISPLAY[] = {"DD/MM/YY", "MM/DD/YY"};
inline constexpr const char* CHOICE_PULSE_RATIO[] = {"66|33", "60|40"};
inline constexpr const char* CHOICE_PULSE_SPEED[] = {"20pps", "10pps"};
inline constexpr const char* CHOICE_TEMPERATURE[] = {"Fahrenheit", "Celcious  "};
inline constexpr const char* CHOICE_ACD_UNIT[] = {"HR", "10S"};

}  // namespace velda::text
