#!/usr/bin/env bash
# The STATION screens in a real terminal beside the KSU simulator: attributes,
# buttons and ISDN options changed on several stations, WRITE FILE, then
# MODIFIED STATIONS sends exactly the changed stations ("," for attributes,
# "+" for buttons); a new start brings every change back from the file.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; store="$WORK/store"; mkdir -p "$dir" "$store"
make_site "$dir"
make_config_file "$dir" DEMO

start_sim --store "$store"

# The ports a run-line record carries: each line (after 07h) starts with its
# first port + 32; modified-only writes send one line per station.
record_ports() { # file
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
body = data[3:data.rindex(b"\x05")] if b"\x05" in data else data[3:]
print(" ".join(str(line[0] - 32) for line in body.split(b"\x07") if line))
PY
}

sign_on() {
  wait_for "Manager's Password :" 30
  keys MANAGE Enter
  wait_for "Customer Name :"
  keys DEMO Enter
  answer_new_customer
}

# STATION pull-down, then `downs` Down keys from where its bar stands.
open_station_item() { # downs expected-subtitle
  open_pull_down " ALL STATION DATABASE " 3 25 46
  for _ in $(seq "$1"); do keys Down; done
  keys Enter
  expect_cols "on $2" "$2" 4 9 $((8 + ${#2}))
  wait_for "F10" 5
}

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on
leave_editor 60

# Station attributes: COS Day 5 on 100, Paging Yes on 101, and Enter on the
# unchanged Station ID of 103, which rebuilds its buttons (a keyset's: none).
open_station_item 1 " STATION ATTRIBUTES "
expect_cols "first station" "STATION NUMBER : [100]   " 6 10 34
keys Down Down Down Down Down Down Down 5 Enter
expect_cols "COS Day stored" " 5 " 17 30 32
keys F5
expect_cols "next station" "[101]   " 6 27 34
keys Space Enter
keys Tab 1 0 3 Enter
expect_cols "typed station" "[103]   " 6 27 34
keys Down Down Down Down Down Down Down Down Down Down Down Down Enter
# A DSS map cannot be left without its associated station.
keys Up Space Enter
keys F10
wait_for "ERROR:  Ass. Station No. must be assigned." 5
keys Up Space Space Space Space Space Space Space Space Space Space Space Enter   # back to Keyset
leave_station_screen

# Buttons: 105's button 1 becomes CO line 20; two buttons on one line are refused.
open_station_item 3 " BUTTON ASSIGNMENT "
keys Tab 1 0 5 Enter
expect_cols "on 105" "[105]   " 6 26 33
keys Right 2 Enter F10
wait_for "ERROR:  Duplicated CO line No. for Button  # 1 and # 2" 5
keys Up Right 2 0 Enter
expect_cols "CO line 20" "20   " 10 34 38
leave_station_screen

# Screen 3: ISDN Sub-Addressing Yes on 100 (travels over the monitor link only).
open_pull_down " ALL STATION DATABASE " 3 25 46
keys Up Enter
expect_cols "on screen 3" " STATION ATTRIBUTES-3 " 4 9 30
keys Tab Tab Tab Space Enter
expect_cols "ISDN Yes" " Yes " 18 67 71
leave_station_screen

# Screen 2: paging zone 2 on for 102.
open_pull_down " ALL STATION DATABASE " 3 25 46
keys Up Enter
expect_cols "on screen 2" " STATION ATTRIBUTES-2 " 4 9 30
keys Tab Tab 1 0 2 Enter
expect_cols "on 102" "[102]   " 6 47 54
keys Right Space
leave_station_screen

# WRITE FILE.
open_pull_down " WRITE FILE " 3 2 13
keys Enter
answer_if_asked "Confirm overwrite" y "write complete" 10
leave_station_screen

# LOAD, To KSU, MODIFIED STATIONS.
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for "═ To KSU ═" 5
for _ in $(seq 15); do KEY_PAUSE=0.1 keys Down; done
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 60
for _ in $(seq 50); do [ -f "$store/record_2b.bin" ] && break; sleep 0.1; done
check_eq "only the station and button records went" "record_2b.bin record_2c.bin" "$(ls "$store" | tr '\n' ' ' | sed 's/ $//')"
check_eq "attributes of the changed stations" "0 1 2" "$(record_ports "$store/record_2c.bin")"
check_eq "buttons of the changed stations" "3 5" "$(record_ports "$store/record_2b.bin")"
keys Escape
leave_station_screen
keys M-x
answer_if_asked "[y/n]" n "VELDA-EXIT=0" 10
tmux kill-session -t "$SESSION"

# A new start reads the customer file: every change is there; nothing is
# marked modified, so MODIFIED STATIONS has nothing to send.
rm -f "$store"/record_*.bin
start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on
leave_editor 60
open_station_item 1 " STATION ATTRIBUTES "
expect_cols "COS Day of 100 kept" " 5 " 17 30 32
keys F5
expect_cols "Paging of 101 kept" "(Yes)" 10 29 33
leave_station_screen
open_station_item 3 " BUTTON ASSIGNMENT "
keys Tab 1 0 5 Enter
expect_cols "button of 105 kept" "20   " 10 34 38
keys Tab 1 0 3 Enter
expect_cols "103's buttons rebuilt empty" "                 " 10 13 29
leave_station_screen
open_pull_down " ALL STATION DATABASE " 3 25 46
keys Up
keys Enter
expect_cols "on screen 3" " STATION ATTRIBUTES-3 " 4 9 30
expect_cols "ISDN kept" " Yes " 18 67 71
leave_station_screen
# Zone 2 of 102 is drawn on, unlike 101's.
open_pull_down " ALL STATION DATABASE " 3 25 46
keys Up
keys Enter
expect_cols "on screen 2" " STATION ATTRIBUTES-2 " 4 9 30
keys Tab Tab 1 0 2 Enter
expect_cols "on 102" "[102]   " 6 47 54
zones_102=$(tmux capture-pane -p -e -t "$SESSION" | sed -n 9p)
keys F6
expect_cols "on 101" "[101]   " 6 47 54
zones_101=$(tmux capture-pane -p -e -t "$SESSION" | sed -n 9p)
[ "$zones_102" != "$zones_101" ] || fail "zone 2 of 102 not kept"
leave_station_screen
# The STATION ALL walk: the four screens in order, and no further.
open_pull_down " ALL STATION DATABASE " 3 25 46
keys Up Up Enter
walk=(" STATION ATTRIBUTES " " STATION ATTRIBUTES-2 " " STATION ATTRIBUTES-3 " " BUTTON ASSIGNMENT ")
expect_cols "walk starts on${walk[0]}" "${walk[0]}" 4 9 $((8 + ${#walk[0]}))
for s in "${walk[@]:1}"; do
  keys NPage
  expect_cols "walk on to$s" "$s" 4 9 $((8 + ${#s}))
done
KEY_PAUSE=0 keys NPage
wait_for "No more Next menu" 5
leave_station_screen
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for "═ To KSU ═" 5
for _ in $(seq 15); do KEY_PAUSE=0.1 keys Down; done
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "No Modified Station Database" 10
check_eq "nothing sent" "" "$(ls "$store")"
finish
