#!/usr/bin/env bash
# The FLEX NO menu in a real terminal beside the KSU simulator: a station
# renumbered on STATION NUMBER is known by its new number to every screen that
# takes codes or station numbers once the editor is left, each FLEX NO item
# opens its screen, the menu's ALL walk passes its four screens, and the "4"
# record written to the customer file and uploaded to the KSU carries the new
# number.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; store="$WORK/store"; mkdir -p "$dir" "$store"
make_help_file "$dir"
# The report prints to a file.
sed "s|^destination = .*|destination = \"file:$dir/PRN.TXT\"|" "$SRC/config/velda.toml" > "$dir/velda.toml"
make_config_file "$dir" DEMO

start_sim --store "$store"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
wait_for "Manager's Password :" 30
keys MANAGE Enter
keys DEMO Enter
answer_new_customer

# On the menu bar: the FLEX NO pull-down, then its item (0 is the menu's walk).
open_flex_item() { # item
  keys Left                              # so that FLEX NO opens on its first item
  open_pull_down " ALL FLEX NO       " 3 42 60
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys Enter
}
wait_keys() { wait_for "$1" 10; }
NUMBERING_KEYS="F2: Clear  F3: Delete Codes  F10: Menu"
TABLE_KEYS="F1: Help  F3: Delete Codes  F10: Menu"

# STATION NUMBER: port 5 becomes 295.
leave_editor                             # the sign-on's walk is on TIMERS
open_flex_item 1
wait_for "STATION NUMBER ASSIGNMENT" 10
wait_keys "$NUMBERING_KEYS"
expect_cols "frame title" "[ FLEXIBLE NUMBERING ]" 3 29 50
expect_cols "heading" "PORT Stn No" 8 5 15
expect_cols "port 0" "  0  100  " 10 5 14
expect_cols "port 65" " 65  165  " 20 65 74
keys Down Down Down Down Down
keys 2 9 5 Enter
expect_cols "port 5 renumbered" "  5  295  " 15 5 14
# A feature's code is refused with the feature's name; the number stays.
KEY_PAUSE=0 keys 3 Enter
wait_for "WARNING: Same code with  Program mode selection (SLT only)" 5
wait_keys "$NUMBERING_KEYS"
expect_cols "port 6 kept" "  6  106  " 16 5 14
# A prefix of another port's number asks first; n keeps both.
keys 2 9 Enter
wait_for "WARNING: Same station no with logical port 5 !  Press 'y' to overwrite" 5
keys n
wait_keys "$NUMBERING_KEYS"
expect_cols "port 5 kept" "  5  295  " 15 5 14
leave_editor

# FEATURE ACCESS: 295 is port 5 now; 105 is free.
open_flex_item 2
wait_for "FEATURE ACCESS CODES" 10
wait_keys "$NUMBERING_KEYS"
expect_cols "feature 0" " Program mode selection (SLT only)" 9 10 43
keys Down Down Down Down Down Down Down Down Down Down Down Down Down   # feature 13, list scrolled
expect_cols "scrolled to feature 13" " Message Wait/Callback Enable" 21 10 38
KEY_PAUSE=0 keys 2 9 5 Enter
wait_for "WARNING: Same code with (5-th port)" 5
wait_keys "$NUMBERING_KEYS"
keys 1 0 5 Enter
expect_cols "105 given to feature 13, the list moved on" " 105  " 20 66 71
leave_editor

# GROUP ACCESS: a range through port 5's new number stops there; nothing changes.
open_flex_item 3
wait_for "GROUP ACCESS CODES" 10
wait_keys "$TABLE_KEYS"
expect_cols "type headings" "STATION GROUP   INT PAGE ZONE   CALL PARK CODE  CO GROUP ACC" 6 8 67
expect_cols "group 1" "Grp  1 │ 620 " 10 9 21
keys Enter
wait_for " RANGE:   [" 5
keys 2 9 5 - 2 9 5 Enter
wait_for "WARNING: Same code with (5-th port)" 5
wait_keys "$TABLE_KEYS"
expect_cols "group 1 kept" "Grp  1 │ 620 " 10 9 21
expect_cols "group 2 kept" "Grp  2 │ 621 " 11 9 21
# 620-629 fills ten groups and empties the rest.
keys Enter
wait_for " RANGE:   [" 5
keys 6 2 0 - 6 2 9 Enter
expect_cols "group 11 emptied" "Grp 11 │     " 12 25 37
expect_cols "group 10 kept" "Grp 10 │ 629 " 11 25 37
leave_editor

