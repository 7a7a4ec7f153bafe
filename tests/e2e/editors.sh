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
finish
