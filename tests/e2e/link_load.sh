#!/usr/bin/env bash
# LOAD in a real terminal with the KSU simulator on COM1: To KSU sends the
# TIMERS record, From KSU brings it back, and a declined question sends nothing.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir" "$WORK/store"
make_help_file "$dir"
cp "$SRC/config/velda.toml" "$dir/velda.toml"
make_config_file "$dir" DEMO

"$BIN/ksu-sim" --pty --no-stdin-watch --store "$WORK/store" > "$WORK/sim.out" 2>&1 &
SIM_PID=$!
for _ in $(seq 50); do [ -s "$WORK/sim.out" ] && break; sleep 0.1; done
PTY=$(head -1 "$WORK/sim.out")

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
wait_for "Manager's Password :"
keys MANAGE Enter
keys DEMO Enter
if screen | grep -qF "no customer file"; then keys y; fi
to_menu_bar
# The walk's first screen may take the first F10 before it reads keys.
for _ in $(seq 10); do
  row 25 | grep -qF "F10: Menu" || break
  keys F10; sleep 1
done

# Right until LOAD's pull-down shows (wherever the sign-on left the bar);
# later Left and Right again land on its first item.
AT_LOAD=0
open_load_item() { # 0 To KSU, 1 From KSU
  if [ "$AT_LOAD" = 0 ]; then
    for _ in $(seq 12); do
      [ "$(cols 3 56 66)" = " To KSU    " ] && break
      keys Right
    done
    AT_LOAD=1
  else
    keys Left Right
  fi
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
keys M-x
wait_for "Database not saved.  Save ? [y/n] :" 5
keys n
wait_for "VELDA-EXIT=0"
finish