# STATION ATTRIBUTES looks numbers up through the station-number index, which
# leaving STATION NUMBER rebuilt: 295 is found, 105 is no one's, and 104's
# next station is 106.
open_pull_down " ALL STATION DATABASE " 3 25 46
keys Down Enter
expect_cols "on STATION ATTRIBUTES" " STATION ATTRIBUTES " 4 9 28
expect_cols "first station" "STATION NUMBER : [100]   " 6 10 34
keys Tab 2 9 5 Enter
expect_cols "295 found" "[295]   " 6 27 34
KEY_PAUSE=0 keys Tab 1 0 5 Enter
wait_for "ERROR:  Out of Range..." 5   # the pane drops trailing blanks
wait_gone "ERROR:  Out of Range..." 5
keys 1 0 4 Enter
expect_cols "104 found" "[104]   " 6 27 34
keys F5
expect_cols "105 skipped" "[106]   " 6 27 34
leave_station_screen

# CO CODES from its own item.
open_flex_item 4
expect_cols "on CO CODES" "CO CODES" 4 9 16
wait_keys "$TABLE_KEYS"
expect_cols "IND CO heading, from the item" " IND CO " 6 6 13
expect_cols "CO line 1, from the item" "8801" 10 9 12
leave_editor

# The menu's ALL walk: the four screens in order, then the end.
open_flex_item 0
wait_for "STATION NUMBER ASSIGNMENT" 10
expect_cols "the walk starts on port 0 with the new number in view" "  5  295  " 15 5 14
keys PageDown
wait_for "FEATURE ACCESS CODES" 10
keys PageDown
wait_for "GROUP ACCESS CODES" 10
keys PageDown
wait_for "CO CODES" 10
expect_cols "IND CO heading" " IND CO " 6 6 13
expect_cols "CO line 1" "8801" 10 9 12
expect_cols "CO line 96" "8896" 21 58 61
KEY_PAUSE=0 keys PageDown
wait_for "No more Next menu" 5
wait_keys "$TABLE_KEYS"
expect_cols "still CO CODES" "CO CODES" 4 9 16

# REPORT, DESIGNATED STATIONS: 105 belongs to no station now; 295 prints port 5.
keys F10 Right Right Right Right         # FLEX NO on to REPORT
keys Enter
wait_for "DESIGNATED STATIONS" 5
for _ in $(seq 11); do keys Down; done
keys Enter
wait_for " Stations " 5
KEY_PAUSE=0 keys 1 0 5 Enter
wait_for "ERROR:  check syntax or station range." 5
keys 2 9 5 Enter
wait_keys "$TABLE_KEYS"                  # printed, and back on the walk's screen
grep -a -q -E "^ *5 +295( |$)" "$dir/PRN.TXT" || fail "the report does not list port 5 as 295"
grep -a -q -E "^ *4 +104( |$)" "$dir/PRN.TXT" && fail "the report listed a station not asked for"

# WRITE FILE: the customer file's "4" record holds 295 for port 5.
keys F10 Right Enter                     # REPORT round to FILE, WRITE FILE
for _ in $(seq 50); do screen | grep -qF -e "Confirm overwrite" -e "write complete" && break; sleep 0.1; done
if screen | grep -qF "Confirm overwrite of existing file(Y/N)?"; then keys y; fi
wait_for "write complete" 10
plan_has() { # file entry-and-code
  python3 -c 'import sys; sys.exit(0 if sys.argv[2].encode() in open(sys.argv[1], "rb").read() else 1)' "$1" "$2"
}
plan_has "$dir/DEMO.CST" "005295 " || fail "the customer file lacks port 5's new number"
plan_has "$dir/DEMO.CST" "004104 " || fail "the customer file lacks port 4's number"
plan_has "$dir/DEMO.CST" "514105 " || fail "the customer file lacks feature 13's new code"
plan_has "$dir/DEMO.CST" "241 242 " || fail "the customer file lacks the emptied group 11"
wait_keys "$TABLE_KEYS"

# To KSU, FLEXIBLE NUMBER TABLE: the simulator stores the same record.
keys F10 Left Left Left                 # from FILE back round to LOAD
wait_for " To KSU " 5
keys Enter
wait_for " ALL DATABASE " 5
for _ in $(seq 19); do KEY_PAUSE=0.05 keys Down; done
sleep 0.5
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 60
for _ in $(seq 100); do [ -f "$store/record_34.bin" ] && break; sleep 0.1; done
check_eq "only the numbering plan went" "record_34.bin" "$(ls "$store")"
plan_has "$store/record_34.bin" "005295 " || fail "the KSU's numbering plan lacks port 5's new number"
plan_has "$store/record_34.bin" "514105 " || fail "the KSU's numbering plan lacks feature 13's new code"
keys Escape
wait_keys "$TABLE_KEYS"
leave_editor
keys M-x                                 # saved before the upload: nothing to ask
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# The customer file brings the new number back at the next start.
start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
wait_for "Manager's Password :" 30
keys MANAGE Enter
keys DEMO Enter
leave_editor
open_flex_item 1
wait_for "STATION NUMBER ASSIGNMENT" 10
expect_cols "port 5 after the restart" "  5  295  " 15 5 14
expect_cols "port 4 after the restart" "  4  104  " 14 5 14
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
finish
