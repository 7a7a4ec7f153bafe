#!/usr/bin/env bash
# The toll and dialing tables in a real terminal beside the simulator: each
# screen from the TABLES menu and through the TABLES ALL walk, a change on
# each through WRITE FILE and a new start, and to the KSU: the records in its
# store, the ISDN DID table (no record) over the monitor link and back.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; store="$WORK/store"; mkdir -p "$dir" "$store"
make_site "$dir"

# Version 2.0I: level 3, so CO LINE NAME and DIGIT INSERT have their records.
start_sim --nation 1 --version 2.0I --store "$store"

# The TABLES walk begins on the speed dial and speed zone screens.
past_speed_screens() {
  wait_for " SYSTEM SPEED " 10; in_tables_screen; keys NPage
  wait_for "ZONE" 10; in_tables_screen; keys NPage
}
subtitle() { cols 4 9 "$((8 + ${#1}))"; }

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager ACME
wait_for "Create new customer file" 10
keys y
wait_for "[SPACE_BAR] toggle" 10
keys Enter
wait_for "select one customer-id" 10
keys Right Enter
wait_for " TIMERS " 60
leave_editor
open_pull_down " ALL TABLES        " 3 34 52

# Each screen from its item, with one change.
open_item 3 " EXCEPTION TABLES "
expect_cols "exception headings" " ALLOW TABLE A │ ALLOW TABLE B │ DENY TABLE A  │ DENY TABLE B" 8 8 68
keys 1 2 d x '*' Enter                   # x is refused
expect_cols "exception code" "01 │ 12d*" 10 9 17
to_tables_menu
open_item 1 " CANNED TOLL RESTRICTION TABLES "
keys Tab 0 1 1 Enter
expect_cols "deny toll code" "01   │ 011" 12 42 51
to_tables_menu
open_item 2 " TIE ROUTING TABLE "
expect_cols "tie title on row 3" " TIE ROUTING TABLE " 3 33 51
keys 5 Enter 5 Enter
wait_for "Duplicate CO Line Number..." 5
keys 7 Enter
expect_cols "tie group 01" "01  5    7" 8 7 16
to_tables_menu
open_item 1 " DIRECTORY DIAL "
expect_cols "station 100 beside its name" " 100 │" 10 11 16
keys B o s s Enter
expect_cols "directory name" "Boss" 10 17 20
to_tables_menu
open_item 1 " VM DIALING TABLE "
expect_cols "VM labels" "NoAns│ P#*4P" 16 22 33
keys Down Down P '#' 9 Enter
expect_cols "VM entry 3" "03   │ P#9" 14 22 31
to_tables_menu
open_item 2 " CO LINE NAME "
keys T R U N K Space A Enter
expect_cols "CO line name" " 1 │ TRUNK A" 10 10 21
to_tables_menu
open_item 1 " DIGIT INSERT TABLE "
keys 9 Enter 1 2 3 4 Enter 4 9 Enter
wait_for "Invalid data ...." 5
keys 7 Enter
expect_cols "digit insert entry 1" " 1 │   9         │    1234    │     7" 10 10 46
to_tables_menu
open_item 1 " ISDN DID TABLE "
keys 5 5 5 1 2 3 4 Enter
expect_cols "ISDN DID number" " 1 │ 5551234" 10 10 21
to_tables_menu

# The TABLES ALL walk: the screens not built yet are passed over both ways.
keys Up Up Up Up Up Up Up Up Up Up Up Up Enter
past_speed_screens
wait_for " EXCEPTION TABLES " 10
walk=(" CANNED TOLL RESTRICTION TABLES " " TIE ROUTING TABLE " " DIRECTORY DIAL " " VM DIALING TABLE " " STATION SPEED "
      " CO LINE NAME " " DIGIT INSERT TABLE " " ISDN DID TABLE ")
for s in "${walk[@]}"; do
  in_tables_screen
  keys NPage
  expect_cols "walk forward to$s" "$s" 4 9 "$((8 + ${#s}))"
