#pragma once
// Dialing and hanging up as the screens do it: with the dialing box, the
// result's display text and the connection flag.
//
//   modem_line(ctx)                  the modem functions' view of the program's line
//   dial_number(ctx, number, type)   1 connected (line speed follows the modem), 0 not
//   offer_modem_hang_up(ctx)         F9: asks, hangs up, reports; 1 when the line is free
//   hang_up_before_exit(ctx)         a connected modem hung up, without questions
//   apply_line_settings(ctx)         the configured line settings applied to the line
#include <string_view>

#include "link/ksu_connection.h"
#include "link/modem_control.h"

namespace velda {

inline constexpr int DIAL_LIMIT_SECONDS = 120;
inline constexpr uint64_t RESULT_SHOW_MS = 2000;
// Hang-up tries before the program ends regardless.
inline constexpr int EXIT_HANG_UP_TRIES = 3;

ModemLine modem_line(LinkContext& ctx);
int apply_line_settings(LinkContext& ctx);
int dial_number(LinkContext& ctx, std::string_view number, char type_letter);
int offer_modem_hang_up(LinkContext& ctx);
void hang_up_before_exit(LinkContext& ctx);

}  // namespace velda
