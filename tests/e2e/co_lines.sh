#!/usr/bin/env bash
# The CO line grid in a real terminal: CO LINE ATTRIBUTES 1-3 from the CO menu
# and through its ALL walk, AC15 ATTRIBUTES from the LCR menu and its walk
# (United Kingdom only); a change on CO line 05 on each of the four screens
# goes to the KSU as the one line of a MODIFIED CO LINES upload, and survives
# WRITE FILE and a new start.
source "$(dirname "$0")/lib.bash"

GRID_KEYS="  F1:Help  F2:Def  F3:Copy"
# From a grid screen to the menu bar (its key line has no F10).
leave_grid() {
  wait_for "$GRID_KEYS" 30
  keys F10
  for _ in $(seq 100); do row 25 | grep -qF "F3:Copy" || return 0; sleep 0.1; done
  fail "F10 did not leave the grid"
}
# Left then Right to the menu: moving to a menu lands on its first item.
co_item() { # item 0..3 of the CO menu
  KEY_PAUSE=0.5 keys Left
  open_pull_down " ALL CO-LINE DATABASE " 3 21 42
  for _ in $(seq "$1"); do keys Down; done
  keys Enter
}
lcr_item() { # item of the LCR menu
  KEY_PAUSE=0.5 keys Left
  open_pull_down " ALL LCR DATABASE     " 3 51 72
  for _ in $(seq "$1"); do keys Down; done
  keys Enter
}
subtitle() { cols 4 9 30; }

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"

# Nation 1: the CO screens from the menu and the walk; no AC15.
make_config_file "$dir" DEMO 1
start_velda "$dir" VELDA_TIME_SCALE=0.5
sign_on_guest DEMO
to_menu_bar
co_item 1
wait_for " CO LINE ATTRIBUTES 1" 10
expect_cols "frame title" "[ CO LINE ]" 3 34 44
expect_cols "headings" "Line║DTMF/ │ CO/  │ UNA  │Line  │ Line │ Acnt │Flash │ DID  │VOICE ║" 7 8 75
expect_cols "first CO line" "║ 01 ║(DTMF)│ CO   │ No   │ 1    │ 1    │ No   │ Loop │ IMDT │ VCE  ║" 10 7 75
expect_cols "twelfth CO line" " 12 " 21 8 11
expect_cols "key line" "$GRID_KEYS" 25 1 26
# Outside a walk PgDn pages: the window from CO line 13, cursor on its first row.
keys NPage
expect_cols "paged" " 13 ║(DTMF)" 10 8 18
keys PPage
expect_cols "paged back" " 01 ║(DTMF)" 10 8 18
# The range prompt of a number column; 50 is refused.
keys Right Right Right
expect_cols "range prompt" "Range [0-49]" 4 45 56
KEY_PAUSE=0 keys 5 0 Enter
wait_for "ERROR:  Out of Range..." 5
wait_for "$GRID_KEYS" 10
expect_cols "value kept" " 1    " 10 34 39
keys F1
expect_cols "help on Line Group" "< Help >" 4 36 43
keys Escape
wait_for "$GRID_KEYS" 10
expect_cols "frame back after help" "[ CO LINE ]" 3 34 44
leave_grid

co_item 2
wait_for " CO LINE ATTRIBUTES 2" 10
expect_cols "attributes 2 first line" "║ 01 ║(Normal)│ 0      │ 10     │ NODISA │ 0      │ No     │ NONE   ║" 10 6 74
leave_grid
co_item 3
wait_for " CO LINE ATTRIBUTES 3" 10
expect_cols "attributes 3 first line" "║ 01 ║ 0      │ No     │ No     ║" 10 7 39
leave_grid

# The CO walk: 1, 2, 3 by PgDn and back by PgUp; PgUp on the first is refused.
co_item 0
wait_for " CO LINE ATTRIBUTES 1" 10
keys NPage
expect_cols "walk to 2" " CO LINE ATTRIBUTES 2" 4 9 29
keys NPage
expect_cols "walk to 3" " CO LINE ATTRIBUTES 3" 4 9 29
keys PPage PPage
expect_cols "walk back to 1" " CO LINE ATTRIBUTES 1" 4 9 29
KEY_PAUSE=0 keys PPage
wait_for "ERROR:  No more Previous menu" 5
wait_for "$GRID_KEYS" 10
expect_cols "still 1" " CO LINE ATTRIBUTES 1" 4 9 29
leave_grid

