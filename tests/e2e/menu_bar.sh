#!/usr/bin/env bash
# The menu bar in a real terminal: the bar, every pull-down, wrapping, idle CPU,
# and a clean exit with Alt-X.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_help_file "$dir"
cp "$SRC/config/velda.toml" "$dir/velda.toml"
make_config_file "$dir" DEMO
start_velda "$dir" VELDA_TIME_SCALE=0.05
sign_on_guest DEMO
# Sign-on leads into the ALL walk on TIMERS; F10 goes to the menu bar.
wait_for " TIMERS "
keys F10

expect_cols "menu bar" "  FILE  ALL  SYSTEM  CO  STATION  TABLES  FLEX NO  LCR  LOAD  CONFIG  REPORT" 1 1 76

# Right from ALL to SYSTEM: its pull-down with the first and last items.
keys Right
expect_cols "SYSTEM box top" "           ┌──────────────────────┐" 2 1 35
expect_cols "SYSTEM first item" " ALL SYSTEM PARAMETER " 3 13 34
expect_cols "SYSTEM last item" " WORLD TIME           " 15 13 34
keys Up
expect_cols "Up wraps to WORLD TIME (still listed)" " WORLD TIME           " 15 13 34

# Left twice wraps from FILE to REPORT: no pull-down under REPORT.
keys Left Left Left
check_eq "REPORT has no pull-down" "" "$(cols 2 60 80 | tr -d ' ')"
keys Right
expect_cols "FILE items" " WRITE FILE " 3 2 13
expect_cols "FILE last item" " QUIT       " 6 2 13

# Idle while waiting for a key.
pid=$(velda_pid)
ticks=$(cpu_ticks_over "$pid" 3)
echo "idle CPU ticks over 3 s: $ticks"
[ "$ticks" -le 3 ] || fail "velda used $ticks CPU ticks in 3 s while idle"

keys M-x
wait_for "VELDA-EXIT=0"
finish