done
KEY_PAUSE=0 keys NPage
wait_for "No more Next menu" 5
for ((i = ${#walk[@]} - 2; i >= 0; i--)); do
  in_tables_screen
  keys PPage
  expect_cols "walk back to${walk[$i]}" "${walk[$i]}" 4 9 "$((8 + ${#walk[$i]}))"
done
keys PPage
expect_cols "walk back to the first" " EXCEPTION TABLES " 4 9 26
expect_cols "the walk shows the change" "01 │ 12d*" 10 9 17

# WRITE FILE, and a new start brings every change back (the names as the
# records carry them, in capitals).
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
sign_on_manager ACME
wait_for " TIMERS " 60
leave_editor
open_pull_down " ALL TABLES        " 3 34 52
keys Enter
past_speed_screens
wait_for " EXCEPTION TABLES " 10
saved=("10 9 17 01 │ 12d*" "12 42 51 01   │ 011" "8 7 16 01  5    7" "10 17 20 BOSS" "14 22 31 03   │ P#9"
       "10 10 11 00" "10 10 21  1 │ TRUNK A" "10 10 46  1 │   9         │    1234    │     7" "10 10 21  1 │ 5551234")
for ((i = 0; i < ${#saved[@]}; i++)); do
  read -r y from to want <<< "${saved[$i]}"
  want=${saved[$i]#* * * }
  expect_cols "saved change on screen $i" "$want" "$y" "$from" "$to"
  [ $i -lt $((${#saved[@]} - 1)) ] && { in_tables_screen; keys NPage; }
done

# To KSU, ALL DATABASE: the records at the KSU, and the ISDN DID table over the monitor.
keys F10
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for " ALL DATABASE " 5
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 120
record() { od -An -tx1 -v "$store/record_$1.bin" 2>/dev/null | tr -s ' \n' ' '; }
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -s ' \n' ' '; }
check_eq "exception table 1 at the KSU" "$(hex $'\x03!.\x0712d*\x05')" "$(record 2e)"
check_eq "canned toll table 2 at the KSU" "$(hex $'\x03!3\x07011\x05')" "$(record 33)"
tie=$'\x03!5\x07\x25\x27'; for _ in 1 2 3 4; do tie+=$'\xff'; done
for _ in $(seq 29); do tie+=$'\x07\xff\xff\xff\xff\xff\xff'; done
check_eq "tie routing at the KSU" "$(printf '%s\x05' "$tie" | od -An -tx1 -v | tr -s ' \n' ' ')" "$(record 35)"
python3 - "$store" <<'PY' || fail "record contents at the KSU"
import sys
store = sys.argv[1]
def rec(t): return open(f"{store}/record_{t:02x}.bin", "rb").read()
lines = lambda t: rec(t)[3:-1].split(b"\x07")[1:]
d = lines(0x36)
assert len(d) == 192 and d[0] == b"BOSS" and all(x == b"" for x in d[1:]), d[:3]
assert lines(0x38) == [b"P#", b"P##", b"P#9", b"P#*0P", b"P#*4P", b"P#*5P", b"P#*3P", b"P#*6P", b"*****"], lines(0x38)
co = lines(0x60)
assert len(co) == 10 and co[0] == b"TRUNK A" and all(x == b"" for x in co[1:]), co
di = lines(0x61)
assert len(di) == 5 and di[0] == b"9E1234\x87" and di[1] == b"EEEEEE\x81", di
PY
keys Escape
# ALL DATABASE leaves the ISDN DID table out: its own item writes it into the
# KSU's memory; emptied here, it comes back from there.
in_tables_screen
keys F10
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for " ALL DATABASE " 5
for _ in $(seq 41); do KEY_PAUSE=0.05 keys Down; done
expect_cols "ISDN DID upload item" " ISDN DID TABLE         " 20 28 51
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 60
keys Escape
in_tables_screen
keys F2
expect_cols "ISDN DID emptied" " 1 │        " 10 10 21
keys F10
open_pull_down " To KSU    " 3 56 66
keys Down Enter
wait_for " ALL DATABASE " 5
for _ in $(seq 39); do KEY_PAUSE=0.05 keys Down; done
expect_cols "ISDN DID item" " ISDN DID TABLE         " 20 28 51
keys Enter
wait_for "Download : From System to PC. Right? (Y/N)" 5
keys y
wait_for "down load complete" 60
keys Escape
in_tables_screen
expect_cols "ISDN DID number back from the KSU" " 1 │ 5551234" 10 10 21
keys F10 M-x
wait_for "[y/n]" 5
keys n
wait_for "VELDA-EXIT=0" 10
finish
