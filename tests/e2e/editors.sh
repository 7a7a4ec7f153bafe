#!/usr/bin/env bash
# The first editor screens in a real terminal: TIMERS as start-up shows it, a
# value stored and one refused, and the ALL walk's moves from it.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_help_file "$dir"
cp "$SRC/config/velda.toml" "$dir/velda.toml"
make_config_file "$dir" DEMO
start_velda "$dir" VELDA_TIME_SCALE=0.5
sign_on_guest DEMO
wait_for " TIMERS "

expect_cols "title" "[ SYSTEM PARAMETERS ]" 3 29 49
expect_cols "subtitle" " TIMERS " 4 9 16
expect_cols "divider under the title" "╟──" 5 2 4
expect_cols "divider junction" "─┬─" 5 55 57
expect_cols "divider end" "╢" 5 79 79
expect_cols "column divider" "│" 14 56 56
expect_cols "column divider foot" "═╧═" 23 55 57
expect_cols "first row" " RCL: System Hold Recall Timer    (000-300s)" 7 7 50
expect_cols "fifteenth row" " Unsupervised Conference Timer      (00-99m)" 21 7 50
expect_cols "key line" "  F1: Help  F2: Default  F10: Menu  ↑: Previous-item  ↓: Next-item" 25 1 66

# F1 opens the help topic of the row; ESC gives the screen back as it was.
before=$(screen)
keys F1
expect_cols "help window" "< Help >" 4 36 43
wait_for "SYSTEM HOLD RECALL TIMER"
keys Escape
sleep 0.3
check_eq "screen back after help" "$before" "$(screen)"

# A value stored with Enter; the cursor goes on to the next row.
keys 4 5 Enter
expect_cols "stored value" "[45 ]" 7 60 64
# 301 is refused for two seconds and the old value stays.
keys Up 3 0
KEY_PAUSE=0 keys 1 Enter
wait_for "ERROR:  Out of Range..." 5  # the pane drops trailing blanks
expect_cols "key line back" "  F1: Help  F2: Default" 25 1 23
expect_cols "old value kept" "[45 ]" 7 60 64

# PgUp on the first screen of the walk: refused, TIMERS stays.
KEY_PAUSE=0 keys PPage
wait_for "ERROR:  No more Previous menu" 5
expect_cols "still TIMERS" " TIMERS " 4 9 16

# PgDn walks on to FEATURE OPTIONS, then over the screens not built yet.
keys NPage
expect_cols "next screen" " FEATURE OPTIONS " 4 9 25
expect_cols "its first row" " Hold Preference         [System/Exclusive] " 7 7 50
keys NPage
expect_cols "then ACNR" " ACNR TONE CADENCE " 4 9 27
# Past ACNR nothing is built yet: the walk reaches the end and turns back.
KEY_PAUSE=0 keys NPage
wait_for "ERROR:  No more Next menu" 5
expect_cols "turned back to ACNR" " ACNR TONE CADENCE " 4 9 27
keys PPage PPage
expect_cols "back to TIMERS" " TIMERS " 4 9 16
expect_cols "the value is in the database" "[45 ]" 7 60 64

# F10 to the menu bar; ESC comes back to the same screen and row.
keys Down Down F10
expect_cols "menu bar" " ALL " 1 8 12
keys Escape
expect_cols "resumed on TIMERS" " TIMERS " 4 9 16
keys 7 Enter
expect_cols "third row edited" "[7  ]" 9 60 64

keys F10
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# A changed timer goes to the customer file and back, and to the KSU as the
# exact timers record.
store="$WORK/store"; mkdir -p "$store"
"$BIN/ksu-sim" --pty --no-stdin-watch --nation 1 --version 2.0I --store "$store" > "$WORK/sim.out" 2>&1 &
SIM_PID=$!
i=0; while [ ! -s "$WORK/sim.out" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
PTY=$(head -1 "$WORK/sim.out")

sign_on_manager() { # name
  wait_for "Manager's Password :"
  keys MANAGE Enter
  wait_for "Customer Name :"
  keys "$1" Enter
}

# A new customer: the configuration comes from the simulator (DIRECT, nation 1).
start_velda "$dir" VELDA_TIME_SCALE=0.2 VELDA_COM1="$PTY"
sign_on_manager ACME
wait_for "Create new customer file" 5
keys y
wait_for "[SPACE_BAR] toggle" 5
keys Enter
wait_for "select one customer-id" 10
keys Right Enter
wait_for "Configure file load complete ...." 30
wait_for " TIMERS " 30
expect_cols "KSU default before the change" "[30 ]" 7 60 64
keys 4 5 Enter
expect_cols "changed" "[45 ]" 7 60 64
keys F10 Left Enter                      # FILE, WRITE FILE
wait_for "Confirm overwrite of existing file(Y/N)?" 5
keys y
wait_for "write complete" 10
[ -f "$dir/ACME.CST" ] || fail "no customer file written"
keys F10 M-x                             # the screen came back; QUIT asks nothing now
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

start_velda "$dir" VELDA_TIME_SCALE=0.2 VELDA_COM1="$PTY"
sign_on_manager ACME
wait_for " TIMERS " 30
expect_cols "the customer file brought it back" "[45 ]" 7 60 64
keys 9 Enter                             # edited again, then READ FILE
expect_cols "edited" "[9  ]" 7 60 64
keys F10 Left Down Enter                 # FILE, READ FILE
wait_for "read complete" 10
expect_cols "READ FILE restored it" "[45 ]" 7 60 64

keys F10 Left Left Left                  # from FILE back round to LOAD
wait_for " To KSU " 5
keys Enter
wait_for "    TIMERS              " 5
keys Down Down Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 30
expected=$(printf '\x03! \x07'; printf '%03d' 45 60 30 30 1 3 2 60 20 180 1 1 120 10 10 30 30 15 30 3 0 5 1 0 20 30 \
  20 15 10 5 30 15 10 20 5 20 3 0 5 50 60 15 3; printf '\x05')
check_eq "timers record at the KSU" "$(printf %s "$expected" | od -An -c)" "$(od -An -c "$store/record_20.bin" 2>/dev/null)"
keys Escape
keys F10 M-x
# READ FILE marked every table changed: QUIT offers to save; no.
wait_for "[y/n]" 5
keys n
wait_for "VELDA-EXIT=0"
finish
