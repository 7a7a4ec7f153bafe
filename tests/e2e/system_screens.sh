#!/usr/bin/env bash
# The SYSTEM screens and CO RING ASSIGNMENT in a real terminal beside the KSU
# simulator: each reached from its menu and through the SYSTEM and CO ALL
# walks; a change on each survives WRITE FILE and a new start, and travels to
# the simulator in its record.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; store="$WORK/store"; mkdir -p "$dir" "$store"
make_site "$dir"

start_sim --nation 1 --store "$store"

on_screen() { # subtitle (row 4 from column 9)
  expect_cols "on [$1]" "$1" 4 9 $((8 + ${#1}))
}
# Left then Right: moving to a menu lands on its first item.
system_item() { # item 1..12 of the SYSTEM menu
  KEY_PAUSE=0.5 keys Left
  open_pull_down " ALL SYSTEM PARAMETER " 3 13 34
  for _ in $(seq "$1"); do keys Down; done
  keys Enter
}
co_item() { # item of the CO menu
  KEY_PAUSE=0.5 keys Left
  open_pull_down " ALL CO-LINE DATABASE " 3 21 42
  for _ in $(seq "$1"); do keys Down; done
  keys Enter
}
# An error or warning on row 25, then its going: keys typed while it waits
# are type-ahead.
expect_message() { # text
  wait_for "$1" 5
  wait_gone "$1" 10
}
# From a screen to the menu bar: their key lines spell F10 in three ways.
leave_screen() { leave_by_f10 "F10" "[$(cols 4 9 40)]"; }
# The ring assignment's main prompt (its key line has F10 in capitals).
RING_KEYS="  F1: HELP  F10: MENU"
leave_ring() {
  wait_for "PRESS 1 OR 2 !!!" 10
  keys F10
  for _ in $(seq 100); do row 25 | grep -qF "$RING_KEYS" || return 0; sleep 0.1; done
  fail "F10 did not leave RING ASSIGNMENT"
}
upload_item() { # downs from ALL DATABASE, the item's text
  open_pull_down " To KSU    " 3 56 66
  keys Enter
  wait_for "═ To KSU ═" 5
  for _ in $(seq "$1"); do KEY_PAUSE=0.1 keys Down; done
  wait_for "$2" 5
  keys Enter
  wait_for "Upload : From PC to System. Right? (Y/N)" 5
  keys y
  wait_for "upload complete" 60
}

SYSTEM_WALK=(" TIMERS " " FEATURE OPTIONS " " EXECUTIVE/SECRETARY " " HUNT_GROUP " " SMDR "
  "AUTHORIZATION CODE ASSIGN" " ATTENDANT/DID/DATE/TIME " " SLOT ASSIGNMENT " " MODEM ASSIGNMENT "
  " EXTERNAL RELAY  " " ACNR TONE CADENCE " " WORLD TIME ")

# A new customer, its configuration from the simulator (version 2.0Ia: level 3).
start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager SYS
wait_for "Create new customer file" 5
keys y
wait_for "[SPACE_BAR] toggle" 5
keys Enter
wait_for "select one customer-id" 10
keys Right Enter
leave_editor 60

# EXECUTIVE/SECRETARY: pair 01 is 100 and 101; a pair with one side is
# refused on leaving.
system_item 3
on_screen " EXECUTIVE/SECRETARY "
keys 1 0 0 Enter 1 0 1 Enter
expect_cols "pair 01" "[100 ] │  [101 ]" 10 23 38
keys 1 0 2 Enter F10
expect_message "Not completed pair #2"
keys Left F2                              # pair 02's executive emptied again
expect_cols "pair 02 empty" "[    ] │  [    ]" 11 23 38
leave_screen

# HUNT GROUP: group 1 Circular, No answer time 20, overflow to group 3 by its
# access code (an unknown code refused), members 102 and 103.
system_item 4
on_screen " HUNT_GROUP "
expect_cols "group 10 shown" "10 629" 19 14 19
keys Space Enter
wait_for "Hunt Type = Circular" 5
keys 2 0 Enter Down Down Down Space Space Enter   # overflow type: Grp
expect_cols "overflow type" "(Grp)" 15 53 57
keys 9 9 9 9 Enter
expect_message "Invalid hunt group number..."
keys 6 2 2 Enter
expect_cols "overflow to group 3" "[622 ]" 16 53 58
keys F5
wait_for "F10: Previous Page" 5
keys 1 0 2 Enter 1 0 3 Enter
expect_cols "members" "  1   102  " 10 5 15
expect_cols "second member" "  2   103  " 11 5 15
keys F10
wait_for "F5: Member Input" 5
keys F10                                  # the working copy stored
wait_for "SPACE_BAR: assign type" 5
expect_cols "group 1 Circular" " 1 620  Circular" 10 14 29
leave_screen

# SMDR: the numeric setting 123 and the text "ab", which travels in capitals.
system_item 5
on_screen " SMDR "
keys Down Down Down Down Down Down Down 1 2 3 Enter a b Enter
expect_cols "text in capitals" "[AB ]" 15 60 64
leave_screen

# AUTHORIZATION CODE: "1234" is too short; 12345 in slot 1.
system_item 6
on_screen "AUTHORIZATION CODE ASSIGN"
keys 1 2 3 4 Enter
expect_message "Too small size code..."
keys 1 2 3 4 5 Enter
expect_cols "slot 1" "  1  │ 12345" 10 6 17
leave_screen

# ATTENDANT/DID: attendant 2 is 103; an unknown station refused.
system_item 7
on_screen " ATTENDANT/DID/DATE/TIME "
keys Down 9 9 9 Enter
expect_message "Out of Range..."
keys 1 0 3 Enter
expect_cols "attendant 2" "[103 ]" 8 60 65
leave_screen

# SLOT ASSIGNMENT: slot 01's card type 3; 16 refused.
system_item 8
on_screen " SLOT ASSIGNMENT "
keys 1 6 Enter
expect_message "Out of Range..."
keys 3 Enter
expect_cols "slot 01 type" "[3 ]" 7 60 63
leave_screen

# MODEM ASSIGNMENT: option 2 becomes 7.
system_item 9
on_screen " MODEM ASSIGNMENT "
keys Down 7 Enter
expect_cols "modem option 2" "[7  ]" 8 60 64
leave_screen

# EXTERNAL CTRL.CONTACT: contact 1 LBC of station 104, contact 2 EXT1; a
# second EXT1 refused.
system_item 10
on_screen " EXTERNAL RELAY  "
keys Space Enter 1 0 4 Enter
expect_cols "contact 1" " LBC     │ 104" 12 17 30
keys Space Space Space Enter
expect_cols "contact 2" " EXT1 " 13 17 22
keys Space Space Space Enter
expect_message "Out of max_cnt..."
leave_screen

# WORLD TIME: bin 00 nation 82, area 2, offset 9 (24 refused); January -5.
system_item 12
on_screen " WORLD TIME "
keys 8 2 Enter 2 Enter 2 4 Enter
expect_message "Out of Range..."
keys 9 Enter
wait_for "Month" 5
keys -- -5 Enter
expect_cols "January" " 01     ║ -5 " 10 12 24
keys F10
expect_cols "bin 00" " 00 ║ 82      │ 2       │ 9 " 10 12 39
leave_screen

# CO RING ASSIGNMENT: "112" is no CO range; CO 01-02 ring 105-106 with digit 4
# day and night.
co_item 4
expect_cols "ring frame" "[ CO LINE ]" 3 34 44
on_screen " RING ASSIGNMENT   "
keys 1 1 1 2 Enter
expect_message "Out of Range..."
keys 1 0 1 0 2 Enter
wait_for "PRESS '1'(for STATION) or '2'(for HUNT) !" 5
keys 1 1 0 5 Enter 1 0 6 Enter
wait_for " 105- 106:  U0:U0" 5
keys 3 4
wait_for " 105- 106:  D4:N4" 5
keys Enter
wait_for "ENTER CO RANGE" 5
keys Escape
leave_ring

# The SYSTEM ALL walk: every screen in menu order, the changes on them.
system_item 0
on_screen "${SYSTEM_WALK[0]}"
for s in "${SYSTEM_WALK[@]:1}"; do
  keys NPage
  on_screen "$s"
done
KEY_PAUSE=0 keys NPage
wait_for "No more Next menu" 5
leave_screen
# The CO ALL walk ends on RING ASSIGNMENT.
co_item 0
on_screen " CO LINE ATTRIBUTES 1"
keys NPage
on_screen " CO LINE ATTRIBUTES 2"
keys NPage
on_screen " CO LINE ATTRIBUTES 3"
keys NPage
on_screen " RING ASSIGNMENT   "
wait_for "PRESS 1 OR 2 !!!" 5
keys PPage
on_screen " CO LINE ATTRIBUTES 3"
wait_for "F3:Copy" 10                     # the CO grid's key line has no F10
keys F10
for _ in $(seq 100); do row 25 | grep -qF "F3:Copy" || break; sleep 0.1; done

# WRITE FILE, then a new start.
open_pull_down " WRITE FILE " 3 2 13
keys Enter
wait_for "Confirm overwrite of existing file(Y/N)?" 5
keys y
wait_for "write complete" 10
[ -f "$dir/SYS.CST" ] || fail "no customer file written"
wait_for "F3:Copy" 10
keys F10 M-x
wait_for "VELDA-EXIT=0" 10
tmux kill-session -t "$SESSION"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager SYS
leave_editor 60
system_item 0
on_screen " TIMERS "
keys NPage NPage
on_screen " EXECUTIVE/SECRETARY "
expect_cols "pair 01 kept" "[100 ] │  [101 ]" 10 23 38
keys NPage
on_screen " HUNT_GROUP "
expect_cols "group 1 kept" " 1 620  Circular" 10 14 29
keys Enter
wait_for "Hunt Type = Circular" 5
expect_cols "No answer time kept" "[20 ]" 11 53 57
expect_cols "overflow kept" "[622 ]" 16 53 58
keys F5
wait_for "F10: Previous Page" 5
expect_cols "members kept" "  1   102  " 10 5 15
keys F10
wait_for "F5: Member Input" 5
keys Escape
wait_for "SPACE_BAR: assign type" 5
keys NPage
on_screen " SMDR "
expect_cols "numeric setting kept" "[000123]" 14 60 67
expect_cols "text kept" "[AB ]" 15 60 64
keys NPage
on_screen "AUTHORIZATION CODE ASSIGN"
expect_cols "slot 1 kept" "  1  │ 12345" 10 6 17
keys NPage
on_screen " ATTENDANT/DID/DATE/TIME "
expect_cols "attendant 2 kept" "[103 ]" 8 60 65
keys NPage
on_screen " SLOT ASSIGNMENT "
expect_cols "slot 01 kept" "[3 ]" 7 60 63
keys NPage
on_screen " MODEM ASSIGNMENT "
expect_cols "modem option kept" "[7  ]" 8 60 64
keys NPage
on_screen " EXTERNAL RELAY  "
expect_cols "contact 1 kept" " 01 ║(LBC)    │ 104" 12 12 30
keys NPage NPage
on_screen " WORLD TIME "
expect_cols "bin 00 kept" " 00 ║ 82      │ 2       │ 9 " 10 12 39
keys Right Right Right
wait_for "Month" 5
expect_cols "January kept" " 01     ║ -5 " 10 12 24
keys F10
leave_screen
co_item 4
wait_for "PRESS 1 OR 2 !!!" 5
keys 2 0 1 Enter
wait_for "CO 01 - RING STATION LIST" 5
expect_cols "ring list of CO 01" "105-D4:N4   106-D4:N4" 5 6 26
keys Escape
wait_for "ENTER CO NUMBER" 5
keys Escape
leave_ring

# To the simulator: ALL SYSTEM PARAMETERS, then CO LINE DATABASE.
upload_item 1 " ALL SYSTEM PARAMETERS  "
keys Escape
leave_ring
upload_item 12 " CO LINE DATABASE       "
for _ in $(seq 100); do [ -f "$store/record_2a.bin" ] && break; sleep 0.1; done
result=$(python3 - "$store" <<'PY'
import sys
d = sys.argv[1]
def line(t, n=0):
    b = open(f"{d}/record_{t:02x}.bin", "rb").read()
    assert b[:3] == bytes([3, 0x21, t]) and b[-1] == 5, hex(t)
    return b[3:-1].split(b"\x07")[1 + n]
out = []
out.append("exec " + line(0x22)[:4].hex(" "))
h = line(0x23)
out.append(f"hunt {h[:4].hex(' ')} {h[65:68].decode()} dest {h[77]:02x}")
s = line(0x24)
out.append(f"smdr {s[7:13].decode()} {s[13:16].decode()!r}")
out.append(f"auth {line(0x25)[:7]!r}")
out.append("attendant " + line(0x26)[:3].hex(" "))
out.append("slot " + line(0x27)[:2].hex(" "))
out.append("modem " + line(0x28)[:3].hex(" "))
out.append("contacts " + line(0x29)[:7].hex(" "))
w = line(0x3b)
out.append(f"world {w[:12].decode()} {w[240:242].hex(' ')}")
r = line(0x2a)
out.append(f"ring {r[:2].hex(' ')} day {r[14]:02x} {r[17]:02x} {r[18]:02x} night {r[111]:02x} {r[114]:02x} {r[115]:02x}")
print("; ".join(out))
PY
)
check_eq "the changes in their records" \
  "exec 20 21 ff ff; hunt 81 22 23 ff 020 dest ca; smdr 000123 'AB '; auth b'12345 \\xff'; attendant 21 23 ff; slot 33 ff; modem 81 87 81; contacts 30 24 32 ff ff ff ff; world 008200020009 81 85; ring 80 81 day 80 14 6f night 80 14 6f" \
  "$result"
keys Escape
leave_ring
keys M-x
if screen | grep -qF "[y/n]"; then keys n; fi
wait_for "VELDA-EXIT=0" 10
finish
