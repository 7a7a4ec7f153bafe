#!/usr/bin/env bash
# The menu bar in a real terminal: the bar, every pull-down at its box with its
# texts and colours, wrapping, the refusal of a manager-only item, idle CPU
# while waiting for a key and while a message is shown, and a clean exit with
# Alt-X that leaves the terminal as it was.
source "$(dirname "$0")/lib.bash"
CELLS="$SRC/tests/e2e/cells.py"

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
make_config_file "$dir" DEMO
# Time runs at half speed, so that a message stays long enough to be measured.
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "echo BEFORE-VELDA; stty -g > $WORK/stty.before;
   env TERM=xterm-256color VELDA_SETTINGS=$dir/velda.toml VELDA_TIME_SCALE=2 $BIN/velda;
   rc=\$?; stty -g > $WORK/stty.after; echo VELDA-EXIT=\$rc; sleep 600"

# The screen at one moment, and checks on it collected and run together.
snap() { tmux capture-pane -N -e -p -t "$SESSION" > "$WORK/snap"; }
CHECKS=""
want_text() { CHECKS+=$(printf 'text\t%s\t%s\t%s\t%s\t%s' "$3" "$4" "$5" "$2" "$1")$'\n'; } # what text row from to
want_attr() { CHECKS+=$(printf 'attr\t%s\t%s\t%s\t%s\t%s' "$2" "$3" "$4" "$5" "$1")$'\n'; } # what row from to attr
# Runs the collected checks on snapshots until they hold, for up to 10 s (a
# busy machine may be slow to draw), then reports what still fails.
run_checks() {
  local i=0 out
  while :; do
    snap
    out=$(printf '%s' "$CHECKS" | python3 "$CELLS" check "$WORK/snap") && break
    i=$((i + 1))
    if [ $i -ge 100 ]; then echo "$out"; failures=$((failures + $(grep -c '^FAIL' <<< "$out"))); break; fi
    sleep 0.1
  done
  CHECKS=""
}
# A snapshot of a screen that has stopped changing (up to 10 s).
stable_snap() {
  local i=0
  snap; cp "$WORK/snap" "$WORK/prev"
  while [ $i -lt 50 ]; do
    sleep 0.2; snap
    cmp -s "$WORK/prev" "$WORK/snap" && return 0
    cp "$WORK/snap" "$WORK/prev"; i=$((i + 1))
  done
}
await_attr() { want_attr "$@"; run_checks; } # what row from to attr
repeat() { local s="" i; for ((i = 0; i < $2; i++)); do s+=$1; done; printf '%s' "$s"; }

BAR="  FILE  ALL  SYSTEM  CO  STATION  TABLES  FLEX NO  LCR  LOAD  CONFIG  REPORT    "
TITLES=(" FILE " " ALL " " SYSTEM " " CO " " STATION " " TABLES " " FLEX NO " " LCR " " LOAD " " CONFIG " " REPORT   ")
TITLE_COL=(2 8 13 21 25 34 42 51 56 62 70)
# Pull-down boxes (left top right bottom); items start at row 3, one column in.
BOX=("1 2 14 7" "" "12 2 35 16" "20 2 43 8" "24 2 47 8" "33 2 53 16" "41 2 61 8" "50 2 73 16"
     "55 2 67 5" "61 2 77 8" "")
ITEMS=(
  " WRITE FILE | READ FILE  | DOS SHELL  | QUIT       "
  ""
  " ALL SYSTEM PARAMETER | TIMERS               | FEATURE OPTIONS      | EXECUTIVE/SECRETARY  | HUNT GROUP           | SMDR                 | AUTHORIZATION CODE   | ATTENDANT/DID ASSIGN | SLOT ASSIGNMENT      | MODEM ASSIGNMENT     | EXTERNAL CTRL.CONTACT| ACNR TONE CADENCE    | WORLD TIME           "
  " ALL CO-LINE DATABASE | CO LINE ATTRIBUTES 1 | CO LINE ATTRIBUTES 2 | CO LINE ATTRIBUTES 3 | RING ASSIGN          "
  " ALL STATION DATABASE | STATION ATTRIBUTES 1 | STATION ATTRIBUTES 2 | STATION ATTRIBUTES 3 | BUTTON ASSIGNMENT    "
  " ALL TABLES        | SYSTEM SPEED DIAL | SYSTEM SPEED ZONE | EXCEPTION TABLES  | CANNED TOLL TABLE | SINGULAR (KOR)    | TIE ROUTING TABLE | DIRECTORY DIAL    | VM DIALING TABLE  | STATION SPEED     | CO LINE NAME      | DGT INSERT TABLE  | ISDN DID TABLE    "
  " ALL FLEX NO       | STATION NUMBER    | FEATURE ACCESS    | GROUP ACCESS      | CO CODES          "
  " ALL LCR DATABASE     | LCR FEATURE OPTIONS  | LCR LOOK UP TABLE    | LCR ARS TABLE        | LCR AC15 TABLE       | LCR AC15 ALT TABLE   | LCR NEW MCL STD TBL  | LCR ARS LIST TABLE   | LCR MCL AUTH CODES   | LCR RTE3 AUTH CODES  | LCR RTE4 AUTH CODES  | LCR OTHERS           | AC15 ATTRIBUTES      "
  " To KSU    | From KSU  "
  " PASSWORD      | COMM. PORT    | INIT DATABASE | LOAD CONFIG   | MODEM DIALING "
  ""
)