# Nation 1 has no AC15 screen: the item leaves the menu bar as it was.
before=$(screen)
lcr_item 12
sleep 1
row 25 | grep -qF "F3:Copy" && fail "AC15 shown for nation 1"
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# Nation 17 beside the simulator, as the manager.
store="$WORK/store"; mkdir -p "$store"
start_sim --nation 17 --store "$store"
make_config_file "$dir" UKCO 17
sign_on_manager() {
  wait_for "Manager's Password :" 30
  keys MANAGE Enter
  wait_for "Customer Name :"
  keys UKCO Enter
  answer_new_customer
}
start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager
to_menu_bar

# The LCR walk reaches AC15 ATTRIBUTES, whatever LCR screens come before it.
lcr_item 0
for _ in $(seq 12); do
  [ "$(cols 4 9 25)" = " AC15 ATTRIBUTES " ] && break
  wait_for "F1:" 10; keys NPage
done
expect_cols "LCR walk on AC15" " AC15 ATTRIBUTES " 4 9 25
expect_cols "AC15 headings" "Line║ DELAY     │PRESENDING ║" 7 27 55
expect_cols "AC15 first line" "║ 01 ║(No )      │  800      ║" 10 26 55
leave_grid

# CO line 05 changed on every screen: pulse dialling, open loop detect 7,
# CO line name 3, AC15 pause 1600.
co_item 1
wait_for " CO LINE ATTRIBUTES 1" 10
keys Down Down Down Down Space Enter
expect_cols "05 on pulse" " 05 ║ Puls " 14 8 18
leave_grid
co_item 2
wait_for " CO LINE ATTRIBUTES 2" 10
keys Down Down Down Down Right 7 Enter
expect_cols "05 open loop detect 7" " 05 ║ Normal │ 7      " 14 7 28
leave_grid
co_item 3
wait_for " CO LINE ATTRIBUTES 3" 10
keys Down Down Down Down 3 Enter
expect_cols "05 CO line name 3" " 05 ║ 3      " 14 8 20
leave_grid
lcr_item 12
wait_for " AC15 ATTRIBUTES " 10
keys Down Down Down Down Right Space Enter
expect_cols "05 pause 1600" " 1600 " 14 44 49
leave_grid

# To KSU, MODIFIED CO LINES: one line, CO line index 4 to 4.
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for "═ To KSU ═" 5
for _ in $(seq 13); do KEY_PAUSE=0.1 keys Down; done
wait_for "    MODIFIED CO LINES   " 5
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 60
for _ in $(seq 100); do [ -f "$store/record_2a.bin" ] && break; sleep 0.1; done
bytes=$(od -An -tx1 -v "$store/record_2a.bin" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
check_eq "one line in the record" 1 "$(echo "$bytes" | tr ' ' '\n' | grep -cx 07)"
check_eq "record head: the run 4..4, DTMF off" "03 21 2a 07 84 84 a1" "$(echo "$bytes" | cut -d' ' -f1-7)"
check_eq "attributes 2 open loop detect at 8" "87" "$(echo "$bytes" | cut -d' ' -f13)"
check_eq "attributes 3 CO line name at 13" "83" "$(echo "$bytes" | cut -d' ' -f18)"
check_eq "AC15 fields at 14 and 15" "80 82" "$(echo "$bytes" | cut -d' ' -f19-20)"
check_eq "only the CO line record went" "record_2a.bin" "$(ls "$store")"
keys Escape
wait_for "$GRID_KEYS" 10

# WRITE FILE, then a new start brings the four values back.
keys F10
open_pull_down " WRITE FILE " 3 2 13
keys Enter
if screen | grep -qF "Confirm overwrite"; then keys y; fi
wait_for "write complete" 10
[ -f "$dir/UKCO.CST" ] || fail "no customer file written"
wait_for "$GRID_KEYS" 10
keys F10 M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager
to_menu_bar
co_item 1
wait_for " CO LINE ATTRIBUTES 1" 10
expect_cols "pulse kept" " 05 ║ Puls " 14 8 18
expect_cols "others as they were" " 04 ║ DTMF " 13 8 18
leave_grid
co_item 2
wait_for " CO LINE ATTRIBUTES 2" 10
expect_cols "open loop detect 7 kept" " 05 ║ Normal │ 7      " 14 7 28
expect_cols "04 open loop detect as it was" " 04 ║ Normal │ 0      " 13 7 28
leave_grid
co_item 3
wait_for " CO LINE ATTRIBUTES 3" 10
expect_cols "CO line name 3 kept" " 05 ║ 3      " 14 8 20
expect_cols "04 CO line name as it was" " 04 ║ 0      " 13 8 20
leave_grid
lcr_item 12
wait_for " AC15 ATTRIBUTES " 10
expect_cols "1600 kept" " 1600 " 14 44 49
leave_grid
keys M-x
if screen | grep -qF "[y/n]"; then keys n; fi
wait_for "VELDA-EXIT=0"
finish
