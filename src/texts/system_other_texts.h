#pragma once
// SMDR, ATTENDANT/DID ASSIGN, SLOT ASSIGNMENT and MODEM ASSIGNMENT: the SYSTEM
// screens over the "$", "&", "'" and "(" records.
namespace velda::text {

inline constexpr char SMDR_SUBTITLE[] = " SMDR ";
inline constexpr const char* SMDR_LABELS[] = {
    " SMDR option 1                        (000-126)", " SMDR option 2                        (000-126)",
    " SMDR option 3                        (000-126)", " SMDR option 4                        (000-126)",
    " SMDR option 5                        (000-126)", " SMDR option 6                        (000-126)",
    " SMDR option 7                        (000-126)", " SMDR numeric setting            (000000-999999)",
    " SMDR text                        (3 characters)", " SMDR digit text 1                   (2 digits)",
    " SMDR digit text 2                   (2 digits)", " SMDR digit text 3                   (2 digits)",
    " SMDR digit text 4                   (2 digits)", " SMDR digit text 5                   (2 digits)",
};

inline constexpr char ATTENDANT_SUBTITLE[] = " ATTENDANT/DID/DATE/TIME ";
inline constexpr const char* ATTENDANT_LABELS[] = {
    " Attendant 1                        (Station no.)", " Attendant 2                        (Station no.)",
    " Attendant 3                        (Station no.)", " Attendant 4                        (Station no.)",
    " Attendant 5                        (Station no.)", " DID text 1                           (2 digits)",
    " DID text 2                           (2 digits)", " DID text 3                           (2 digits)",
    " DID text 4                           (2 digits)", " DID text 5                           (2 digits)",
    " DID text 6                           (4 digits)", " Digit option 1                           (0-9)",
    " Digit option 2                           (0-9)", " Digit option 3                           (0-9)",
    " Digit option 4                           (0-9)", " Digit option 5                           (0-9)",
    " Digit option 6                           (0-9)", " Digit option 7                           (0-9)",
    " Date                                 (YYMMDD)", " Time                                   (HHMM)",
    " DID digit 1                              (0-9)", " DID digit 2                              (0-9)",
    " DID digit 3                              (0-9)", " DID digit 4                              (0-9)",
    " DID digit 5                              (0-9)", " DID digit 6                              (0-9)",
    " DID digit 7                              (0-9)", " DID digit 8                              (0-9)",
    " DID digit 9                              (0-9)", " DID digit 10                             (0-9)",
};

inline constexpr char SLOT_SUBTITLE[] = " SLOT ASSIGNMENT ";
inline constexpr const char* SLOT_LABELS[] = {
    " Slot 01 card type                     (00-15)",
    " Slot 01 card option                   (00-15)",
    " Slot 02 card type                     (00-15)",
    " Slot 02 card option                   (00-15)",
    " Slot 03 card type                     (00-15)",
    " Slot 03 card option                   (00-15)",
    " Slot 04 card type                     (00-15)",
    " Slot 04 card option                   (00-15)",
    " Slot 05 card type                     (00-15)",
    " Slot 05 card option                   (00-15)",
    " Slot 06 card type                     (00-15)",
    " Slot 06 card option                   (00-15)",
    " Slot 07 card type                     (00-15)",
    " Slot 07 card option                   (00-15)",
    " Slot 08 card type                     (00-15)",
    " Slot 08 card option                   (00-15)",
    " Slot 09 card type                     (00-15)",
    " Slot 09 card option                   (00-15)",
    " Slot 10 card type                     (00-15)",
    " Slot 10 card option                   (00-15)",
    " Slot 11 card type                     (00-15)",
    " Slot 11 card option                   (00-15)",
    " Slot 12 card type                     (00-15)",
    " Slot 12 card option                   (00-15)",
    " Slot 13 card type                     (00-15)",
    " Slot 13 card option                   (00-15)",
    " Slot 14 card type                     (00-15)",
    " Slot 14 card option                   (00-15)",
    " Slot 15 card type                     (00-15)",
    " Slot 15 card option                   (00-15)",
    " Slot 16 card type                     (00-15)",
    " Slot 16 card option                   (00-15)",
    " Slot 17 card type                     (00-15)",
    " Slot 17 card option                   (00-15)",
    " Slot 18 card type                     (00-15)",
    " Slot 18 card option                   (00-15)",
};

inline constexpr char MODEM_SUBTITLE[] = " MODEM ASSIGNMENT ";
inline constexpr const char* MODEM_MODES[] = {"Port   ", "Station"};
inline constexpr const char* MODEM_LABELS[] = {
    " Modem port kind                 (Port/Station)", " Modem option 2                       (000-126)",
    " Modem option 3                       (000-126)",
};
inline constexpr char MODEM_PORT_LABEL[] = " Modem port number                    (001-127)";
inline constexpr char MODEM_STATION_LABEL[] = " Modem station                      (Station no.)";
inline constexpr char MODEM_PORT_CLEARED[] = " Modem port does not fit its kind: cleared ";

}  // namespace velda::text
