#!/usr/bin/env bash
# The PC's type-ahead in the real program: keys typed while a message waits
# are kept up to 15 and the rest dropped, so a burst during one message cannot
# keep the program busy long after; keys that come while the program waits
# for them are all taken, however many come at once. PgDn walks one screen a
# key, so the screen reached counts the keys acted on.
source "$(dirname "$0")/lib.bash"

# The ALL walk from TIMERS, one screen a PgDn (the subtitle on row 4).
WALK=(" TIMERS " " FEATURE OPTIONS " " EXECUTIVE/SECRETARY " " HUNT_GROUP " " SMDR "
  "AUTHORIZATION CODE ASSIGN" " ATTENDANT/DID/DATE/TIME " " SLOT ASSIGNMENT " " MODEM ASSIGNMENT "
  " EXTERNAL RELAY " " ACNR TONE CADENCE " " WORLD TIME " " CO LINE ATTRIBUTES 1 " " CO LINE ATTRIBUTES 2 "
  " CO LINE ATTRIBUTES 3 " " RING ASSIGNMENT " " STATION ATTRIBUTES " " STATION ATTRIBUTES-2 "
  " STATION ATTRIBUTES-3 " " BUTTON ASSIGNMENT " " SYSTEM SPEED " " SYSTEM SPEED " " EXCEPTION TABLES "
  " CANNED TOLL RESTRICTION TABLES " " TIE ROUTING TABLE " " DIRECTORY DIAL " " VM DIALING TABLE "
  " STATION SPEED " " CO LINE NAME " " DIGIT INSERT TABLE " " ISDN DID TABLE "
  "STATION NUMBER ASSIGNMENT")
at_screen() { # what n: the walk's n-th screen (TIMERS is 0)
  local sub=${WALK[$2]}
  expect_cols "$1: ${sub# }" "$sub" 4 9 $((8 + ${#sub}))
}
pgdn_times() { # n: one burst of n PgDn
  local k=() i
  for ((i = 0; i < $1; i++)); do k+=(NPage); done
  tmux send-keys -t "$SESSION" "${k[@]}"
}

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
make_config_file "$dir" DEMO
# Slow time: the refusal's two seconds become eight, so the whole burst is
# typed while it stands even on a loaded machine.
start_velda "$dir" VELDA_TIME_SCALE=4
sign_on_guest DEMO
wait_for " TIMERS " 60
wait_for "F2: Default  F10: Menu"

# 1. 45 PgDn during the refusal of 301: 15 of them walk on, the rest are gone.
KEY_PAUSE=0 keys 3 0 1 Enter
wait_for "ERROR:  Out of Range..." 5
pgdn_times 45
wait_gone "ERROR:  Out of Range..." 20
at_screen "15 PgDn kept" 15
# Nothing more waits: one PgUp goes back one screen from there.
keys PPage
at_screen "back one" 14

# 2. Back at TIMERS, PgUp is refused for a while. Once that message has gone
# the program waits for keys again, and 16 PgDn typed now all walk on.
wait_for "F1:"
tmux send-keys -t "$SESSION" PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage
at_screen "back at the start" 0
wait_for "F2: Default  F10: Menu"
KEY_PAUSE=0 keys PPage
wait_for "ERROR:  No more Previous menu" 5
wait_gone "ERROR:  No more Previous menu" 20
wait_for "F2: Default  F10: Menu"
pgdn_times 16
at_screen "all 16 PgDn taken" 16

keys F10
wait_for "F1: Help"
keys M-x
wait_for "VELDA-EXIT=0" 20
finish