# The bar with menu m highlighted and its pull-down open on item `current`.
check_menu() { # m current
  local m=$1 cur=$2 tc=${TITLE_COL[$1]} title=${TITLES[$1]}
  local te=$((tc + ${#title} - 1)) name
  name=$(echo "$title" | xargs)
  want_attr "$name highlighted" 1 "$tc" "$te" 17
  want_text "bar under $name" "$BAR" 1 1 80
  want_attr "bar left of $name" 1 1 $((tc - 1)) 70
  [ "$te" -lt 80 ] && want_attr "bar right of $name" 1 $((te + 1)) 80 70
  if [ -z "${BOX[$m]}" ]; then
    # No pull-down: the editor screen shows under the bar.
    want_text "no pull-down under $name" "$(repeat ' ' 80)" 2 1 80
    want_attr "no pull-down under $name" 2 1 80 30
    want_text "frame under $name" "╔" 3 2 2
    run_checks
    return 0
  fi
  local l t rt b items i
  read -r l t rt b <<< "${BOX[$m]}"
  IFS='|' read -ra items <<< "${ITEMS[$m]}"
  check_eq "$name item count" $((b - t - 1)) "${#items[@]}"
  want_text "$name box top" "┌$(repeat ─ $((rt - l - 1)))┐" "$t" "$l" "$rt"
  want_text "$name box bottom" "└$(repeat ─ $((rt - l - 1)))┘" "$b" "$l" "$rt"
  want_attr "$name box top colour" "$t" "$l" "$rt" 1E
  want_attr "$name box bottom colour" "$b" "$l" "$rt" 1E
  for i in "${!items[@]}"; do
    local y=$((t + 1 + i))
    want_text "$name item $i" "│${items[$i]}│" "$y" "$l" "$rt"
    want_attr "$name item $i left side" "$y" "$l" "$l" 1E
    want_attr "$name item $i right side" "$y" "$rt" "$rt" 1E
    if [ "$i" -eq "$cur" ]; then
      want_attr "$name item $i highlighted" "$y" $((l + 1)) $((rt - 1)) 71
    else
      want_attr "$name item $i" "$y" $((l + 1)) $((rt - 1)) 1E
    fi
  done
  run_checks
}

sign_on_guest DEMO
# Sign-on leads into the ALL walk on TIMERS; F10 goes to the menu bar, on ALL.
wait_for " TIMERS "
keys F10
check_menu 1 0

# Right through every menu, wrapping from REPORT to FILE and on to ALL.
for m in 2 3 4 5 6 7 8 9 10 0 1; do
  keys Right
  check_menu "$m" 0
done
# Left wraps from FILE to REPORT.
keys Left; check_menu 0 0
keys Left; check_menu 10 0

# On REPORT and ALL, Up and Down change nothing.
for m in 10 1; do
  stable_snap; cp "$WORK/snap" "$WORK/before"
  keys Up Down Down
  stable_snap
  cmp -s "$WORK/before" "$WORK/snap" || fail "Up/Down changed the screen on ${TITLES[$m]}"
  [ "$m" -eq 10 ] && { keys Right Right; check_menu 1 0; }
done

# Up on the first item of SYSTEM wraps to WORLD TIME, Down wraps back.
keys Right; check_menu 2 0
keys Up; await_attr "Up wraps" 15 13 34 71; check_menu 2 12
keys Down; await_attr "Down wraps" 3 13 34 71; check_menu 2 0
# Moving to another menu lands on its first item.
keys Down Down; await_attr "third item" 5 13 34 71
keys Right; check_menu 3 0
keys Left; check_menu 2 0

# Idle while waiting for a key.
pid=$(velda_pid)
ticks=$(cpu_ticks_over "$pid" 3)
echo "idle CPU ticks over 3 s waiting for a key: $ticks"
[ "$ticks" -le 3 ] || fail "velda used $ticks CPU ticks in 3 s waiting for a key"

# A guest's WRITE FILE is refused on the bottom line (3.5 s, here 7 s), with a
# blinking label; the CPU stays idle meanwhile; then the last editor screen
# comes back by itself.
keys Left Left; check_menu 0 0
keys Enter
wait_for "Not allowed to Update Database by not_Manager"
ticks=$(cpu_ticks_over "$pid" 3)
echo "idle CPU ticks over 3 s showing a message: $ticks"
want_text "refusal" "  ERROR:  Not allowed to Update Database by not_Manager " 25 3 58
want_attr "refusal label blinks" 25 3 11 F5
want_attr "refusal text" 25 12 58 70
run_checks
[ "$ticks" -le 3 ] || fail "velda used $ticks CPU ticks in 3 s showing a message"
wait_for "F10: Menu"
expect_cols "back on TIMERS" "[ SYSTEM PARAMETERS ]" 3 29 49

# ESC on the menu bar re-enters the last editor screen; the bar still stands
# on FILE. Alt-X ends the program and gives the terminal back as it was found.
keys F10; check_menu 0 0
keys Escape
wait_for "F10: Menu"
keys F10; check_menu 0 0
keys M-x
wait_for "VELDA-EXIT=0"
screen | grep -qx "BEFORE-VELDA" || fail "the screen from before the program did not come back"
check_eq "terminal modes after Alt-X" "$(cat "$WORK/stty.before")" "$(cat "$WORK/stty.after" 2>/dev/null)"
check_eq "cursor shown after Alt-X" 1 "$(tmux display-message -p -t "$SESSION" '#{cursor_flag}')"
check_eq "normal screen after Alt-X" 0 "$(tmux display-message -p -t "$SESSION" '#{alternate_on}')"
finish
