#!/usr/bin/env bash
# LOAD in a real terminal with the KSU simulator on COM1: To KSU sends the
# TIMERS record, From KSU brings it back, and a declined question sends nothing.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir" "$WORK/store"
make_site "$dir"
make_config_file "$dir" DEMO

start_sim --store "$WORK/store"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
wait_for "Manager's Password :"
keys MANAGE Enter
keys DEMO Enter
answer_new_customer
# Each LOAD command ends by going back into the last editor screen (TIMERS
# after the sign-on's walk): F10 leaves it, then LOAD's pull-down.
open_load_item() { # 0 To KSU, 1 From KSU
  leave_editor
  open_pull_down " To KSU    " 3 56 66
  expect_cols "LOAD pull-down" " To KSU    " 3 56 66
  [ "$1" = 1 ] && keys Down
  keys Enter
}

# To KSU: the list, TIMERS, declined first, then confirmed.
open_load_item 0
wait_for "═ To KSU ═" 5
expect_cols "first item" " ALL DATABASE           " 9 28 51
expect_cols "status line" "  F1: HELP  F10: MENU  " 24 1 23
keys Down Down Enter
wait_for "Upload : From PC to System. Right? (Y/N)"
keys n
sleep 0.5
[ -e "$WORK/store/record_20.bin" ] && fail "a declined upload sent the record"
open_load_item 0
keys Down Down Enter
wait_for "Upload : From PC to System. Right? (Y/N)"
keys y
wait_for "upload complete" 20
[ -s "$WORK/store/record_20.bin" ] || fail "the TIMERS record did not reach the KSU"
check_eq "only TIMERS was sent" "record_20.bin" "$(ls "$WORK/store")"
keys Escape

# From KSU: TIMERS comes back and the list stays open until ESC.
open_load_item 1
keys Down Down Enter
wait_for "Download : From System to PC. Right? (Y/N)"
keys y
wait_for "down load complete" 20
expect_cols "list still open" "    TIMERS              " 11 28 51
keys Escape

expect_cols "version from the banner" "<KSU ver. 2.0Ia>" 24 5 20
# The download marked the tables changed: the manager is asked to save.
leave_editor
keys M-x
wait_for "Database not saved.  Save ? [y/n] :" 5
keys n
wait_for "VELDA-EXIT=0"

# A COM1 device that cannot be opened: named once on the bottom line, and the
# program goes on; a transfer then fails with its own message.
tmux kill-session -t "$SESSION"
start_velda "$dir" VELDA_COM1=/nonexistent/ttyVELDA
wait_for "Can't open serial port /nonexistent/ttyVELDA"
wait_for "Manager's Password :"
keys MANAGE Enter
keys DEMO Enter
answer_new_customer
open_load_item 0
wait_for "═ To KSU ═" 5
keys Down Down Enter
wait_for "Upload : From PC to System. Right? (Y/N)"
keys y
wait_for "Invalid packet is received (NO SOH)" 20
screen | grep -qF "Can't open serial port" && fail "the device was reported again"
keys Escape
finish
