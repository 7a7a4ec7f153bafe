#!/usr/bin/env bash
# System speed dial, speed zones and the Korean charging tables in a real
# terminal beside a Korean simulator: each from the TABLES menu and the
# TABLES ALL walk, a change on each through WRITE FILE and a new start, and
# the records at the KSU after an upload.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; store="$WORK/store"; mkdir -p "$dir" "$store"
make_site "$dir"

start_sim --nation 8 --version 2.0I --store "$store"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager KOREA
wait_for "Create new customer file" 10
keys y
wait_for "[SPACE_BAR] toggle" 10
keys Enter
wait_for "select one customer-id" 10
keys Down Down Enter
wait_for " TIMERS " 60
leave_editor
open_pull_down " ALL TABLES        " 3 34 52

# SYSTEM SPEED DIAL: bin 201 gets CO line 3, a number and a name.
open_item 1 " SYSTEM SPEED "
keys Down 3 Enter 0 2 1 5 5 5 1 2 3 4 Enter K i m Enter
expect_cols "bin 201" "201│ 3  │ 0215551234" 11 10 29
expect_cols "bin 201 name" "Kim" 11 48 50
to_tables_menu
# SYSTEM SPEED ZONE: zone 01 narrowed to 400-499, zone 02 500-650.
open_item 1 " SYSTEM SPEED "
expect_cols "zone 01 default" " 01 ║ 400       999" 11 15 33
keys Down 4 5 0 Enter
wait_for "Overlay speed zone" 5
wait_gone "Overlay speed zone" 10
keys Up Right 4 9 9 Enter Down Left Left 5 0 0 Enter 6 5 0 Enter
expect_cols "zone 02" " 02 ║ 500       650" 12 15 33
to_tables_menu
# SINGULAR (KOR), a change in each of its six editors, one tab after the
# other: February 29 a holiday; own area 051, which brings Busan's classes,
# and class 1's normal unit time 1700; the international unit time 90 s;
# Seoul's class (4 from Busan) made 3; international code 850 inserted; the
# weekday discount rate 40 %.
open_item 3 " HOLIDAY "
keys Enter Down 2 9 Enter Tab
expect_cols "February 29" "  2      29" 10 5 15
keys Right Enter
wait_for "[MY AREA CODE]" 5
keys 5 1 Enter 1 7 0 0 Enter
expect_cols "own area 051" "051" 7 21 23
expect_cols "class 1 normal unit time 1700" "1700" 11 20 23
keys Tab Tab Right Enter
wait_for "[CALL CHARGE UNIT TIME]" 5
keys 9 0 Enter
expect_cols "international unit time 90" "90 " 7 30 32
keys Tab Right Enter
wait_for "INS:Insert" 5
expect_cols "Seoul seen from Busan" "02    4" 9 5 11
keys 3 Enter
expect_cols "Seoul's class 3" "02    3" 9 5 11
keys Tab Right Enter
expect_cols "ISD CODE open" "1     13" 9 5 12
keys IC 8 5 0 Enter 1 1 Enter
wait_for " 850   11 " 5
keys Tab Right Enter
wait_for "[DISCOUNT RATE]" 5
keys Tab Tab Tab 4 0 Enter
expect_cols "weekday discount rate 40" "40 " 8 64 66
keys Tab
to_tables_menu

# The TABLES ALL walk from its first screen.
keys Up Up Up Up Up Enter
wait_for " SYSTEM SPEED " 10
expect_cols "walk: bins first" "Bin" 8 10 12
keys NPage
wait_for "ZONE" 10
keys NPage
wait_for " EXCEPTION TABLES " 10
keys NPage
wait_for " CANNED TOLL RESTRICTION TABLES " 10
keys NPage
expect_cols "walk: SINGULAR (KOR) after the canned table" " HOLIDAY " 4 4 12
keys NPage
wait_for " TIE ROUTING TABLE " 10
keys PPage
expect_cols "walk: back to SINGULAR (KOR)" " HOLIDAY " 4 4 12
in_tables_screen

# WRITE FILE and a new start.
keys F10
open_pull_down " WRITE FILE " 3 2 13
keys Enter
wait_for "Confirm overwrite of existing file(Y/N)?" 5
keys y
wait_for "write complete" 10
in_tables_screen
keys F10 M-x
wait_for "VELDA-EXIT=0" 10
tmux kill-session -t "$SESSION"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager KOREA
wait_for " TIMERS " 60
leave_editor
open_pull_down " ALL TABLES        " 3 34 52
open_item 1 " SYSTEM SPEED "
expect_cols "bin 201 saved (names in capitals)" "201│ 3  │ 0215551234" 11 10 29
expect_cols "bin 201 name saved" "KIM" 11 48 50
to_tables_menu
open_item 1 " SYSTEM SPEED "
expect_cols "zone 01 saved" " 01 ║ 400       499" 11 15 33
expect_cols "zone 02 saved" " 02 ║ 500       650" 12 15 33
to_tables_menu
open_item 3 " HOLIDAY "
keys Enter
expect_cols "February 29 saved" "  2      29" 10 5 15
keys Tab Right Enter
expect_cols "own area 051 saved" "051" 7 21 23
expect_cols "unit time 1700 saved" "1700" 11 20 23
keys Tab Tab Tab Right Enter
expect_cols "international unit time 90 saved" "90 " 7 30 32
keys Tab Tab Right Enter
expect_cols "Seoul's class 3 saved" "02    3" 9 5 11
keys Tab Right Enter
expect_cols "ISD CODE open again" "1     13" 9 5 12
keys End
wait_for " 850   11 " 5
keys Tab Right Enter
expect_cols "weekday discount rate 40 saved" "40 " 8 64 66
keys Tab Tab Tab Tab

# To KSU, ALL DATABASE: the three records at the KSU.
keys F10
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for " ALL DATABASE " 5
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 120
python3 - "$store" <<'PY' || fail "records at the KSU"
import sys
store = sys.argv[1]
def rec(t): return open(f"{store}/record_{t:02x}.bin", "rb").read()
bins = rec(ord('-'))
assert b"0215551234" in bins and b"KIM" in bins, bins[:80]
zones = rec(ord('7'))
assert b"400499" in zones and b"500650" in zones, zones[:60]
# Six lines: unit times, international fees, domestic and international
# codes (code, class), discount / unit time / own area, holidays.
charging = rec(ord('>'))[3:-1].split(b"\x07")[1:]
assert len(charging) == 6, len(charging)
unit_times, _, dom, isd, discount, holidays = charging
assert unit_times[:4] == b"1700", unit_times
assert dom[:5] == b"0002\x83", dom[:10]
assert b"0850\x8b" in isd, "code 850, class 11"
# 9 hour ranges of 2 + 2 characters, 3 rates, 4 charges, the unit time, the area.
assert discount[36] == 40 + 32 and discount[51:54] == b"090" and discount[54] == 0x30 + 51, discount
assert holidays[6] == 0x80 + 29, holidays[:12]
PY
keys Escape
in_tables_screen
keys F10 M-x
# Nothing changed since the new start: no question before the program ends.
wait_for "VELDA-EXIT=0" 10
finish
