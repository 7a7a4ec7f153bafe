#pragma once
// Texts of the FILE and CONFIG commands: DOS shell, quit, password, COM port.
// Kept exactly as the program shows them, blanks included.

namespace velda::text {

inline constexpr char DOS_SHELL_BANNER[] = "Type EXIT to return to ORMA";
inline constexpr char DOS_SHELL_FAILED[] = " Cannot start the shell command. ";

inline constexpr char SAVE_QUESTION[] = " Database not saved.  Save ? [y/n] : ";

inline constexpr char NEW_PASSWORD_PROMPT[] = "Manager's New Password :";
inline constexpr char ESC_CANCEL[] = "  ESC: Cancel ";
inline constexpr char PASSWORD_NOT_WRITTEN[] = " Cannot write the help file. Password not changed. ";

inline constexpr const char* COM_PORT_LINES[10] = {
    "BAUD RATE   PARITY     DATA BITS   STOP BITS   PORT",
    " ",
    "1)   300    N) NONE    Alt-7) 7    Alt-1) 1    F1) COM1",
    "2)   600    E) EVEN    Alt-8) 8    Alt-2) 2    F2) COM2",
    "3)   1200   O) ODD",
    "4)   2400",
    "5)   4800",
    "6)   9600",
    " ",
    "ESC) Exit   Alt-S) Save and Exit   YOUR CHOICE:",
};
inline constexpr char CURRENT_SETTING[] = "CURRENT SETTING:";
inline constexpr char COM_SETTING_FORMAT[] = "%4d,%c,%1d,%1d,%s%1d";
inline constexpr char COM_PREFIX[] = "COM";
inline constexpr char ONLY_MANAGER_SAVES[] = " Not allowed to Save.. Only Manager can Save. ";
inline constexpr char COM_SETTINGS_NOT_SAVED[] = " Cannot write the configuration file. ";
// Under the box: the device each port selection opens.
inline constexpr char COM_DEVICE_FORMAT[] = "COM%d = %s";

}  // namespace velda::text
